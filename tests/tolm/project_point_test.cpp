// Projections of a point onto a segment, a line and a plane, against hand-derived values and invariants.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "zrtolm/solvers.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

ZrgVector3d RandomPoint(std::mt19937_64& rng, double extent = 10.0)
{
    std::uniform_real_distribution<double> u(-extent, extent);
    return {u(rng), u(rng), u(rng)};
}

TEST(ProjectPointOnSegment, FootInsideAndBeyondEachEnd)
{
    const double s[3] = {0, 0, 0}, e[3] = {4, 0, 0};
    struct Case { double point[3]; int status; double t; double d2; };
    const Case cases[] = {
        {{1, 2, 0}, 0, 0.25, 4.0},
        {{-1, 1, 0}, 1, 0.0, 2.0},   // before the start: the start
        {{6, 0, 3}, 1, 1.0, 13.0},   // beyond the end: the end
        {{4, 0, 0}, 0, 1.0, 0.0},
    };
    for (const Case& c : cases) {
        double d2 = -1, foot[3], t = -1;
        EXPECT_EQ(ZrgProjectPointOnSegment(s, e, c.point, &d2, foot, &t), c.status);
        EXPECT_DOUBLE_EQ(t, c.t);
        EXPECT_DOUBLE_EQ(d2, c.d2);
        EXPECT_DOUBLE_EQ(foot[0], 4.0 * c.t);
    }
}

TEST(ProjectPointOnSegment, OptionalOutputsAndVectorForm)
{
    const double s[3] = {1, 1, 1}, e[3] = {1, 1, 1}, p[3] = {1, 1, 3};
    double d2 = -1;
    EXPECT_EQ(ZrgProjectPointOnSegment(s, e, p, &d2, nullptr, nullptr), 0);  // zero length: its point
    EXPECT_DOUBLE_EQ(d2, 4.0);

    ZrgVector3d foot;
    double t = -1;
    EXPECT_EQ(ZrgProjectPointOnSegment(ZrgVector3d(0, 0, 0), ZrgVector3d(0, 2, 0), ZrgVector3d(1, 0, 0), &d2, &t, &foot), 0);
    EXPECT_EQ(t, 0.0);  // exactly 0: the retriangulation tests t against 0 and 1 exactly
    EXPECT_EQ(foot, ZrgVector3d(0, 0, 0));
    const double nan[3] = {kNaN, 0, 0};
    EXPECT_NE(ZrgProjectPointOnSegment(s, e, nan, &d2, nullptr, nullptr), 0);
}

TEST(ProjectPointOnSegment, RandomFootIsClosestPointOfSegment)
{
    std::mt19937_64 rng(7);
    for (int i = 0; i < 2000; ++i) {
        const ZrgVector3d s = RandomPoint(rng), e = RandomPoint(rng), p = RandomPoint(rng);
        double d2, t;
        ZrgVector3d foot;
        const int status = ZrgProjectPointOnSegment(s, e, p, &d2, &t, &foot);
        ASSERT_GE(t, 0.0);
        ASSERT_LE(t, 1.0);
        ASSERT_NEAR(d2, SquaredLength(p - foot), 1e-9);
        // No sampled point of the segment is closer.
        for (int k = 0; k <= 20; ++k) { ASSERT_LE(d2, SquaredLength(p - (s + (e - s) * (k / 20.0))) + 1e-9); }
        if (status == 0) { ASSERT_NEAR(Dot(p - foot, e - s), 0.0, 1e-8); }
    }
}

TEST(PlaneSolvers, ProjectionDistanceAndParameter)
{
    const double q[3] = {0, 0, 2}, n[3] = {0, 0, 5}, p[3] = {3, 4, 7};
    double projected[3];
    ASSERT_EQ(ZrgProjectPointOnPlane(q, n, p, projected), 0);
    EXPECT_DOUBLE_EQ(projected[0], 3.0);
    EXPECT_DOUBLE_EQ(projected[2], 2.0);
    double distance = -1;
    EXPECT_EQ(ZrgDistancePointPlane(q, n, p, &distance), 0);
    EXPECT_DOUBLE_EQ(distance, 5.0);  // the normal need not be unit

    const double zero[3] = {0, 0, 0};
    projected[0] = 99;
    EXPECT_NE(ZrgProjectPointOnPlane(q, zero, p, projected), 0);
    EXPECT_EQ(projected[0], 99);
    EXPECT_NE(ZrgDistancePointPlane(q, zero, p, &distance), 0);
    EXPECT_DOUBLE_EQ(distance, std::sqrt(9.0 + 16.0 + 25.0));

    const double o[3] = {1, 1, 1}, d[3] = {0, 2, 0}, x[3] = {4, -3, 1};
    EXPECT_EQ(ZrgProjectPointOnEdge(o, d, x, &distance), 0);
    EXPECT_DOUBLE_EQ(distance, 3.0);
    double lambda = 0;
    EXPECT_EQ(ZrgParameterOnLine(o, d, x, &lambda), 0);
    EXPECT_DOUBLE_EQ(lambda, -2.0);  // behind the origin, in units of |d|
    EXPECT_NE(ZrgParameterOnLine(o, zero, x, &lambda), 0);
    EXPECT_EQ(lambda, 0.0);
    EXPECT_NE(ZrgProjectPointOnEdge(o, zero, x, &distance), 0);
    EXPECT_DOUBLE_EQ(distance, 5.0);
}

TEST(PlaneSolvers, RandomProjectionLiesOnPlane)
{
    std::mt19937_64 rng(11);
    for (int i = 0; i < 1000; ++i) {
        const ZrgVector3d q = RandomPoint(rng), n = RandomPoint(rng), p = RandomPoint(rng);
        double x[3], distance;
        ASSERT_EQ(ZrgProjectPointOnPlane(q.Data(), n.Data(), p.Data(), x), 0);
        const ZrgVector3d projected(x);
        ASSERT_NEAR(Dot(projected - q, n) / std::sqrt(SquaredLength(n)), 0.0, 1e-12 * 30);
        ASSERT_EQ(ZrgDistancePointPlane(q.Data(), n.Data(), p.Data(), &distance), 0);
        ASSERT_NEAR(distance, std::sqrt(SquaredLength(p - projected)), 1e-9);
    }
}

}  // namespace
