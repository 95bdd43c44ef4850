#include <gtest/gtest.h>

#include "collision/triangle_distance2.h"
#include "tests/foundation/distance_oracle.h"
#include "zrmivo/distance_kernels.h"

using namespace distance_oracle;

namespace {

double Measure2(const P3& p, const P3& v0, const P3& v1, const P3& v2, double& s, double& t)
{
    const P3 e0 = Sub(v1, v0), e1 = Sub(v2, v0);
    return PointTriangleDistance2(p.data(), v0.data(), v1.data(), v2.data(), e0.data(), e1.data(), 1e-10, &s, &t);
}

TEST(PointTriangleDistance2, AgreesWithExactMinimisationAndTheFoundationKernel)
{
    RandomPoints rnd(61);
    for (int trial = 0; trial < 20000; ++trial) {
        const P3 p = rnd.Point(), v0 = rnd.Point(), v1 = rnd.Point(), v2 = rnd.Point();
        double s = -7, t = -7;
        const double got = Measure2(p, v0, v1, v2, s, t);
        ASSERT_TRUE(Agrees(got, PointTriangle(p, v0, v1, v2))) << "trial " << trial;
        ASSERT_TRUE(InTriangle(s, t));
        ASSERT_TRUE(Agrees(got, Dist2(p, OnTriangle(v0, v1, v2, s, t))));
        // Same region method as the foundation kernel on a proper triangle: the same bits.
        const P3 e0 = Sub(v1, v0), e1 = Sub(v2, v0);
        double fs, ft;
        ASSERT_EQ(SquaredDistancePointTriangle(p.data(), v0.data(), v1.data(), v2.data(), e0.data(), e1.data(), &fs, &ft),
                  got);
    }
}

TEST(PointTriangleDistance2, NamedPlacementsAndCollinearCorners)
{
    double s = -7, t = -7;
    EXPECT_DOUBLE_EQ(Measure2({0.25, 0.25, 3}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, s, t), 9.0);
    EXPECT_EQ(Measure2({3, -1, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, s, t), 5.0);
    EXPECT_EQ(s, 1.0);
    EXPECT_EQ(t, 0.0);
    EXPECT_DOUBLE_EQ(Measure2({1, 1, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, s, t), 0.5);
    EXPECT_DOUBLE_EQ(s + t, 1.0);
    // Collinear corners (zero determinant): the longest side, with (s, t) written.
    s = t = -7;
    EXPECT_EQ(Measure2({0.5, 1, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, s, t), 1.0);
    EXPECT_EQ(s, 0.0);
    EXPECT_EQ(t, 0.25);
}

}  // namespace
