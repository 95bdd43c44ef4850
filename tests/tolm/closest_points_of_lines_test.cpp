// Closest points of two lines: hand-derived parameters and the orthogonality of the connecting vector.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "zrtolm/solvers.h"

namespace {

ZrgVector3d RandomPoint(std::mt19937_64& rng, double extent = 10.0)
{
    std::uniform_real_distribution<double> u(-extent, extent);
    return {u(rng), u(rng), u(rng)};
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

}  // namespace
