#include <gtest/gtest.h>

#include <limits>

#include "tests/foundation/distance_oracle.h"
#include "zrmivo/distance_kernels.h"

using namespace distance_oracle;

namespace {

constexpr double kEpsilon = 1e-12;

double Measure(const P3& p0, const P3& p1, const P3& v0, const P3& v1, const P3& v2, double& r, double& s, double& t)
{
    return SquaredDistanceSegmentTriangle(p0.data(), p1.data(), v0.data(), v1.data(), v2.data(), kEpsilon, &r, &s, &t);
}

P3 Above(const P3& v0, const P3& v1, const P3& v2, double s, double t, double h)
{
    const P3 e0 = Sub(v1, v0), e1 = Sub(v2, v0);
    P3 n = {e0[1] * e1[2] - e0[2] * e1[1], e0[2] * e1[0] - e0[0] * e1[2], e0[0] * e1[1] - e0[1] * e1[0]};
    const double len = std::sqrt((double)Dot(n, n));
    const P3 q = OnTriangle(v0, v1, v2, s, t);
    return {q[0] + h * n[0] / len, q[1] + h * n[1] / len, q[2] + h * n[2] / len};
}

void CheckCase(const P3& p0, const P3& p1, const P3& v0, const P3& v1, const P3& v2, int trial)
{
    double r = -7, s = -7, t = -7;
    const double got = Measure(p0, p1, v0, v1, v2, r, s, t);
    ASSERT_TRUE(Agrees(got, SegmentTriangle(p0, p1, v0, v1, v2))) << "trial " << trial << " got " << got;
    ASSERT_TRUE(InUnit(r) && InTriangle(s, t)) << "trial " << trial;
    ASSERT_TRUE(Agrees(got, Dist2(Lerp(p0, p1, r), OnTriangle(v0, v1, v2, s, t)))) << "trial " << trial;
    // Reversing the segment and turning the corners leave the distance unchanged.
    double r2, s2, t2;
    ASSERT_TRUE(Agrees(Measure(p1, p0, v1, v2, v0, r2, s2, t2), SegmentTriangle(p0, p1, v0, v1, v2)));
}

TEST(SquaredDistanceSegmentTriangle, AgreesWithExactMinimisationOnRandomCases)
{
    RandomPoints rnd(31);
    for (int trial = 0; trial < 20000; ++trial)
        CheckCase(rnd.Point(), rnd.Point(), rnd.Point(), rnd.Point(), rnd.Point(), trial);
}

TEST(SquaredDistanceSegmentTriangle, ParallelSegmentsAgreeWithExactMinimisation)
{
    RandomPoints rnd(32);
    for (int trial = 0; trial < 20000; ++trial) {
        const P3 v0 = rnd.Point(), v1 = rnd.Point(), v2 = rnd.Point();
        const double h = trial % 5 == 0 ? 0.0 : rnd.Scalar();  // some in the plane itself
        const P3 p0 = Above(v0, v1, v2, 1.5 * rnd.Scalar(), 1.5 * rnd.Scalar(), h);
        const P3 p1 = Above(v0, v1, v2, 1.5 * rnd.Scalar(), 1.5 * rnd.Scalar(), h);
        CheckCase(p0, p1, v0, v1, v2, trial);
    }
}

// Corners on a grid of eighths, so that collinear and coincident corners are exact.
P3 GridPoint(RandomPoints& rnd)
{
    const P3 q = rnd.Point();
    return {std::round(8 * q[0]) / 8, std::round(8 * q[1]) / 8, std::round(8 * q[2]) / 8};
}

TEST(SquaredDistanceSegmentTriangle, DegenerateTrianglesAndPointSegmentsAgreeWithExactMinimisation)
{
    // Regression: a zero-length segment, or a triangle with exactly collinear corners, reached the
    // cofactor solution with a zero determinant, whose (r, s, t) claimed a crossing: distance 0 far
    // from the triangle.
    RandomPoints rnd(34);
    const double ratios[] = {0.0, 1.0, -1.0, 0.5, 2.0};
    for (int trial = 0; trial < 20000; ++trial) {
        const P3 v0 = GridPoint(rnd), v1 = GridPoint(rnd);
        const bool pointSegment = trial % 2 == 0;
        const P3 v2 = pointSegment ? GridPoint(rnd) : Lerp(v0, v1, ratios[trial % 5]);
        const P3 p0 = rnd.Point();
        const P3 p1 = pointSegment ? p0 : rnd.Point();
        CheckCase(p0, p1, v0, v1, v2, trial);
    }
}

TEST(SquaredDistanceSegmentTriangle, PiercingSegmentsGiveExactlyZeroAtTheCrossing)
{
    RandomPoints rnd(33);
    for (int trial = 0; trial < 20000; ++trial) {
        const P3 v0 = rnd.Point(), v1 = rnd.Point(), v2 = rnd.Point();
        const double s0 = 0.05 + 0.4 * (rnd.Scalar() + 1) / 2, t0 = 0.05 + 0.4 * (rnd.Scalar() + 1) / 2;
        const double up = 0.1 + std::fabs(rnd.Scalar()), down = -0.1 - std::fabs(rnd.Scalar());
        const P3 p0 = Above(v0, v1, v2, s0 + 0.05 * rnd.Scalar(), t0, up);
        const P3 p1 = Above(v0, v1, v2, s0, t0 + 0.05 * rnd.Scalar(), down);
        const P3 e0 = Sub(v1, v0), e1 = Sub(v2, v0);
        const double area2 = (double)(Dot(e0, e0) * Dot(e1, e1) - Dot(e0, e1) * Dot(e0, e1));
        if (area2 < 1e-6) continue;  // thin triangles: the crossing lies too close to an edge to call
        double r, s, t;
        ASSERT_EQ(Measure(p0, p1, v0, v1, v2, r, s, t), 0.0) << "trial " << trial;
        ASSERT_LT((double)Dist2(Lerp(p0, p1, r), OnTriangle(v0, v1, v2, s, t)), 1e-20);
    }
}

TEST(SquaredDistanceSegmentTriangle, ParallelAboveTheInteriorGivesTheSquaredHeight)
{
    double r, s, t;
    // Start over the interior, end beyond edge 1 (s = 0): h² from the first candidate reaching it.
    EXPECT_DOUBLE_EQ(Measure({0.2, 0.2, 0.5}, {-1, 0.2, 0.5}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, r, s, t), 0.25);
    EXPECT_DOUBLE_EQ(Dist2(Lerp({0.2, 0.2, 0.5}, {-1, 0.2, 0.5}, r), OnTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, s, t)),
                     0.25);
    // Wholly over the interior: the start candidate.
    EXPECT_DOUBLE_EQ(Measure({0.1, 0.1, 0.5}, {0.3, 0.2, 0.5}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, r, s, t), 0.25);
    EXPECT_EQ(r, 0.0);
}

