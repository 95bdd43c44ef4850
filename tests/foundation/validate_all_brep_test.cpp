#include <gtest/gtest.h>

#include "brep_fixtures.h"
#include "zrkernel/product_occurrence.h"
#include "zrmivo/brep_utilities.h"

namespace {

TEST(ValidateItemBrep, VisitsTheBrepDataOfAnItem)
{
    ZrPtr<ZrBrepModel> model(MakeBrepModel(MakeBrepBlock(1.0, 1.0, 1.0)));
    EXPECT_EQ(ValidateItemBrep(model), 0);
    ZrPtr<ZrBrepModel> empty(new ZrBrepModel);
    EXPECT_EQ(ValidateItemBrep(empty), 0);
    EXPECT_EQ(ValidateItemBrep(nullptr), -1);
}

TEST(ValidateAllBrep, WalksPartsThroughNullsAndPrototypeCycles)
{
    ZrModelFile file;
    EXPECT_EQ(ValidateAllBrep(file), 0);  // no roots

    ZrPtr<ZrPartDefinition> part(new ZrPartDefinition);
    part->AddItem(MakeBrepModel(MakeBrepBlock(1.0, 2.0, 3.0)));
    part->AddItem(nullptr);
    ZrPtr<ZrProductOccurrence> root(new ZrProductOccurrence);
    ZrPtr<ZrProductOccurrence> child(new ZrProductOccurrence);
    child->EntityContainer() = part;
    root->AddChild(child);
    root->AddChild(nullptr);
    // A prototype cycle: the walk must end.
    ZrPtr<ZrProductOccurrence> a(new ZrProductOccurrence), b(new ZrProductOccurrence);
    a->Prototype() = b;
    b->Prototype() = a;
    file.AddRootOccurrence(root);
    file.AddRootOccurrence(nullptr);
    file.AddRootOccurrence(a);
    EXPECT_EQ(ValidateAllBrep(file), 0);
    b->Prototype() = nullptr;  // break the cycle so the occurrences are freed
}

}  // namespace
