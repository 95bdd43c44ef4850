// The split of faces at their silhouettes: front/back classification, silhouette sides, the
// division of boundary edges, and the culling of closed solids.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "brep_fixtures.h"
#include "hlr/hlr_edge.h"
#include "hlr/silhouette.h"
#include "hlr_test_support.h"
#include "zrkernel/brep_data.h"

namespace {

const ZrTArray<int> kNoIds;
constexpr double kPi = 3.14159265358979323846;

ZrPtr<ZrStoredSTessData> PointsTess(const std::vector<ZrgVector3d>& points)
{
    ZrPtr<ZrStoredSTessData> tess(new ZrStoredSTessData);
    for (const ZrgVector3d& p : points) tess->AddPoint(float(p.x), float(p.y), float(p.z));
    return tess;
}

ZrHLRTriangle Tri(int a, int b, int c) { return {{3 * a, 3 * b, 3 * c}}; }

TEST(HLRSilhouetteSplit, ClassifyTrianglesFrontBack)
{
    const ZrPtr<ZrStoredSTessData> tess = PointsTess({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 0, 0}, {0, 0, std::nan("")}});
    ZrTArray<ZrHLRTriangle> triangles;
    triangles.Add(Tri(0, 1, 2));  // counter-clockwise seen from +z
    triangles.Add(Tri(0, 2, 1));  // clockwise
    triangles.Add(Tri(0, 1, 3));  // degenerate
    triangles.Add(Tri(4, 1, 2));  // NaN vertex
    struct Case {
        const char* name;
        ZrMatrix matrix;
        bool placed;
        std::vector<bool> front;
    };
    ZrMatrix mirror;
    mirror(0, 0) = -1.0;
    ZrMatrix turned;  // a half turn about y: orientation kept, the faces turned over
    turned(0, 0) = -1.0;
    turned(2, 2) = -1.0;
    ZrMatrix flat;  // degenerate placement
    flat(2, 2) = 0.0;
    const Case cases[] = {
        {"no placement", ZrMatrix(), false, {true, false, true, true}},
        {"identity", ZrMatrix(), true, {true, false, true, true}},
        {"mirror x -> -x", mirror, true, {true, false, true, true}},
        {"half turn", turned, true, {false, true, true, true}},
        {"degenerate placement", flat, true, {false, true, true, true}},
    };
    for (const Case& c : cases) {
        ZrTArray<bool> front;
        unsigned frontCount = 7, backCount = 7;
        EXPECT_EQ(ClassifyTrianglesFrontBack(tess, triangles, c.placed ? &c.matrix : nullptr, ZrHLRView(), front, frontCount, backCount), 0);
        ASSERT_EQ(front.GetSize(), 4u) << c.name;
        unsigned expectedFront = 0;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(front[i], c.front[static_cast<std::size_t>(i)]) << c.name << " triangle " << i;
            expectedFront += c.front[static_cast<std::size_t>(i)];
        }
        EXPECT_EQ(frontCount, expectedFront) << c.name;
        EXPECT_EQ(backCount, 4u - expectedFront) << c.name;
    }
}

TEST(HLRSilhouetteSplit, SilhouetteIsWhereFrontMeetsBack)
{
    // A fan of four triangles around point 0; triangles 2 and 3 are back ones: the silhouette runs
    // along the two sides between the sets, 0-2 and 0-4 (one chain through 0), not along 0-3.
    ZrTArray<ZrHLRTriangle> triangles;
    for (int k = 1; k <= 4; ++k) triangles.Add(Tri(0, k, k == 4 ? 1 : k + 1));
    ZrTArray<bool> front;
    front.SetSize(4);
    for (int i = 0; i < 4; ++i) front[i] = i < 2;
    ZrTArray<ZrHLREdge*> silhouettes;
    ZrTArray<ZrHLRIndexPair> backSides, frontSides;
    ASSERT_EQ(SilhouetteEdgesFromFrontBack(triangles, front, 2, 2, silhouettes, backSides, frontSides), 0);
    ASSERT_EQ(silhouettes.GetSize(), 1u);
    std::vector<int> chain(silhouettes[0]->GetIndices().begin(), silhouettes[0]->GetIndices().end());
    if (chain.front() > chain.back()) std::reverse(chain.begin(), chain.end());
    EXPECT_EQ(chain, (std::vector<int>{3 * 1, 0, 3 * 3}));
    EXPECT_EQ(silhouettes[0]->GetFirstFace(), nullptr);
    // Boundaries of the two sets, sorted.
    const auto pairs = [](const ZrTArray<ZrHLRIndexPair>& sides) {
        std::vector<std::pair<int, int>> out;
        for (const ZrHLRIndexPair& s : sides) out.emplace_back(s.first / 3, s.second / 3);
        return out;
    };
    EXPECT_EQ(pairs(frontSides), (std::vector<std::pair<int, int>>{{0, 1}, {0, 3}, {1, 2}, {2, 3}}));
    EXPECT_EQ(pairs(backSides), (std::vector<std::pair<int, int>>{{0, 1}, {0, 3}, {1, 4}, {3, 4}}));
    for (ZrHLREdge* e : silhouettes) delete e;
}

