#include "foundation/pool_hasher.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <tuple>
#include <vector>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

ZrTArray<float> PointArray(const std::vector<std::array<float, 3>>& points)
{
    ZrTArray<float> coordinates;
    for (const auto& p : points)
        for (float c : p) coordinates.Add(c);
    return coordinates;
}

std::vector<int> Mapping(const std::vector<std::array<float, 3>>& points, float tolerance)
{
    ZrTArray<float> coordinates = PointArray(points);
    ZrTArray<int> mapping;
    ZrPoolHasher hasher(&coordinates, tolerance, &mapping);
    return {mapping.begin(), mapping.end()};
}

TEST(PoolHasher, TableSizeGrowsAtThePointCountThresholds)
{
    const std::pair<unsigned, int> cases[] = {{0, 5003}, {5002, 5003}, {5003, 17003}, {17002, 17003}, {17003, 53003}};
    for (const auto& [points, buckets] : cases) {
        ZrTArray<float> coordinates;
        coordinates.SetSize(3 * points);
        for (unsigned i = 0; i < 3 * points; ++i) coordinates[int(i)] = float(i);
        const ZrPoolHasher hasher(&coordinates, 0.5f, nullptr);
        EXPECT_EQ(hasher.GetTableSize(), buckets) << points << " points";
    }
}

TEST(PoolHasher, TableGrowsAsAddPointFillsCells)
{
    ZrTArray<float> coordinates;
    ZrPoolHasher hasher(&coordinates, 1.0f, nullptr);
    bool isNew = false;
    for (int i = 0; i < 17003; ++i) {
        const float point[3] = {float(i % 100), float(i / 100), -3.0f};
        ASSERT_EQ(hasher.AddPoint(point, isNew), 3 * i);
        const int expected = i + 1 < 5003 ? 5003 : i + 1 < 17003 ? 17003 : 53003;
        ASSERT_EQ(hasher.GetTableSize(), expected) << i + 1 << " cells";
    }
    for (int i = 0; i < 17003; ++i) ASSERT_EQ(hasher.Find(i % 100 + 0.5, i / 100 + 0.5, -2.5), 3 * i);
}

TEST(PoolHasher, MappingOfDistinctCellsIsTheIdentity)
{
    std::vector<std::array<float, 3>> points;
    for (int i = 0; i < 50; ++i) points.push_back({0.5f * i + 0.1f, -0.5f * i, 0.25f});
    const std::vector<int> mapping = Mapping(points, 0.5f);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(mapping[i], 3 * i);
}

TEST(PoolHasher, WeldsWithinACellAndNotAcrossItsBoundary)
{
    const float t = 0.25f;  // a power of two: cell bounds k / 4 are exact
    const std::vector<int> mapping = Mapping(
        {
            {0.001f * t, 0.001f * t, 0.001f * t},
            {0.999f * t, 0.999f * t, 0.999f * t},  // ~sqrt(3) t from point 0, same cell: welded
            {1.0f * t - 1e-6f, 5.0f, 5.0f},        // closer than t to point 3 but in the cell below
            {1.0f * t + 1e-6f, 5.0f, 5.0f},
            {-0.25f * t, 0.0f, 0.0f},  // cell -1
            {0.25f * t, 0.0f, 0.0f},   // cell 0: welded to point 0
            {-0.75f * t, 0.0f, 0.0f},  // cell -1: welded to point 4
            {1.0f * t, 5.0f, 5.0f},    // on the boundary: the upper cell, point 3's
        },
        t);
    EXPECT_EQ(mapping, (std::vector<int>{0, 0, 6, 9, 12, 0, 12, 9}));
}

// The cell of a float coordinate by hand: with a power-of-two tolerance the product is exact, so a
// double computation gives the same integer.
std::tuple<long long, long long, long long> ExactCell(const std::array<float, 3>& p, double inverseTolerance)
{
    return {static_cast<long long>(std::floor(p[0] * inverseTolerance)), static_cast<long long>(std::floor(p[1] * inverseTolerance)),
            static_cast<long long>(std::floor(p[2] * inverseTolerance))};
}

std::vector<std::array<float, 3>> RandomPoints(int count, float tolerance, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> place(-40.0f * tolerance, 40.0f * tolerance);
    std::uniform_int_distribution<int> onGrid(-40, 40);
    std::uniform_int_distribution<int> kind(0, 9);
    std::vector<std::array<float, 3>> points;
    for (int i = 0; i < count; ++i) {
        std::array<float, 3> p = {place(random), place(random), place(random)};
        const int k = kind(random);
        if (k < 2) p[k] = onGrid(random) * tolerance;         // on a cell boundary
        if (k == 2 && i > 0) p = points[random() % points.size()];  // coincident with an earlier point
        points.push_back(p);
    }
    return points;
}

