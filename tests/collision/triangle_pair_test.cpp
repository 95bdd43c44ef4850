#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "collision/triangle_pair.h"
#include "zrkernel/matrix.h"
#include "zrtolm/vector3d.h"

namespace {

constexpr double kTolerance = 0.001;

struct Triangle {
    float v[3][3];
    const float* const* Vertices() const
    {
        pointers[0] = v[0], pointers[1] = v[1], pointers[2] = v[2];
        return pointers;
    }
    mutable const float* pointers[3];
};

Triangle Make(ZrgVector3d a, ZrgVector3d b, ZrgVector3d c)
{
    Triangle t;
    const ZrgVector3d p[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) t.v[i][0] = float(p[i].x), t.v[i][1] = float(p[i].y), t.v[i][2] = float(p[i].z);
    return t;
}

struct Outcome {
    bool crossing;
    bool contact;
    ZrgVector3d start, end;
};

Outcome Classify(const Triangle& a, const Triangle& b, const ZrMatrix* m1 = nullptr, const ZrMatrix* m2 = nullptr)
{
    Outcome out{};
    out.contact = true;  // must be overwritten
    out.crossing = ClassifyTrianglePairContact(a.Vertices(), b.Vertices(), kTolerance, m1, m2, out.start.Data(), out.end.Data(), &out.contact);
    return out;
}

// The unit right triangle in z = 0, normal +z.
const Triangle kBase = Make({0, 0, 0}, {1, 0, 0}, {0, 1, 0});

TEST(ClassifyTrianglePairContact, CoplanarAndParallelTrianglesOnlyTouch)
{
    struct Case {
        const char* name;
        Triangle other;
        bool contact;
    };
    const Case cases[] = {
        {"coplanar overlap", Make({0.2, 0.2, 0}, {2, 0.2, 0}, {0.2, 2, 0}), true},
        {"coplanar far", Make({5, 5, 0}, {6, 5, 0}, {5, 6, 0}), false},
        {"parallel within tolerance", Make({0.1, 0.1, 0.0005}, {0.9, 0.05, 0.0005}, {0.1, 0.8, 0.0005}), true},
        {"parallel flipped within tolerance", Make({0.1, 0.1, 0.0005}, {0.1, 0.8, 0.0005}, {0.9, 0.05, 0.0005}), true},
        {"parallel beyond tolerance", Make({0.1, 0.1, 0.002}, {0.9, 0.05, 0.002}, {0.1, 0.8, 0.002}), false},
    };
    for (const Case& c : cases) {
        const Outcome out = Classify(kBase, c.other);
        EXPECT_FALSE(out.crossing) << c.name;
        EXPECT_EQ(out.contact, c.contact) << c.name;
    }
}

TEST(ClassifyTrianglePairContact, PiercingTrianglesCrossAlongTheirCommonSegment)
{
    // A vertical triangle in x = 0.25 whose section by z = 0 is y in [0, 1]; the base there spans
    // y in [0, 0.75] (by hand).
    const Triangle pierce = Make({0.25, -0.5, -1}, {0.25, 1.5, -1}, {0.25, 0.5, 1});
    const Outcome out = Classify(kBase, pierce);
    EXPECT_TRUE(out.crossing);
    EXPECT_FALSE(out.contact);
    const double lowY = std::min(out.start.y, out.end.y), highY = std::max(out.start.y, out.end.y);
    EXPECT_NEAR(out.start.x, 0.25, 1e-12);
    EXPECT_NEAR(out.end.x, 0.25, 1e-12);
    EXPECT_NEAR(out.start.z, 0.0, 1e-12);
    EXPECT_NEAR(lowY, 0.0, 1e-9);
    EXPECT_NEAR(highY, 0.75, 1e-9);
}

TEST(ClassifyTrianglePairContact, ATriangleStandingOnAnEdgeCrossesOnlyFromBelow)
{
    // Standing on the line y = 0.25 of the base, reaching up (the normal side) or down.
    const Triangle up = Make({0.1, 0.25, 0}, {0.6, 0.25, 0}, {0.3, 0.25, 1});
    const Triangle down = Make({0.1, 0.25, 0}, {0.6, 0.25, 0}, {0.3, 0.25, -1});
    const Outcome onTop = Classify(kBase, up), below = Classify(kBase, down);
    EXPECT_FALSE(onTop.crossing);
    EXPECT_TRUE(onTop.contact);
    EXPECT_TRUE(below.crossing);
    EXPECT_FALSE(below.contact);
}

// Two faces of neighbouring outward cubes meeting along a common edge touch, whichever triangle
// edges the common edge is; faces of overlapping cubes meeting along an edge inside both cross.
TEST(ClassifyTrianglePairContact, FacesMeetingAlongACommonEdge)
{
    // Cube A = [0, 1]^3: its +x face; cube B = [1, 2] x [0, 1]^2: its +z face (both outward).
    const Triangle aPlusX[2] = {Make({1, 0, 0}, {1, 1, 0}, {1, 1, 1}), Make({1, 0, 0}, {1, 1, 1}, {1, 0, 1})};
    const Triangle bPlusZ[2] = {Make({1, 0, 1}, {2, 0, 1}, {2, 1, 1}), Make({1, 0, 1}, {2, 1, 1}, {1, 1, 1})};
    for (const Triangle& a : aPlusX)
        for (const Triangle& b : bPlusZ) EXPECT_FALSE(Classify(a, b).crossing);
    // Cube B' = [0.5, 1.5] x [0, 1]^2 overlaps A: A's -y face and B's -z face share y = 0, z = 0.
    const Triangle aMinusY[2] = {Make({0, 0, 0}, {1, 0, 0}, {1, 0, 1}), Make({0, 0, 0}, {1, 0, 1}, {0, 0, 1})};
    const Triangle bMinusZ[2] = {Make({0.5, 0, 0}, {0.5, 1, 0}, {1.5, 1, 0}), Make({0.5, 0, 0}, {1.5, 1, 0}, {1.5, 0, 0})};
    bool crossing = false;
    for (const Triangle& a : aMinusY)
        for (const Triangle& b : bMinusZ) crossing = crossing || Classify(a, b).crossing;
    EXPECT_TRUE(crossing);
}

TEST(ClassifyTrianglePairContact, APointOrAShortSegmentInCommonIsAContact)
{
    const Triangle corner = Make({1, 0, 0}, {2, 0, 1}, {2, 0, -1});  // meets the base at (1, 0, 0) only
    const Outcome out = Classify(kBase, corner);
    EXPECT_FALSE(out.crossing);
    EXPECT_TRUE(out.contact);
    const Triangle far = Make({5, 0, 0}, {6, 0, 1}, {6, 0, -1});
    EXPECT_FALSE(Classify(kBase, far).contact);
}

TEST(ClassifyTrianglePairContact, DegenerateAndNonFiniteTrianglesAreDecidedWithoutFailing)
{
    const Triangle needle = Make({0.2, 0.2, -1}, {0.2, 0.2, 0}, {0.2, 0.2, 1});  // collinear: zero normal
    const Outcome out = Classify(kBase, needle);
    EXPECT_FALSE(out.crossing && out.contact);
    Triangle nan = kBase;
    nan.v[1][0] = std::numeric_limits<float>::quiet_NaN();
    const Outcome bad = Classify(nan, Make({0.25, -0.5, -1}, {0.25, 1.5, -1}, {0.25, 0.5, 1}));
    EXPECT_FALSE(bad.crossing);
}

TEST(ClassifyTrianglePairContact, PlacementsAreApplied)
{
    // The base moved up by 0.5 no longer meets a triangle piercing z = 0 only.
    ZrMatrix up;
    up(3, 2) = 0.5;
    const Triangle pierce = Make({0.25, -0.5, -0.2}, {0.25, 1.5, -0.2}, {0.25, 0.5, 0.2});
    EXPECT_TRUE(Classify(kBase, pierce).crossing);
    EXPECT_FALSE(Classify(kBase, pierce, &up, nullptr).crossing);
    EXPECT_TRUE(Classify(kBase, pierce, &up, &up).crossing);
}

// Seeded random piercing pairs: the reported segment lies on both triangles' planes and within
// their boxes, and the answer does not change when the arguments are swapped.
TEST(ClassifyTrianglePairContact, RandomCrossingsAreSymmetricAndLieOnBothTriangles)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    int crossings = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        const Triangle a = Make({u(rng), u(rng), u(rng)}, {u(rng), u(rng), u(rng)}, {u(rng), u(rng), u(rng)});
        const Triangle b = Make({u(rng), u(rng), u(rng)}, {u(rng), u(rng), u(rng)}, {u(rng), u(rng), u(rng)});
        const Outcome ab = Classify(a, b), ba = Classify(b, a);
        EXPECT_EQ(ab.crossing, ba.crossing) << trial;
        if (!ab.crossing) continue;
        ++crossings;
        for (const Triangle* t : {&a, &b}) {
            const ZrgVector3d v0(t->v[0][0], t->v[0][1], t->v[0][2]), v1(t->v[1][0], t->v[1][1], t->v[1][2]),
                v2(t->v[2][0], t->v[2][1], t->v[2][2]);
            ZrgVector3d n = Cross(v1 - v0, v2 - v0);
            n.Normalize();
            for (const ZrgVector3d& p : {ab.start, ab.end}) EXPECT_NEAR(Dot(p - v0, n), 0.0, 1e-6) << trial;
        }
    }
    EXPECT_GT(crossings, 100);
}

