// Common points of two segments in the named cases of crossing, touching and overlapping.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "zrtolm/solvers.h"

namespace {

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

double PointSegmentDistance(const ZrgVector3d& p, const ZrgVector3d& a, const ZrgVector3d& b)
{
    const ZrgVector3d d = b - a;
    const double d2 = Dot(d, d);
    double t = d2 > 0.0 ? Dot(p - a, d) / d2 : 0.0;
    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    const ZrgVector3d x = p - (a + d * t);
    return std::sqrt(Dot(x, x));
}

TEST(IntersectSegments, RandomPairsAgreeWithSampledDistances)
{
    // Segments in the plane z = 0, where they often come close, against sampled distances: a sample
    // spacing h bounds the true distance between (sampled minimum - h) and the sampled minimum.
    std::mt19937_64 rng(4);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    const double tol = 0.05;
    constexpr int kSamples = 400;
    ZrTStructArray<ZrgVector3d> points;
    int met = 0;
    for (int trial = 0; trial < 1000; ++trial) {
        const ZrgVector3d a0(u(rng), u(rng), 0), a1(u(rng), u(rng), 0), b0(u(rng), u(rng), 0), b1(u(rng), u(rng), 0);
        ASSERT_EQ(ZrgIntersectSegments(a0.Data(), a1.Data(), b0.Data(), b1.Data(), &tol, &points), 0);
        double sampled = 1e300;
        for (int k = 0; k <= kSamples; ++k) {
            const double t = double(k) / kSamples;
            sampled = std::fmin(sampled, PointSegmentDistance(a0 + (a1 - a0) * t, b0, b1));
        }
        const ZrgVector3d da = a1 - a0;
        const double spacing = std::sqrt(Dot(da, da)) / kSamples;
        if (sampled < tol - 1e-12) {
            ASSERT_GE(points.GetSize(), 1u) << trial;
        }
        if (sampled - spacing > tol + 1e-12) {
            ASSERT_EQ(points.GetSize(), 0u) << trial;
        }
        met += points.GetSize() > 0;
        for (unsigned k = 0; k < points.GetSize(); ++k) {
            ASSERT_LE(PointSegmentDistance(points[k], a0, a1), tol + 1e-12) << trial;
            ASSERT_LE(PointSegmentDistance(points[k], b0, b1), tol + 1e-12) << trial;
        }
    }
    EXPECT_GT(met, 200);
}

}  // namespace