TEST(PoolHasher, MapsEveryPointToTheFirstPointOfItsCell)
{
    const float t = 0.125f;
    const std::vector<std::array<float, 3>> points = RandomPoints(20000, t, 3);
    const std::vector<int> mapping = Mapping(points, t);
    std::map<std::tuple<long long, long long, long long>, int> firstOfCell;
    for (int i = 0; i < int(points.size()); ++i) {
        const auto [it, inserted] = firstOfCell.try_emplace(ExactCell(points[i], 8.0), 3 * i);
        ASSERT_EQ(mapping[i], it->second) << "point " << i;
    }
    EXPECT_LT(firstOfCell.size(), points.size());  // the trial welds
}

TEST(PoolHasher, AddPointAndFindAgreeOnEveryPoint)
{
    for (const float t : {0.125f, 0.1f, 1e-3f}) {
        SCOPED_TRACE(t);
        const std::vector<std::array<float, 3>> points = RandomPoints(4000, t, 4);
        ZrTArray<float> coordinates = PointArray({points.begin(), points.begin() + 2000});
        ZrTArray<int> mapping;
        ZrPoolHasher hasher(&coordinates, t, &mapping);
        for (int i = 0; i < 2000; ++i) ASSERT_EQ(hasher.Find(points[i][0], points[i][1], points[i][2]), mapping[i]);

        for (int i = 2000; i < 4000; ++i) {
            const std::array<float, 3>& p = points[i];
            const int before = hasher.Find(p[0], p[1], p[2]);
            const unsigned count = coordinates.GetSize();
            bool isNew = false;
            const int offset = hasher.AddPoint(p.data(), isNew);
            ASSERT_EQ(isNew, before == -1);
            if (isNew) {
                ASSERT_EQ(offset, int(count));
                ASSERT_EQ(coordinates.GetSize(), count + 3);
                EXPECT_EQ(coordinates[offset + 2], p[2]);
            } else {
                ASSERT_EQ(offset, before);
                ASSERT_EQ(coordinates.GetSize(), count);
            }
            ASSERT_EQ(hasher.Find(p[0], p[1], p[2]), offset);
            bool again = true;
            ASSERT_EQ(hasher.AddPoint(p.data(), again), offset);
            ASSERT_FALSE(again);
        }
    }
}

TEST(PoolHasher, FindOfAnEmptyCellIsMinusOne)
{
    ZrTArray<float> coordinates = PointArray({{0.1f, 0.1f, 0.1f}});
    const ZrPoolHasher hasher(&coordinates, 0.5f, nullptr);
    EXPECT_EQ(hasher.Find(0.4, 0.01, 0.49), 0);
    EXPECT_EQ(hasher.Find(0.5, 0.1, 0.1), -1);
    EXPECT_EQ(hasher.Find(-0.01, 0.1, 0.1), -1);
}

// Regression: the key of a stored point was formed in float and that of a lookup in double. At
// tolerance 0.1f, 0.7f × 10.0f rounds up to 7 in float while the double product stays below 7, so
// a point that had just been added was not found at its own coordinates.
TEST(PoolHasher, AddedPointIsFoundWhereFloatAndDoubleProductsDisagree)
{
    const float x = 0.7f;
    ASSERT_NE(std::floor(x * (1.0f / 0.1f)), std::floor(double(x) * double(1.0f / 0.1f)));  // the case is real
    ZrTArray<float> coordinates;
    ZrPoolHasher hasher(&coordinates, 0.1f, nullptr);
    const float point[3] = {x, x, x};
    bool isNew = false;
    const int offset = hasher.AddPoint(point, isNew);
    EXPECT_TRUE(isNew);
    EXPECT_EQ(hasher.Find(x, x, x), offset);
    EXPECT_EQ(hasher.Find(0.7, 0.7, 0.7), offset);  // the double that rounds to the stored float

    // The key stays the single-precision one of stored points: 0.7f is in cell 7 with 0.75f.
    EXPECT_EQ(Mapping({{0.7f, 0.0f, 0.0f}, {0.75f, 0.0f, 0.0f}, {0.65f, 0.0f, 0.0f}}, 0.1f), (std::vector<int>{0, 0, 6}));
}

