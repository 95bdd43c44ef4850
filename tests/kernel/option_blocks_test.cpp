#include <gtest/gtest.h>

#include "zrkernel/eval_options.h"
#include "zrkernel/graphic_parameters.h"
#include "zrkernel/step.h"

namespace {

TEST(GraphicParameters, DefaultsAndSharedTessellationArray)
{
    ZrPtr<ZrGraphicParameters> original(new ZrGraphicParameters);
    EXPECT_EQ(original->GetMaxEdgeRatio(), 600.0);
    EXPECT_EQ(original->GetAngleDegrees(), 40.0);
    EXPECT_FALSE(original->GetBox().IsValid());
    ASSERT_NE(original->GetTessellations(), nullptr);
    EXPECT_EQ(original->GetTessellations()->GetReferenceCount(), 1);
    EXPECT_EQ(original->GetTessellations()->GetSize(), 0u);

    const ZrGraphicParameters copy(*original);
    EXPECT_EQ(copy.GetTessellations(), original->GetTessellations());
    EXPECT_EQ(copy.GetTessellations()->GetReferenceCount(), 2);
    EXPECT_EQ(copy.GetReferenceCount(), 0);
}

TEST(EvalOptions, DefaultsAndCopy)
{
    ZrEvalOptions options;
    EXPECT_EQ(options.field4, 3);
    EXPECT_EQ(options.field5, 16);
    EXPECT_EQ(options.field8, 1.0);
    EXPECT_EQ(options.field6, 0.0);
    EXPECT_EQ(options.field17, 0);
    options.field7[3] = 9;
    const ZrEvalOptions copy = options;
    EXPECT_EQ(copy, options);
}

struct Entity : ZrStep {};

TEST(Step, AssignmentReplacesTheOwnedSource)
{
    Entity withSource;
    withSource.SetSource({3, 4});
    Entity without;
    without = withSource;
    ASSERT_NE(without.GetSource(), nullptr);
    EXPECT_NE(without.GetSource(), withSource.GetSource());  // a copy, not the same record
    EXPECT_EQ(without.GetSource()->entityIndex, 4);

    const Entity none;
    without = none;
    EXPECT_EQ(without.GetSource(), nullptr);
    without = without;
    EXPECT_EQ(without.GetSource(), nullptr);
}

}  // namespace
