// Triangle/triangle intersection against hand-derived segments, named degenerate cases and, on
// random pairs, a separating-axis oracle and sampled distances.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "mesh_predicates_oracles.h"
#include "zrkernel/mesh_predicates.h"

namespace {

using mesh_oracle::PointTriangleDistance;
using V = ZrgVector3d;

struct Pair {
    V a[3];
    V b[3];
};

struct Answer {
    bool met = false;
    V start, end;
};

Answer Intersect(const Pair& p, double tolerance, double epsilon = 1e-10)
{
    Answer answer;
    double s[3], e[3];
    answer.met = ZrIntersectTriangles(p.a[0].Data(), p.a[1].Data(), p.a[2].Data(), p.b[0].Data(), p.b[1].Data(),
                                      p.b[2].Data(), epsilon, tolerance, s, e);
    if (answer.met) answer = {true, V(s), V(e)};
    return answer;
}

Pair Swapped(const Pair& p) { return {{p.b[0], p.b[1], p.b[2]}, {p.a[0], p.a[1], p.a[2]}}; }

// Both ends lie on both triangles within the bound.
void ExpectOnBoth(const Pair& p, const Answer& answer, double bound)
{
    for (const V& end : {answer.start, answer.end}) {
        EXPECT_LE(PointTriangleDistance(end, p.a), bound);
        EXPECT_LE(PointTriangleDistance(end, p.b), bound);
    }
}

// The segment equals {x, y} in either order.
void ExpectSegment(const Answer& answer, const V& x, const V& y, double bound = 1e-12)
{
    ASSERT_TRUE(answer.met);
    const double straight = std::max(Length(answer.start - x), Length(answer.end - y));
    const double reversed = std::max(Length(answer.start - y), Length(answer.end - x));
    EXPECT_LE(std::min(straight, reversed), bound)
        << answer.start.x << " " << answer.start.y << " " << answer.start.z << " / " << answer.end.x << " "
        << answer.end.y << " " << answer.end.z;
}

const V kA[3] = {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}};  // in z = 0, normal +z

Pair WithA(const V& b0, const V& b1, const V& b2) { return {{kA[0], kA[1], kA[2]}, {b0, b1, b2}}; }

TEST(IntersectTriangles, PiercingTrianglesShareTheirChordOverlap)
{
    // B stands in the plane x = 0.5 across A: A's chord there runs from y = 0 to y = 1.5; B's chord
    // on z = 0 from y = -1 to y = 1.
    const Pair p = WithA({0.5, -1, -1}, {0.5, -1, 1}, {0.5, 3, 1});
    ExpectSegment(Intersect(p, 0.0), {0.5, 0, 0}, {0.5, 1, 0});
    ExpectSegment(Intersect(Swapped(p), 0.0), {0.5, 0, 0}, {0.5, 1, 0});
}

TEST(IntersectTriangles, SharedEdgeAndSharedVertexTouch)
{
    ExpectSegment(Intersect(WithA({0, 0, 0}, {2, 0, 0}, {0, 0, 1}), 0.0), {0, 0, 0}, {2, 0, 0});       // hinge
    ExpectSegment(Intersect(WithA({0, 0, 0}, {-1, 0, 1}, {0, -1, 1}), 0.0), {0, 0, 0}, {0, 0, 0});     // corner
    ExpectSegment(Intersect(WithA({0.5, 0.5, 0}, {1, 3, 1}, {3, 1, 1}), 0.0), {0.5, 0.5, 0}, {0.5, 0.5, 0});  // corner on face
    // An edge of B lying across A's face: the part of it over A.
    ExpectSegment(Intersect(WithA({-1, 0.5, 0}, {3, 0.5, 0}, {1, 0.5, 2}), 0.0), {0, 0.5, 0}, {1.5, 0.5, 0});
}

TEST(IntersectTriangles, CoplanarTriangles)
{
    // Overlapping: the part of A over B, its two farthest corners.
    const Pair overlap = WithA({1, -1, 0}, {1, 3, 0}, {-3, 3, 0});
    const Answer answer = Intersect(overlap, 0.0);
    ASSERT_TRUE(answer.met);
    ExpectOnBoth(overlap, answer, 1e-12);
    // A ∩ B is the quadrilateral (0, 0), (1, 0), (1, 1), (0, 2); its diameter runs from (1, 0) to (0, 2).
    ExpectSegment(answer, {1, 0, 0}, {0, 2, 0});
    // Apart in the plane; within the tolerance the midpoint of the gap.
    const Pair apart = WithA({3, 0, 0}, {4, 0, 0}, {3, 1, 0});
    EXPECT_FALSE(Intersect(apart, 0.5).met);
    ExpectSegment(Intersect(apart, 1.5), {2.5, 0, 0}, {2.5, 0, 0});
    // Parallel planes 0.01 apart: met within tolerance 0.05, not within 0.001.
    const Pair parallel = WithA({0.2, 0.2, 0.01}, {1, 0.2, 0.01}, {0.2, 1, 0.01});
    const Answer near = Intersect(parallel, 0.05);
    ASSERT_TRUE(near.met);
    ExpectOnBoth(parallel, near, 0.05);
    EXPECT_FALSE(Intersect(parallel, 0.001).met);
}

