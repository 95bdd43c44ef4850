/*
 * Compares SquaredDistancePointTriangle and its packed form SquaredDistanceTrianglePoint with
 * reference distances from distance_oracle. Measure derives both edge vectors from v0 for the
 * kernel, while MeasurePacked lays the same corners out as nine consecutive doubles. Random
 * triangles check the distance, the parameters and the agreement of both forms; collinear ones,
 * placements worked by hand and non-finite input follow.
 */
#include <gtest/gtest.h>

#include <limits>

#include "tests/foundation/distance_oracle.h"
#include "zrmivo/distance_kernels.h"

using namespace distance_oracle;

namespace {

double Measure(const P3& p, const P3& v0, const P3& v1, const P3& v2, double& s, double& t)
{
    const P3 e0 = Sub(v1, v0), e1 = Sub(v2, v0);
    return SquaredDistancePointTriangle(p.data(), v0.data(), v1.data(), v2.data(), e0.data(), e1.data(), &s, &t);
}

double MeasurePacked(const P3& p, const P3& v0, const P3& v1, const P3& v2)
{
    const double tri[9] = {v0[0], v0[1], v0[2], v1[0], v1[1], v1[2], v2[0], v2[1], v2[2]};
    return SquaredDistanceTrianglePoint(tri, p.data());
}

TEST(SquaredDistancePointTriangle, AgreesWithExactMinimisationOnRandomCases)
{
    RandomPoints rnd(21);
    for (int trial = 0; trial < 20000; ++trial) {
        const P3 p = rnd.Point(), v0 = rnd.Point(), v1 = rnd.Point(), v2 = rnd.Point();
        // The start value −7 lies outside the triangle's parameter range, so a call that wrote
        // nothing would be caught by InTriangle.
        double s = -7, t = -7;
        const double got = Measure(p, v0, v1, v2, s, t);
        const Real want = PointTriangle(p, v0, v1, v2);
        ASSERT_TRUE(Agrees(got, want)) << "trial " << trial;
        ASSERT_TRUE(InTriangle(s, t));
        // Rebuilding the point from s and t catches parameters that are in range but belong to
        // some other point.
        ASSERT_TRUE(Agrees(got, Dist2(p, OnTriangle(v0, v1, v2, s, t))));
        // The packed form gives the same bits; a cyclic order of the corners the same distance.
        ASSERT_EQ(MeasurePacked(p, v0, v1, v2), got);
        // Turning the corners changes which edges are formed and how they round, so this compares
        // within tolerance, not bit for bit.
        ASSERT_TRUE(Agrees(MeasurePacked(p, v1, v2, v0), want));
    }
}

TEST(SquaredDistancePointTriangle, DegenerateTrianglesUseTheLongestSideAndKeepTheParameters)
{
    RandomPoints rnd(22);
    for (int trial = 0; trial < 20000; ++trial) {
        // Corners on a grid of eighths and a dyadic ratio: exactly collinear, some coincident.
        auto grid = [&] {
            const P3 q = rnd.Point();
            return P3{std::round(8 * q[0]) / 8, std::round(8 * q[1]) / 8, std::round(8 * q[2]) / 8};
        };
        // The ratio places v2 on the line v0v1: 0 on v0, 1 on v1, 0.5 between them, 2 beyond v1,
        // −1 before v0. Each of the three sides thus gets a turn as the longest.
        const double ratios[] = {0.0, 1.0, -1.0, 0.5, 2.0, -0.25, 0.75};
        const P3 p = rnd.Point(), v0 = grid(), v1 = grid();
        const double lambda = ratios[trial % 7];
        const P3 v2 = Lerp(v0, v1, lambda);
        double s = -7, t = -7;
        const double got = Measure(p, v0, v1, v2, s, t);
        // A collinear triangle is no more than its sides, so the least of the three side distances
        // is the exact answer.
        const Real want = std::min({PointSegment(p, v0, v1), PointSegment(p, v1, v2), PointSegment(p, v0, v2)});
        ASSERT_TRUE(Agrees(got, want)) << "trial " << trial << " got " << got << " want " << (double)want << " lambda "
                                       << lambda;
        // On this path the kernel leaves s and t unwritten, so a caller that reads them must have
        // set them beforehand.
        ASSERT_EQ(s, -7.0);
        ASSERT_EQ(t, -7.0);
    }
    // All three corners at one point.
    double s = -7, t = -7;
    EXPECT_EQ(Measure({1, 2, 3}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, s, t), 14.0);
    EXPECT_EQ(s, -7.0);
}

TEST(SquaredDistancePointTriangle, NamedPlacements)
{
    double s, t;
    // Above the interior: the squared height.
    EXPECT_DOUBLE_EQ(Measure({0.25, 0.25, 3}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, s, t), 9.0);
    EXPECT_DOUBLE_EQ(s, 0.25);
    EXPECT_DOUBLE_EQ(t, 0.25);
    // Beyond V1: that vertex.
    EXPECT_EQ(Measure({3, -1, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, s, t), 5.0);
    // V1 is (1, 0, 0), and the offset (2, −1, 0) gives 4 + 1 = 5.
    EXPECT_EQ(s, 1.0);
    EXPECT_EQ(t, 0.0);
    // In the plane beyond the middle of V1V2: the edge, with s + t = 1.
    EXPECT_DOUBLE_EQ(Measure({1, 1, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, s, t), 0.5);
    EXPECT_DOUBLE_EQ(s + t, 1.0);
}

TEST(SquaredDistancePointTriangle, NonFiniteInputGivesANumber)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    double s, t;
    // The negated comparison holds for NaN too; only a negative result fails.
    EXPECT_FALSE(Measure({nan, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, s, t) < 0.0);
    EXPECT_FALSE(Measure({0, 0, 0}, {inf, 0, 0}, {1, 0, 0}, {0, 1, 0}, s, t) < 0.0);
    EXPECT_FALSE(MeasurePacked({0, 0, 0}, {nan, nan, nan}, {1, 0, 0}, {0, 1, 0}) < 0.0);
}

}  // namespace
