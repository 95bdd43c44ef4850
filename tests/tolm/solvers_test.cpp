// The small solvers against values derived by hand and against their defining invariants.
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

double SquaredLength(const ZrgVector3d& v) { return Dot(v, v); }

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

TEST(IntersectLinePlane, ParameterAndParallelLines)
{
    const double p[3] = {1, 2, 3}, d[3] = {0, 0, -2}, q[3] = {0, 0, 1}, n[3] = {0, 0, 1};
    double s = 0;
    ASSERT_EQ(ZrgIntersectLinePlane(p, d, q, n, &s), 0);
    EXPECT_DOUBLE_EQ(s, 1.0);
    const double along[3] = {1, 1, 0};
    s = 42;
    EXPECT_NE(ZrgIntersectLinePlane(p, along, q, n, &s), 0);
    EXPECT_NE(ZrgIntersectLinePlane(q, along, q, n, &s), 0);  // in the plane
    const double zero[3] = {0, 0, 0};
    EXPECT_NE(ZrgIntersectLinePlane(p, d, q, zero, &s), 0);
    EXPECT_EQ(s, 42);
}

TEST(SolveQuadratic, RootsSatisfyTheEquation)
{
    struct Case { double a, b, c; int count; double r0, r1; };
    const Case cases[] = {
        {1, -3, 2, 2, 1, 2},
        {2, 0, -8, 2, -2, 2},    // b = 0
        {1, -2, 1, 1, 1, 0},     // double root, once
        {1, 0, 1, 0, 0, 0},      // no real root
        {0, 2, -6, 1, 3, 0},     // a = 0: linear
        {0, 0, 5, 0, 0, 0},      // a = b = 0, c != 0: none
        {1, -1e8, 1, 2, 1e-8, 1e8},  // cancellation-prone small root
        {1e-300, 1e-300, -2e-300, 2, -2, 1},  // scaled, no underflow
        {1e300, -3e300, 2e300, 2, 1, 2},      // scaled, no overflow
    };
    for (const Case& c : cases) {
        int count = -1;
        double roots[2] = {0, 0};
        ASSERT_EQ(ZrgSolveQuadratic(&c.a, &c.b, &c.c, &count, roots), 0);
        ASSERT_EQ(count, c.count) << c.a << " " << c.b << " " << c.c;
        if (count >= 1) { EXPECT_NEAR(roots[0], c.r0, 1e-15 * std::fabs(c.r0) + 1e-300); }
        if (count == 2) { EXPECT_NEAR(roots[1], c.r1, 1e-15 * std::fabs(c.r1)); }
    }
    const double zero = 0.0, nan = kNaN;
    int count = -1;
    double roots[2];
    EXPECT_NE(ZrgSolveQuadratic(&zero, &zero, &zero, &count, roots), 0);  // every t
    EXPECT_EQ(count, 0);
    EXPECT_NE(ZrgSolveQuadratic(&nan, &zero, &zero, &count, roots), 0);
}

TEST(SolveQuadratic, RandomRootsHaveSmallResidual)
{
    std::mt19937_64 rng(3);
    std::uniform_real_distribution<double> u(-10, 10);
    for (int i = 0; i < 5000; ++i) {
        const double a = i % 10 == 0 ? 0.0 : u(rng), b = i % 7 == 0 ? 0.0 : u(rng), c = u(rng);
        int count;
        double roots[2];
        ASSERT_EQ(ZrgSolveQuadratic(&a, &b, &c, &count, roots), 0);
        ASSERT_EQ(count > 0, a == 0.0 ? b != 0.0 : b * b - 4 * a * c >= 0.0);
        for (int k = 0; k < count; ++k) {
            const double t = roots[k];
            const double scale = std::fabs(a) * t * t + std::fabs(b * t) + std::fabs(c);
            ASSERT_LE(std::fabs((a * t + b) * t + c), 1e-13 * scale);
        }
        if (count == 2) { ASSERT_LE(roots[0], roots[1]); }
    }
}

