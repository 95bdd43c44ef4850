/*
 * Checks the orderings that ZrCollisionBrepBoxes supplies as C callbacks, both by direct calls on
 * chosen pairs and through std::qsort and std::bsearch. Axis entries order by value, and a start
 * goes before an end at the same value, so touching intervals are both open at the shared
 * coordinate. Index pairs compare as signed ints, whereas CompareIndex takes single indices as
 * unsigned, so 0xFFFFFFFF sorts before 1 in the first and after 0 in the second.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "zrmivo/collision_boxes.h"

namespace {

using Entry = ZrCollisionBrepBoxes::AxisEntry;

// Reduces a result to -1, 0 or 1, as qsort relies only on the sign.
int Sign(int v) { return (v > 0) - (v < 0); }

TEST(BoxComparators, AxisEntriesAscendWithStartsBeforeEndsAtEqualValues)
{
    // The third field is the value and the fourth is 1 for a start. The first two differ between
    // start1 and start1b, which must still compare equal.
    const Entry end1{0, 0, 1.0, 0}, start1{1, 3, 1.0, 1}, start1b{0, 9, 1.0, 1}, end1b{1, 4, 1.0, 0}, low{0, 1, -2.0, 0}, high{1, 1, 3.0, 1};
    struct Case {
        Entry a, b;
        int sign;
    } cases[] = {
        {low, high, -1},      {high, low, 1},     {start1, end1, -1}, {end1, start1, 1},
        {start1, start1b, 0}, {end1, end1b, 0},   {low, start1, -1},  {end1, high, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(Sign(ZrCollisionBrepBoxes::CompareBoxAxisExtent(&c.a, &c.b)), c.sign);

    std::vector<Entry> entries = {high, end1, low, start1, end1b, start1b};
    std::qsort(entries.data(), entries.size(), sizeof(Entry), ZrCollisionBrepBoxes::CompareBoxAxisExtent);
    EXPECT_EQ(entries[0].value, -2.0);
    // Entries that compare equal may leave qsort in either order, so the sum of the flags is
    // checked and not which entry is where.
    EXPECT_EQ(entries[1].start + entries[2].start, 2);  // the two starts at 1.0 before the two ends
    EXPECT_EQ(entries[3].start + entries[4].start, 0);
    EXPECT_EQ(entries[5].value, 3.0);
}

TEST(BoxComparators, PairsCompareFirstThenSecondAsSignedInts)
{
    struct Case {
        BoxIntersect a, b;
        int result;
    } cases[] = {
        {{1, 5}, {2, 0}, -1},
        {{2, 0}, {1, 5}, 1},
        {{3, 4}, {3, 4}, 0},
        {{3, 4}, {3, 7}, -1},
        {{3, 7}, {3, 4}, 1},
        {{0x80000000u, 0}, {0, 0}, -1},          // -2^31 before 0
        {{0, 0x7FFFFFFFu}, {0, 0x80000000u}, 1},  // 2^31 - 1 after -2^31: no overflow
        {{0, 0xFFFFFFFFu}, {0, 1}, -1},          // -1 before 1
    };
    for (const Case& c : cases) EXPECT_EQ(ZrCollisionBrepBoxes::CompareBoxIntersect(&c.a, &c.b), c.result) << c.a.first << "," << c.a.second;

    // The vertex-index pairs of other callers: plain pairs of ints, searched with bsearch.
    int pairs[][2] = {{4, 1}, {-3, 8}, {4, 0}, {2, 2}};
    // The bsearch below needs this order, made by the same comparator; it puts {4, 0} at index 2.
    std::qsort(pairs, 4, sizeof pairs[0], ZrCollisionBrepBoxes::CompareBoxIntersect);
    const int sorted[][2] = {{-3, 8}, {2, 2}, {4, 0}, {4, 1}};
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(pairs[i][0] == sorted[i][0] && pairs[i][1] == sorted[i][1]) << i;
    const int key[2] = {4, 0};
    EXPECT_EQ(std::bsearch(key, pairs, 4, sizeof pairs[0], ZrCollisionBrepBoxes::CompareBoxIntersect), &pairs[2]);
}

// A difference of the two indices taken as an int has the wrong sign once they lie 2^31 apart.
TEST(BoxComparators, IndicesCompareWithoutOverflow)
{
    // For zero and half, 0 - 0x80000001 wraps to 0x7FFFFFFF, which is positive as an int although
    // zero is the smaller index.
    const unsigned zero = 0, one = 1, half = 0x80000001u, top = 0xFFFFFFFFu;
    EXPECT_LT(ZrCollisionBrepBoxes::CompareIndex(&zero, &half), 0);
    EXPECT_GT(ZrCollisionBrepBoxes::CompareIndex(&half, &zero), 0);
    EXPECT_GT(ZrCollisionBrepBoxes::CompareIndex(&top, &zero), 0);
    EXPECT_LT(ZrCollisionBrepBoxes::CompareIndex(&zero, &one), 0);
    EXPECT_EQ(ZrCollisionBrepBoxes::CompareIndex(&top, &top), 0);
}

}  // namespace
