// The hidden-line map end to end: views, inputs, the four passes and the delivered polylines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "brep_fixtures.h"
#include "foundation/map_ptr_to_ptr.h"
#include "hlr/hlr_edge.h"
#include "hlr/hlr_face.h"
#include "hlr_test_support.h"
#include "zrkernel/brep_data.h"

namespace {

const ZrTArray<int> kNoIds;

ZrgVector3d Flat(const ZrgVector3d& p) { return {p.x, p.y, 0.0}; }

// The lines of a map with one wire (0, 0, 0), (1, 0, 0), (1, 1, 0) under view.
int WireOnlyMap(ZrHLRMap& map, const ZrMatrix& view, const ZrMatrix& projection)
{
    map.Initialise(view, projection, 1.0, 1.0);
    static const ZrPtr<ZrStoredWTessData> wire = MakePolylineTess({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    EXPECT_EQ(map.AddPolylineW(wire, nullptr, 7), 0);
    return map.Calculate();
}

TEST(HLRMap, EmptyMapCalculatesAndDeliversNothing)
{
    ZrHLRMap map;
    EXPECT_EQ(map.Calculate(), 0);
    EXPECT_EQ(map.GetMapElements(), nullptr);
    ZrTestHLRLines out;
    out.ids.Add(99);
    EXPECT_EQ(out.Read(map), 0);
    EXPECT_EQ(out.lines.GetSize(), 0u);
    EXPECT_EQ(out.ids.GetSize(), 0u);
}

// Without faces no grid is built and every wire is visible, with the caller's id.
TEST(HLRMap, WiresOnlyAreVisibleWithoutGrid)
{
    ZrHLRMap map;
    ASSERT_EQ(WireOnlyMap(map, ZrMatrix(), ZrMatrix()), 0);
    EXPECT_EQ(map.GetMapElements(), nullptr);
    ZrTestHLRLines out;
    ASSERT_EQ(out.Read(map), 0);
    ASSERT_EQ(out.lines.GetSize(), 1u);
    EXPECT_TRUE(SamePolyline(out.Points()[0], {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 0.0));
    EXPECT_EQ(out.lines[0]->Points().GetSize(), 3u);
    ASSERT_EQ(out.ids.GetSize(), 1u);
    EXPECT_EQ(out.ids[0], 7);

    ZrTArray<ZrgPolyLine*> lines;
    ASSERT_EQ(map.GetHLRPolyLines(lines, nullptr), 0);
    ASSERT_EQ(lines.GetSize(), 1u);
    ZrPtr<ZrgPolyLine> release(lines[0]);
}

// A view matrix is applied to row vectors; a projection whose element (2, 3) is 0 leaves the
// view orthographic, whatever its other elements.
TEST(HLRMap, ViewIsOrthographicWhenProjectionElement23IsZero)
{
    ZrMatrix view;
    view(0, 0) = 2.0;                    // x' = 2x + 3
    view(3, 0) = 3.0;
    view(2, 1) = 1.0;                    // y' = y + z
    ZrMatrix projection;
    projection(0, 0) = 5.0;
    projection(3, 2) = 4.0;
    ZrHLRView hlrView;
    hlrView.Set(view, projection, 2.0, 2.0);
    EXPECT_FALSE(hlrView.IsPerspective());
    ZrgVector3d p(1, 2, 3);
    ASSERT_EQ(hlrView.Project(p, p), 0);
    EXPECT_EQ(p.x, 5.0);
    EXPECT_EQ(p.y, 5.0);
    EXPECT_EQ(p.z, 3.0);
}

TEST(HLRMap, PerspectiveProjectsThroughTheEyeAndFailsBehindIt)
{
    ZrHLRView view;
    view.Set(ZrMatrix(), PerspectiveProjection(1.0, 100.0), 2.0, 3.0);
    ASSERT_TRUE(view.IsPerspective());
    ZrgVector3d onAxis;
    ASSERT_EQ(view.Project({0, 0, -5}, onAxis), 0);
    EXPECT_EQ(onAxis.x, 0.0);
    EXPECT_EQ(onAxis.y, 0.0);
    // x = sx·x/(-z), y = sy·y/(-z); nearer points have a larger depth.
    ZrgVector3d p, nearer;
    ASSERT_EQ(view.Project({1, 2, -4}, p), 0);
    EXPECT_DOUBLE_EQ(p.x, 2.0 * 1.0 / 4.0);
    EXPECT_DOUBLE_EQ(p.y, 3.0 * 2.0 / 4.0);
    ASSERT_EQ(view.Project({1, 2, -2}, nearer), 0);
    EXPECT_GT(nearer.z, p.z);
    // On the eye plane (w = 0) and behind it (w < 0) nothing can be projected.
    ZrgVector3d untouched(7, 7, 7);
    EXPECT_EQ(view.Project({1, 1, 0}, untouched), -1);
    EXPECT_EQ(view.Project({1, 1, 2}, untouched), -1);
    EXPECT_EQ(untouched, ZrgVector3d(7, 7, 7));
}

// A wire that passes behind the eye, or any point under a NaN view, makes Calculate fail rather
// than deliver infinite or NaN polylines.
TEST(HLRMap, UnprojectableWiresFailTheCalculation)
{
    {
        ZrHLRMap map;
        map.Initialise(ZrMatrix(), PerspectiveProjection(1.0, 100.0), 1.0, 1.0);
        const ZrPtr<ZrStoredWTessData> wire = MakePolylineTess({{0, 0, -5}, {0, 0, 1}});
        ASSERT_EQ(map.AddPolylineW(wire, nullptr, 1), 0);
        EXPECT_EQ(map.Calculate(), -1);
        ZrTestHLRLines out;
        EXPECT_EQ(out.Read(map), -1);
        EXPECT_EQ(out.lines.GetSize(), 0u);
    }
    {
        ZrMatrix nanView;
        for (int i = 0; i < 16; ++i) nanView.Data()[i] = std::numeric_limits<double>::quiet_NaN();
        ZrHLRMap map;
        EXPECT_EQ(WireOnlyMap(map, nanView, ZrMatrix()), -1);
    }
    {
        ZrHLRMap map;
        map.Initialise(ZrMatrix(), ZrMatrix(), 1.0, 1.0);
        const ZrPtr<ZrStoredWTessData> wire = MakePolylineTess({{0, 0, 0}, {std::numeric_limits<double>::quiet_NaN(), 0, 0}});
        ASSERT_EQ(map.AddPolylineW(wire, nullptr, 1), 0);
        EXPECT_EQ(map.Calculate(), -1);
    }
}

TEST(HLRMap, PerspectiveWireIsDeliveredOnTheScreen)
{
    ZrHLRMap map;
    map.Initialise(ZrMatrix(), PerspectiveProjection(1.0, 100.0), 1.0, 1.0);
    const ZrPtr<ZrStoredWTessData> wire = MakePolylineTess({{0, 0, -5}, {1, 0, -5}});
    ASSERT_EQ(map.AddPolylineW(wire, nullptr, 1), 0);
    ASSERT_EQ(map.Calculate(), 0);
    ZrTestHLRLines out;
    ASSERT_EQ(out.Read(map), 0);
    ASSERT_EQ(out.lines.GetSize(), 1u);
    EXPECT_TRUE(SamePolyline(out.Points()[0], {{0, 0, 0}, {0.2, 0, 0}}, 1e-15));
}

// The unit cube seen from (1, 1, 1): the 9 edges away from the origin corner are visible, each
// once; the 3 edges at the origin corner lie behind the cube. An edge of two faces carries the id
// of the face that reaches nearer the viewer (the first face on a tie).
TEST(HLRMap, CubeFromItsCornerDeliversNineEdges)
{
    const ZrMatrix view = OrthographicViewFrom({1, 1, 1});
    ZrHLRMap map;
    map.Initialise(view, ZrMatrix(), 1.0, 1.0);
    const ZrPtr<ZrStoredSTessData> cube = MakeKeyedCubeTess({0, 0, 0}, 1.0);
    ZrTArray<int> ids;
    for (int f = 0; f < 6; ++f) ids.Add(10 + f);
    ASSERT_EQ(map.AddRepItemS(MakeSurfaceItem(ZrPtr<ZrAnyTessData>(cube.Get()), -1), ids), 0);
    ASSERT_EQ(map.Calculate(), 0);
    EXPECT_NE(map.GetMapElements(), nullptr);
    ZrTestHLRLines out;
    ASSERT_EQ(out.Read(map), 0);
    ASSERT_EQ(out.lines.GetSize(), 9u);

    const ZrTestMesh mesh = MakeCubeMesh({0, 0, 0}, 1.0);
    const auto depth = [&](int corner) { return Dot(mesh.points[static_cast<std::size_t>(corner)], ZrgVector3d(1, 1, 1)); };
    const auto faceDepth = [&](int face) {
        double d = -1e300;
        for (const auto& t : mesh.faces[static_cast<std::size_t>(face)])
            for (int corner : t) d = std::max(d, depth(corner));
        return d;
    };
    std::vector<bool> matched(9, false);
    double total = 0.0;
    for (const ZrTestCubeEdge& e : CubeEdges()) {
        if (e.a == 0) continue;  // edges at the origin corner are hidden
        const std::vector<ZrgVector3d> expected = {Flat(ApplyMatrix(view, mesh.points[static_cast<std::size_t>(e.a)])),
                                                   Flat(ApplyMatrix(view, mesh.points[static_cast<std::size_t>(e.b)]))};
        const int nearer = faceDepth(e.faces[1]) > faceDepth(e.faces[0]) ? e.faces[1] : e.faces[0];
        int found = 0;
        for (unsigned i = 0; i < out.lines.GetSize(); ++i)
            if (SamePolyline(out.Points()[i], expected, 1e-6)) {
                ++found;
                matched[i] = true;
                EXPECT_EQ(out.ids[static_cast<int>(i)], 10 + nearer) << "edge " << e.a << "-" << e.b;
            }
        EXPECT_EQ(found, 1) << "edge " << e.a << "-" << e.b;
    }
    for (unsigned i = 0; i < out.lines.GetSize(); ++i) {
        const std::vector<ZrgVector3d> p = out.Points()[i];
        ASSERT_EQ(p.size(), 2u);
        const ZrgVector3d d = p[1] - p[0];
        EXPECT_NEAR(std::sqrt(Dot(d, d)), std::sqrt(2.0 / 3.0), 1e-6);
        total += std::sqrt(Dot(d, d));
        EXPECT_TRUE(matched[i]);
    }
    EXPECT_NEAR(total, 3.0 * std::sqrt(6.0), 1e-5);
}

// The same block through the exact B-rep path: tessellated by the kernel, its wires keyed by
// edge; a closed solid, so its faces are culled.
TEST(HLRMap, BrepBlockFromItsCornerDeliversNineEdges)
{
    const ZrPtr<ZrBrepData> data(MakeBrepBlock(1, 1, 1));
    ZrGraphicParameters parameters(0.5, 40.0, 0);
    ASSERT_EQ(data->Tessellate(parameters), 0);
    const ZrPtr<ZrRepresentationItem> model = WithTessellationAttribute(
        MakeBrepModel(data), new ZrAnyTessDataPointer(ZrPtr<ZrAnyTessData>(data->GetTessellation().Get()), -1));
    ZrTestHLRMap map;
    map.Initialise(OrthographicViewFrom({1, 1, 1}), ZrMatrix(), 1.0, 1.0);
    ASSERT_EQ(map.AddRepItemS(model, kNoIds), 0);
    ASSERT_EQ(map.Elements().GetSize(), 6u);
    for (const ZrHLRElement* face : map.Elements()) EXPECT_TRUE(face->IsCulled());
    ASSERT_EQ(map.Calculate(), 0);
    ZrTestHLRLines out;
    ASSERT_EQ(out.Read(map), 0);
    ASSERT_EQ(out.lines.GetSize(), 9u);
    for (const std::vector<ZrgVector3d>& line : out.Points()) {
        const ZrgVector3d d = line.back() - line.front();
        EXPECT_NEAR(std::sqrt(Dot(d, d)), std::sqrt(2.0 / 3.0), 1e-6);
    }
}

// Two faces of one AddS share the edge object of their common key; faces of two calls never do.
TEST(HLRMap, FacesShareEdgesWithinOneCallOnly)
{
    const ZrPtr<ZrStoredSTessData> cube = MakeKeyedCubeTess({0, 0, 0}, 1.0);
    ZrTestHLRMap map;
    ASSERT_EQ(map.AddS(cube, false, -1, nullptr, kNoIds), 0);
    ASSERT_EQ(map.AddS(cube, false, -1, nullptr, kNoIds), 0);
    ASSERT_EQ(map.Elements().GetSize(), 12u);
    EXPECT_EQ(map.GetECMap().GetCount(), 0);
    const auto face = [&](int i) { return static_cast<const ZrHLRFace*>(map.Elements()[i]); };
    for (const ZrTestCubeEdge& e : CubeEdges()) {
        for (int call = 0; call < 2; ++call) {
            const ZrHLRFace* first = face(6 * call + e.faces[0]);
            const ZrHLRFace* second = face(6 * call + e.faces[1]);
            int common = 0;
            for (const ZrHLREdge* a : first->Edges())
                for (const ZrHLREdge* b : second->Edges()) common += a == b;
            EXPECT_EQ(common, 1);
        }
        for (const ZrHLREdge* a : face(e.faces[0])->Edges())
            for (int f = 6; f < 12; ++f)
                for (const ZrHLREdge* b : face(f)->Edges()) EXPECT_NE(a, b);
    }
    ZrTArray<ZrHLRCurve*> curves;
    map.GetAllCurves(curves);
    EXPECT_EQ(curves.GetSize(), 24u);
}

// A square at z = 1 hides the wire under it; wires beside it or above it stay visible; a wire
// from (-2, 0) to (2, 0) under it keeps its two ends outside the square, and the wire cuts nothing
// of the square's boundary.
TEST(HLRMap, SquareHidesTheWireUnderIt)
{
    ZrHLRMap map;
    map.Initialise(ZrMatrix(), ZrMatrix(), 1.0, 1.0);
    const ZrPtr<ZrStoredSTessData> square = MakeSquareTess(1.0, 1.0);
    ZrTArray<int> ids;
    ids.Add(1);
    ASSERT_EQ(map.AddRepItemS(MakeSurfaceItem(ZrPtr<ZrAnyTessData>(square.Get()), -1), ids), 0);
    const ZrPtr<ZrStoredWTessData> under = MakePolylineTess({{-0.5, 0, 0}, {0.5, 0, 0}});
    const ZrPtr<ZrStoredWTessData> beside = MakePolylineTess({{2, 0, 0}, {3, 0, 0}});
    const ZrPtr<ZrStoredWTessData> above = MakePolylineTess({{-0.5, 0.2, 2}, {0.5, 0.2, 2}});
    const ZrPtr<ZrStoredWTessData> across = MakePolylineTess({{-2, 0, 0}, {2, 0, 0}});
    ASSERT_EQ(map.AddPolylineW(under, nullptr, 2), 0);
    ASSERT_EQ(map.AddPolylineW(beside, nullptr, 3), 0);
    ASSERT_EQ(map.AddPolylineW(above, nullptr, 4), 0);
    ASSERT_EQ(map.AddPolylineW(across, nullptr, 5), 0);
    ASSERT_EQ(map.Calculate(), 0);
    ZrTestHLRLines out;
    ASSERT_EQ(out.Read(map), 0);
    std::vector<int> delivered(out.ids.begin(), out.ids.end());
    std::sort(delivered.begin(), delivered.end());
    EXPECT_EQ(delivered, (std::vector<int>{1, 3, 4, 5, 5}));
    const std::vector<std::vector<ZrgVector3d>> acrossPieces = {{{-2, 0, 0}, {-1, 0, 0}}, {{1, 0, 0}, {2, 0, 0}}};
    std::vector<bool> found(2, false);
    for (unsigned i = 0; i < out.lines.GetSize(); ++i) {
        const std::vector<ZrgVector3d> line = out.Points()[i];
        const int id = out.ids[static_cast<int>(i)];
        if (id == 1) {
            EXPECT_EQ(line.size(), 5u);  // the square's boundary, one closed chain
        } else if (id == 5) {
            for (int k = 0; k < 2; ++k) found[static_cast<std::size_t>(k)] = found[static_cast<std::size_t>(k)] || SamePolyline(line, acrossPieces[static_cast<std::size_t>(k)], 1e-7);
        } else {
            const std::vector<ZrgVector3d> expected =
                id == 3 ? std::vector<ZrgVector3d>{{2, 0, 0}, {3, 0, 0}} : std::vector<ZrgVector3d>{{-0.5, 0.2, 0}, {0.5, 0.2, 0}};
            EXPECT_TRUE(SamePolyline(line, expected, 1e-7));
        }
    }
    EXPECT_TRUE(found[0] && found[1]);
}

// A second Calculate on the same inputs changes nothing; one after new inputs refuses.
TEST(HLRMap, CalculateRunsOncePerSetOfInputs)
{
    ZrHLRMap map;
    ASSERT_EQ(WireOnlyMap(map, ZrMatrix(), ZrMatrix()), 0);
    EXPECT_EQ(map.Calculate(), 0);
    ZrTestHLRLines out;
    ASSERT_EQ(out.Read(map), 0);
    ASSERT_EQ(out.lines.GetSize(), 1u);
    EXPECT_TRUE(SamePolyline(out.Points()[0], {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 0.0));

    const ZrPtr<ZrStoredWTessData> wire = MakePolylineTess({{5, 0, 0}, {6, 0, 0}});
    ASSERT_EQ(map.AddPolylineW(wire, nullptr, 8), 0);
    EXPECT_EQ(map.Calculate(), -1);
    // Initialise starts afresh.
    ASSERT_EQ(WireOnlyMap(map, ZrMatrix(), ZrMatrix()), 0);
    ASSERT_EQ(out.Read(map), 0);
    EXPECT_EQ(out.lines.GetSize(), 1u);
}

// Faces without triangles give the map no valid occluder box: -1.
TEST(HLRMap, FacesWithoutTrianglesFailTheCalculation)
{
    ZrPtr<ZrStoredSTessData> empty(new ZrStoredSTessData);
    empty->BeginFace();
    ZrTestHLRMap map;
    ASSERT_EQ(map.AddS(empty, false, -1, nullptr, kNoIds), 0);
    EXPECT_EQ(map.Calculate(), -1);
}

}  // namespace
