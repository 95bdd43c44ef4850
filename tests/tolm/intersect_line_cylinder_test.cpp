// Line/cylinder crossings against hand-derived values and the surface they must lie on.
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

}  // namespace