TEST(IntersectTriangles, NearMissWithinTolerance)
{
    const Pair hover = WithA({0.5, 0.5, 0.01}, {1, 3, 1}, {3, 1, 1});  // a corner 0.01 above the face
    ExpectSegment(Intersect(hover, 0.02), {0.5, 0.5, 0.005}, {0.5, 0.5, 0.005});
    EXPECT_FALSE(Intersect(hover, 0.005).met);
}

TEST(IntersectTriangles, DegenerateTriangles)
{
    // Collinear corners: B is the segment (0.5, 0.5, -1)-(0.5, 0.5, 1), piercing A at one point.
    ExpectSegment(Intersect(WithA({0.5, 0.5, -1}, {0.5, 0.5, 0}, {0.5, 0.5, 1}), 0.0), {0.5, 0.5, 0}, {0.5, 0.5, 0});
    // Collinear corners in A's plane: the part of the segment inside A.
    ExpectSegment(Intersect(WithA({-1, 0.5, 0}, {1, 0.5, 0}, {3, 0.5, 0}), 0.0), {0, 0.5, 0}, {1.5, 0.5, 0});
    // A single point on A, and beside it.
    ExpectSegment(Intersect(WithA({0.5, 0.5, 0}, {0.5, 0.5, 0}, {0.5, 0.5, 0}), 0.0), {0.5, 0.5, 0}, {0.5, 0.5, 0});
    EXPECT_FALSE(Intersect(WithA({0.5, 0.5, 1}, {0.5, 0.5, 1}, {0.5, 0.5, 1}), 0.0).met);
    // Both degenerate: two crossing segments.
    const Pair segments{{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {{1, -1, 0}, {1, 1, 0}, {1, 0, 0}}};
    ExpectSegment(Intersect(segments, 1e-9), {1, 0, 0}, {1, 0, 0});
}

TEST(IntersectTriangles, NonFiniteInputAnswersFalse)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(Intersect(WithA({nan, 0, 0}, {1, 0, 1}, {0, 1, -1}), 0.1).met);
    EXPECT_FALSE(Intersect(WithA({0.5, 0.5, -1}, {inf, 0, 1}, {0, 1, 1}), 0.1).met);
    // A NaN tolerance counts as 0.
    ExpectSegment(Intersect(WithA({0.5, -1, -1}, {0.5, -1, 1}, {0.5, 3, 1}), nan), {0.5, 0, 0}, {0.5, 1, 0});
}

V RandomPoint(std::mt19937_64& rng)
{
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    return {u(rng), u(rng), u(rng)};
}

Pair RandomPair(std::mt19937_64& rng)
{
    Pair p;
    for (V& v : p.a) v = RandomPoint(rng);
    const V shift = RandomPoint(rng) * 0.8;
    for (V& v : p.b) v = RandomPoint(rng) + shift;
    return p;
}

bool OnSomeEdge(const V& x, const V t[3], double bound)
{
    for (int i = 0; i < 3; ++i)
        if (mesh_oracle::PointSegmentDistance(x, t[i], t[(i + 1) % 3]) <= bound) return true;
    return false;
}

TEST(IntersectTriangles, RandomPairsAgreeWithSeparatingAxes)
{
    std::mt19937_64 rng(20261227);
    int met = 0, decided = 0;
    for (int trial = 0; trial < 10000; ++trial) {
        const Pair p = RandomPair(rng);
        const double gap = mesh_oracle::SeparatingAxisGap(p.a, p.b);
        if (std::fabs(gap) < 1e-9) continue;  // too close to call in double precision
        ++decided;
        const Answer answer = Intersect(p, 0.0);
        ASSERT_EQ(answer.met, gap < 0.0) << "trial " << trial << " gap " << gap;
        ASSERT_EQ(Intersect(Swapped(p), 0.0).met, answer.met);
        if (!answer.met) continue;
        ++met;
        for (const V& end : {answer.start, answer.end}) {
            ASSERT_LE(PointTriangleDistance(end, p.a), 1e-12) << trial;
            ASSERT_LE(PointTriangleDistance(end, p.b), 1e-12) << trial;
            // Maximal: each end is where an edge of one triangle leaves the other.
            ASSERT_TRUE(OnSomeEdge(end, p.a, 1e-12) || OnSomeEdge(end, p.b, 1e-12)) << trial;
        }
        const V middle = (answer.start + answer.end) * 0.5;
        ASSERT_LE(PointTriangleDistance(middle, p.a), 1e-12);
        ASSERT_LE(PointTriangleDistance(middle, p.b), 1e-12);
    }
    EXPECT_GT(decided, 9900);
    EXPECT_GT(met, 1000);
    EXPECT_LT(met, decided - 1000);
}

