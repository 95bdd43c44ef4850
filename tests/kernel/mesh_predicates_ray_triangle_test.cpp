// The line/triangle predicate against hand-derived hits and a Plücker-side oracle.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "mesh_predicates_oracles.h"
#include "zrkernel/mesh_predicates.h"

namespace {

using V = ZrgVector3d;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const double kA[3] = {0, 0, 0}, kB[3] = {2, 0, 0}, kC[3] = {0, 2, 0};

TEST(IntersectRayTriangle, HitsOnEitherSideAndOnTheBoundary)
{
    struct Case { double origin[3], direction[3]; bool met; double hit[3]; };
    const Case cases[] = {
        {{0.5, 0.5, 3}, {0, 0, -1}, true, {0.5, 0.5, 0}},
        {{0.5, 0.5, 3}, {0, 0, 1}, true, {0.5, 0.5, 0}},    // behind the origin: the line still meets it
        {{0.5, 0.5, 0}, {1, 2, 3}, true, {0.5, 0.5, 0}},    // from a point of the triangle
        {{0, 0, 1}, {0, 0, -1}, true, {0, 0, 0}},           // a corner
        {{1, 0, 1}, {0, 0, -1}, true, {1, 0, 0}},           // an edge
        {{1, 1, 1}, {0, 0, -1}, true, {1, 1, 0}},           // the hypotenuse
        {{1.5, 1.5, 1}, {0, 0, -1}, false, {}},             // beside
        {{0.5, 0.5, 1}, {1, 0, 0}, false, {}},              // parallel
        {{0.5, 0.5, 0}, {1, 0, 0}, false, {}},              // in the plane
        {{0.5, 0.5, 1}, {0, 0, 0}, false, {}},              // no direction
    };
    for (const Case& c : cases) {
        double hit[3] = {7, 7, 7};
        ASSERT_EQ(ZrIntersectRayTriangle(c.origin, c.direction, kA, kB, kC, 1e-12, hit), c.met) << c.origin[0];
        if (c.met) {
            for (int k = 0; k < 3; ++k) EXPECT_NEAR(hit[k], c.hit[k], 1e-15);
        } else {
            EXPECT_EQ(hit[0], 7);
        }
    }
    const double flat[3] = {1, 0, 0}, p[3] = {0.5, 0.5, 1}, d[3] = {0, 0, -1}, nan[3] = {kNaN, 0, 0};
    double hit[3];
    EXPECT_FALSE(ZrIntersectRayTriangle(p, d, kA, kB, flat, 1e-12, hit));  // degenerate triangle
    EXPECT_FALSE(ZrIntersectRayTriangle(nan, d, kA, kB, kC, 1e-12, hit));
}

TEST(IntersectRayTriangle, RandomLinesAgreeWithPluckerSides)
{
    std::mt19937_64 rng(17);
    std::uniform_real_distribution<double> u(-2, 2);
    int hits = 0;
    for (int trial = 0; trial < 10000; ++trial) {
        const V p(u(rng), u(rng), u(rng)), d(u(rng), u(rng), u(rng));
        const V t[3] = {V(u(rng), u(rng), u(rng)), V(u(rng), u(rng), u(rng)), V(u(rng), u(rng), u(rng))};
        // The line passes through the triangle when it turns the same way around all three edges.
        double sides[3];
        for (int i = 0; i < 3; ++i) sides[i] = Dot(Cross(t[i] - p, t[(i + 1) % 3] - p), d);
        const double smallest = std::min({std::fabs(sides[0]), std::fabs(sides[1]), std::fabs(sides[2])});
        if (smallest < 1e-9) continue;
        const bool expected = (sides[0] > 0) == (sides[1] > 0) && (sides[1] > 0) == (sides[2] > 0);
        double hit[3];
        const bool met = ZrIntersectRayTriangle(p.Data(), d.Data(), t[0].Data(), t[1].Data(), t[2].Data(), 1e-12, hit);
        ASSERT_EQ(met, expected) << trial;
        if (!met) continue;
        ++hits;
        const V h(hit);
        ASSERT_LE(mesh_oracle::PointTriangleDistance(h, t), 1e-12);
        const V w = h - p;
        ASSERT_LE(Length(Cross(w, d)) / Length(d), 1e-9 * (1 + Length(w)));
    }
    EXPECT_GT(hits, 500);
}

}  // namespace