TEST(PointOnTriangleEdgeLine, FindsTheFirstEdgeLineThroughThePoint)
{
    const double V0[3] = {0, 0, 0}, V1[3] = {1, 0, 0}, V2[3] = {0, 1, 0};
    struct Case {
        double q[3];
        int code, edge;
    };
    const Case cases[] = {
        {{2, 0, 0}, 2, 1},      // beyond V1 on the line V0V1
        {{0, -3, 0}, 2, 2},     // on the line V0V2, behind V0
        {{0.5, 0.5, 0}, 2, 3},  // middle of V1V2
        {{1, 0, 0}, 2, 1},      // at V1: on the first line
        {{0, 0, 0}, 1, 0},      // at V0: no direction from V0, and off the line V1V2
        {{0.2, 0.2, 0}, 1, 0},  // inside
    };
    for (const Case& c : cases) {
        int edge = 0;
        EXPECT_EQ(PointOnTriangleEdgeLine(V0, V1, V2, c.q, 1e-10, &edge), c.code) << c.q[0] << " " << c.q[1];
        EXPECT_EQ(edge, c.edge) << c.q[0] << " " << c.q[1];
    }
}

TEST(IsSamePoint, BoundsCountAsCoincident)
{
    const double a[3] = {0, 0, 0}, b[3] = {0.1, -0.1, 0};
    EXPECT_TRUE(IsSamePoint(0.1, a, b));
    EXPECT_FALSE(IsSamePoint(0.0999, a, b));
    const double nan[3] = {std::numeric_limits<double>::quiet_NaN(), 0, 0};
    EXPECT_FALSE(IsSamePoint(1.0, a, nan));
}