TEST(IntersectTriangles, RandomPairsWithToleranceAgreeWithDistanceBounds)
{
    std::mt19937_64 rng(7);
    const double tol = 0.05;
    int nearMisses = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        const Pair p = RandomPair(rng);
        const Answer answer = Intersect(p, tol);
        const double lower = mesh_oracle::SeparatingAxisGap(p.a, p.b);
        if (lower > tol + 1e-9) {
            ASSERT_FALSE(answer.met) << trial;
            continue;
        }
        const double upper = mesh_oracle::SampledDistance(p.a, p.b);
        if (upper < tol - 1e-9) {
            ASSERT_TRUE(answer.met) << trial;
            if (lower > 0.0) ++nearMisses;
        }
        if (answer.met) {
            for (const V& end : {answer.start, answer.end}) {
                ASSERT_LE(PointTriangleDistance(end, p.a), tol + 1e-12) << trial;
                ASSERT_LE(PointTriangleDistance(end, p.b), tol + 1e-12) << trial;
            }
        }
    }
    EXPECT_GT(nearMisses, 10);
}

TEST(IntersectTriangles, RandomPairsSharingACornerOrAnEdgeMeet)
{
    std::mt19937_64 rng(11);
    for (int trial = 0; trial < 2000; ++trial) {
        Pair p = RandomPair(rng);
        p.b[0] = p.a[trial % 3];
        if (trial % 2 == 1) p.b[1] = p.a[(trial + 1) % 3];  // a shared edge
        const Answer answer = Intersect(p, 0.0);
        ASSERT_TRUE(answer.met) << trial;
        ExpectOnBoth(p, answer, 1e-12);
        // The shared corner is on the common segment.
        const V& corner = p.b[0];
        ASSERT_LE(mesh_oracle::PointSegmentDistance(corner, answer.start, answer.end), 1e-12) << trial;
    }
}

TEST(IntersectTriangles, RandomCoplanarPairsAgreeWithSeparatingAxes)
{
    // Corners in the tilted plane z = 0.3x + 0.2y + 0.1 (rounded, as a mesh would hold them).
    std::mt19937_64 rng(13);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    auto inPlane = [&](double dx) {
        const double x = u(rng) + dx, y = u(rng);
        return V(x, y, 0.3 * x + 0.2 * y + 0.1);
    };
    int met = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        const double shift = 1.5 * u(rng);
        const Pair p{{inPlane(0), inPlane(0), inPlane(0)}, {inPlane(shift), inPlane(shift), inPlane(shift)}};
        const double gap = mesh_oracle::SeparatingAxisGap(p.a, p.b, true);
        if (std::fabs(gap) < 1e-9) continue;
        const Answer answer = Intersect(p, 0.0);
        ASSERT_EQ(answer.met, gap < 0.0) << trial;
        if (!answer.met) continue;
        ++met;
        ExpectOnBoth(p, answer, 1e-12);
    }
    EXPECT_GT(met, 300);
}

TEST(IntersectTriangles, RigidMotionMovesTheSegment)
{
    std::mt19937_64 rng(3);
    const double c = std::cos(0.7), s = std::sin(0.7);
    auto move = [&](const V& v) { return V(c * v.x - s * v.y + 10.0, s * v.x + c * v.y - 3.0, v.z + 1.5); };
    for (int trial = 0; trial < 500; ++trial) {
        const Pair p = RandomPair(rng);
        if (std::fabs(mesh_oracle::SeparatingAxisGap(p.a, p.b)) < 1e-6) continue;
        const Pair moved{{move(p.a[0]), move(p.a[1]), move(p.a[2])}, {move(p.b[0]), move(p.b[1]), move(p.b[2])}};
        const Answer original = Intersect(p, 0.0);
        const Answer image = Intersect(moved, 0.0);
        ASSERT_EQ(original.met, image.met);
        if (original.met) ExpectSegment(image, move(original.start), move(original.end), 1e-9);
    }
}

}  // namespace