TEST(HLRSilhouetteSplit, CoincidentSidesMatchByPlace)
{
    // Points 0 and 4 share a place, and so do 1 and 5 (a seam); 2 is elsewhere.
    const ZrPtr<ZrStoredSTessData> tess = PointsTess({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {9, 9, 9}, {0, 0, 0}, {1, 0, 0}});
    const auto side = [](int a, int b) {
        ZrHLRIndexPair p;
        MakeOrderedIndexPair(p, 3 * a, 3 * b);
        return p;
    };
    struct Case {
        const char* name;
        ZrHLRIndexPair probe;
        std::vector<ZrHLRIndexPair> list;
        bool coincident;
        ZrHLRIndexPair match;
        bool near;
    };
    const Case cases[] = {
        {"one index shared, other end at the same place", side(0, 5), {side(2, 3), side(0, 1)}, true, side(0, 1), true},
        {"no index shared, both ends at the places", side(4, 5), {side(0, 2), side(0, 1)}, true, side(0, 1), true},
        {"reversed ends", side(1, 4), {side(0, 5)}, true, side(0, 5), true},
        {"ends near two different sides only", side(4, 5), {side(0, 2), side(1, 3)}, false, {}, true},
        {"one end nowhere", side(4, 3), {side(0, 1)}, false, {}, false},
        {"empty list", side(0, 1), {}, false, {}, false},
    };
    for (const Case& c : cases) {
        ZrTArray<ZrHLRIndexPair> list;
        for (const ZrHLRIndexPair& s : c.list) list.Add(s);
        ZrHLRIndexPair match{-1, -1};
        EXPECT_EQ(FindCoincidentSide(tess, c.probe, list, match), c.coincident) << c.name;
        if (c.coincident) {
            EXPECT_TRUE(match.first == c.match.first && match.second == c.match.second) << c.name;
        }
        EXPECT_EQ(SideNearSideList(tess, c.probe, list), c.near) << c.name;
    }
}

// A view 30 degrees above the side of a vertical cylinder whose seam (angle 0, +x) faces the
// viewer: view x = model y, view y = model z·cos 30 - model x·sin 30.
const ZrgVector3d kEye30(std::cos(kPi / 6), 0.0, std::sin(kPi / 6));

ZrgVector3d ViewOf(const ZrgVector3d& p) { return {p.y, p.z * std::cos(kPi / 6) - p.x * std::sin(kPi / 6), 0.0}; }

double Length(const std::vector<ZrgVector3d>& line)
{
    double length = 0.0;
    for (std::size_t k = 1; k < line.size(); ++k) {
        const ZrgVector3d d = line[k] - line[k - 1];
        length += std::sqrt(Dot(d, d));
    }
    return length;
}