TEST(ClosestPointsOfLines, ConnectingVectorIsOrthogonalToBoth)
{
    const double p1[3] = {0, 0, 0}, d1[3] = {2, 0, 0}, p2[3] = {3, -1, 5}, d2[3] = {0, 1, 0};
    double t1, t2;
    ASSERT_EQ(ZrgClosestPointsOfLines(p1, d1, p2, d2, &t1, &t2), 0);
    EXPECT_DOUBLE_EQ(t1, 1.5);
    EXPECT_DOUBLE_EQ(t2, 1.0);

    std::mt19937_64 rng(5);
    for (int i = 0; i < 2000; ++i) {
        const ZrgVector3d a = RandomPoint(rng), u = RandomPoint(rng), b = RandomPoint(rng), v = RandomPoint(rng);
        ASSERT_EQ(ZrgClosestPointsOfLines(a.Data(), u.Data(), b.Data(), v.Data(), &t1, &t2), 0);
        const ZrgVector3d w = (a + u * t1) - (b + v * t2);
        const double scale = 1e-11 * (1.0 + std::fabs(t1) + std::fabs(t2)) * 100.0;
        ASSERT_NEAR(Dot(w, u) / std::sqrt(SquaredLength(u)), 0.0, scale);
        ASSERT_NEAR(Dot(w, v) / std::sqrt(SquaredLength(v)), 0.0, scale);
    }
}

TEST(ClosestPointsOfLines, ParallelLinesGiveAValidPair)
{
    const double p1[3] = {0, 0, 0}, d1[3] = {1, 1, 0}, p2[3] = {5, 3, 1}, d2[3] = {-2, -2, 0};
    double t1 = 9, t2 = 9;
    EXPECT_NE(ZrgClosestPointsOfLines(p1, d1, p2, d2, &t1, &t2), 0);
    EXPECT_EQ(t1, 0.0);
    EXPECT_DOUBLE_EQ(t2, 2.0);  // foot of p1 on the second line: p2 + 2·d2 = (1, -1, 1)
}

TEST(IntersectLineCylinder, CrossingTangentAndParallelLines)
{
    const double axisPoint[3] = {0, 0, 0}, axis[3] = {0, 0, 1}, radius = 2.0, tol = 1e-12;
    ZrTArray<double> distances;
    const double p[3] = {-5, 0, 7}, d[3] = {1, 0, 0};
    ASSERT_EQ(ZrgIntersectLineCylinder(p, d, axisPoint, axis, &radius, &tol, &distances), 0);
    ASSERT_EQ(distances.GetSize(), 2u);
    EXPECT_DOUBLE_EQ(distances[0], 3.0);
    EXPECT_DOUBLE_EQ(distances[1], 7.0);

    const double tangent[3] = {-5, 2, 0};
    ASSERT_EQ(ZrgIntersectLineCylinder(tangent, d, axisPoint, axis, &radius, &tol, &distances), 0);
    ASSERT_EQ(distances.GetSize(), 1u);
    EXPECT_DOUBLE_EQ(distances[0], 5.0);

    const double outside[3] = {-5, 3, 0};
    ASSERT_EQ(ZrgIntersectLineCylinder(outside, d, axisPoint, axis, &radius, &tol, &distances), 0);
    EXPECT_EQ(distances.GetSize(), 0u);
    EXPECT_NE(ZrgIntersectLineCylinder(p, axis, axisPoint, axis, &radius, &tol, &distances), 0);
    EXPECT_EQ(distances.GetSize(), 0u);
}

