// The pair forms of the sweep against the brute-force overlap test.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "box_oracle.h"
#include "zrmivo/collision_boxes.h"

namespace {

using box_oracle::Pair;

ZrgBoundingBox Box(double x0, double y0, double z0, double x1, double y1, double z1) { return {{x0, y0, z0}, {x1, y1, z1}}; }

ZrSArray<ZrgBoundingBox> List(std::initializer_list<ZrgBoundingBox> boxes)
{
    ZrSArray<ZrgBoundingBox> list;
    for (const ZrgBoundingBox& box : boxes) list.Add(box);
    return list;
}

// The order of the output is kept, so the equality checks below test the order of the pairs as
// well as their content.
std::vector<Pair> AsPairs(const ZrSArray<BoxIntersect>& pairs)
{
    std::vector<Pair> out;
    for (const BoxIntersect& p : pairs) out.emplace_back(p.first, p.second);
    return out;
}

std::vector<Pair> SweepPairs(const ZrSArray<ZrgBoundingBox>& list1, const ZrSArray<ZrgBoundingBox>& list2)
{
    ZrSArray<BoxIntersect> pairs;
    // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void.
    // After a bad status the test goes on and compares whatever the list holds.
    EXPECT_EQ(ZrCollisionBrepBoxes::IntersectStaticObjectBox(list1, list2, pairs), ZrStatusSuccess);
    return AsPairs(pairs);
}

std::vector<Pair> SweepSelfPairs(const ZrSArray<ZrgBoundingBox>& list)
{
    ZrSArray<BoxIntersect> pairs;
    EXPECT_EQ(ZrCollisionBrepBoxes::IntersectStaticObjectBox(list, pairs), ZrStatusSuccess);
    return AsPairs(pairs);
}

TEST(BoxSweepPairs, ThousandRandomBoxesGiveExactlyTheBruteForcePairs)
{
    for (unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 rng(seed);
        // A coarse grid: many boxes touch, many are flat or points.
        const ZrSArray<ZrgBoundingBox> list1 = box_oracle::RandomBoxes(rng, 1000, 60, 6);
        const ZrSArray<ZrgBoundingBox> list2 = box_oracle::RandomBoxes(rng, 1000, 60, 6);
        const std::vector<Pair> expected = box_oracle::Pairs(list1, list2);
        // Guards the comparison itself: with hardly any overlaps, a sweep that found nothing would
        // nearly pass.
        ASSERT_GT(expected.size(), 100u);
        EXPECT_EQ(SweepPairs(list1, list2), expected) << "seed " << seed;
        // With the lists swapped, the same pairs swapped.
        std::vector<Pair> swapped;
        for (const Pair& p : expected) swapped.emplace_back(p.second, p.first);
        // Swapping leaves the pairs ordered by their second index, so they are sorted again into
        // the order the sweep reports. For example {0, 5}, {1, 2} become {5, 0}, {2, 1} and sort
        // to {2, 1}, {5, 0}.
        std::sort(swapped.begin(), swapped.end());
        EXPECT_EQ(SweepPairs(list2, list1), swapped) << "seed " << seed;
        EXPECT_EQ(SweepSelfPairs(list1), box_oracle::SelfPairs(list1)) << "seed " << seed;
    }
}

TEST(BoxSweepPairs, SmallRandomListsGiveExactlyTheBruteForcePairs)
{
    std::mt19937 rng(7);
    for (int trial = 0; trial < 500; ++trial) {
        // Sizes run from 0 to 11, so empty and single-box lists come up among the trials.
        const unsigned p = rng() % 12, q = rng() % 12;
        const ZrSArray<ZrgBoundingBox> list1 = box_oracle::RandomBoxes(rng, p, 6, 3);
        const ZrSArray<ZrgBoundingBox> list2 = box_oracle::RandomBoxes(rng, q, 6, 3);
        ASSERT_EQ(SweepPairs(list1, list2), box_oracle::Pairs(list1, list2)) << "trial " << trial;
        ASSERT_EQ(SweepSelfPairs(list1), box_oracle::SelfPairs(list1)) << "trial " << trial;
    }
}

TEST(BoxSweepPairs, BoxesTouchingOnOneFaceOverlap)
{
    const ZrgBoundingBox a = Box(0, 0, 0, 1, 1, 1);
    for (int axis = 0; axis < 3; ++axis) {
        // Strictly inside a on all three axes at first, so after the move the touching axis alone
        // decides the result.
        ZrgBoundingBox b = Box(0.25, 0.25, 0.25, 0.75, 0.75, 0.75);
        b.min.Data()[axis] = 1.0;  // b's minimum is a's maximum on this axis
        b.max.Data()[axis] = 2.0;
        EXPECT_EQ(SweepPairs(List({a}), List({b})), (std::vector<Pair>{{0, 0}})) << "axis " << axis;
        EXPECT_EQ(SweepPairs(List({b}), List({a})), (std::vector<Pair>{{0, 0}})) << "axis " << axis;
        // b is listed first although a starts earlier on the touching axis (0 against 1). The pair
        // is still {0, 1}, lower index first.
        EXPECT_EQ(SweepSelfPairs(List({b, a})), (std::vector<Pair>{{0, 1}})) << "axis " << axis;
    }
}

TEST(BoxSweepPairs, EmptyListGivesNoPairsAndEmptiesTheOutputKeepingItsStorage)
{
    std::mt19937 rng(3);
    const ZrSArray<ZrgBoundingBox> five = box_oracle::RandomBoxes(rng, 5, 4, 4);
    ZrSArray<BoxIntersect> pairs;
    // Stale entries give the list storage to keep and make a call that fails to clear it visible.
    for (int i = 0; i < 7; ++i) pairs.Add(BoxIntersect{1, 2});
    const unsigned capacity = pairs.GetCapacity();
    EXPECT_EQ(ZrCollisionBrepBoxes::IntersectStaticObjectBox(ZrSArray<ZrgBoundingBox>(), five, pairs), ZrStatusSuccess);
    EXPECT_EQ(pairs.GetSize(), 0u);
    EXPECT_EQ(pairs.GetCapacity(), capacity);
    // The call above emptied the list, so it needs a new entry for the next size check to prove
    // anything.
    pairs.Add(BoxIntersect{1, 2});
    EXPECT_EQ(ZrCollisionBrepBoxes::IntersectStaticObjectBox(ZrSArray<ZrgBoundingBox>(), pairs), ZrStatusSuccess);
    EXPECT_EQ(pairs.GetSize(), 0u);
}

TEST(BoxSweepPairs, PairsComeInAscendingFirstThenSecondOrder)
{
    const ZrgBoundingBox shared = Box(0, 0, 0, 1, 1, 1);
    // Identical boxes tie at every start and end, so the expected order can come only from the
    // indices.
    EXPECT_EQ(SweepPairs(List({shared, shared, shared}), List({shared})), (std::vector<Pair>{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(SweepPairs(List({shared}), List({shared, shared, shared})), (std::vector<Pair>{{0, 0}, {0, 1}, {0, 2}}));
    // Three boxes give 3 * 2 / 2 = 3 pairs: none of a box with itself, and none repeated as its
    // mirror image.
    EXPECT_EQ(SweepSelfPairs(List({shared, shared, shared})), (std::vector<Pair>{{0, 1}, {0, 2}, {1, 2}}));
}

TEST(BoxSweepPairs, OverlapOnTwoAxesOnlyIsNoPair)
{
    const ZrgBoundingBox a = Box(0, 0, 0, 1, 1, 1);
    // x and y coincide and only z has a gap, from 1 to 1.5. The next two lines move the gap to y
    // and then x, so each axis is shown to be able to rule out a pair.
    EXPECT_TRUE(SweepPairs(List({a}), List({Box(0, 0, 1.5, 1, 1, 2)})).empty());
    EXPECT_TRUE(SweepPairs(List({a}), List({Box(0, 1.5, 0, 1, 2, 1)})).empty());
    EXPECT_TRUE(SweepPairs(List({a}), List({Box(1.5, 0, 0, 2, 1, 1)})).empty());
    EXPECT_TRUE(SweepSelfPairs(List({a, Box(0, 1.5, 0, 1, 2, 1)})).empty());
}

// A box with its maximum below its minimum on an axis is not rejected: its end sorts before its
// start, so on that axis it reaches from its minimum to the end of the sweep.
TEST(BoxSweepPairs, InvertedAxisReachesFromItsMinimumOnward)
{
    const ZrgBoundingBox inverted = Box(5, 0, 0, 4, 1, 1);  // x from 5, "up to" 4
    // All share y and z, so x decides. Box 0 ends at 4.5, before the inverted box starts at 5.
    // Boxes 1 and 2 start later, at 6 and 100, and are reached. Box 3 ends exactly at 5 and counts
    // as touching.
    const ZrSArray<ZrgBoundingBox> others = List({Box(0, 0, 0, 4.5, 1, 1), Box(6, 0, 0, 7, 1, 1), Box(100, 0, 0, 101, 1, 1), Box(4, 0, 0, 5, 1, 1)});
    EXPECT_EQ(SweepPairs(List({inverted}), others), (std::vector<Pair>{{0, 1}, {0, 2}, {0, 3}}));
    EXPECT_EQ(SweepPairs(others, List({inverted})), (std::vector<Pair>{{1, 0}, {2, 0}, {3, 0}}));
}

TEST(BoxSweepPairs, BoxWithNaNBoundOverlapsNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const ZrgBoundingBox a = Box(0, 0, 0, 1, 1, 1);
    // Corners 0 to 2 put the NaN in the minimum's x, y or z, and 3 to 5 in the maximum's. Corner
    // 4, for instance, is the maximum's y.
    for (int corner = 0; corner < 6; ++corner) {
        ZrgBoundingBox bad = Box(0, 0, 0, 1, 1, 1);
        (corner < 3 ? bad.min : bad.max).Data()[corner % 3] = nan;
        // a is at index 0 in the first list and 1 in the second, so {0, 1} is a against its own
        // copy. The other three combinations involve the NaN box, one of them against its equal,
        // and must be absent.
        EXPECT_TRUE(SweepPairs(List({a, bad}), List({bad, a})) == (std::vector<Pair>{{0, 1}})) << "corner " << corner;
        EXPECT_TRUE(SweepSelfPairs(List({bad, a, a})) == (std::vector<Pair>{{1, 2}})) << "corner " << corner;
    }
}

TEST(BoxSweepPairs, InfiniteBoundsAreOrdinaryValues)
{
    const double inf = std::numeric_limits<double>::infinity();
    const ZrgBoundingBox everything = Box(-inf, -inf, -inf, inf, inf, inf);
    // The second box is flat in z and has huge but finite bounds, which must still sort between
    // the infinities.
    const ZrSArray<ZrgBoundingBox> others = List({Box(0, 0, 0, 1, 1, 1), Box(1e300, -1e300, 0, 1e301, 0, 0)});
    EXPECT_EQ(SweepPairs(List({everything}), others), (std::vector<Pair>{{0, 0}, {0, 1}}));
}

}  // namespace
