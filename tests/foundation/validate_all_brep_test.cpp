#include <gtest/gtest.h>

#include "brep_fixtures.h"
#include "zrmivo/brep_utilities.h"

TEST(ValidateItemBrep, VisitsTheBrepDataOfAnItem)
{
    ZrPtr<ZrBrepModel> model(MakeBrepModel(MakeBrepBlock(1.0, 1.0, 1.0)));
    EXPECT_EQ(ValidateItemBrep(model), 0);
    ZrPtr<ZrBrepModel> empty(new ZrBrepModel);
    EXPECT_EQ(ValidateItemBrep(empty), 0);
    EXPECT_EQ(ValidateItemBrep(nullptr), -1);
}