// The open strip of a cylinder, r = 1, h = 2, 8 segments (a face not culled): its silhouettes are
// the two vertical sides at angles 90 and 270 degrees. Delivered: both silhouettes, the top circle
// whole (the back rim shows above the front wall), the bottom circle's front half and the seam
// twice (its two columns of points); the bottom's back half is hidden by the front wall.
TEST(HLRSilhouetteSplit, CylinderStripShowsItsOutline)
{
    const int n = 8;
    const ZrPtr<ZrStoredSTessData> strip = MakeCylinderStripTess({0, 0, 0}, 1.0, 2.0, n);
    ZrTestHLRMap map;
    map.Initialise(OrthographicViewFrom(kEye30), ZrMatrix(), 1.0, 1.0);
    ZrTArray<int> ids;
    ids.Add(5);
    ASSERT_EQ(map.AddS(strip, false, -1, nullptr, ids), 0);
    ASSERT_EQ(map.Calculate(), 0);
    ASSERT_EQ(map.Elements().GetSize(), 2u);
    const auto& face = *static_cast<const ZrHLRFace*>(map.Elements()[0]);
    const auto& back = *static_cast<const ZrHLRFace*>(map.Elements()[1]);
    EXPECT_EQ(face.GetOrientation(), 1);
    EXPECT_EQ(back.GetOrientation(), 0);
    EXPECT_EQ(face.Triangles().GetSize() + back.Triangles().GetSize(), 2u * n);
    ASSERT_EQ(face.Silhouettes().GetSize(), 2u);
    ASSERT_EQ(back.Silhouettes().GetSize(), 2u);
    for (const ZrHLREdge* s : face.Silhouettes()) {
        EXPECT_EQ(s->GetFirstFace(), &face);
        EXPECT_EQ(s->GetSecondFace(), &back);
    }
    // The one boundary loop is cut where the silhouettes meet it: two pieces on each side.
    EXPECT_EQ(face.Edges().GetSize(), 2u);
    EXPECT_EQ(back.Edges().GetSize(), 2u);

    const auto circle = [&](double z, int from, int to) {
        double length = 0.0;
        for (int k = from; k < to; ++k) {
            const ZrgVector3d a = ViewOf({std::cos(2 * kPi * k / n), std::sin(2 * kPi * k / n), z});
            const ZrgVector3d b = ViewOf({std::cos(2 * kPi * (k + 1) / n), std::sin(2 * kPi * (k + 1) / n), z});
            length += std::sqrt(Dot(b - a, b - a));
        }
        return length;
    };
    const double side = 2.0 * std::cos(kPi / 6);
    const double expected = 2 * side + circle(2.0, 0, n) + circle(0.0, -n / 4, n / 4) + 2 * side;
    ZrTestHLRLines out;
    ASSERT_EQ(out.Read(map), 0);
    double total = 0.0;
    int vertical = 0;
    for (unsigned i = 0; i < out.lines.GetSize(); ++i) {
        EXPECT_EQ(out.ids[static_cast<int>(i)], 5);
        const std::vector<ZrgVector3d> line = out.Points()[i];
        total += Length(line);
        if (line.size() == 2 && std::fabs(std::fabs(line[0].x) - 1.0) < 1e-6 && std::fabs(line[1].x - line[0].x) < 1e-6) {
            ++vertical;
            EXPECT_NEAR(Length(line), side, 1e-6);
        }
    }
    EXPECT_EQ(vertical, 2);
    EXPECT_NEAR(total, expected, 1e-5);
}

// The block of the kernel, tessellated whole, its faces culled: the three faces turned away from
// (1, 1, 1) are deleted in the first pass, with the three edges between them; placed by a mirror
// (x -> -x) the result is the same, which needs the placement's orientation in the facing test.
TEST(HLRSilhouetteSplit, CulledBlockLosesItsBackFaces)
{
    for (const bool mirrored : {false, true}) {
        const ZrPtr<ZrBrepData> data(MakeBrepBlock(1, 1, 1));
        ZrGraphicParameters parameters(0.5, 40.0, 0);
        ASSERT_EQ(data->Tessellate(parameters), 0);
        ZrPtr<ZrRepresentationItem> model = WithTessellationAttribute(
            MakeBrepModel(data), new ZrAnyTessDataPointer(ZrPtr<ZrAnyTessData>(data->GetTessellation().Get()), -1));
        if (mirrored) model->SetTransformation(MakeScale(-1, 1, 1));
        ZrTestHLRMap map;
        map.Initialise(OrthographicViewFrom({1, 1, 1}), ZrMatrix(), 1.0, 1.0);
        ASSERT_EQ(map.AddRepItemS(model, kNoIds), 0);
        ASSERT_EQ(map.Calculate(), 0);
        int deleted = 0;
        for (const ZrHLRElement* e : map.Elements()) deleted += e == nullptr;
        EXPECT_EQ(deleted, 3) << "mirrored " << mirrored;
        ZrTArray<ZrHLRCurve*> curves;
        map.GetAllCurves(curves);
        EXPECT_EQ(curves.GetSize(), 9u) << "mirrored " << mirrored;
        ZrTestHLRLines out;
        ASSERT_EQ(out.Read(map), 0);
        ASSERT_EQ(out.lines.GetSize(), 9u) << "mirrored " << mirrored;
        for (const std::vector<ZrgVector3d>& line : out.Points()) {
            const ZrgVector3d d = line.back() - line.front();
            EXPECT_NEAR(std::sqrt(Dot(d, d)), std::sqrt(2.0 / 3.0), 1e-6);
        }
    }
}

