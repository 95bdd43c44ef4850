// The index forms of the sweep against brute-force per-axis filters.
#include <gtest/gtest.h>

#include <limits>

#include "box_oracle.h"
#include "zrmivo/collision_boxes.h"

namespace {

using Indices = std::vector<std::uint32_t>;

// The corners are stored as given, without sorting, which lets a test build inverted boxes.
ZrgBoundingBox Box(double x0, double y0, double z0, double x1, double y1, double z1) { return {{x0, y0, z0}, {x1, y1, z1}}; }

ZrSArray<ZrgBoundingBox> List(std::initializer_list<ZrgBoundingBox> boxes)
{
    ZrSArray<ZrgBoundingBox> list;
    for (const ZrgBoundingBox& box : boxes) list.Add(box);
    return list;
}

// Keeps order and repeats, so a subset reaches the sweep just as the test wrote it.
ZrTArray<unsigned> Array(const Indices& indices)
{
    ZrTArray<unsigned> array;
    for (std::uint32_t i : indices) array.Add(i);
    return array;
}

Indices AsVector(const ZrTArray<unsigned>& array) { return Indices(array.begin(), array.end()); }

// Runs the form that takes whole lists. Callers compare the result with ==, so the order of the
// indices counts too: ascending and without repeats, as the oracle builds them.
std::pair<Indices, Indices> Filter(const ZrSArray<ZrgBoundingBox>& list1, const ZrSArray<ZrgBoundingBox>& list2)
{
    ZrTArray<unsigned> out1, out2;
    EXPECT_EQ(ZrCollisionBrepBoxes::IntersectStaticObjectBox(list1, list2, out1, out2), ZrStatusSuccess);
    return {AsVector(out1), AsVector(out2)};
}

// Runs the form that takes candidates, where subset1 indexes list1 and subset2 indexes list2. Its
// reference is box_oracle::Cascade, not Filter, because a box dropped on one axis no longer keeps
// others alive on the next.
std::pair<Indices, Indices> Subsets(const ZrSArray<ZrgBoundingBox>& list1, const ZrSArray<ZrgBoundingBox>& list2, const Indices& subset1,
                                    const Indices& subset2)
{
    ZrTArray<unsigned> out1, out2;
    EXPECT_EQ(ZrCollisionBrepBoxes::IntersectStaticObjectBox(list1, list2, Array(subset1), Array(subset2), out1, out2), ZrStatusSuccess);
    return {AsVector(out1), AsVector(out2)};
}

// Draws count indices below listSize, unsorted. For an empty list the loop condition stops before
// the modulo by zero and the subset stays empty.
Indices RandomSubset(std::mt19937& rng, unsigned listSize, unsigned count)
{
    Indices subset;
    for (unsigned i = 0; i < count && listSize != 0; ++i) subset.push_back(rng() % listSize);  // repeats included
    return subset;
}

TEST(BoxSweepFilter, ThousandRandomBoxesGiveExactlyTheBruteForceFilters)
{
    for (unsigned seed : {11u, 12u}) {
        std::mt19937 rng(seed);
        // Sparse enough that the filters keep some boxes and drop others.
        const ZrSArray<ZrgBoundingBox> list1 = box_oracle::RandomBoxes(rng, 1000, 4000, 4);
        const ZrSArray<ZrgBoundingBox> list2 = box_oracle::RandomBoxes(rng, 1000, 4000, 4);
        const auto expected = box_oracle::Filter(list1, list2);
        // This bound and the next make sure that the scene can tell a working filter from one that
        // keeps everything or nothing.
        ASSERT_GT(expected.first.size(), 10u);
        ASSERT_LT(expected.first.size(), 990u);
        EXPECT_EQ(Filter(list1, list2), expected) << "seed " << seed;

        // The cascade narrows harder: a denser scene.
        const ZrSArray<ZrgBoundingBox> dense1 = box_oracle::RandomBoxes(rng, 1000, 1200, 4);
        const ZrSArray<ZrgBoundingBox> dense2 = box_oracle::RandomBoxes(rng, 1000, 1200, 4);
        // 700 draws from 1000 with repeats leave about 500 distinct candidates, so the upper bound
        // of 450 below shows that the cascade dropped some and not merely the repeats.
        const Indices subset1 = RandomSubset(rng, 1000, 700), subset2 = RandomSubset(rng, 1000, 700);
        const auto cascaded = box_oracle::Cascade(dense1, subset1, dense2, subset2);
        ASSERT_GT(cascaded.first.size(), 30u);
        ASSERT_LT(cascaded.first.size(), 450u);
        EXPECT_EQ(Subsets(dense1, dense2, subset1, subset2), cascaded) << "seed " << seed;
    }
}

TEST(BoxSweepFilter, SmallRandomListsGiveExactlyTheBruteForceFilters)
{
    std::mt19937 rng(5);
    for (int trial = 0; trial < 500; ++trial) {
        // Sizes run from 0 to 9, so empty lists on either side or both take part. The small grid,
        // with corners from 0 to 8 and sizes up to 3, makes equal coordinates frequent.
        const unsigned p = rng() % 10, q = rng() % 10;
        const ZrSArray<ZrgBoundingBox> list1 = box_oracle::RandomBoxes(rng, p, 8, 3);
        const ZrSArray<ZrgBoundingBox> list2 = box_oracle::RandomBoxes(rng, q, 8, 3);
        // ASSERT ends the test at the first failing trial, whose number is enough to replay it as
        // the seed is fixed.
        ASSERT_EQ(Filter(list1, list2), box_oracle::Filter(list1, list2)) << "trial " << trial;
        const Indices subset1 = RandomSubset(rng, p, rng() % 8), subset2 = RandomSubset(rng, q, rng() % 8);
        ASSERT_EQ(Subsets(list1, list2, subset1, subset2), box_oracle::Cascade(list1, subset1, list2, subset2)) << "trial " << trial;
    }
}

TEST(BoxSweepFilter, BoxesTouchingOnOneFaceAreReported)
{
    const ZrgBoundingBox a = Box(0, 0, 0, 1, 1, 1);
    for (int axis = 0; axis < 3; ++axis) {
        // b lies strictly inside a on two axes. On the third it becomes [1, 2] against [0, 1], so
        // the single value 1.0 is all they share and the comparison has to include equality.
        ZrgBoundingBox b = Box(0.25, 0.25, 0.25, 0.75, 0.75, 0.75);
        b.min.Data()[axis] = 1.0;
        b.max.Data()[axis] = 2.0;
        const std::pair<Indices, Indices> both{{0}, {0}};
        EXPECT_EQ(Filter(List({a}), List({b})), both) << "axis " << axis;
        EXPECT_EQ(Subsets(List({a}), List({b}), {0}, {0}), both) << "axis " << axis;
    }
}

// The per-axis filter reports a box that meets one box of the other list on x and another on y
// and z, although it overlaps neither; the pair form finds no pair for it.
TEST(BoxSweepFilter, FilterTakesEachAxisOnItsOwn)
{
    const ZrSArray<ZrgBoundingBox> list1 = List({Box(0, 0, 0, 1, 1, 1)});
    const ZrSArray<ZrgBoundingBox> list2 = List({Box(0, 5, 5, 1, 6, 6), Box(5, 0, 0, 6, 1, 1)});
    // Box 0 meets the first box on x and the second on y and z, so it is kept. The first box fails
    // on y and the second on x, which leaves the other list empty.
    EXPECT_EQ(Filter(list1, list2), (std::pair<Indices, Indices>{{0}, {}}));
    ZrSArray<BoxIntersect> pairs;
    ZrCollisionBrepBoxes::IntersectStaticObjectBox(list1, list2, pairs);
    EXPECT_EQ(pairs.GetSize(), 0u);
    // The cascade keeps a and b1 after x and then loses both on y.
    EXPECT_EQ(Subsets(list1, list2, {0}, {0, 1}), (std::pair<Indices, Indices>{{}, {}}));
}

TEST(BoxSweepFilter, SubsetsRestrictBothSidesAndRepeatsCountOnce)
{
    const ZrgBoundingBox shared = Box(0, 0, 0, 1, 1, 1);
    const ZrSArray<ZrgBoundingBox> list1 = List({shared, shared, shared});
    const ZrSArray<ZrgBoundingBox> list2 = List({shared, Box(9, 9, 9, 10, 10, 10), shared});
    // {2, 0, 2} comes back as {0, 2}, sorted and without the repeat. Box 0 of list2 overlaps too
    // but is no candidate, and candidate 1 lies far away, so only 2 remains there.
    EXPECT_EQ(Subsets(list1, list2, {2, 0, 2}, {1, 2, 2}), (std::pair<Indices, Indices>{{0, 2}, {2}}));
    // With no candidates on one side, nothing on the other side has a partner.
    EXPECT_EQ(Subsets(list1, list2, {}, {0, 1, 2}), (std::pair<Indices, Indices>{{}, {}}));
    EXPECT_EQ(Subsets(list1, list2, {1}, {1}), (std::pair<Indices, Indices>{{}, {}}));
}

TEST(BoxSweepFilter, SubsetEntryBeyondItsListThrowsAndLeavesTheOutputs)
{
    const ZrSArray<ZrgBoundingBox> list = List({Box(0, 0, 0, 1, 1, 1)});
    // The outputs hold values beforehand, so the checks at the end can tell that a throwing call
    // left them alone: candidates are checked before the outputs are emptied.
    ZrTArray<unsigned> out1 = Array({7, 8}), out2 = Array({9});
    // Index 1 equals the size of the list and is the smallest invalid one. This call has the bad
    // entry in the second subset, the next one in the first.
    EXPECT_THROW(ZrCollisionBrepBoxes::IntersectStaticObjectBox(list, list, Array({0}), Array({1}), out1, out2), ZrStrongAssertFailed);
    EXPECT_THROW(ZrCollisionBrepBoxes::IntersectStaticObjectBox(list, list, Array({5}), Array({0}), out1, out2), ZrStrongAssertFailed);
    EXPECT_EQ(AsVector(out1), (Indices{7, 8}));
    EXPECT_EQ(AsVector(out2), (Indices{9}));
}

TEST(BoxSweepFilter, OutputsAreEmptiedFirst)
{
    const ZrSArray<ZrgBoundingBox> list1 = List({Box(0, 0, 0, 1, 1, 1)});
    const ZrSArray<ZrgBoundingBox> list2 = List({Box(3, 3, 3, 4, 4, 4)});
    ZrTArray<unsigned> out1 = Array({7, 8}), out2 = Array({9});
    ZrCollisionBrepBoxes::IntersectStaticObjectBox(list1, list2, out1, out2);
    EXPECT_EQ(out1.GetSize(), 0u);
    EXPECT_EQ(out2.GetSize(), 0u);
    // The first call emptied out1, so it needs a stale entry again before the candidate form is
    // tried.
    out1 = Array({7});
    ZrCollisionBrepBoxes::IntersectStaticObjectBox(list1, list2, Array({0}), Array({0}), out1, out2);
    EXPECT_EQ(out1.GetSize(), 0u);
}

// A subset list may be its own output: it is read before the outputs are written.
TEST(BoxSweepFilter, SubsetMayBeItsOwnOutput)
{
    const ZrSArray<ZrgBoundingBox> list1 = List({Box(0, 0, 0, 1, 1, 1), Box(5, 5, 5, 6, 6, 6)});
    const ZrSArray<ZrgBoundingBox> list2 = List({Box(0.5, 0.5, 0.5, 2, 2, 2)});
    ZrTArray<unsigned> indices1 = Array({0, 1}), indices2 = Array({0});
    // Emptying the outputs before reading the subsets would leave no candidates and two empty
    // results. Read in the right order, box 0 meets [0.5, 2] on each axis and box 1, starting at
    // 5, does not.
    ZrCollisionBrepBoxes::IntersectStaticObjectBox(list1, list2, indices1, indices2, indices1, indices2);
    EXPECT_EQ(AsVector(indices1), (Indices{0}));
    EXPECT_EQ(AsVector(indices2), (Indices{0}));
}

TEST(BoxSweepFilter, InvertedAndNaNBoxes)
{
    // The expected lists are written out because the oracle's interval test differs for an
    // inverted box: for x from 5 to 4 against 7 to 8 it finds 7 <= 4 false and reports no meeting.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // All boxes here span [0, 1] on y and z, so x alone decides. Only the low x of the second box
    // is NaN, and that is enough to drop it.
    const ZrSArray<ZrgBoundingBox> list1 = List({Box(5, 0, 0, 4, 1, 1), Box(nan, 0, 0, 1, 1, 1)});
    const ZrSArray<ZrgBoundingBox> list2 = List({Box(0, 0, 0, 1, 1, 1), Box(7, 0, 0, 8, 1, 1)});
    // On x the inverted box reaches from 5 onward and meets box 1 only; the NaN box meets nothing.
    EXPECT_EQ(Filter(list1, list2), (std::pair<Indices, Indices>{{0}, {1}}));
    EXPECT_EQ(Subsets(list1, list2, {0, 1}, {0, 1}), (std::pair<Indices, Indices>{{0}, {1}}));
}

}  // namespace