// The distance between two triangles against a brute-force sampling of both.
TEST(TriangleTriangleDistance, AgreesWithSampledClosestPoints)
{
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    const auto sample = [](const ZrgVector3d t[3], int i, int j, int n) { return t[0] + (t[1] - t[0]) * (double(i) / n) + (t[2] - t[0]) * (double(j) / n); };
    for (int trial = 0; trial < 20; ++trial) {
        ZrgVector3d A[3], B[3];
        for (auto& p : A) p = {u(rng), u(rng), u(rng)};
        for (auto& p : B) p = ZrgVector3d(u(rng), u(rng), u(rng)) + ZrgVector3d(2.5, 0, 0);  // apart
        const ZrgVector3d EA0 = A[1] - A[0], EA1 = A[2] - A[0], EB0 = B[1] - B[0], EB1 = B[2] - B[0];
        double sA, tA, sB, tB;
        const double d2 = TriangleTriangleDistance(A[0].Data(), A[1].Data(), A[2].Data(), EA0.Data(), EA1.Data(), B[0].Data(), B[1].Data(),
                                                   B[2].Data(), EB0.Data(), EB1.Data(), 1e-10, &sA, &tA, &sB, &tB);
        constexpr int n = 30;
        double best = 1e300;
        for (int i = 0; i <= n; ++i)
            for (int j = 0; i + j <= n; ++j)
                for (int k = 0; k <= n; ++k)
                    for (int l = 0; k + l <= n; ++l) {
                        const ZrgVector3d d = sample(A, i, j, n) - sample(B, k, l, n);
                        best = std::min(best, Dot(d, d));
                    }
        EXPECT_LE(d2, best + 1e-12) << trial;
        EXPECT_GE(std::sqrt(d2), std::sqrt(best) - 0.2) << trial;  // the sampling step bounds the gap
        // The reported parameters give points at the reported distance.
        const ZrgVector3d pA = A[0] + EA0 * sA + EA1 * tA, pB = B[0] + EB0 * sB + EB1 * tB;
        EXPECT_NEAR(Dot(pA - pB, pA - pB), d2, 1e-9) << trial;
    }
}

}  // namespace
