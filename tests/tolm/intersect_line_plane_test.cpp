// The line/plane parameter against hand-derived values.
#include <gtest/gtest.h>

#include <cmath>

#include "zrtolm/solvers.h"

namespace {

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

}  // namespace
