// Stripes made continuous across the seams of periodic surfaces.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "brep_fixtures.h"
#include "compare/seam_split.h"
#include "compare_test_support.h"
#include "zrtolm/surface_bspline.h"

namespace {

constexpr double kTwoPi = 6.283185307179586476925286766559;
constexpr float kPeriodF = static_cast<float>(kTwoPi);

// The u values and offsets of every stripe of the list.
std::vector<std::vector<float>> Us(const ZrArrayOfStripes& list)
{
    std::vector<std::vector<float>> out;
    for (const ZrPtr<ZrStripe>& s : list.stripes) {
        out.emplace_back();
        for (unsigned i = 0; i < s->offsets.GetSize(); ++i) out.back().push_back(s->uvs[static_cast<int>(2 * i)]);
    }
    return out;
}
std::vector<std::vector<int>> Offsets(const ZrArrayOfStripes& list)
{
    std::vector<std::vector<int>> out;
    for (const ZrPtr<ZrStripe>& s : list.stripes) out.emplace_back(s->offsets.begin(), s->offsets.end());
    return out;
}

ZrArrayOfStripes ListOf(std::initializer_list<ZrPtr<ZrStripe>> stripes)
{
    ZrArrayOfStripes list;
    for (const ZrPtr<ZrStripe>& s : stripes) list.stripes.Add(s);
    return list;
}

ZrPtr<ZrStripe> UStripe(std::initializer_list<float> us)
{
    ZrPtr<ZrStripe> stripe(new ZrStripe);
    for (float u : us) {
        stripe->offsets.Add(static_cast<int>(stripe->offsets.GetSize()) * 3);
        stripe->uvs.Add(u), stripe->uvs.Add(0.5f);
    }
    return stripe;
}

}  // namespace

TEST(SeamSplit, AStripeAcrossTheCylinderSeamBecomesTwoSharingTheSeamPoint)
{
    TestNode cylinder(MakeBrepCylinderFace(1.0, 1.0));
    ZrArrayOfStripes list = ListOf({UStripe({6.0f, 6.2f, 0.1f, 0.3f})});
    ASSERT_EQ(SplitStripesAtSeams(cylinder.node, &list), 0);
    const std::vector<std::vector<float>> expected = {{6.0f, 6.2f, 0.1f + kPeriodF}, {6.2f - kPeriodF, 0.1f, 0.3f}};
    EXPECT_EQ(Us(list), expected);
    EXPECT_EQ(Offsets(list), (std::vector<std::vector<int>>{{0, 3, 6}, {3, 6, 9}}));
    for (const ZrPtr<ZrStripe>& s : list.stripes)
        for (unsigned i = 0; i < s->offsets.GetSize(); ++i) EXPECT_EQ(s->uvs[static_cast<int>(2 * i + 1)], 0.5f);
    EXPECT_EQ(list.stripes[1]->byte, 3);
    EXPECT_EQ(list.stripes[1]->value, -1);
}

TEST(SeamSplit, EndPointsMoveNextToTheirNeighboursBeforeAnyCut)
{
    TestNode cylinder(MakeBrepCylinderFace(1.0, 1.0));
    ZrArrayOfStripes list = ListOf({UStripe({6.25f, 0.05f, 0.1f}), UStripe({0.2f, 0.3f, 6.2f})});
    ASSERT_EQ(SplitStripesAtSeams(cylinder.node, &list), 0);
    EXPECT_EQ(Us(list), (std::vector<std::vector<float>>{{6.25f - kPeriodF, 0.05f, 0.1f}, {0.2f, 0.3f, 6.2f - kPeriodF}}));
}

TEST(SeamSplit, AStripeThatCrossesTwiceIsCutTwice)
{
    ZrArrayOfStripes list = ListOf({UStripe({6.0f, 6.2f, 0.1f, 0.2f, 6.1f, 6.0f})});
    SplitStripesAtPeriods({true, false, kTwoPi, 0.0}, list);
    EXPECT_EQ(Us(list), (std::vector<std::vector<float>>{
                            {6.0f, 6.2f, 0.1f + kPeriodF}, {6.2f - kPeriodF, 0.1f, 0.2f, 6.1f - kPeriodF}, {0.2f + kPeriodF, 6.1f, 6.0f}}));
    EXPECT_EQ(Offsets(list), (std::vector<std::vector<int>>{{0, 3, 6}, {3, 6, 9, 12}, {9, 12, 15}}));
}

TEST(SeamSplit, OnlyJumpsOfMoreThanHalfAPeriodAreCut)
{
    // Period 4: a jump of exactly 2 stays, one of 2.25 is cut.
    ZrArrayOfStripes half = ListOf({UStripe({0.5f, 1.0f, 3.0f, 3.5f})});
    SplitStripesAtPeriods({true, false, 4.0, 0.0}, half);
    EXPECT_EQ(half.stripes.GetSize(), 1u);
    ZrArrayOfStripes more = ListOf({UStripe({0.5f, 1.0f, 3.25f, 3.5f})});
    SplitStripesAtPeriods({true, false, 4.0, 0.0}, more);
    EXPECT_EQ(Us(more), (std::vector<std::vector<float>>{{0.5f, 1.0f, -0.75f}, {5.0f, 3.25f, 3.5f}}));
}