// The cylinder of the kernel, r = 1, h = 2, seen 30 degrees above its side, seam towards the
// viewer; closed, so culled: the bottom cap and the side's back part go, and no silhouette may
// still name the deleted back part.
TEST(HLRSilhouetteSplit, CulledCylinderShowsSilhouettesTopAndFrontOfBottom)
{
    const ZrPtr<ZrBrepData> data(MakeBrepCylinder(1.0, 2.0));
    ZrGraphicParameters parameters(0.01, 10.0, 0);
    ASSERT_EQ(data->Tessellate(parameters), 0);
    const ZrPtr<ZrRepresentationItem> model = WithTessellationAttribute(
        MakeBrepModel(data), new ZrAnyTessDataPointer(ZrPtr<ZrAnyTessData>(data->GetTessellation().Get()), -1));
    ZrTestHLRMap map;
    map.Initialise(OrthographicViewFrom(kEye30), ZrMatrix(), 1.0, 1.0);
    ASSERT_EQ(map.AddRepItemS(model, kNoIds), 0);
    ASSERT_EQ(map.Calculate(), 0);
    int silhouettes = 0;
    for (const ZrHLRElement* e : map.Elements()) {
        if (!e) continue;
        const auto* face = static_cast<const ZrHLRFace*>(e);
        EXPECT_EQ(face->GetOrientation(), 1);
        for (const ZrHLREdge* s : face->Silhouettes()) {
            ++silhouettes;
            EXPECT_EQ(s->GetFirstFace(), face);
            EXPECT_EQ(s->GetSecondFace(), nullptr);
            EXPECT_EQ(s->GetId(), face->GetId());
        }
    }
    EXPECT_EQ(silhouettes, 2);

    // The points of the tessellation on the two circles, in view space.
    const ZrAnyTessData& tess = *data->GetTessellation();
    std::vector<ZrgVector3d> top, bottom;
    for (unsigned k = 0; k + 2 < tess.GetPointCoordinateCount(); k += 3) {
        const float* p = tess.GetPointCoordinates() + k;
        const double r = std::hypot(p[0], p[1]);
        if (std::fabs(r - 1.0) > 1e-6) continue;
        (p[2] > 1.0 ? top : bottom).push_back({p[0], p[1], p[2]});
    }
    const auto polygon = [](std::vector<ZrgVector3d> points, bool frontHalfOnly) {
        std::sort(points.begin(), points.end(), [](const ZrgVector3d& a, const ZrgVector3d& b) { return std::atan2(a.y, a.x) < std::atan2(b.y, b.x); });
        points.erase(std::unique(points.begin(), points.end(), [](const ZrgVector3d& a, const ZrgVector3d& b) { return Dot(a - b, a - b) < 1e-12; }),
                     points.end());
        double length = 0.0;
        for (std::size_t k = 0; k < points.size(); ++k) {
            const ZrgVector3d& a = points[k];
            const ZrgVector3d& b = points[(k + 1) % points.size()];
            // The side between the two ends faces the viewer when its mid-angle does.
            if (frontHalfOnly && a.x + b.x <= 0.0) continue;
            const ZrgVector3d d = ViewOf(b) - ViewOf(a);
            length += std::sqrt(Dot(d, d));
        }
        return length;
    };
    ZrTestHLRLines out;
    ASSERT_EQ(out.Read(map), 0);
    double total = 0.0;
    int outlines = 0;
    for (const std::vector<ZrgVector3d>& line : out.Points()) {
        total += Length(line);
        const bool straight = std::fabs(line.front().x) > 0.5 &&
                              std::all_of(line.begin(), line.end(), [&](const ZrgVector3d& p) { return std::fabs(p.x - line.front().x) < 1e-6; });
        if (straight) {
            ++outlines;
            EXPECT_NEAR(std::fabs(line.back().y - line.front().y), std::sqrt(3.0), 1e-6);
        }
    }
    EXPECT_EQ(outlines, 2);
    // The kernel's tessellation carries no wire along the seam: it is not drawn.
    EXPECT_NEAR(total, 2 * std::sqrt(3.0) + polygon(top, false) + polygon(bottom, true), 1e-5);
}

