#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "collision/points_near_triangle_set.h"
#include "zrmivo/distance_kernels.h"

namespace {

struct TriangleSet {
    ZrTStructArray<ZrgVector3d> points;
    ZrTArray<int> triangles;

    void Add(const ZrgVector3d& a, const ZrgVector3d& b, const ZrgVector3d& c)
    {
        for (const ZrgVector3d& p : {a, b, c}) {
            triangles.Add(static_cast<int>(points.GetSize()));
            points.Add(p);
        }
    }
    double Corner(int t, int i, int axis) const { return points[triangles[3 * t + i]].Data()[axis]; }
    int Count() const { return static_cast<int>(triangles.GetSize() / 3); }
};

// Distance from p to every triangle of set, brute force: the smallest, and the triangle giving it.
double BruteDistance(const TriangleSet& set, const ZrgVector3d& p, int* nearest = nullptr)
{
    double best = std::numeric_limits<double>::infinity();
    for (int t = 0; t < set.Count(); ++t) {
        double corners[9];
        for (int i = 0; i < 9; ++i) corners[i] = set.Corner(t, i / 3, i % 3);
        const double delta = std::sqrt(SquaredDistanceTrianglePoint(corners, p.Data()));
        if (delta < best) {
            best = delta;
            if (nearest) *nearest = t;
        }
    }
    return best;
}

// A plate z = height over [x0, x0 + size] x [y0, y0 + size], n x n cells of two triangles, on a
// grid of points shared by the triangles.
TriangleSet MakePlate(double x0, double y0, double height, double size, int n)
{
    TriangleSet set;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) set.points.Add(ZrgVector3d(x0 + size * i / n, y0 + size * j / n, height));
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
            for (int v : {a, b, d, a, d, c}) set.triangles.Add(v);
        }
    return set;
}

struct Outcome {
    int status;
    bool flag;
    double record[12];
};

Outcome RunTest(const TriangleSet& tested, const TriangleSet& covering, double d, double tolerance = 1e-3)
{
    Outcome out{};
    for (double& r : out.record) r = 77.0;
    out.status = PointsNearTriangleSet(tested.points, covering.points, tested.triangles, covering.triangles, nullptr, tolerance, d,
                                       out.flag, out.record);
    return out;
}

TEST(PointsNearTriangleSet, PointPassAgreesWithBruteForceOnRandomSets)
{
    std::mt19937 rng(12345);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    for (int trial = 0; trial < 40; ++trial) {
        TriangleSet covering;
        const int triangleCount = trial % 2 ? 8 : 150;  // below and above the grid's threshold
        for (int t = 0; t < triangleCount; ++t) {
            const ZrgVector3d c(u(rng), u(rng), u(rng));
            covering.Add(c, c + ZrgVector3d(0.2 * u(rng), 0.2 * u(rng), 0.2 * u(rng)),
                         c + ZrgVector3d(0.2 * u(rng), 0.2 * u(rng), 0.2 * u(rng)));
        }
        TriangleSet tested;
        for (int i = 0; i < 60; ++i) tested.points.Add(ZrgVector3d(u(rng), u(rng), u(rng)));
        const double d = 0.15 + 0.1 * (trial % 5);
        int firstFar = -1;
        for (int i = 0; i < 60 && firstFar < 0; ++i)
            if (!(BruteDistance(covering, tested.points[i]) < d)) firstFar = i;
        const Outcome out = RunTest(tested, covering, d);
        ASSERT_EQ(out.status, 0);
        ASSERT_EQ(out.flag, firstFar >= 0) << "trial " << trial;
        if (firstFar < 0) {
            EXPECT_EQ(out.record[0], 77.0);
            continue;
        }
        const ZrgVector3d& p = tested.points[firstFar];
        EXPECT_EQ(ZrgVector3d(out.record), p);
        int nearest = -1;
        if (BruteDistance(covering, p, &nearest) < 1.1 * d) {
            for (int i = 0; i < 9; ++i) EXPECT_EQ(out.record[3 + i], covering.Corner(nearest, i / 3, i % 3));
        }
    }
}