TEST(PoolHasher, HugeCoordinatesClampToTheEndCells)
{
    // |c / tolerance| far beyond 2^31 on every axis: all such points share the end cells.
    ZrTArray<float> coordinates = PointArray({{1e30f, 1e30f, -1e30f},
                                              {3e35f, 2e33f, -7e36f},
                                              {std::numeric_limits<float>::infinity(), 1e38f, -std::numeric_limits<float>::infinity()},
                                              {-1e30f, -1e30f, 1e30f},
                                              {0.0f, 0.0f, 0.0f}});
    ZrTArray<int> mapping;
    ZrPoolHasher hasher(&coordinates, 1e-6f, &mapping);
    EXPECT_EQ(std::vector<int>(mapping.begin(), mapping.end()), (std::vector<int>{0, 0, 0, 9, 12}));
    EXPECT_EQ(hasher.Find(1e300, 1e300, -1e300), 0);
    EXPECT_EQ(hasher.Find(-1e300, -1e300, 1e300), 9);
}

TEST(PoolHasher, ZeroOrNaNToleranceWeldsNothing)
{
    for (const float t : {0.0f, -0.0f, kNaN, 1e-45f}) {
        SCOPED_TRACE(t);
        ZrTArray<float> coordinates = PointArray({{1.0f, 2.0f, 3.0f}, {1.0f, 2.0f, 3.0f}});
        ZrTArray<int> mapping;
        ZrPoolHasher hasher(&coordinates, t, &mapping);
        EXPECT_TRUE(hasher.IsValid());
        EXPECT_EQ(std::vector<int>(mapping.begin(), mapping.end()), (std::vector<int>{0, 3}));
        EXPECT_EQ(hasher.Find(1.0, 2.0, 3.0), -1);
        bool isNew = false;
        // The point comes from the full array itself, which the append moves.
        coordinates.SetCapacity(coordinates.GetSize());
        EXPECT_EQ(hasher.AddPoint(coordinates.GetData(), isNew), 6);
        EXPECT_TRUE(isNew);
        EXPECT_EQ(coordinates[8], 3.0f);
    }
}

TEST(PoolHasher, NaNCoordinatesAreNeverWelded)
{
    ZrTArray<float> coordinates = PointArray({{kNaN, 0.0f, 0.0f}, {kNaN, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, kNaN}});
    ZrTArray<int> mapping;
    ZrPoolHasher hasher(&coordinates, 0.5f, &mapping);
    EXPECT_EQ(std::vector<int>(mapping.begin(), mapping.end()), (std::vector<int>{0, 3, 6, 9}));
    EXPECT_EQ(hasher.Find(std::nan(""), 0.0, 0.0), -1);
    EXPECT_EQ(hasher.Find(0.0, 0.0, 0.0), 6);
    const float point[3] = {0.0f, kNaN, 0.0f};
    bool isNew = false;
    EXPECT_EQ(hasher.AddPoint(point, isNew), 12);
    EXPECT_TRUE(isNew);
    EXPECT_EQ(hasher.AddPoint(point, isNew), 15);
    EXPECT_EQ(hasher.GetCellCount(), 1u);
}

TEST(PoolHasher, NullArrayGivesAnInvalidHasher)
{
    ZrTArray<int> mapping;
    ZrPoolHasher hasher(nullptr, 0.5f, &mapping);
    EXPECT_FALSE(hasher.IsValid());
    EXPECT_EQ(mapping.GetSize(), 0u);
    const float point[3] = {0.0f, 0.0f, 0.0f};
    bool isNew = true;
    EXPECT_EQ(hasher.AddPoint(point, isNew), -1);
    EXPECT_EQ(hasher.Find(0.0, 0.0, 0.0), -1);
}

TEST(PoolHasher, IgnoresATrailingPartialPoint)
{
    ZrTArray<float> coordinates = PointArray({{0.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 4.0f}});
    coordinates.Add(0.0f);  // seven floats: two points
    ZrTArray<int> mapping;
    ZrPoolHasher hasher(&coordinates, 1.0f, &mapping);
    EXPECT_EQ(std::vector<int>(mapping.begin(), mapping.end()), (std::vector<int>{0, 3}));
    const float point[3] = {9.0f, 9.0f, 9.0f};
    bool isNew = false;
    EXPECT_EQ(hasher.AddPoint(point, isNew), 7);  // appended after the stray float
}

}  // namespace
