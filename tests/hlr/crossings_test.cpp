// Crossings of hidden-line elements: the 2D segment kernels and the depth rule that gives a
// crossing to the curve behind (a wire cut under a face: hlr_map_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "hlr/crossings.h"
#include "hlr/hlr_edge.h"
#include "hlr_test_support.h"

namespace {

struct SegmentCase {
    const char* name;
    double p0[2], d0[2], p1[2], d1[2];
    int kind;
    double s0, s1;  // kind 1: (s, t); kind 2: the two ends along the first segment
};

TEST(HLRCrossings, IntersectSegments2DKinds)
{
    const SegmentCase cases[] = {
        {"crossing", {0, 0}, {2, 0}, {1, -1}, {0, 2}, kZrSegmentsCross, 0.5, 0.5},
        {"crossing at ends", {0, 0}, {1, 1}, {1, 1}, {1, -1}, kZrSegmentsCross, 1.0, 0.0},
        {"lines cross beyond the second", {0, 0}, {2, 0}, {1, 1}, {0, 1}, kZrSegmentsApart, 0, 0},
        {"lines cross beyond the first", {0, 0}, {1, 0}, {2, -1}, {0, 2}, kZrSegmentsApart, 0, 0},
        {"parallel apart", {0, 0}, {1, 0}, {0, 1}, {1, 0}, kZrSegmentsApart, 0, 0},
        {"collinear apart", {0, 0}, {1, 0}, {2, 0}, {1, 0}, kZrSegmentsApart, 0, 0},
        {"touch at the first's end", {0, 0}, {1, 0}, {1, 0}, {1, 0}, kZrSegmentsCross, 1.0, 0.0},
        {"touch at the first's start, reversed", {1, 0}, {1, 0}, {1, 0}, {-1, 0}, kZrSegmentsCross, 0.0, 0.0},
        {"overlap", {0, 0}, {2, 0}, {1, 0}, {2, 0}, kZrSegmentsOverlap, 0.5, 1.0},
        {"second inside the first, reversed", {0, 0}, {4, 0}, {3, 0}, {-2, 0}, kZrSegmentsOverlap, 0.25, 0.75},
        {"first inside the second", {1, 1}, {1, 1}, {0, 0}, {4, 4}, kZrSegmentsOverlap, 0.0, 1.0},
    };
    for (const SegmentCase& c : cases) {
        int kind = -1;
        double s[2] = {-7, -7};
        EXPECT_EQ(IntersectSegments2D(c.p0, c.d0, c.p1, c.d1, kind, s), c.kind != kZrSegmentsApart) << c.name;
        EXPECT_EQ(kind, c.kind) << c.name;
        if (c.kind == kZrSegmentsApart) continue;
        EXPECT_NEAR(s[0], c.s0, 1e-15) << c.name;
        EXPECT_NEAR(s[1], c.s1, 1e-15) << c.name;
    }
}

TEST(HLRCrossings, ProjectPointOnLine2DAndBoxDepth)
{
    const double p0[2] = {1, 1}, d[2] = {2, 0}, p[2] = {2, 5}, none[2] = {1e-13, 0};
    double t = -7;
    EXPECT_EQ(ProjectPointOnLine2D(p0, d, p, t), 0);
    EXPECT_DOUBLE_EQ(t, 0.5);
    EXPECT_EQ(ProjectPointOnLine2D(p0, none, p, t), -1);
    EXPECT_DOUBLE_EQ(t, 0.5);

    const auto box = [](double x0, double y0, double z0, double x1, double y1, double z1) {
        ZrgBoundingBox b;
        b.min = {x0, y0, z0};
        b.max = {x1, y1, z1};
        return b;
    };
    const ZrgBoundingBox a = box(0, 0, 0, 1, 1, 1);
    EXPECT_EQ(CompareBoxDepth(a, box(1.5, 0, 0, 2, 1, 1)), 0);  // apart in x
    EXPECT_EQ(CompareBoxDepth(a, box(0, -2, 0, 1, -1, 1)), 0);  // apart in y
    EXPECT_EQ(CompareBoxDepth(a, box(1, 1, 0.5, 2, 2, 3)), 1);  // touching corners, depths overlap
    EXPECT_EQ(CompareBoxDepth(a, box(0, 0, -3, 1, 1, -1)), 2);  // a in front
    EXPECT_EQ(CompareBoxDepth(a, box(0, 0, 2, 1, 1, 3)), 3);    // b in front
}

// A curve through points of its own wire tessellation, projected by the identity view (view space
// is model space).
struct TestCurve {
    ZrPtr<ZrStoredWTessData> tess;
    std::unique_ptr<ZrHLREdge> edge;
    explicit TestCurve(const std::vector<ZrgVector3d>& points) : tess(MakePolylineTess(points))
    {
        ZrTArray<int> indices;
        for (unsigned k = 0; k < points.size(); ++k) indices.Add(3 * static_cast<int>(k));
        edge = std::make_unique<ZrHLREdge>(nullptr, nullptr, indices);
        EXPECT_EQ(edge->ProjectPoints(tess.Get(), nullptr, ZrHLRView()), 0);
    }
};

std::vector<double> Values(const ZrTArray<double>& list)
{
    std::vector<double> values(list.begin(), list.end());
    std::sort(values.begin(), values.end());
    return values;
}

struct CrossingCase {
    const char* name;
    std::vector<ZrgVector3d> a, b;
    std::vector<double> onA, onB;
};

TEST(HLRCrossings, CrossingGoesToTheCurveBehind)
{
    const CrossingCase cases[] = {
        {"b in front", {{-1, 0, 0}, {1, 0, 0}}, {{0, -1, 1}, {0, 1, 1}}, {0.5}, {}},
        {"a in front", {{-1, 0, 1}, {1, 0, 1}}, {{0, -1, 0}, {0, 3, 0}}, {}, {0.25}},
        {"depths equal within 1e-12", {{-1, 0, 0}, {1, 0, 0}}, {{0, -1, 5e-13}, {0, 1, 5e-13}}, {0.5}, {0.5}},
        {"depths 1e-11 apart", {{-1, 0, 0}, {1, 0, 0}}, {{0, -1, 1e-11}, {0, 1, 1e-11}}, {0.5}, {}},
        {"at a vertex, stored once", {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}}, {{0, -1, 1}, {0, 1, 1}}, {1.0}, {}},
        {"depth varies along the curves", {{-1, 0, 0}, {1, 0, 2}}, {{0.5, -1, 0}, {0.5, 1, 2}}, {}, {0.5}},
        {"collinear overlap", {{0, 0, 0}, {2, 0, 0}}, {{1, 0, 0}, {3, 0, 0}}, {0.5, 1.0}, {0.0, 0.5}},
        {"overlap, each end by its own depth", {{0, 0, 0}, {4, 0, 0}}, {{1, 0, -1}, {3, 0, 1}}, {0.75}, {0.0}},
        {"touch end to end", {{0, 0, 0}, {1, 0, 0}}, {{1, 0, 0}, {2, 0, 0}}, {1.0}, {0.0}},
        {"apart", {{0, 0, 0}, {1, 0, 0}}, {{0, 1, 1}, {1, 2, 1}}, {}, {}},
        {"degenerate segment skipped", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{0, -1, 1}, {0, 1, 1}}, {}, {}},
    };
    for (const CrossingCase& c : cases) {
        const TestCurve a(c.a), b(c.b);
        ZrTArray<double> onA, onB;
        ASSERT_EQ(FindCurveCrossings(*a.edge, onA, *b.edge, onB), 0) << c.name;
        const std::vector<double> gotA = Values(onA), gotB = Values(onB);
        ASSERT_EQ(gotA.size(), c.onA.size()) << c.name;
        ASSERT_EQ(gotB.size(), c.onB.size()) << c.name;
        for (std::size_t k = 0; k < gotA.size(); ++k) EXPECT_NEAR(gotA[k], c.onA[k], 1e-12) << c.name;
        for (std::size_t k = 0; k < gotB.size(); ++k) EXPECT_NEAR(gotB[k], c.onB[k], 1e-12) << c.name;
    }
}

TEST(HLRCrossings, CurveNotProjectedFails)
{
    const TestCurve a({{-1, 0, 0}, {1, 0, 0}});
    ZrTArray<int> indices;
    indices.Add(0);
    indices.Add(3);
    ZrHLREdge unprojected(nullptr, nullptr, indices);
    ZrTArray<double> onA, onB;
    EXPECT_EQ(FindCurveCrossings(*a.edge, onA, unprojected, onB), -1);
    EXPECT_EQ(FindCurveCrossings(unprojected, onB, *a.edge, onA), -1);
}

}  // namespace