// An edge that cannot be divided (here one of a single vertex) ends the division: it and the
// edges after it stay whole with the part facing the viewer; the edges before it are divided.
// Every old edge is then named by a face or deleted, never both.
TEST(HLRSilhouetteSplit, EdgeThatCannotBeDividedStaysWithTheFrontPart)
{
    const ZrPtr<ZrStoredSTessData> strip = MakeCylinderStripTess({0, 0, 0}, 1.0, 2.0, 8);
    ZrTestHLRMap map;
    map.Initialise(OrthographicViewFrom(kEye30), ZrMatrix(), 1.0, 1.0);
    ASSERT_EQ(map.AddS(strip, false, -1, nullptr, kNoIds), 0);
    auto* face = static_cast<ZrHLRFace*>(map.Elements()[0]);
    ASSERT_EQ(face->Edges().GetSize(), 1u);
    ZrTArray<int> one;
    one.Add(0);
    auto* broken = new ZrHLREdge(face, nullptr, one);
    face->Edges().Add(broken);
    ZrHLRElement* part = nullptr;
    ASSERT_EQ(face->SplitAtSilhouette(map, part), 0);
    ASSERT_NE(part, nullptr);
    std::unique_ptr<ZrHLRFace> back(static_cast<ZrHLRFace*>(part));
    EXPECT_EQ(back->Edges().GetSize(), 2u);
    ASSERT_EQ(face->Edges().GetSize(), 3u);
    EXPECT_EQ(face->Edges()[2], broken);
    EXPECT_EQ(broken->GetFirstFace(), face);
    for (const ZrHLREdge* piece : back->Edges()) EXPECT_EQ(piece->GetFirstFace(), back.get());
    for (int k = 0; k < 2; ++k) EXPECT_EQ(face->Edges()[k]->GetFirstFace(), face);
    // Dropping the back part leaves the face's silhouettes naming no gone face.
    back.reset();
    for (const ZrHLREdge* s : face->Silhouettes()) EXPECT_EQ(s->GetSecondFace(), nullptr);
}

// The same cylinder as a polygonal model (not culled): the circles, shared by the side and its
// caps, are divided between the side's two parts, and each cap holds the pieces in place of its
// circle, each naming the cap and the part of the side it bounds (the front part along x >= 0).
TEST(HLRSilhouetteSplit, NeighbourReceivesTheEdgePieces)
{
    const ZrPtr<ZrBrepData> data(MakeBrepCylinder(1.0, 2.0));
    ZrGraphicParameters parameters(0.01, 10.0, 0);
    ASSERT_EQ(data->Tessellate(parameters), 0);
    ZrTestHLRMap map;
    map.Initialise(OrthographicViewFrom(kEye30), ZrMatrix(), 1.0, 1.0);
    ASSERT_EQ(map.AddRepItemS(MakeSurfaceItem(ZrPtr<ZrAnyTessData>(data->GetTessellation().Get()), -1), kNoIds), 0);
    ASSERT_EQ(map.Calculate(), 0);
    const ZrHLRFace* front = nullptr;
    const ZrHLRFace* back = nullptr;
    std::vector<const ZrHLRFace*> caps;
    for (const ZrHLRElement* e : map.Elements()) {
        const auto* face = static_cast<const ZrHLRFace*>(e);
        ASSERT_NE(face, nullptr);
        if (face->Silhouettes().GetSize() == 0) caps.push_back(face);
        else (face->GetOrientation() == 1 ? front : back) = face;
    }
    ASSERT_NE(front, nullptr);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(caps.size(), 2u);
    const ZrAnyTessData* tess = front->GetTessellation();
    for (const ZrHLRFace* cap : caps) {
        int toFront = 0, toBack = 0;
        for (const ZrHLREdge* piece : cap->Edges()) {
            ASSERT_NE(piece, nullptr);
            const ZrHLRFace* side = piece->GetFirstFace() == cap ? piece->GetSecondFace() : piece->GetFirstFace();
            EXPECT_TRUE(piece->GetFirstFace() == cap || piece->GetSecondFace() == cap);
            ASSERT_TRUE(side == front || side == back);
            ++(side == front ? toFront : toBack);
            for (int index : const_cast<ZrHLREdge*>(piece)->GetIndices()) {
                const float x = tess->GetPointCoordinates()[index];
                EXPECT_TRUE(side == front ? x >= -1e-6 : x <= 1e-6) << "x " << x;
            }
            // The piece is also in the list of the part it bounds.
            EXPECT_EQ(std::count(side->Edges().begin(), side->Edges().end(), piece), 1);
        }
        EXPECT_GE(toFront, 1);
        EXPECT_GE(toBack, 1);
    }
}

}  // namespace