TEST(SquaredDistanceSegmentTriangle, DegenerateInputGivesADefinedAnswer)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    double r, s, t;
    // Zero-length segment: the point's distance.
    EXPECT_DOUBLE_EQ(Measure({0.25, 0.25, 2}, {0.25, 0.25, 2}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, r, s, t), 4.0);
    // Collinear corners: the distance to the longest side, and parameters that reproduce it.
    EXPECT_TRUE(Agrees(Measure({0, 1, 0}, {0, 2, 0}, {-1, 0, 0}, {2, 0, 0}, {1, 0, 0}, r, s, t), 1.0L));
    EXPECT_TRUE(Agrees(1.0, Dist2(Lerp({0, 1, 0}, {0, 2, 0}, r), OnTriangle({-1, 0, 0}, {2, 0, 0}, {1, 0, 0}, s, t))));
    const double v = Measure({0.5, 1, 0}, {0.5, 1, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, r, s, t);
    EXPECT_TRUE(Agrees(v, 1.0L));
    EXPECT_TRUE(Agrees(v, Dist2({0.5, 1, 0}, OnTriangle({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, s, t))));
    // Everything at one point.
    EXPECT_EQ(Measure({0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, r, s, t), 0.0);
    EXPECT_FALSE(Measure({nan, 0, 0}, {1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, r, s, t) < 0.0);
}

}  // namespace
