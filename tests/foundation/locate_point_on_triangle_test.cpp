#include <gtest/gtest.h>

#include <limits>

#include "zrmivo/ray_triangle_kernels.h"

namespace {

const double kV0[3] = {0, 0, 0}, kV1[3] = {4, 0, 0}, kV2[3] = {0, 4, 0}, kN[3] = {0, 0, 1};
constexpr double kTolerance = 0.1;

struct Located {
    unsigned char code;
    int index;
};

Located Locate(double x, double y, double z)
{
    const double p[3] = {x, y, z};
    Located out = {0xFF, -1};
    LocatePointOnTriangle(kV0, kV1, kV2, kN, p, kTolerance, &out.code, &out.index);
    return out;
}

TEST(LocatePointOnTriangle, CodesOfVerticesEdgesInsideAndOutside)
{
    struct Case {
        double x, y, z;
        unsigned char code;
        int index;  // -1: not written
    } cases[] = {
        {0, 0, 0, kLocationOnVertex, 0},
        {4.05, 0, 0, kLocationOnVertex, 1},
        {0, 3.95, 0.5, kLocationOnVertex, 2},      // off the plane: projected first
        {4 - 0.05, 0.05, 0, kLocationOnVertex, 1},  // within tolerance of vertex 1 and of edge 0: vertex first
        {2, 0.05, 0, kLocationOnEdge, 0},
        {2, 2.02, 0, kLocationOnEdge, 1},
        {-0.05, 1, 0, kLocationOnEdge, 2},
        {1, 1, 3, kLocationInside, -1},
        {5, 5, 0, kLocationOutside, -1},
        {5, 0, 0, kLocationOutside, -1},   // on edge 0's line beyond V1: longer than the edge
        {-1, 0, 0, kLocationOutside, -1},  // before V0: fails the direction test
    };
    for (const Case& c : cases) {
        const Located got = Locate(c.x, c.y, c.z);
        EXPECT_EQ(got.code, c.code) << c.x << " " << c.y << " " << c.z;
        EXPECT_EQ(got.index, c.index) << c.x << " " << c.y << " " << c.z;
    }
}

TEST(LocatePointOnTriangle, ZeroNormalAndNonFiniteInputGiveACode)
{
    const double zero[3] = {0, 0, 0};
    const double p[3] = {1, 1, 0};
    unsigned char code = 0xFF;
    int index = -1;
    LocatePointOnTriangle(kV0, kV1, kV2, zero, p, kTolerance, &code, &index);
    EXPECT_EQ(code, kLocationInside);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double q[3] = {nan, 0, 0};
    LocatePointOnTriangle(kV0, kV1, kV2, kN, q, kTolerance, &code, &index);
    EXPECT_TRUE(code == kLocationInside || code == kLocationOutside);
}

}  // namespace
