/*
 * Checks ComputeTriangleNeighbours, which pairs triangles over shared edges, and the key
 * comparison CompareEdgeKeys. Records builds the six-word input, and Neighbours copies the result
 * into a vector. Entry 3·i + e holds the triangle across edge e of triangle i, or the number of
 * triangles where there is none.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "zrmivo/ray_triangle_kernels.h"
#include "zrtolm/strong_assert.h"

namespace {

// Six-word records from corner values (the second word of each pair unused).
std::vector<uint32_t> Records(std::initializer_list<std::array<uint32_t, 3>> triangles)
{
    std::vector<uint32_t> words;
    for (const auto& t : triangles)
        for (uint32_t k : t) {
            words.push_back(k);
            words.push_back(0xDEAD);
        }
    return words;
}

std::vector<int> Neighbours(const std::vector<uint32_t>& words)
{
    ZrTArray<int> out;
    ComputeTriangleNeighbours(words.data(), static_cast<unsigned>(words.size() / 6), out);
    return std::vector<int>(out.begin(), out.end());
}

TEST(ComputeTriangleNeighbours, SharedEdgeAndBorders)
{
    // Triangles 0 (0, 3, 6) and 1 (6, 3, 9) share the edge 3-6: edge 1 of the first, edge 0 of the second.
    EXPECT_EQ(Neighbours(Records({{0, 3, 6}, {6, 3, 9}})), (std::vector<int>{2, 1, 2, 0, 2, 2}));
    // With one triangle the border mark is 1, the count, which is never a valid index.
    EXPECT_EQ(Neighbours(Records({{0, 3, 6}})), (std::vector<int>{1, 1, 1}));
    EXPECT_TRUE(Neighbours({}).empty());
}

TEST(ComputeTriangleNeighbours, ValuesAboveTheSignedRangeCompareAsUnsigned)
{
    const uint32_t big = 0xFFFFFFF0u, small = 3;
    // A subtraction of the two as ints would overflow and misorder the keys.
    EXPECT_EQ(Neighbours(Records({{small, big, 6}, {big, small, 0x80000000u}, {0x80000000u, 7, 8}})),
              (std::vector<int>{1, 3, 3, 0, 3, 3, 3, 3, 3}));
    // As a signed int big would be −16 and sort before 3; unsigned, a comes first.
    const ZrEdgeKey a = {small, big, 0, 0}, b = {big, big, 0, 0};
    EXPECT_EQ(CompareEdgeKeys(&a, &b), -1);
    EXPECT_EQ(CompareEdgeKeys(&b, &a), 1);
    EXPECT_EQ(CompareEdgeKeys(&a, &a), 0);
}

TEST(ComputeTriangleNeighbours, AnEdgeOfThreeTrianglesPairsTwoAndLeavesOne)
{
    const std::vector<int> out = Neighbours(Records({{0, 3, 6}, {3, 0, 9}, {0, 3, 12}}));
    int paired = 0, left = 0;
    // All three triangles have 0-3 as their edge 0. Which one stays unpaired is left open; only
    // the counts are fixed.
    for (int j = 0; j < 3; ++j) (out[3 * j] == 3 ? left : paired) += 1;
    EXPECT_EQ(paired, 2);
    EXPECT_EQ(left, 1);
}

TEST(ComputeTriangleNeighbours, TooManyTrianglesThrowBeforeAnyWork)
{
    ZrTArray<int> out;
    // There is data for one triangle only, so the count must be refused before any read. Three
    // edges each for 0x60000000 triangles make 0x120000000, more than 32 bits hold.
    const uint32_t words[6] = {0, 0, 3, 0, 6, 0};
    EXPECT_THROW(ComputeTriangleNeighbours(words, 0x60000000u, out), ZrStrongAssertFailed);
    EXPECT_EQ(out.GetSize(), 0u);
}

}  // namespace
