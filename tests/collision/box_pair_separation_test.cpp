// The separation of two placed hierarchy nodes against a brute force over the placed corners: the
// oriented gap is the largest gap of the fifteen separating axes, each found by projecting all 16
// world corners; under a map that is not a similarity the gap is the distance of the corners'
// world boxes. Every form (both nodes given, either node fixed for several tests) answers alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "collision/box_pair_separation.h"
#include "tess_fixtures.h"
#include "zrkernel/matrix.h"

namespace {

using Node = ZrPreparedTessellation::Node;
using Point = std::array<double, 3>;

Point Cross(const Point& a, const Point& b) { return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]}; }
double Dot(const Point& a, const Point& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// A box with seeded orthonormal axes (rows), centre and half sizes.
Node RandomNode(std::mt19937& random)
{
    std::normal_distribution<double> normal;
    std::uniform_real_distribution<double> size(0.05, 1.0);
    ZrMatrix turn;
    MakeRotation({normal(random), normal(random), normal(random)}, normal(random))->GetMatrix(turn);
    Node node;
    for (int i = 0; i < 3; ++i) {
        node.centre[i] = normal(random);
        node.half[i] = size(random);
        for (int c = 0; c < 3; ++c) node.axes[i][c] = turn(i, c);
    }
    return node;
}

// The node's eight corners placed by m (row vectors: p·L + t).
std::vector<Point> PlacedCorners(const Node& node, const ZrMatrix& m)
{
    std::vector<Point> corners;
    for (int k = 0; k < 8; ++k) {
        Point local{};
        for (int a = 0; a < 3; ++a) {
            local[a] = node.centre[a];
            for (int i = 0; i < 3; ++i) local[a] += ((k >> i) & 1 ? 1.0 : -1.0) * node.half[i] * node.axes[i][a];
        }
        Point world{};
        for (int c = 0; c < 3; ++c) world[c] = local[0] * m(0, c) + local[1] * m(1, c) + local[2] * m(2, c) + m(3, c);
        corners.push_back(world);
    }
    return corners;
}

// The node's axes placed (directions only).
std::vector<Point> PlacedAxes(const Node& node, const ZrMatrix& m)
{
    std::vector<Point> axes;
    for (int i = 0; i < 3; ++i) {
        Point axis{};
        for (int c = 0; c < 3; ++c) axis[c] = node.axes[i][0] * m(0, c) + node.axes[i][1] * m(1, c) + node.axes[i][2] * m(2, c);
        axes.push_back(axis);
    }
    return axes;
}

double GapAlong(Point axis, const std::vector<Point>& a, const std::vector<Point>& b)
{
    const double length = std::sqrt(Dot(axis, axis));
    for (double& c : axis) c /= length;
    double lowA = HUGE_VAL, highA = -HUGE_VAL, lowB = HUGE_VAL, highB = -HUGE_VAL;
    for (const Point& p : a) lowA = std::min(lowA, Dot(axis, p)), highA = std::max(highA, Dot(axis, p));
    for (const Point& p : b) lowB = std::min(lowB, Dot(axis, p)), highB = std::max(highB, Dot(axis, p));
    return std::max(lowB - highA, lowA - highB);
}

double OrientedOracle(const Node& a, const ZrMatrix& ma, const Node& b, const ZrMatrix& mb)
{
    const std::vector<Point> ca = PlacedCorners(a, ma), cb = PlacedCorners(b, mb);
    const std::vector<Point> ua = PlacedAxes(a, ma), ub = PlacedAxes(b, mb);
    double largest = -HUGE_VAL;
    for (int i = 0; i < 3; ++i) {
        largest = std::max({largest, GapAlong(ua[i], ca, cb), GapAlong(ub[i], ca, cb)});
        for (int j = 0; j < 3; ++j) largest = std::max(largest, GapAlong(Cross(ua[i], ub[j]), ca, cb));
    }
    return largest;
}

double WorldBoxOracle(const Node& a, const ZrMatrix& ma, const Node& b, const ZrMatrix& mb)
{
    const std::vector<Point> ca = PlacedCorners(a, ma), cb = PlacedCorners(b, mb);
    double largest = -HUGE_VAL, sum2 = 0.0;
    for (int c = 0; c < 3; ++c) {
        Point axis{};
        axis[c] = 1.0;
        const double gap = GapAlong(axis, ca, cb);
        largest = std::max(largest, gap);
        if (gap > 0.0) sum2 += gap * gap;
    }
    return sum2 > 0.0 ? std::sqrt(sum2) : largest;
}

// A seeded rigid map with a uniform scale (a similarity), or stretched along one axis.
ZrMatrix RandomPlacement(std::mt19937& random, bool similarity)
{
    std::normal_distribution<double> normal;
    std::uniform_real_distribution<double> scale(0.5, 2.0);
    ZrMatrix m;
    MakeRotation({normal(random), normal(random), normal(random)}, normal(random))->GetMatrix(m);
    const double s = scale(random);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) m(r, c) *= s * (!similarity && r == 1 ? 1.7 : 1.0);
    for (int c = 0; c < 3; ++c) m(3, c) = 1.5 * normal(random);
    return m;
}

TEST(BoxPairSeparation, EveryFormGivesTheGapOfTheCornersAndSeparatesBeyondTheMargin)
{
    std::mt19937 random(15);
    int apart = 0, overlapping = 0;
    for (const bool similarity : {true, false}) {
        for (int trial = 0; trial < 400; ++trial) {
            SCOPED_TRACE(testing::Message() << (similarity ? "similarity" : "stretched") << ", trial " << trial);
            const Node a = RandomNode(random), b = RandomNode(random);
            const ZrMatrix ma = RandomPlacement(random, similarity), mb = RandomPlacement(random, true);
            const double expected = similarity ? OrientedOracle(a, ma, b, mb) : WorldBoxOracle(a, ma, b, mb);
            (expected > 0.0 ? apart : overlapping)++;
            const ZrBoxPairSeparation separation(&ma, &mb, true);
            const double gaps[3] = {separation.Gap(a, b), separation.Gap(separation.Fix(a, true), b),
                                    separation.Gap(separation.Fix(b, false), a)};
            for (const double gap : gaps) EXPECT_NEAR(gap, expected, 1e-9 * (1.0 + std::fabs(expected)));
            for (const double margin : {expected - 1e-6, expected + 1e-6}) {
                const bool separated = expected > margin;
                EXPECT_EQ(separation.Separated(a, b, margin), separated);
                EXPECT_EQ(separation.Separated(separation.Fix(a, true), b, margin), separated);
                EXPECT_EQ(separation.Separated(separation.Fix(b, false), a, margin), separated);
            }
        }
    }
    // Both outcomes are exercised.
    EXPECT_GT(apart, 100);
    EXPECT_GT(overlapping, 100);
}

}  // namespace