TEST(PointsNearTriangleSet, TriangleSetsAgreeWithSampledBruteForce)
{
    std::mt19937 rng(777);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    int covered = 0, uncovered = 0;
    for (int trial = 0; trial < 30; ++trial) {
        // A wavy covering surface and a tested patch above it at a random height.
        TriangleSet covering = MakePlate(0.0, 0.0, 0.0, 1.0, 12);
        for (unsigned i = 0; i < covering.points.GetSize(); ++i) {
            ZrgVector3d& p = covering.points[i];
            p.z = 0.08 * std::sin(7.0 * p.x + trial) * std::cos(5.0 * p.y);
        }
        const double height = 0.02 + 0.12 * u(rng);
        TriangleSet tested = MakePlate(0.2 + 0.1 * u(rng), 0.2 + 0.1 * u(rng), height, 0.45, 3);
        const double d = 0.1;
        double worst = 0.0;
        ZrgVector3d worstPoint;
        for (int t = 0; t < tested.Count(); ++t)
            for (int i = 0; i <= 10; ++i)
                for (int j = 0; i + j <= 10; ++j) {
                    ZrgVector3d p;
                    for (int a = 0; a < 3; ++a)
                        p.Data()[a] = tested.Corner(t, 0, a) + (tested.Corner(t, 1, a) - tested.Corner(t, 0, a)) * i / 10.0 +
                                      (tested.Corner(t, 2, a) - tested.Corner(t, 0, a)) * j / 10.0;
                    const double delta = BruteDistance(covering, p);
                    if (delta > worst) worst = delta, worstPoint = p;
                }
        const Outcome out = RunTest(tested, covering, d, 1e-4);
        ASSERT_EQ(out.status, 0) << "trial " << trial;
        if (worst < d - 1e-3) {
            EXPECT_FALSE(out.flag) << "trial " << trial << " worst " << worst;
            ++covered;
        } else if (worst > d + 1e-3) {
            ASSERT_TRUE(out.flag) << "trial " << trial << " worst " << worst;
            EXPECT_GE(BruteDistance(covering, ZrgVector3d(out.record)), d - 1e-9);
            ++uncovered;
        }
    }
    EXPECT_GT(covered, 3);
    EXPECT_GT(uncovered, 3);
}

TEST(PointsNearTriangleSet, GapBetweenTwoCoveringTrianglesIsFound)
{
    TriangleSet covering;
    covering.Add({-1, -1, 0}, {1, -1, 0}, {0, 2, 0});
    covering.Add({9, -1, 0}, {11, -1, 0}, {10, 2, 0});
    TriangleSet tested;
    tested.Add({0, 0, 0.1}, {10, 0, 0.1}, {0, 0.5, 0.1});  // corners 0 and 2 near the first triangle
    const Outcome out = RunTest(tested, covering, 0.5);
    ASSERT_EQ(out.status, 0);
    ASSERT_TRUE(out.flag);
    const ZrgVector3d p(out.record);
    EXPECT_GT(p.x, 1.0);
    EXPECT_LT(p.x, 9.0);
    EXPECT_GE(BruteDistance(covering, p), 0.5 - 1e-9);
}

TEST(PointsNearTriangleSet, ThreeDifferentNearestTrianglesSubdivide)
{
    // Small covering triangles at the three corners only: the first midpoint (of corners 0 and 1) is
    // uncovered.
    TriangleSet covering;
    covering.Add({-0.1, -0.1, 0}, {0.1, -0.1, 0}, {0, 0.1, 0});
    covering.Add({3.9, -0.1, 0}, {4.1, -0.1, 0}, {4, 0.1, 0});
    covering.Add({-0.1, 3.9, 0}, {0.1, 3.9, 0}, {0, 4.1, 0});
    TriangleSet tested;
    tested.Add({0, 0, 0}, {4, 0, 0}, {0, 4, 0});
    const Outcome out = RunTest(tested, covering, 0.3);
    ASSERT_EQ(out.status, 0);
    ASSERT_TRUE(out.flag);
    EXPECT_EQ(ZrgVector3d(out.record), ZrgVector3d(2, 0, 0));
    // A covering plate under the whole triangle: covered, though the corners see different triangles.
    const Outcome plate = RunTest(tested, MakePlate(-0.5, -0.5, -0.05, 5.0, 7), 0.3);
    EXPECT_EQ(plate.status, 0);
    EXPECT_FALSE(plate.flag);
}

