// ZrHLR: facing flags and silhouette of one face, orthographic and in perspective, from a stored
// tessellation or from a face tessellation of its own.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "hlr_test_support.h"
#include "zrkernel/point_pool.h"
#include "zrmivo/hlr.h"
#include "zrtolm/strong_assert.h"

namespace {

// Opens the facing step to the tests, so that flags, counts and kind can be checked directly and
// not just through the silhouette they lead to.
class TestHLR : public ZrHLR {
public:
    using ZrHLR::ComputeVisibleTriangle;
};

// Points 0 (0, 0), 1 (1, 0), 2 (0, 1), 3 (1, 1) in the plane z = 0; triangle 0-1-2 faces +z, 1-2-3
// -z, so they share the side 1-2 (offsets 3 and 6).
const std::vector<ZrgVector3d> kFolded = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};

// Triangles are given by point number and stored as coordinate offsets, three per point, so point
// 2 becomes 6. This holds because the tessellation starts empty and the points go in first, in
// order.
ZrPtr<ZrStoredSTessData> StoredFace(const std::vector<ZrgVector3d>& points, const std::vector<std::array<int, 3>>& triangles)
{
    ZrPtr<ZrStoredSTessData> tess(new ZrStoredSTessData);
    for (const ZrgVector3d& p : points) tess->AddPoint(float(p.x), float(p.y), float(p.z));
    tess->BeginFace();
    for (const auto& t : triangles) tess->AddTriangle(3 * t[0], 3 * t[1], 3 * t[2]);
    return tess;
}

ZrPtr<ZrSolidFaceTessData> OwnFace(const std::vector<ZrgVector3d>& points, const std::vector<std::array<int, 3>>& triangles)
{
    ZrPtr<ZrPoolOfPoints> pool(new ZrPoolOfPoints);
    for (const ZrgVector3d& p : points) pool->AddPoint(float(p.x), float(p.y), float(p.z));
    // Callers read the face's pool after this function returns, when the local pointer is gone, so
    // they rely on the face holding the pool itself.
    ZrPtr<ZrSolidFaceTessData> face(new ZrSolidFaceTessData(pool.Get()));
    for (const auto& t : triangles) face->GetTriangles().Add(ZrTriangle(3 * t[0], 3 * t[1], 3 * t[2]));
    return face;
}

std::vector<int> Values(const ZrTArray<int>& a) { return {a.begin(), a.end()}; }

TEST(HLRPerFace, SilhouetteOfTwoTrianglesSharingASide)
{
    const ZrPtr<ZrStoredSTessData> tess = StoredFace(kFolded, {{0, 1, 2}, {1, 2, 3}});
    const ZrPtr<ZrSolidFaceTessData> own = OwnFace(kFolded, {{0, 1, 2}, {1, 2, 3}});
    struct Case {
        const char* name;
        ZrgVector3d direction;
        std::vector<bool> visible;
        std::vector<int> silhouette;
    };
    // The direction points towards the viewer and need not have unit length. A silhouette lists
    // offset pairs of sides where a visible triangle meets a hidden one. The outer sides of the
    // fold have one triangle and are not reported. Edge-on, both triangles count as visible, so no
    // side separates them and the list is empty.
    const Case cases[] = {
        {"towards +z", {0, 0, 1}, {true, false}, {3, 6}},
        {"towards -z", {0, 0, -2}, {false, true}, {3, 6}},
        {"edge-on", {1, 0, 0}, {true, true}, {}},
    };
    for (const Case& c : cases) {
        TestHLR hlr;
        hlr.SetOrthogonalView(c.direction);
        ZrTArray<int> fromStored, fromOwn;
        // A stale entry shows that the result is emptied before it is filled.
        fromStored.Add(99);
        ASSERT_EQ(hlr.ComputeFaceSilhouette(nullptr, tess, tess->GetFace(0), fromStored), 0) << c.name;
        ASSERT_EQ(hlr.ComputeFaceSilhouette(own, nullptr, nullptr, fromOwn), 0) << c.name;
        EXPECT_EQ(Values(fromStored), c.silhouette) << c.name;
        EXPECT_EQ(Values(fromOwn), c.silhouette) << c.name;

        ZrTArray<bool> visible;
        unsigned nVisible = 0, nHidden = 0;
        int kind = -1;
        // Coordinates of the stored tessellation can be paired with triangles of the other one
        // because both were built from the same points in the same order, so the offsets agree.
        ASSERT_EQ(hlr.ComputeVisibleTriangle(tess->GetPointCoordinates(), own->GetTriangles(), visible, nVisible, nHidden, kind), 0);
        ASSERT_EQ(visible.GetSize(), 2u);
        for (int i = 0; i < 2; ++i) EXPECT_EQ(visible[i], c.visible[static_cast<std::size_t>(i)]) << c.name;
        // Kind 1 means that all triangles are visible, 2 that the face is mixed.
        EXPECT_EQ(kind, c.visible[0] && c.visible[1] ? 1 : 2) << c.name;
    }
}

