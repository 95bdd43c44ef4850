// The line/plane predicate against hand-derived hits.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "mesh_predicates_oracles.h"
#include "zrkernel/mesh_predicates.h"

namespace {

using V = ZrgVector3d;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(IntersectLinePlane, HitParallelAndZeroNormal)
{
    const double p[3] = {1, 1, 5}, d[3] = {0, 1, -2}, q[3] = {0, 0, 1}, n[3] = {0, 0, 3};
    double hit[3] = {9, 9, 9};
    ASSERT_TRUE(ZrIntersectLinePlane(p, d, q, n, 1e-12, hit));
    EXPECT_DOUBLE_EQ(hit[0], 1.0);
    EXPECT_DOUBLE_EQ(hit[1], 3.0);
    EXPECT_DOUBLE_EQ(hit[2], 1.0);
    const double behind[3] = {0, 1, 2};  // the plane behind the point along d still meets the line
    EXPECT_TRUE(ZrIntersectLinePlane(p, behind, q, n, 1e-12, hit));

    const double along[3] = {1, 1, 0}, zero[3] = {0, 0, 0}, nan[3] = {kNaN, 0, 1};
    hit[0] = 42;
    EXPECT_FALSE(ZrIntersectLinePlane(p, along, q, n, 1e-12, hit));
    EXPECT_FALSE(ZrIntersectLinePlane(q, along, q, n, 1e-12, hit));  // in the plane
    EXPECT_FALSE(ZrIntersectLinePlane(p, d, q, zero, 1e-12, hit));
    EXPECT_FALSE(ZrIntersectLinePlane(p, zero, q, n, 1e-12, hit));
    EXPECT_FALSE(ZrIntersectLinePlane(p, nan, q, n, 1e-12, hit));
    EXPECT_EQ(hit[0], 42);
    // epsilon is a sine: a line at 1e-6 rad to the plane is parallel under 1e-5, not under 1e-7.
    const double grazing[3] = {1, 0, -1e-6};
    EXPECT_FALSE(ZrIntersectLinePlane(p, grazing, q, n, 1e-5, hit));
    EXPECT_TRUE(ZrIntersectLinePlane(p, grazing, q, n, 1e-7, hit));
}

}  // namespace