TEST(PointsNearTriangleSet, EdgeCases)
{
    TriangleSet covering;
    covering.Add({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    TriangleSet tested;
    tested.points.Add(ZrgVector3d(0.2, 0.2, 0.5));  // exactly at d = 0.5: reported
    Outcome out = RunTest(tested, covering, 0.5);
    EXPECT_EQ(out.status, 0);
    EXPECT_TRUE(out.flag);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(out.record[3 + i], covering.Corner(0, i / 3, i % 3));

    // No covering triangle: the first point, record triangle untouched.
    tested.points.Add(ZrgVector3d(5, 5, 5));
    out = RunTest(tested, TriangleSet{}, 0.5);
    EXPECT_TRUE(out.flag);
    EXPECT_EQ(ZrgVector3d(out.record), ZrgVector3d(0.2, 0.2, 0.5));
    EXPECT_EQ(out.record[3], 77.0);

    // A collinear covering triangle has no circle but is found through its box.
    TriangleSet needle;
    needle.Add({0, 0, 0}, {1, 0, 0}, {2, 0, 0});
    TriangleSet one;
    one.points.Add(ZrgVector3d(1.5, 0.1, 0));
    out = RunTest(one, needle, 0.2);
    EXPECT_FALSE(out.flag);

    // Zero, negative and NaN distances: every point is uncovered, no crash.
    for (double d : {0.0, -1.0, std::nan("")}) {
        out = RunTest(one, needle, d);
        EXPECT_EQ(out.status, 0);
        EXPECT_TRUE(out.flag);
    }

    // Degenerate tested triangles (repeated corners) and a zero tolerance settle without a hang.
    TriangleSet flat;
    flat.Add({0, 0, 0.1}, {0, 0, 0.1}, {0.5, 0, 0.1});
    out = RunTest(flat, MakePlate(-1, -1, 0, 2, 9), 0.2, 0.0);
    EXPECT_EQ(out.status, 0);
    EXPECT_FALSE(out.flag);

    // Out-of-range indices throw.
    TriangleSet bad;
    bad.points.Add(ZrgVector3d(0, 0, 0));
    for (int v : {0, 0, 3}) bad.triangles.Add(v);
    EXPECT_THROW(RunTest(bad, covering, 0.5), ZrStrongAssertFailed);
}

TEST(PointsNearTriangleSet, ZeroToleranceSubdivisionEnds)
{
    // A fan of three covering triangles around the origin; the tested triangle hovers just under d
    // above it with one corner over each: three different nearest triangles, subdivided with a zero
    // tolerance until the sub-triangles lie within d of the fan's centre.
    TriangleSet covering;
    const ZrgVector3d O(0, 0, 0), A(0, 3, 0), B(-2.6, -1.5, 0), C(2.6, -1.5, 0);
    covering.Add(O, A, B);
    covering.Add(O, B, C);
    covering.Add(O, C, A);
    TriangleSet tested;
    tested.Add({0, 1, 0.299}, {-0.87, -0.5, 0.299}, {0.87, -0.5, 0.299});
    Outcome out = RunTest(tested, covering, 0.3, 0.0);
    EXPECT_EQ(out.status, 0);
    EXPECT_FALSE(out.flag);
    // Raised above d the whole triangle is uncovered, its first corner first.
    TriangleSet high;
    high.Add({0, 1, 0.301}, {-0.87, -0.5, 0.301}, {0.87, -0.5, 0.301});
    out = RunTest(high, covering, 0.3, 0.0);
    EXPECT_TRUE(out.flag);
    EXPECT_EQ(ZrgVector3d(out.record), ZrgVector3d(0, 1, 0.301));
}

}  // namespace