TEST(HLRPerFace, FacingKindsAndDegenerateTriangles)
{
    // A degenerate triangle (0, 1, 4 on one line) is visible from both sides.
    const std::vector<ZrgVector3d> points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 0, 0}};
    const ZrPtr<ZrSolidFaceTessData> face = OwnFace(points, {{0, 1, 2}, {0, 1, 4}});
    for (const double z : {1.0, -1.0}) {
        TestHLR hlr;
        hlr.SetOrthogonalView({0, 0, z});
        ZrTArray<bool> visible;
        unsigned nVisible = 0, nHidden = 0;
        int kind = -1;
        ASSERT_EQ(hlr.ComputeVisibleTriangle(face->GetPool()->GetCoordinates(), face->GetTriangles(), visible, nVisible, nHidden, kind), 0);
        EXPECT_EQ(visible[0], z > 0);
        EXPECT_TRUE(visible[1]);
        // From +z both triangles are visible. From -z triangle 0-1-2 turns away but the degenerate
        // one still counts as visible, so the counts are 1 and 1 and the face is mixed, not wholly
        // hidden.
        EXPECT_EQ(nVisible, z > 0 ? 2u : 1u);
        EXPECT_EQ(nHidden, z > 0 ? 0u : 1u);
        EXPECT_EQ(kind, z > 0 ? 1 : 2);
    }
    TestHLR hlr;
    hlr.SetOrthogonalView({0, 0, -1});
    // Without the degenerate triangle the face turns away entirely, which is the remaining kind,
    // 0.
    const ZrPtr<ZrSolidFaceTessData> away = OwnFace(points, {{0, 1, 2}});
    ZrTArray<bool> visible;
    // Starting at 9 shows that the counters are set by the call and not added to.
    unsigned nVisible = 9, nHidden = 9;
    int kind = -1;
    ASSERT_EQ(hlr.ComputeVisibleTriangle(away->GetPool()->GetCoordinates(), away->GetTriangles(), visible, nVisible, nHidden, kind), 0);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(nVisible, 0u);
    EXPECT_EQ(nHidden, 1u);
    ZrTArray<int> out;
    // A wholly hidden face is no error: the call succeeds, and with no change of facing there is
    // no silhouette side.
    EXPECT_EQ(hlr.ComputeFaceSilhouette(away, nullptr, nullptr, out), 0);
    EXPECT_EQ(out.GetSize(), 0u);
}

// Camera at the origin looking down -z (identity view), near 1, far 10.
TEST(HLRPerFace, PerspectiveFacingByProjectedOrientation)
{
    const ZrMatrix projection = PerspectiveProjection(1.0, 10.0);
    struct Case {
        const char* name;
        std::vector<ZrgVector3d> points;
        bool visible;
    };
    // The projection makes w = -z, so the last two cases have w = -3 and w = 0 at their third
    // vertex. The slanted triangle lands on (0, 0), (1/8, 0), (0, 1/5), whose turn is positive
    // (1/40), so it is visible.
    const Case cases[] = {
        {"counter-clockwise on the screen", {{0, 0, -5}, {1, 0, -5}, {0, 1, -5}}, true},
        {"clockwise", {{0, 0, -5}, {0, 1, -5}, {1, 0, -5}}, false},
        // Seen at a slant: the same orientation test after the divide.
        {"slanted, counter-clockwise", {{0, 0, -2}, {1, 0, -8}, {0, 1, -5}}, true},
        // A vertex on or behind the eye plane: the facing cannot be read, the triangle is visible.
        {"vertex behind the eye", {{0, 0, -5}, {1, 0, -5}, {0, 1, 3}}, true},
        {"vertex on the eye plane", {{0, 0, -5}, {1, 0, -5}, {0, 1, 0}}, true},
    };
    for (const Case& c : cases) {
        TestHLR hlr;
        // With an identity view the case's points are already eye coordinates.
        hlr.SetPerspectiveView(ZrMatrix(), projection);
        const ZrPtr<ZrSolidFaceTessData> face = OwnFace(c.points, {{0, 1, 2}});
        ZrTArray<bool> visible;
        unsigned nVisible = 0, nHidden = 0;
        int kind = -1;
        ASSERT_EQ(hlr.ComputeVisibleTriangle(face->GetPool()->GetCoordinates(), face->GetTriangles(), visible, nVisible, nHidden, kind), 0);
        EXPECT_EQ(visible[0], c.visible) << c.name;
    }
}