TEST(IntersectLineCylinder, RandomHitsLieOnTheSurface)
{
    std::mt19937_64 rng(9);
    const double tol = 1e-12;
    ZrTArray<double> distances;
    for (int i = 0; i < 2000; ++i) {
        ZrgVector3d d = RandomPoint(rng), u = RandomPoint(rng);
        d.Normalize();
        u.Normalize();
        const ZrgVector3d p = RandomPoint(rng), a = RandomPoint(rng);
        const double r = 1.0 + 5.0 * (i % 5);
        ASSERT_EQ(ZrgIntersectLineCylinder(p.Data(), d.Data(), a.Data(), u.Data(), &r, &tol, &distances), 0);
        for (unsigned k = 0; k < distances.GetSize(); ++k) {
            const ZrgVector3d x = p + d * distances[k] - a;
            ASSERT_NEAR(std::sqrt(SquaredLength(x - u * Dot(x, u))), r, 1e-8);
        }
    }
}

TEST(IntersectSegments, CrossingTouchingOverlappingAndApart)
{
    const double tol = 1e-9;
    ZrTStructArray<ZrgVector3d> points;
    struct Case { double a0[3], a1[3], b0[3], b1[3]; unsigned count; ZrgVector3d first, second; };
    const Case cases[] = {
        {{0, 0, 0}, {2, 0, 0}, {1, -1, 0}, {1, 1, 0}, 1, {1, 0, 0}, {}},        // proper crossing
        {{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {3, 1, 0}, 1, {2, 0, 0}, {}},         // shared end
        {{0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {1, 1, 0}, 1, {1, 0, 0}, {}},         // T-touch
        {{0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {5, 0, 0}, 2, {1, 0, 0}, {2, 0, 0}},  // collinear overlap
        {{0, 0, 0}, {2, 0, 0}, {5, 0, 0}, {1, 0, 0}, 2, {1, 0, 0}, {2, 0, 0}},  // opposite directions
        {{2, 0, 0}, {0, 0, 0}, {1, 0, 0}, {5, 0, 0}, 2, {2, 0, 0}, {1, 0, 0}},  // order of a0 -> a1
        {{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {4, 0, 0}, 1, {2, 0, 0}, {}},         // collinear end to end
        {{0, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, 0, {}, {}},                // collinear apart
        {{0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {2, 1, 0}, 0, {}, {}},                // parallel apart
        {{0, 0, 0}, {2, 0, 0}, {1, -1, 1}, {1, 1, 1}, 0, {}, {}},               // skew
        {{1, 0, 0}, {1, 0, 0}, {0, 0, 0}, {2, 0, 0}, 1, {1, 0, 0}, {}},         // a point on a segment
    };
    for (const Case& c : cases) {
        ASSERT_EQ(ZrgIntersectSegments(c.a0, c.a1, c.b0, c.b1, &tol, &points), 0);
        ASSERT_EQ(points.GetSize(), c.count) << c.b0[0] << " " << c.b1[0];
        if (c.count >= 1) { EXPECT_LT(SquaredLength(points[0] - c.first), 1e-20); }
        if (c.count == 2) { EXPECT_LT(SquaredLength(points[1] - c.second), 1e-20); }
    }
}

TEST(IntersectSegments, ToleranceDecidesNearMisses)
{
    const double a0[3] = {0, 0, 0}, a1[3] = {2, 0, 0}, b0[3] = {1, 1e-4, -1}, b1[3] = {1, 1e-4, 1};
    ZrTStructArray<ZrgVector3d> points;
    const double loose = 2e-4, tight = 5e-5, negative = -1.0;
    ASSERT_EQ(ZrgIntersectSegments(a0, a1, b0, b1, &loose, &points), 0);
    ASSERT_EQ(points.GetSize(), 1u);
    EXPECT_NEAR(points[0].y, 5e-5, 1e-15);  // midpoint of the closest points
    ASSERT_EQ(ZrgIntersectSegments(a0, a1, b0, b1, &tight, &points), 0);
    EXPECT_EQ(points.GetSize(), 0u);
    EXPECT_NE(ZrgIntersectSegments(a0, a1, b0, b1, &negative, &points), 0);
}

}  // namespace
