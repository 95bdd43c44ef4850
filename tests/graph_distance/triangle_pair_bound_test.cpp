#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "graph_distance/triangle_pair_bound.h"
#include "tests/foundation/distance_oracle.h"
#include "zrmivo/distance_kernels.h"

namespace {

using distance_oracle::P3;

struct Pair {
    P3 a[3];
    P3 b[3];
};

ZrTrianglePairBounds Bounds(const Pair& p)
{
    const double* a[3] = {p.a[0].data(), p.a[1].data(), p.a[2].data()};
    const double* b[3] = {p.b[0].data(), p.b[1].data(), p.b[2].data()};
    return TrianglePairBounds(a, b);
}

double Bound(const Pair& p) { return Bounds(p).lower; }

double Kernel(const Pair& p)
{
    double s, t, u, v;
    return SquaredDistanceTriangleTriangle(p.a[0].data(), p.a[1].data(), p.a[2].data(), p.b[0].data(), p.b[1].data(), p.b[2].data(), 1e-20, &s, &t,
                                           &u, &v);
}

long double Oracle(const Pair& p) { return distance_oracle::TriangleTriangle(p.a[0], p.a[1], p.a[2], p.b[0], p.b[1], p.b[2]); }

// The bounds hold what the kernel answers and the distance itself.
void ExpectBetween(const Pair& p, const char* what)
{
    const ZrTrianglePairBounds bounds = Bounds(p);
    EXPECT_GE(bounds.lower, 0.0) << what;
    EXPECT_LE(bounds.lower, Kernel(p)) << what;
    EXPECT_LE(static_cast<long double>(bounds.lower), Oracle(p)) << what;
    EXPECT_GE(bounds.upper, Kernel(p)) << what;
    EXPECT_GE(static_cast<long double>(bounds.upper), Oracle(p)) << what;
}

P3 Moved(const P3& p, const P3& by, double scale = 1.0) { return {p[0] + scale * by[0], p[1] + scale * by[1], p[2] + scale * by[2]}; }

// Named configurations, each with the squared distance worked out by hand (-1: the bound may give up).
TEST(TrianglePairBound, NamedConfigurations)
{
    struct Case {
        const char* name;
        Pair pair;
        double distance2;
    };
    const P3 o{0, 0, 0}, x{1, 0, 0}, y{0, 1, 0};
    const Case cases[] = {
        // Face to face 0.5 apart: a vertex of each over the other's interior.
        {"parallel faces", {{o, x, y}, {Moved(o, {0.1, 0.1, 0.5}), Moved(x, {0.1, 0.1, 0.5}), Moved(y, {0.1, 0.1, 0.5})}}, 0.25},
        // Vertex (0.2, 0.2, 1) straight over the interior of A, B tilted away.
        {"vertex over face", {{o, x, y}, {{0.2, 0.2, 1}, {0.2, 2, 3}, {2, 0.2, 3}}}, 1.0},
        // Crossing edges: A's edge along x at z = 0, B's edge along y at z = 2, x = 0.5.
        {"crossing edges", {{{0, 0, 0}, {1, 0, 0}, {0.5, -1, -1}}, {{0.5, -0.5, 2}, {0.5, 0.5, 2}, {1.5, 0, 3}}}, 4.0},
        // Parallel edges 1 apart sideways and 1 up: their distance is that of ends and interiors alike.
        {"parallel edges", {{{0, 0, 0}, {2, 0, 0}, {1, -1, 0}}, {{0.5, 1, 1}, {1.5, 1, 1}, {1, 2, 2}}}, 2.0},
        // The same turned by 1e-9 radians: no longer parallel, not yet well apart.
        {"nearly parallel edges", {{{0, 0, 0}, {2, 0, 0}, {1, -1, 0}}, {{0.5, 1, 1}, {1.5, 1 + 1e-9, 1}, {1, 2, 2}}}, -1},
        // Coplanar and apart: no plane separates them, the bound gives up.
        {"coplanar", {{o, x, y}, {{2, 0, 0}, {3, 0, 0}, {2, 1, 0}}}, -1},
        // Crossing triangles meet.
        {"crossing", {{o, x, y}, {{0.2, 0.2, -1}, {0.2, 0.2, 1}, {0.3, 0.8, 0}}}, 0.0},
        // Far from the origin (1e6 along every axis), 1e-3 apart: coordinates that size hold the
        // distance to a few digits only.
        {"far away", {{{1e6, 1e6, 1e6}, {1e6 + 1, 1e6, 1e6}, {1e6, 1e6 + 1, 1e6}}, {{1e6 + 0.1, 1e6 + 0.1, 1e6 + 1e-3}, {1e6 + 0.5, 1e6 + 0.1, 1e6 + 1}, {1e6 + 0.1, 1e6 + 0.5, 1e6 + 1}}}, -1},
    };
    for (const Case& c : cases) {
        ExpectBetween(c.pair, c.name);
        if (c.distance2 > 0.0) {
            EXPECT_NEAR(Bound(c.pair), c.distance2, 1e-6 * c.distance2) << c.name;
        } else if (c.distance2 == 0.0) {
            EXPECT_EQ(Bound(c.pair), 0.0) << c.name;
        }
    }
}

// Seeded random pairs around the unit cube, some pushed apart along a normal, some nearly parallel,
// some far from the origin: the bound stays below the kernel and the oracle, and comes within a
// millionth of the distance for the pairs that a plane keeps apart.
TEST(TrianglePairBound, RandomPairsStayBelowAndCloseTo)
{
    std::mt19937 random(17);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    const auto point = [&](double size) { return P3{size * unit(random), size * unit(random), size * unit(random)}; };
    int tight = 0, separated = 0;
    for (int trial = 0; trial < 20000; ++trial) {
        Pair p;
        const double size = trial % 3 == 0 ? 0.01 : 1.0;
        for (P3& v : p.a) v = point(size);
        const P3 offset = point(trial % 2 ? 0.05 : 2.0);
        for (int k = 0; k < 3; ++k) p.b[k] = Moved(point(size), offset);
        if (trial % 7 == 0) p.b[1] = Moved(p.b[0], Moved(p.a[1], p.a[0], -1.0), 1.0 + 1e-7 * unit(random));  // an edge nearly parallel to one of A
        if (trial % 11 == 0)
            for (P3* v : {&p.a[0], &p.a[1], &p.a[2], &p.b[0], &p.b[1], &p.b[2]}) *v = Moved(*v, {1e5, -2e5, 3e5});
        ExpectBetween(p, "random pair");
        const long double want = Oracle(p);
        if (Bound(p) > 0.0) {
            ++separated;
            tight += Bound(p) >= (1.0L - 1e-6L) * want;
        }
    }
    EXPECT_GT(separated, 10000);
    EXPECT_GT(tight, separated * 9 / 10);
}

}  // namespace
