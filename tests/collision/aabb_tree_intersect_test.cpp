// The triangle-pair test of the box-pair walk: its prefilters drop only pairs beyond the limit, so
// its answer is that of the exact distance.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "aabb_tree_fixtures.h"
#include "zrmivo/distance_kernels.h"

namespace {

// The tests read distance only when hit is true.
struct Answer {
    bool hit;
    double distance;
};

// The pair test takes its limit from the current record instead of an argument, so each call
// installs a record of its own with SetLimitDist. A failed EXPECT lets the function run on, so the
// record is still uninstalled.
Answer TestPair(const float a[9], const float b[9], float limit)
{
    CCollisionParamAndResult record = MakeDistanceRecord(0.0, 0.0);
    record.SetLimitDist(limit);
    SetCurrentCollisionParamAndResult(&record);
    const float* ta[3] = {a, a + 3, a + 6};
    const float* tb[3] = {b, b + 3, b + 6};
    // No distance is negative, so a hit that left -1 unwritten would fail the comparisons.
    Answer answer{false, -1.0};
    EXPECT_EQ(CAABBoxTree().IsTriangleTriangleIntersection(ta, tb, answer.hit, answer.distance), 0);
    // The record is a local; the current pointer must not outlive it.
    SetCurrentCollisionParamAndResult(nullptr);
    return answer;
}

// Widening float to double is exact, so both computations start from the same triangles. The
// result is squared and has to be compared with the square of a limit.
double ExactSquaredDistance(const float a[9], const float b[9])
{
    double da[9], db[9];
    for (int k = 0; k < 9; ++k) {
        da[k] = a[k];
        db[k] = b[k];
    }
    double s, t, u, v;
    return SquaredDistanceTriangleTriangle(da, da + 3, da + 6, db, db + 3, db + 6, 1e-12, &s, &t, &u, &v);
}

TEST(AABBoxTreeTrianglePair, NamedCases)
{
    const float base[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    struct Case {
        const char* name;
        float other[9];
        float limit;
        bool hit;
        double distance;
    };
    // The last case is a triangle shrunk to one point, 0.5 above the inside of base. Since 0.5 and
    // its square 0.25 are exact in binary, it pins down that a distance equal to the limit is a
    // hit.
    const Case cases[] = {
        {"parallel 0.25 above, limit 0.3", {0, 0, 0.25f, 1, 0, 0.25f, 0, 1, 0.25f}, 0.3f, true, 0.25},
        {"parallel 0.25 above, limit 0.2", {0, 0, 0.25f, 1, 0, 0.25f, 0, 1, 0.25f}, 0.2f, false, 0.0},
        {"crossing", {0.2f, 0.2f, -1, 0.3f, 0.2f, 1, 0.2f, 0.3f, 1}, 0.0f, true, 0.0},
        {"touching at a corner", {1, 0, 0, 2, 0, 0, 1, 1, 1}, 0.0f, true, 0.0},
        {"beside, within the limit", {1.1f, 0, 0, 2, 0, 0, 1.1f, 1, 0}, 0.15f, true, 0.1},
        {"a point at the limit's square", {0.2f, 0.2f, 0.5f, 0.2f, 0.2f, 0.5f, 0.2f, 0.2f, 0.5f}, 0.5f, true, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Answer answer = TestPair(base, c.other, c.limit);
        EXPECT_EQ(answer.hit, c.hit);
        if (c.hit) {
            EXPECT_NEAR(answer.distance, c.distance, 1e-6);
        }
    }
    // Starts as true so that the call has to write false. The triangle is tested against itself,
    // which would be a hit at distance 0 if a record were set.
    bool hit = true;
    double distance = 0.0;
    const float* t[3] = {base, base + 3, base + 6};
    EXPECT_EQ(CAABBoxTree().IsTriangleTriangleIntersection(t, t, hit, distance), 0);  // no current record
    EXPECT_FALSE(hit);
}

TEST(AABBoxTreeTrianglePair, AgreesWithTheExactDistanceOnRandomPairs)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> coordinate(-1.0f, 1.0f), limit(0.0f, 0.6f);
    for (int trial = 0; trial < 3000; ++trial) {
        SCOPED_TRACE(trial);
        float a[9], b[9];
        for (float& c : a) c = coordinate(rng);
        // Halving and shifting x by 1.2 puts b at x of about 0.7 to 1.7 against -1 to 1 for a, so
        // hits and misses both occur for limits up to 0.6.
        for (int k = 0; k < 9; ++k) b[k] = coordinate(rng) * 0.5f + (k % 3 == 0 ? 1.2f : 0.0f);
        if (trial % 5 == 0)  // near-parallel neighbours: the plane test decides many of these
            for (int k = 0; k < 9; ++k) b[k] = a[k] + (k % 3 == 2 ? 0.3f : 0.0f) + coordinate(rng) * 0.01f;
        const float lim = limit(rng);
        const double d2 = ExactSquaredDistance(a, b);
        const Answer answer = TestPair(a, b, lim);
        EXPECT_EQ(answer.hit, lim * lim >= d2);
        if (answer.hit) {
            // Compared without a tolerance: the reported distance must be the very double that the
            // root of the exact square gives.
            EXPECT_EQ(answer.distance, std::sqrt(d2));
        }
    }
}

}  // namespace
