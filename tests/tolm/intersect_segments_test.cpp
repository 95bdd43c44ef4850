// Common points of two segments in the named cases of crossing, touching and overlapping.
#include <gtest/gtest.h>

#include <cmath>

#include "zrtolm/solvers.h"

namespace {

double SquaredLength(const ZrgVector3d& v) { return Dot(v, v); }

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