TEST(HLRPerFace, ProjectHomogeneous)
{
    const ZrMatrix projection = PerspectiveProjection(1.0, 10.0);
    ZrgVector3d p(2, 4, -2);
    ASSERT_EQ(ZrHLR::ProjectHomogeneous(projection, p), 0);
    // X3 = 2: (2, 4) / 2, depth (-(11/9)(-2) - 20/9) / 2.
    EXPECT_DOUBLE_EQ(p.x, 1.0);
    EXPECT_DOUBLE_EQ(p.y, 2.0);
    EXPECT_NEAR(p.z, (22.0 / 9 - 20.0 / 9) / 2, 1e-15);
    // These give w = 0, w = -1 and a w that is not a number. The last compares neither above nor
    // below zero, yet it must fail too.
    for (const double z : {0.0, 1.0, std::nan("")}) {
        ZrgVector3d q(1, 1, z);
        EXPECT_EQ(ZrHLR::ProjectHomogeneous(projection, q), -1) << z;
        // The point is projected in place, so a failed call has to leave its coordinates as they
        // were.
        EXPECT_EQ(q.x, 1.0);
    }
}

TEST(HLRPerFace, MissingTessellationsAndTriangles)
{
    ZrHLR hlr;
    hlr.SetOrthogonalView({0, 0, 1});
    ZrTArray<int> out;
    out.Add(1);
    // With neither tessellation given the call fails, but the old entry is still removed.
    EXPECT_EQ(hlr.ComputeFaceSilhouette(nullptr, nullptr, nullptr, out), -1);
    EXPECT_EQ(out.GetSize(), 0u);
    // A stored tessellation with no face record named: no triangles, an empty silhouette.
    const ZrPtr<ZrStoredSTessData> tess = StoredFace(kFolded, {{0, 1, 2}, {1, 2, 3}});
    EXPECT_EQ(hlr.ComputeFaceSilhouette(nullptr, tess, nullptr, out), 0);
    EXPECT_EQ(out.GetSize(), 0u);
    ZrSArray<ZrTriangle> triangles;
    // Collecting is stricter than the silhouette call above: a missing face record is a failure
    // here, not an empty result.
    EXPECT_EQ(ZrHLR::CollectFaceTriangles(tess, nullptr, triangles), -1);
    EXPECT_EQ(ZrHLR::CollectFaceTriangles(nullptr, tess->GetFace(0), triangles), -1);
    ASSERT_EQ(ZrHLR::CollectFaceTriangles(tess, tess->GetFace(0), triangles), 0);
    ASSERT_EQ(triangles.GetSize(), 2u);
    // The second triangle is 1-2-3, so its last corner is point 3 at offset 9.
    EXPECT_EQ(triangles[1].Point(2), 9);
    // Triangles added without normals carry -1 as their normal reference.
    EXPECT_EQ(triangles[1].corners[0].normal, -1);
    // A face tessellation without pool, or whose triangles leave it.
    ZrPtr<ZrSolidFaceTessData> poolless(new ZrSolidFaceTessData);
    // The offsets are ordinary, but there is no pool for them to index.
    poolless->GetTriangles().Add(ZrTriangle(0, 3, 6));
    EXPECT_THROW(hlr.ComputeFaceSilhouette(poolless, nullptr, nullptr, out), ZrStrongAssertFailed);
    // Point 4 becomes offset 12, just past the twelve coordinates of the four points.
    const ZrPtr<ZrSolidFaceTessData> outside = OwnFace(kFolded, {{0, 1, 4}});
    EXPECT_THROW(hlr.ComputeFaceSilhouette(outside, nullptr, nullptr, out), ZrStrongAssertFailed);
}

// Copies keep the view.
TEST(HLRPerFace, CopiesKeepTheView)
{
    const ZrPtr<ZrSolidFaceTessData> own = OwnFace(kFolded, {{0, 1, 2}, {1, 2, 3}});
    ZrHLR perspective;
    perspective.SetPerspectiveView(ZrMatrix(), PerspectiveProjection(1.0, 10.0));
    ZrHLR ortho;
    ortho.SetOrthogonalView({0, 0, -1});
    ZrHLR copy(ortho);
    ZrHLR assigned;
    // The perspective view goes in first, so the next assignment has to replace the kind of view
    // as well as the direction.
    assigned = perspective;
    assigned = copy;
    ZrTArray<int> out;
    ASSERT_EQ(assigned.ComputeFaceSilhouette(own, nullptr, nullptr, out), 0);
    // From -z only triangle 1-2-3 is visible, so the shared side is the silhouette. Had the
    // perspective view survived, every point would lie on the eye plane (z = 0), both triangles
    // would count as visible and the list would be empty.
    EXPECT_EQ(Values(out), (std::vector<int>{3, 6}));
}

}  // namespace