TEST(SeamSplit, VJumpsAreCutInV)
{
    ZrPtr<ZrStripe> stripe = MakeStripe({{0.5f, 0.5f}, {0.5f, 3.9f}, {0.6f, 0.2f}});
    ZrArrayOfStripes list = ListOf({stripe});
    SplitStripesAtPeriods({false, true, 0.0, 4.0}, list);
    ASSERT_EQ(list.stripes.GetSize(), 1u);
    // The first point moved next to the second: 0.5 + 4.
    EXPECT_EQ(stripe->uvs[1], 4.5f);
    ZrArrayOfStripes jump = ListOf({MakeStripe({{0.5f, 3.5f}, {0.5f, 3.9f}, {0.6f, 0.2f}, {0.6f, 0.4f}})});
    SplitStripesAtPeriods({false, true, 0.0, 4.0}, jump);
    ASSERT_EQ(jump.stripes.GetSize(), 2u);
    EXPECT_EQ(jump.stripes[0]->uvs[5], 4.2f);
    EXPECT_EQ(jump.stripes[1]->uvs[0], 0.5f);
    EXPECT_EQ(jump.stripes[1]->uvs[1], 3.9f - 4.0f);
}

TEST(SeamSplit, NonPeriodicSurfacesAndUnusablePeriodsChangeNothing)
{
    TestNode plane(MakeBrepRectangle(10, 10));
    plane.node.periodicU = plane.node.periodicV = 1;  // a plane's own parameters are not periodic
    ZrArrayOfStripes list = ListOf({UStripe({6.0f, 6.2f, 0.1f, 0.3f})});
    ASSERT_EQ(SplitStripesAtSeams(plane.node, &list), 0);
    EXPECT_EQ(Us(list), (std::vector<std::vector<float>>{{6.0f, 6.2f, 0.1f, 0.3f}}));

    // A period that is zero, negative or not finite would never end the end-point moves.
    for (double period : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        ZrArrayOfStripes same = ListOf({UStripe({6.0f, 0.2f, 6.1f})});
        SplitStripesAtPeriods({true, true, period, period}, same);
        EXPECT_EQ(Us(same), (std::vector<std::vector<float>>{{6.0f, 0.2f, 6.1f}})) << period;
    }
    // Values so far off that a period step no longer changes them would be moved and cut for ever.
    for (float far : {1e30f, std::numeric_limits<float>::infinity()}) {
        ZrArrayOfStripes list = ListOf({UStripe({far, 0.1f, 0.2f, far})});
        SplitStripesAtPeriods({true, false, kTwoPi, 0.0}, list);
        EXPECT_EQ(Us(list), (std::vector<std::vector<float>>{{far, 0.1f, 0.2f, far}})) << far;
    }
    // A jump of two and a half periods moves the pieces by two periods, not one.
    ZrArrayOfStripes wide = ListOf({UStripe({0.5f, 1.0f, 11.0f, 11.5f})});
    SplitStripesAtPeriods({true, false, 4.0, 0.0}, wide);
    EXPECT_EQ(Us(wide), (std::vector<std::vector<float>>{{0.5f, 1.0f, 3.0f}, {9.0f, 11.0f, 11.5f}}));
}

TEST(SeamSplit, TheBSplinePeriodsAreTheDomainsWithTheNodesFlags)
{
    ZrTStructArray<ZrgVector3d> net;
    net.Add({0, 0, 0}), net.Add({0, 1, 0}), net.Add({4, 0, 0}), net.Add({4, 1, 0});
    ZrTArray<double> uKnots, vKnots;
    uKnots.Add(0.0), uKnots.Add(4.0);
    vKnots.Add(0.0), vKnots.Add(1.0);
    ZrTArray<int> multiplicities;
    multiplicities.Add(2), multiplicities.Add(2);
    ZrgBSplineSurface* patch = nullptr;
    ASSERT_EQ(ZrgBSplineSurface::Create(net, 2, 2, ZrTArray<double>(), uKnots, vKnots, multiplicities, multiplicities, 1, 1, false, false, patch), 0);
    const ZrPtr<ZrgSurface> held(patch);
    TestNode t(MakeBrepFaceOnSurface(*patch));
    ASSERT_TRUE(t.model->GetSurface() && t.model->GetSurface()->IsKindOf(kZrgKindBSplineSurface));
    t.node.periodicU = 1;
    const SeamPeriods periods = NodeSeamPeriods(t.node);
    EXPECT_TRUE(periods.periodicU);
    EXPECT_FALSE(periods.periodicV);
    EXPECT_DOUBLE_EQ(periods.du, 4.0);
    EXPECT_DOUBLE_EQ(periods.dv, 1.0);
}

TEST(SeamSplit, BrokenListsAreBrokenInvariants)
{
    TestNode cylinder(MakeBrepCylinderFace(1.0, 1.0));
    EXPECT_THROW(SplitStripesAtSeams(cylinder.node, nullptr), ZrStrongAssertFailed);
    ZrArrayOfStripes withNull = ListOf({UStripe({0.1f, 0.2f}), ZrPtr<ZrStripe>()});
    EXPECT_THROW(SplitStripesAtSeams(cylinder.node, &withNull), ZrStrongAssertFailed);
    ZrArrayOfStripes onePoint = ListOf({UStripe({0.1f})});
    EXPECT_THROW(SplitStripesAtSeams(cylinder.node, &onePoint), ZrStrongAssertFailed);
}
