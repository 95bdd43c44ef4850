// Retriangulation of a triangle along segments: cover, conformity to the segments, orientation,
// welding of points on shared edges, refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <vector>

#include "zrkernel/retriangulation.h"

namespace {

ZrgVector3d PoolPoint(const ZrPoolOfPoints& pool, int offset)
{
    const float* c = pool.GetCoordinates() + offset;
    return {c[0], c[1], c[2]};
}

// The pool holding the triangle's corners (offsets 0, 3, 6) and the call on it.
struct Split {
    ZrPtr<ZrPoolOfPoints> pool{new ZrPoolOfPoints};
    ZrgVector3d corners[3];
    ZrSArray<ZrTriangle> out;

    int Run(const std::vector<ZrgVector3d>& segmentPoints, double tolerance, const int offsets[3])
    {
        double nine[9];
        ZrTStructArray<ZrgVector3d> cornerArray;
        for (int i = 0; i < 3; ++i) {
            nine[3 * i] = corners[i].x, nine[3 * i + 1] = corners[i].y, nine[3 * i + 2] = corners[i].z;
            cornerArray.Add(corners[i]);
        }
        const ZrgVector3d n = Cross(corners[1] - corners[0], corners[2] - corners[0]);
        ZrTStructArray<ZrgVector3d> segments;
        for (const ZrgVector3d& p : segmentPoints) segments.Add(p);
        return ZrRetriangulateAlongSegments(&pool, n.Data(), nine, offsets, &tolerance, cornerArray, segments, out);
    }
};

// Corners of a triangle stored in the pool as floats, read back as doubles.
void StoreCorners(Split& s, const ZrgVector3d (&c)[3], int offsets[3])
{
    for (int i = 0; i < 3; ++i) {
        offsets[i] = s.pool->AddPoint(float(c[i].x), float(c[i].y), float(c[i].z));
        s.corners[i] = PoolPoint(*s.pool, offsets[i]);
    }
}

// Whether the open segments (a, b) and (c, d), all in the plane with normal n, cross properly (each
// one's ends strictly on both sides of the other beyond eps).
bool CrossProperly(const ZrgVector3d& a, const ZrgVector3d& b, const ZrgVector3d& c, const ZrgVector3d& d,
                   const ZrgVector3d& n, double eps)
{
    auto side = [&](const ZrgVector3d& p, const ZrgVector3d& q, const ZrgVector3d& r) {
        return Dot(Cross(q - p, r - p), n) / Length(q - p);
    };
    const double s1 = side(a, b, c), s2 = side(a, b, d), s3 = side(c, d, a), s4 = side(c, d, b);
    return ((s1 > eps && s2 < -eps) || (s1 < -eps && s2 > eps)) && ((s3 > eps && s4 < -eps) || (s3 < -eps && s4 > eps));
}

// Length of the parts of output edges lying along [a, b] (both ends within eps of it), each edge
// counted once.
double CoveredLength(const Split& s, const ZrgVector3d& a, const ZrgVector3d& b, double eps)
{
    std::map<std::pair<int, int>, bool> seen;
    double covered = 0.0;
    const ZrgVector3d d = b - a;
    auto distance = [&](const ZrgVector3d& p) {
        const double t = std::clamp(Dot(p - a, d) / Dot(d, d), 0.0, 1.0);
        return Length(a + d * t - p);
    };
    for (const ZrTriangle& t : s.out)
        for (int e = 0; e < 3; ++e) {
            int i = t.Point(e), j = t.Point((e + 1) % 3);
            if (i > j) std::swap(i, j);
            if (seen[{i, j}]) continue;
            seen[{i, j}] = true;
            const ZrgVector3d p = PoolPoint(*s.pool, i), q = PoolPoint(*s.pool, j);
            if (distance(p) < eps && distance(q) < eps) covered += Length(q - p);
        }
    return covered;
}

double Area(const ZrgVector3d& a, const ZrgVector3d& b, const ZrgVector3d& c) { return 0.5 * Length(Cross(b - a, c - a)); }

ZrgVector3d OnTriangle(const ZrgVector3d (&c)[3], double s, double t)
{
    return c[0] + (c[1] - c[0]) * s + (c[2] - c[0]) * t;
}

TEST(RetriangulateAlongSegments, RandomSegmentsAreCoveredAndNeverCrossed)
{
    std::mt19937 random(20261227);
    std::uniform_real_distribution<double> coordinate(-1.0, 1.0), unit(0.0, 1.0);
    constexpr double kTolerance = 1e-6;
    for (int trial = 0; trial < 300; ++trial) {
        Split s;
        ZrgVector3d c[3];
        for (ZrgVector3d& p : c) p = {coordinate(random), coordinate(random), coordinate(random)};
        if (Length(Cross(c[1] - c[0], c[2] - c[0])) < 0.1) continue;
        int offsets[3];
        StoreCorners(s, c, offsets);

        // Interior points, points on edges and corners, joined at random: many cross each other.
        std::vector<ZrgVector3d> points;
        auto randomPoint = [&]() {
            const int kind = int(unit(random) * 3.0);
            if (kind == 0) {
                const int e = int(unit(random) * 3.0) % 3;
                return s.corners[e] + (s.corners[(e + 1) % 3] - s.corners[e]) * unit(random);
            }
            double a = unit(random), b = unit(random);
            if (a + b > 1.0) a = 1.0 - a, b = 1.0 - b;
            return OnTriangle(s.corners, a, b);
        };
        const int segmentCount = 1 + trial % 6;
        for (int k = 0; k < 2 * segmentCount; ++k) points.push_back(randomPoint());

        ASSERT_EQ(0, s.Run(points, kTolerance, offsets));
        ASSERT_GT(s.out.GetSize(), 0u);
        const ZrgVector3d n = Cross(s.corners[1] - s.corners[0], s.corners[2] - s.corners[0]);
        double area = 0.0;
        for (const ZrTriangle& t : s.out) {
            const ZrgVector3d a = PoolPoint(*s.pool, t.Point(0)), b = PoolPoint(*s.pool, t.Point(1)),
                              d = PoolPoint(*s.pool, t.Point(2));
            EXPECT_GE(Dot(Cross(b - a, d - a), n), 0.0) << "trial " << trial;
            area += Area(a, b, d);
            for (int e = 0; e < 3; ++e) {
                const ZrgVector3d p = PoolPoint(*s.pool, t.Point(e)), q = PoolPoint(*s.pool, t.Point((e + 1) % 3));
                for (std::size_t k = 0; k < points.size(); k += 2)
                    EXPECT_FALSE(CrossProperly(p, q, points[k], points[k + 1], n * (1.0 / Length(n)), 1e-5)) << "trial " << trial;
            }
        }
        EXPECT_NEAR(Area(s.corners[0], s.corners[1], s.corners[2]), area, 1e-6) << "trial " << trial;
        for (std::size_t k = 0; k < points.size(); k += 2) {
            const double length = Length(points[k + 1] - points[k]);
            if (length < 1e-3) continue;
            EXPECT_NEAR(length, CoveredLength(s, points[k], points[k + 1], 1e-5), 1e-5) << "trial " << trial;
        }
    }
}

TEST(RetriangulateAlongSegments, NeighboursShareThePointOnTheirCommonEdge)
{
    // Two triangles of a unit square sharing the diagonal (1,0)-(0,1); a segment crosses the square
    // through the diagonal's midpoint, and each triangle gets its half with a slightly different
    // rounding of that midpoint.
    Split first;
    int offsets[3];
    const ZrgVector3d a[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    StoreCorners(first, a, offsets);
    const int d = first.pool->AddPoint(1, 1, 0);
    const ZrgVector3d mid(0.5, 0.5, 0), mid2(0.5 + 1e-9, 0.5 - 1e-9, 0);
    ASSERT_EQ(0, first.Run({ZrgVector3d(0.1, 0.2, 0), mid}, 1e-6, offsets));
    const ZrSArray<ZrTriangle> firstOut = first.out;

    Split second;
    second.pool = first.pool;
    second.corners[0] = {1, 0, 0}, second.corners[1] = {1, 1, 0}, second.corners[2] = {0, 1, 0};
    const int offsets2[3] = {offsets[1], d, offsets[2]};
    ASSERT_EQ(0, second.Run({mid2, ZrgVector3d(0.9, 0.8, 0)}, 1e-6, offsets2));

    // Every edge of the union is used twice in opposite directions, or lies on the square's boundary.
    std::map<std::pair<int, int>, int> uses;
    for (const ZrSArray<ZrTriangle>* list : {&firstOut, static_cast<const ZrSArray<ZrTriangle>*>(&second.out)})
        for (const ZrTriangle& t : *list)
            for (int e = 0; e < 3; ++e) ++uses[{t.Point(e), t.Point((e + 1) % 3)}];
    EXPECT_EQ(7u, first.pool->GetNbPoints());
    for (const auto& [edge, count] : uses) {
        EXPECT_EQ(1, count);
        if (uses.count({edge.second, edge.first})) continue;
        const ZrgVector3d p = PoolPoint(*first.pool, edge.first), q = PoolPoint(*first.pool, edge.second);
        const bool onBoundary = (p.x == q.x && (p.x == 0 || p.x == 1)) || (p.y == q.y && (p.y == 0 || p.y == 1));
        EXPECT_TRUE(onBoundary) << p.x << "," << p.y << " - " << q.x << "," << q.y;
    }
}

TEST(RetriangulateAlongSegments, OrientationFollowsTheInputTriangle)
{
    Split s;
    int offsets[3];
    const ZrgVector3d c[3] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};  // clockwise seen from +z
    StoreCorners(s, c, offsets);
    ASSERT_EQ(0, s.Run({ZrgVector3d(0.2, 0.2, 0), ZrgVector3d(0.5, 0.5, 0)}, 1e-6, offsets));
    ASSERT_GE(s.out.GetSize(), 3u);
    for (const ZrTriangle& t : s.out) {
        const ZrgVector3d p = PoolPoint(*s.pool, t.Point(0)), q = PoolPoint(*s.pool, t.Point(1)), r = PoolPoint(*s.pool, t.Point(2));
        EXPECT_LT(Cross(q - p, r - p).z, 0.0);
    }
}

TEST(RetriangulateAlongSegments, SegmentsOutsideOrAlongAnEdgeLeaveTheTriangleWhole)
{
    Split s;
    int offsets[3];
    const ZrgVector3d c[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    StoreCorners(s, c, offsets);
    ASSERT_EQ(0, s.Run({ZrgVector3d(2, 2, 0), ZrgVector3d(3, 2, 0), ZrgVector3d(0.2, 0, 0), ZrgVector3d(0.7, 1e-9, 0)}, 1e-6, offsets));
    // The edge points become vertices of the boundary; the area stays whole.
    double area = 0.0;
    for (const ZrTriangle& t : s.out)
        area += Area(PoolPoint(*s.pool, t.Point(0)), PoolPoint(*s.pool, t.Point(1)), PoolPoint(*s.pool, t.Point(2)));
    EXPECT_NEAR(0.5, area, 1e-12);
}

TEST(RetriangulateAlongSegments, RefusesBadInput)
{
    Split s;
    int offsets[3];
    const ZrgVector3d c[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    StoreCorners(s, c, offsets);
    const unsigned before = s.pool->GetCoordinateCount();
    EXPECT_EQ(-1, s.Run({ZrgVector3d(0.2, 0.2, 0)}, 1e-6, offsets));                                          // odd count
    EXPECT_EQ(-1, s.Run({ZrgVector3d(0.2, 0.2, 0), ZrgVector3d(NAN, 0.2, 0)}, 1e-6, offsets));               // NaN
    EXPECT_EQ(-1, s.Run({ZrgVector3d(0.2, 0.2, 0), ZrgVector3d(0.3, 0.2, 0)}, -1.0, offsets));               // tolerance
    s.corners[2] = {2, 0, 0};                                                                                 // flat
    EXPECT_EQ(-1, s.Run({ZrgVector3d(0.2, 0.0, 0), ZrgVector3d(0.3, 0.0, 0)}, 1e-6, offsets));
    EXPECT_EQ(before, s.pool->GetCoordinateCount());
    ZrPtr<ZrPoolOfPoints> none;
    const double n[3] = {0, 0, 1}, nine[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0}, tol = 1e-6;
    ZrTStructArray<ZrgVector3d> three, segments;
    for (int i = 0; i < 3; ++i) three.Add(ZrgVector3d(nine + 3 * i));
    EXPECT_EQ(-1, ZrRetriangulateAlongSegments(&none, n, nine, offsets, &tol, three, segments, s.out));
}

}  // namespace
