#include <gtest/gtest.h>

#include "zrkernel/matrix.h"
#include "zrmivo/ray_triangle_kernels.h"

namespace {

// Pool of three points (offsets 0, 3, 6) and one spare point at offset 9.
const float kPool[12] = {0, 0, 0, 4, 0, 0, 0, 4, 0, 9, 9, 9};
const uint32_t kTriangle[6] = {0, 0, 3, 0, 6, 0};
const uint32_t kTriangleNoNormal[3] = {0, 3, 6};
constexpr double kTolerance = 1e-6;

struct Hit {
    unsigned char code;
    double parameter;
};

Hit Cast(const double p[3], const double d[3], const ZrMatrix* matrix = nullptr)
{
    Hit hit = {0xFF, -99};
    RayTriangleHit(p, d, kTriangle, kPool, matrix, kTolerance, &hit.code, &hit.parameter);
    unsigned char code2 = 0xFF;
    RayTriangleHit2(p, d, kTriangleNoNormal, kPool, matrix, kTolerance, &code2);
    EXPECT_EQ(code2, hit.code);  // both record layouts answer alike
    return hit;
}

TEST(RayTriangleHit, CodesAndParameters)
{
    const double down[3] = {0, 0, -2}, up[3] = {0, 0, 2}, along[3] = {1, 0, 0};
    const double above[3] = {1, 1, 4};
    Hit hit = Cast(above, down);
    EXPECT_EQ(hit.code, kLocationInside);
    EXPECT_DOUBLE_EQ(hit.parameter, 2.0);
    // Pointing away: no hit ahead, a negative parameter.
    hit = Cast(above, up);
    EXPECT_EQ(hit.code, kLocationOutside);
    EXPECT_DOUBLE_EQ(hit.parameter, -2.0);
    // Parallel to the plane, not starting on it.
    EXPECT_EQ(Cast(above, along).code, kLocationOutside);
    // Through a vertex and through an edge.
    const double overVertex[3] = {4, 0, 1}, overEdge[3] = {2, 0, 1};
    EXPECT_EQ(Cast(overVertex, down).code, kLocationOnVertex);
    EXPECT_EQ(Cast(overEdge, down).code, kLocationOnEdge);
    // Missing the triangle.
    const double beside[3] = {5, 5, 1};
    EXPECT_EQ(Cast(beside, down).code, kLocationOutside);
}

TEST(RayTriangleHit, OriginOnTheSurfaceGivesCode8AtParameter0WhateverTheDirection)
{
    const double onSurface[3] = {1, 1, 0}, onEdge[3] = {2, 0, 0}, nearly[3] = {1, 1, 1e-7};
    const double directions[3][3] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}};
    for (const auto& d : directions) {
        for (const double* p : {onSurface, onEdge, nearly}) {
            const Hit hit = Cast(p, d);
            EXPECT_EQ(hit.code, kRayOriginOnTriangle);
            EXPECT_EQ(hit.parameter, 0.0);
        }
    }
}

TEST(RayTriangleHit, MatrixPlacesTheCorners)
{
    ZrMatrix shift;
    shift(3, 2) = 10.0;  // the triangle moves to z = 10
    const double p[3] = {1, 1, 0}, d[3] = {0, 0, 1};
    const Hit hit = Cast(p, d, &shift);
    EXPECT_EQ(hit.code, kLocationInside);
    EXPECT_DOUBLE_EQ(hit.parameter, 10.0);
}

TEST(RayTriangleHit, DegenerateTriangleAndZeroDirectionGiveACode)
{
    const uint32_t needle[6] = {0, 0, 3, 0, 3, 0};
    const double p[3] = {1, 1, 1}, d[3] = {0, 0, -1}, zero[3] = {0, 0, 0};
    unsigned char code = 0xFF;
    RayTriangleHit(p, d, needle, kPool, nullptr, kTolerance, &code, nullptr);
    EXPECT_EQ(code, kLocationOutside);
    RayTriangleHit(p, zero, kTriangle, kPool, nullptr, kTolerance, &code, nullptr);
    EXPECT_EQ(code, kLocationOutside);
}

}  // namespace
