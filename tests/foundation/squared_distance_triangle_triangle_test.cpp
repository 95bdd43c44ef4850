/*
 * Compares SquaredDistanceTriangleTriangle with the reference distances of distance_oracle, and
 * with SquaredDistanceTriangleTriangleEdges, which takes edge vectors the caller has already
 * formed. Measure and MeasureEdges wrap the two forms and fill the same four-element array, so
 * results can be compared element by element. Random pairs cover the general case; collinear,
 * coincident, touching, coplanar and NaN corners cover the special ones.
 */
#include <gtest/gtest.h>

#include <limits>

#include "tests/foundation/distance_oracle.h"
#include "zrmivo/distance_kernels.h"

using namespace distance_oracle;

namespace {

constexpr double kEpsilon = 1e-12;

struct Triangle {
    P3 v0, v1, v2;
};

// On return out[0] and out[1] locate the nearest point on a, and out[2] and out[3] the one on b,
// as weights of the edges v0v1 and v0v2.
double Measure(const Triangle& a, const Triangle& b, double out[4])
{
    return SquaredDistanceTriangleTriangle(a.v0.data(), a.v1.data(), a.v2.data(), b.v0.data(), b.v1.data(),
                                           b.v2.data(), kEpsilon, &out[0], &out[1], &out[2], &out[3]);
}

double MeasureEdges(const Triangle& a, const Triangle& b, double out[4])
{
    // Both edges of a triangle start at its v0, with the one to v1 first; swapping them would
    // exchange the meaning of the two parameters.
    const P3 ea0 = Sub(a.v1, a.v0), ea1 = Sub(a.v2, a.v0), eb0 = Sub(b.v1, b.v0), eb1 = Sub(b.v2, b.v0);
    return SquaredDistanceTriangleTriangleEdges(a.v0.data(), a.v1.data(), a.v2.data(), ea0.data(), ea1.data(),
                                                b.v0.data(), b.v1.data(), b.v2.data(), eb0.data(), eb1.data(),
                                                kEpsilon, &out[0], &out[1], &out[2], &out[3]);
}

Triangle RandomTriangle(RandomPoints& rnd, double scale, const P3& centre)
{
    auto point = [&] {
        const P3 p = rnd.Point();
        return P3{centre[0] + scale * p[0], centre[1] + scale * p[1], centre[2] + scale * p[2]};
    };
    // A braced list is evaluated left to right, so a given seed yields the same corners in the
    // same order with any compiler.
    return {point(), point(), point()};
}

TEST(SquaredDistanceTriangleTriangle, AgreesWithExactMinimisationAndItsEdgesForm)
{
    RandomPoints rnd(41);
    for (int trial = 0; trial < 20000; ++trial) {
        const Triangle a = RandomTriangle(rnd, 1.0, {0, 0, 0});
        // The centre of b is drawn as well, which varies the gap between the two triangles.
        const Triangle b = RandomTriangle(rnd, 1.0, {rnd.Scalar(), rnd.Scalar(), rnd.Scalar()});
        double p[4], q[4];
        const double got = Measure(a, b, p);
        ASSERT_TRUE(Agrees(got, TriangleTriangle(a.v0, a.v1, a.v2, b.v0, b.v1, b.v2))) << "trial " << trial;
        // The form with the caller's edges gives the same bits.
        ASSERT_EQ(MeasureEdges(a, b, q), got);
        // Exact equality means that both forms also settle on the same pair of points, so a caller
        // can change from one to the other without any change in results.
        for (int k = 0; k < 4; ++k) ASSERT_EQ(q[k], p[k]);
        ASSERT_TRUE(InTriangle(p[0], p[1]) && InTriangle(p[2], p[3]));
        ASSERT_TRUE(Agrees(got, Dist2(OnTriangle(a.v0, a.v1, a.v2, p[0], p[1]), OnTriangle(b.v0, b.v1, b.v2, p[2], p[3]))))
            << "trial " << trial;
        // Swapping the triangles leaves the distance unchanged.
        ASSERT_TRUE(Agrees(Measure(b, a, q), TriangleTriangle(a.v0, a.v1, a.v2, b.v0, b.v1, b.v2)));
    }
}

TEST(SquaredDistanceTriangleTriangle, TrianglesWithCoincidentOrCollinearCorners)
{
    // Regression: a triangle with two equal corners has a zero-length side, which once measured 0
    // against any triangle.
    RandomPoints rnd(42);
    // Rounding to eighths leaves room in a double for halving and doubling without error, so the
    // corners built below are exactly collinear.
    auto grid = [&] {
        const P3 q = rnd.Point();
        return P3{std::round(8 * q[0]) / 8, std::round(8 * q[1]) / 8, std::round(8 * q[2]) / 8};
    };
    for (int trial = 0; trial < 5000; ++trial) {
        const P3 a0 = grid(), a1 = grid();
        // Odd trials make v1 equal to v0; every third trial puts v2 beyond a1 instead of midway.
        // Trial 0 gives (a0, a1, twice as far), trial 1 gives (a0, a0, midpoint).
        const Triangle a = {a0, trial % 2 ? a0 : a1, Lerp(a0, a1, trial % 3 ? 0.5 : 2.0)};
        const Triangle b = RandomTriangle(rnd, 1.0, {rnd.Scalar(), rnd.Scalar(), rnd.Scalar()});
        double p[4];
        const double got = Measure(a, b, p);
        ASSERT_TRUE(Agrees(got, TriangleTriangle(a.v0, a.v1, a.v2, b.v0, b.v1, b.v2))) << "trial " << trial;
        // Even for a degenerate triangle the four parameters must be written and must reproduce
        // the distance, unlike s and t of the point-triangle kernel.
        ASSERT_TRUE(Agrees(got, Dist2(OnTriangle(a.v0, a.v1, a.v2, p[0], p[1]), OnTriangle(b.v0, b.v1, b.v2, p[2], p[3]))))
            << "trial " << trial;
    }
}

TEST(SquaredDistanceTriangleTriangle, TouchingAndCoplanarPairs)
{
    // Worked by hand: the first pair shares the corner (1, 0, 0); the second is nearest at (1, 0,
    // 0) and (3, 0, 0), so 2² = 4; the third at (0, 0, 0) and (0, 1, 0), so 1.
    double p[4];
    // Touching at a vertex.
    EXPECT_EQ(Measure({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {2, 0, 1}, {2, 1, 0}}, p), 0.0);
    // Coplanar and disjoint: the gap between the nearest sides.
    EXPECT_DOUBLE_EQ(Measure({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{3, 0, 0}, {4, 0, 0}, {3, 1, 0}}, p), 4.0);
    // Collinear corners on both sides still give a distance.
    EXPECT_TRUE(Agrees(Measure({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {{0, 1, 0}, {0, 2, 0}, {0, 3, 0}}, p), 1.0L));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(Measure({{nan, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{3, 0, 0}, {4, 0, 0}, {3, 1, 0}}, p) < 0.0);
}

}  // namespace
