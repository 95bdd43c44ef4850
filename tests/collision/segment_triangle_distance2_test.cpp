#include <gtest/gtest.h>

#include <cfloat>

#include "collision/triangle_distance2.h"
#include "tests/foundation/distance_oracle.h"

using namespace distance_oracle;

namespace {

constexpr double kEpsilon = 1e-10;

double Measure2(const P3& p0, const P3& p1, const P3& v0, const P3& v1, const P3& v2, double& r, double& s, double& t)
{
    const P3 d = Sub(p1, p0), e0 = Sub(v1, v0), e1 = Sub(v2, v0);
    return SegmentTriangleDistance2(p0.data(), p1.data(), d.data(), v0.data(), v1.data(), v2.data(), e0.data(),
                                    e1.data(), kEpsilon, &r, &s, &t);
}

TEST(SegmentTriangleDistance2, AgreesWithExactMinimisationOnRandomCases)
{
    RandomPoints rnd(71);
    for (int trial = 0; trial < 20000; ++trial) {
        const P3 p0 = rnd.Point(), p1 = rnd.Point(), v0 = rnd.Point(), v1 = rnd.Point(), v2 = rnd.Point();
        double r = -7, s = -7, t = -7;
        const double got = Measure2(p0, p1, v0, v1, v2, r, s, t);
        ASSERT_TRUE(Agrees(got, SegmentTriangle(p0, p1, v0, v1, v2))) << "trial " << trial;
        ASSERT_TRUE(InUnit(r) && InTriangle(s, t));
        ASSERT_TRUE(Agrees(got, Dist2(Lerp(p0, p1, r), OnTriangle(v0, v1, v2, s, t))));
    }
}

TEST(SegmentTriangleDistance2, CollinearCornersAgreeWithExactMinimisation)
{
    RandomPoints rnd(72);
    auto grid = [&] {
        const P3 q = rnd.Point();
        return P3{std::round(8 * q[0]) / 8, std::round(8 * q[1]) / 8, std::round(8 * q[2]) / 8};
    };
    const double ratios[] = {0.0, 1.0, -1.0, 0.5, 2.0};
    for (int trial = 0; trial < 20000; ++trial) {
        const P3 v0 = grid(), v1 = grid(), v2 = Lerp(v0, v1, ratios[trial % 5]);
        const P3 p0 = rnd.Point(), p1 = rnd.Point();
        double r = -7, s = -7, t = -7;
        const double got = Measure2(p0, p1, v0, v1, v2, r, s, t);
        ASSERT_TRUE(Agrees(got, SegmentTriangle(p0, p1, v0, v1, v2))) << "trial " << trial;
        ASSERT_TRUE(Agrees(got, Dist2(Lerp(p0, p1, r), OnTriangle(v0, v1, v2, s, t)))) << "trial " << trial;
    }
}

TEST(SegmentTriangleDistance2, PiercingParallelAndZeroLength)
{
    double r = -7, s = -7, t = -7;
    // Piercing: exactly 0 at the crossing.
    EXPECT_EQ(Measure2({0.25, 0.25, 1}, {0.25, 0.25, -3}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, r, s, t), 0.0);
    EXPECT_DOUBLE_EQ(r, 0.25);
    EXPECT_DOUBLE_EQ(s, 0.25);
    EXPECT_DOUBLE_EQ(t, 0.25);
    // Parallel at height 0.5, start over the interior, end beyond edge 1.
    EXPECT_DOUBLE_EQ(Measure2({0.2, 0.2, 0.5}, {-1, 0.2, 0.5}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, r, s, t), 0.25);
    // Zero length: the largest double, nothing written.
    r = s = t = -7;
    EXPECT_EQ(Measure2({0.2, 0.2, 0.5}, {0.2, 0.2, 0.5}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, r, s, t), DBL_MAX);
    EXPECT_EQ(r, -7.0);
    EXPECT_EQ(s, -7.0);
    EXPECT_EQ(t, -7.0);
    // Collinear corners: the segment's distance to the longest side.
    EXPECT_TRUE(Agrees(Measure2({0, 1, 0}, {0, 2, 0}, {-1, 0, 0}, {2, 0, 0}, {1, 0, 0}, r, s, t), 1.0L));
}

}  // namespace
