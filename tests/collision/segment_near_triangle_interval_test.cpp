#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "collision/segment_near_triangle.h"
#include "tests/foundation/distance_oracle.h"

using namespace distance_oracle;

namespace {

double DistanceToTriangle(const double tri[9], const ZrgVector3d& p)
{
    return (double)std::sqrt(PointTriangle({p.x, p.y, p.z}, {tri[0], tri[1], tri[2]}, {tri[3], tri[4], tri[5]},
                                           {tri[6], tri[7], tri[8]}));
}

ZrgVector3d At(const ZrgVector3d& a, const ZrgVector3d& b, double t) { return a + (b - a) * t; }

TEST(SegmentNearTriangleInterval, MatchesDenseSamplingOnRandomCases)
{
    RandomPoints rnd(81);
    constexpr double kSlack = 1e-6;
    constexpr int kSamples = 400;
    for (int trial = 0; trial < 3000; ++trial) {
        double tri[9];
        for (double& c : tri) c = rnd.Scalar();
        const ZrgVector3d A(1.5 * rnd.Scalar(), 1.5 * rnd.Scalar(), 1.5 * rnd.Scalar());
        const ZrgVector3d B(1.5 * rnd.Scalar(), 1.5 * rnd.Scalar(), 1.5 * rnd.Scalar());
        const double r = 0.05 + 0.5 * (rnd.Scalar() + 1);
        ZrgInterval out(-5, -6);
        const int status = SegmentNearTriangleInterval(tri, A, B, r, out);
        double firstNear = 2, lastNear = -1;
        for (int i = 0; i <= kSamples; ++i) {
            const double t = double(i) / kSamples;
            if (DistanceToTriangle(tri, At(A, B, t)) < r - kSlack) {
                firstNear = std::min(firstNear, t);
                lastNear = t;
            }
        }
        if (status != 0) {
            ASSERT_EQ(out.start, -5.0);
            ASSERT_GT(firstNear, 1.0) << "trial " << trial;
            continue;
        }
        ASSERT_LE(out.start, out.end);
        ASSERT_TRUE(out.start >= 0.0 && out.end <= 1.0);
        // Every clearly near sample lies in the interval; the interval's ends lie at distance r (or at
        // the segment's ends), and its middle is near.
        if (firstNear <= 1.0) {
            ASSERT_GE(firstNear, out.start - kSlack) << "trial " << trial;
            ASSERT_LE(lastNear, out.end + kSlack) << "trial " << trial;
        }
        if (out.start > 0.0) {
            ASSERT_NEAR(DistanceToTriangle(tri, At(A, B, out.start)), r, kSlack) << "trial " << trial;
        }
        if (out.end < 1.0) {
            ASSERT_NEAR(DistanceToTriangle(tri, At(A, B, out.end)), r, kSlack) << "trial " << trial;
        }
        ASSERT_LE(DistanceToTriangle(tri, At(A, B, (out.start + out.end) / 2)), r + kSlack) << "trial " << trial;
    }
}

TEST(SegmentNearTriangleInterval, NamedPlacements)
{
    const double tri[9] = {0, 0, 0, 4, 0, 0, 0, 4, 0};
    ZrgInterval out(-5, -6);
    // Far from the triangle: -1, out untouched.
    EXPECT_EQ(SegmentNearTriangleInterval(tri, {10, 10, 10}, {11, 10, 10}, 1.0, out), -1);
    EXPECT_EQ(out.start, -5.0);
    // Perpendicular through the interior: between the two offset planes.
    EXPECT_EQ(SegmentNearTriangleInterval(tri, {1, 1, -2}, {1, 1, 2}, 1.0, out), 0);
    EXPECT_DOUBLE_EQ(out.start, 0.25);
    EXPECT_DOUBLE_EQ(out.end, 0.75);
    // Parallel to edge V0V1 at distance exactly r below it: the edge's part between its end planes.
    ZrgInterval edge;
    bool flag = false;
    SegmentNearEdgeInterval({0, 0, 0}, {4, 0, 0}, {-4, 0, -1}, {8, 0, -1}, 1.0, edge, flag);
    EXPECT_TRUE(flag);
    EXPECT_DOUBLE_EQ(edge.start, 1.0 / 3);
    EXPECT_DOUBLE_EQ(edge.end, 2.0 / 3);
    // Touching a corner's ball from outside gives nothing there.
    bool flags[3];
    ZrgInterval corners[3];
    EXPECT_EQ(SegmentNearVerticesIntervals(tri, {-1, 0, 1}, {1, 0, 1}, 1.0, flags, corners), 0);
    EXPECT_FALSE(flags[0]);
}

TEST(SegmentNearTriangleInterval, BadInputGivesADefinedAnswer)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double tri[9] = {0, 0, 0, 4, 0, 0, 0, 4, 0};
    const double needle[9] = {0, 0, 0, 4, 0, 0, 2, 0, 0};
    ZrgInterval out;
    EXPECT_EQ(SegmentNearTriangleInterval(tri, {nan, 0, 0}, {1, 1, 1}, 1.0, out), -1);
    // Zero-length segment inside the neighbourhood: the whole parameter range.
    EXPECT_EQ(SegmentNearTriangleInterval(tri, {1, 1, 0.5}, {1, 1, 0.5}, 1.0, out), 0);
    EXPECT_EQ(out.start, 0.0);
    EXPECT_EQ(out.end, 1.0);
    // Zero-area triangle: still the edges and corners.
    EXPECT_EQ(SegmentNearTriangleInterval(needle, {2, -2, 0.5}, {2, 2, 0.5}, 1.0, out), 0);
    EXPECT_NEAR(out.start, 0.5 - std::sqrt(0.75) / 4, 1e-12);
}

TEST(ZrgIntervalUnite, HullOfIntervals)
{
    ZrgInterval a(0, 0.2);
    EXPECT_EQ(a.Unite(ZrgInterval(0.5, 1)), 0);
    EXPECT_EQ(a.start, 0.0);
    EXPECT_EQ(a.end, 1.0);
    ZrgInterval b(0.3, 0.6);
    EXPECT_EQ(b.Unite(ZrgInterval(0.1, 0.4)), 0);
    EXPECT_EQ(b.start, 0.1);
    EXPECT_EQ(b.end, 0.6);
    ZrgInterval empty;
    EXPECT_EQ(empty.Unite(ZrgInterval(2, 3)), 0);
    EXPECT_EQ(empty.start, 2.0);
    ZrgInterval both(5, 4);
    EXPECT_EQ(both.Unite(ZrgInterval()), -1);
    EXPECT_EQ(both.start, 1.0);
    EXPECT_EQ(both.end, -1.0);
    EXPECT_EQ(b.Unite(ZrgInterval()), 0);
    EXPECT_EQ(b.start, 0.1);
}

TEST(CompareDoubles, ThreeWayOrder)
{
    const double a = 1.0, b = 2.0;
    EXPECT_EQ(CompareDoubles(&a, &b), -1);
    EXPECT_EQ(CompareDoubles(&b, &a), 1);
    EXPECT_EQ(CompareDoubles(&a, &a), 0);
}

}  // namespace
