// Slivers (corner angle near zero) lose every digit of a·c − b² to cancellation, so the region and
// cofactor methods chose their regions on rounding: a point 0.07 from a sliver's side measured 2.4,
// and segments far from one were reported crossing it. A sliver lies within its width of its sides,
// which bound the true distance from both sides.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "zrmivo/distance_kernels.h"

namespace {

struct Sliver {
    double V0[3], V1[3], V2[3], E0[3], E1[3];
    double width;
};

Sliver MakeSliver(std::mt19937_64& random)
{
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    Sliver t{};
    for (int i = 0; i < 3; ++i) {
        t.V0[i] = unit(random);
        t.V1[i] = unit(random);
        t.V2[i] = t.V0[i] + 0.5 * (t.V1[i] - t.V0[i]);
    }
    t.width = std::pow(10.0, -6.0 - 9.0 * (unit(random) + 1.0) / 2.0);  // 1e-6 down to 1e-15
    t.V2[1] += t.width;
    t.V2[2] += t.width * unit(random);
    for (int i = 0; i < 3; ++i) {
        t.E0[i] = t.V1[i] - t.V0[i];
        t.E1[i] = t.V2[i] - t.V0[i];
    }
    return t;
}

// Squared distance from P to segment [A, B], measured directly.
double PointSegment(const double P[3], const double A[3], const double B[3])
{
    double d[3], w[3];
    for (int i = 0; i < 3; ++i) {
        d[i] = B[i] - A[i];
        w[i] = P[i] - A[i];
    }
    const double dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    const double u = std::clamp((w[0] * d[0] + w[1] * d[1] + w[2] * d[2]) / dd, 0.0, 1.0);
    double sum = 0.0;
    for (int i = 0; i < 3; ++i) sum += (A[i] + u * d[i] - P[i]) * (A[i] + u * d[i] - P[i]);
    return sum;
}

// A sliver is within its width of each of its sides, so the distance is within twice the width of
// the sides' distance (a triangle whose corners are collinear to rounding is measured against its
// longest side only).
void ExpectWithinSliverBounds(double squared, double sidesSquared, double width)
{
    const double distance = std::sqrt(squared), sides = std::sqrt(sidesSquared);
    EXPECT_NEAR(distance, sides, 2.0 * width + 1e-12) << "width " << width;
}

TEST(SliverTriangleDistance, PointStaysWithinTheSliverOfItsSides)
{
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    for (int trial = 0; trial < 20000; ++trial) {
        const Sliver t = MakeSliver(random);
        const double P[3] = {unit(random), unit(random), unit(random)};
        double s, u;
        const double d = SquaredDistancePointTriangle(P, t.V0, t.V1, t.V2, t.E0, t.E1, &s, &u);
        const double sides = std::min({PointSegment(P, t.V0, t.V1), PointSegment(P, t.V0, t.V2), PointSegment(P, t.V1, t.V2)});
        ExpectWithinSliverBounds(d, sides, t.width);
        if (HasFailure()) return;
    }
}

TEST(SliverTriangleDistance, SegmentAndTriangleStayWithinTheSliverOfItsSides)
{
    std::mt19937_64 random(12);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    for (int trial = 0; trial < 20000; ++trial) {
        const Sliver t = MakeSliver(random);
        const double P0[3] = {unit(random), unit(random), unit(random)};
        const double P1[3] = {unit(random), unit(random), unit(random)};
        const double* starts[3] = {t.V0, t.V0, t.V1};
        const double* ends[3] = {t.V1, t.V2, t.V2};
        double sides = 1e300, a, b, c;
        for (int e = 0; e < 3; ++e) sides = std::min(sides, SquaredDistanceSegmentSegment(P0, P1, starts[e], ends[e], 1e-12, &a, &b));
        ExpectWithinSliverBounds(SquaredDistanceSegmentTriangle(P0, P1, t.V0, t.V1, t.V2, 1e-12, &a, &b, &c), sides, t.width);

        const double B2[3] = {unit(random), unit(random), unit(random)};
        double triangleSides = 1e300;
        for (int e = 0; e < 3; ++e)
            triangleSides = std::min(triangleSides, SquaredDistanceSegmentTriangle(starts[e], ends[e], P0, P1, B2, 1e-12, &a, &b, &c));
        double sa, ta, sb, tb;
        ExpectWithinSliverBounds(SquaredDistanceTriangleTriangle(t.V0, t.V1, t.V2, P0, P1, B2, 1e-12, &sa, &ta, &sb, &tb), triangleSides,
                                 t.width);
        if (HasFailure()) return;
    }
}

}  // namespace
