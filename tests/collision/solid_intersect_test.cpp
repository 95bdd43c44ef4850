// The solid intersector end to end: interference volumes of cubes and spheres against values
// derived by hand, classification codes, contact, bad input, copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

#include "collision/solid_intersect_detail.h"
#include "tess_fixtures.h"
#include "zrkernel/matrix.h"
#include "zrkernel/tess_data_array.h"
#include "zrkernel/tess_iterators.h"
#include "zrtolm/strong_assert.h"
#include "zrmivo/solid_intersect.h"

namespace {

// Volume (divergence theorem), vector area (zero for a closed surface) and triangle count of data.
struct BodyMeasure {
    double volume = 0.0;
    ZrgVector3d vectorArea;
    double area = 0.0;
    unsigned triangles = 0;
};

BodyMeasure Measure(ZrPolyBrepData& data)
{
    BodyMeasure m;
    const float* c = data.GetPool()->GetCoordinates();
    for (const ZrTriangleNoNormal& t : data.GetTrianglesNoNormal()) {
        ZrgVector3d p[3];
        for (int k = 0; k < 3; ++k) p[k] = {c[t.points[k]], c[t.points[k] + 1], c[t.points[k] + 2]};
        m.volume += Dot(p[0], Cross(p[1], p[2])) / 6.0;
        const ZrgVector3d n = Cross(p[1] - p[0], p[2] - p[0]) * 0.5;
        m.vectorArea = m.vectorArea + n;
        m.area += std::sqrt(Dot(n, n));
        ++m.triangles;
    }
    return m;
}

// Edges, their points welded within weld: every edge used once in each direction (closed and
// consistently oriented); edges that welding shrinks to a point are left out.
bool IsClosedAndOriented(ZrPolyBrepData& data, float weld, int* badEdges = nullptr)
{
    const ZrPtr<ZrPoolOfPoints> welded(data.GetPool()->Clone());
    ZrTArray<int> map;
    welded->Weld(weld, map);
    std::map<std::pair<int, int>, int> uses;
    for (const ZrTriangleNoNormal& t : data.GetTrianglesNoNormal())
        for (int e = 0; e < 3; ++e) {
            const int a = map[t.points[e] / 3], b = map[t.points[(e + 1) % 3] / 3];
            if (a != b) ++uses[{a, b}];
        }
    int bad = 0;
    for (const auto& [edge, count] : uses) {
        const auto reverse = uses.find({edge.second, edge.first});
        if (count != 1 || reverse == uses.end() || reverse->second != 1) ++bad;
    }
    if (badEdges) *badEdges = bad;
    return bad == 0;
}

// Two solids intersected; owns the objects and the output.
struct SolidPair {
    std::unique_ptr<ZrMivoSolidIntersect> first, second;
    ZrPolyBrepData* data = nullptr;
    bool fullContact = false;
    int status = -99;

    SolidPair(const ZrAnyTessData* a, const ZrMatrix* ma, const ZrAnyTessData* b, const ZrMatrix* mb, double tolerance = 1e-6)
    {
        ZrMivoSolidIntersect *s1 = nullptr, *s2 = nullptr;
        EXPECT_EQ(0, ZrMivoSolidIntersect::Create(a, ma, nullptr, s1));
        EXPECT_EQ(0, ZrMivoSolidIntersect::Create(b, mb, nullptr, s2));
        first.reset(s1);
        second.reset(s2);
        status = ZrMivoSolidIntersect::Intersect(s1, s2, tolerance, fullContact);
    }
    void Collect()
    {
        first->CreateOrAddToPolyBrepData(data);
        if (data) second->CreateOrAddToPolyBrepData(data);
    }
    ~SolidPair() { delete data; }
};

ZrMatrix Translation(double x, double y, double z)
{
    ZrMatrix m;
    m(3, 0) = x, m(3, 1) = y, m(3, 2) = z;
    return m;
}

TEST(SolidIntersect, OverlappingCubesGiveTheirBoxOfOverlap)
{
    struct Case {
        ZrgVector3d offset;
        double volume;
    };
    // The overlap of [0,1]^3 and [0,1]^3 + offset is a box with sides 1 - |offset| per axis.
    for (const Case& c : {Case{{0.5, 0.5, 0.5}, 0.125}, Case{{0.5, 0.25, 0.25}, 0.28125}, Case{{-0.25, 0.5, 0.125}, 0.75 * 0.5 * 0.875}}) {
        const ZrPtr<ZrAnyTessData> a = MakeCubeTess(ZrTestTessForm::Stored);
        const ZrPtr<ZrAnyTessData> b = MakeCubeTess(ZrTestTessForm::Stored, c.offset);
        SolidPair run(a, nullptr, b, nullptr);
        ASSERT_EQ(0, run.status);
        EXPECT_FALSE(run.fullContact);
        run.Collect();
        ASSERT_NE(nullptr, run.data);
        const BodyMeasure m = Measure(*run.data);
        EXPECT_NEAR(c.volume, m.volume, 1e-9) << c.offset.x << " " << c.offset.y << " " << c.offset.z;
        EXPECT_NEAR(0.0, std::sqrt(Dot(m.vectorArea, m.vectorArea)), 1e-9);
        EXPECT_TRUE(IsClosedAndOriented(*run.data, 1e-5f));
    }
}

TEST(SolidIntersect, PlacementMatricesMoveTheSolids)
{
    const ZrPtr<ZrAnyTessData> a = MakeCubeTess(ZrTestTessForm::StoredNormals);
    const ZrPtr<ZrAnyTessData> b = MakeCubeTess(ZrTestTessForm::StoredNormals);
    const float before = b->GetPointCoordinates()[0];
    const ZrMatrix move = Translation(0.5, 0.25, 0.25);
    SolidPair run(a, nullptr, b, &move);
    ASSERT_EQ(0, run.status);
    run.Collect();
    ASSERT_NE(nullptr, run.data);
    EXPECT_NEAR(0.28125, Measure(*run.data).volume, 1e-9);
    EXPECT_EQ(before, b->GetPointCoordinates()[0]);  // the input's points stay
}

TEST(SolidIntersect, RotatedCubeGivesTheOctagonalPrism)
{
    // [-0.5, 0.5]^3 against itself turned 45 degrees about z and raised by 0.5: the overlap is the
    // regular octagon common to the two squares (area 1 - 4 (1 - 1/sqrt 2)^2 / 2 = 2 sqrt 2 - 2)
    // over a height of 0.5.
    const ZrPtr<ZrAnyTessData> a = MakeCubeTess(ZrTestTessForm::Stored, {-0.5, -0.5, -0.5});
    const ZrPtr<ZrAnyTessData> b = MakeCubeTess(ZrTestTessForm::Stored, {-0.5, -0.5, -0.5});
    ZrMatrix turn;
    const double s = std::sqrt(0.5);
    turn(0, 0) = s, turn(0, 1) = s, turn(1, 0) = -s, turn(1, 1) = s, turn(3, 2) = 0.5;
    SolidPair run(a, nullptr, b, &turn);
    ASSERT_EQ(0, run.status);
    run.Collect();
    ASSERT_NE(nullptr, run.data);
    const BodyMeasure m = Measure(*run.data);
    EXPECT_NEAR((2.0 * std::sqrt(2.0) - 2.0) * 0.5, m.volume, 1e-6);
    EXPECT_NEAR(0.0, std::sqrt(Dot(m.vectorArea, m.vectorArea)), 1e-6);
    EXPECT_TRUE(IsClosedAndOriented(*run.data, 1e-5f));
}

TEST(SolidIntersect, DisjointAndTouchingCubesGiveNoBody)
{
    for (const ZrgVector3d offset : {ZrgVector3d(3, 0, 0), ZrgVector3d(1, 0, 0), ZrgVector3d(1, 1, 0), ZrgVector3d(1, 0.5, 0.5)}) {
        const ZrPtr<ZrAnyTessData> a = MakeCubeTess(ZrTestTessForm::Stored);
        const ZrPtr<ZrAnyTessData> b = MakeCubeTess(ZrTestTessForm::Stored, offset);
        SolidPair run(a, nullptr, b, nullptr);
        ASSERT_EQ(0, run.status);
        EXPECT_TRUE(run.fullContact) << offset.x << " " << offset.y << " " << offset.z;
        run.Collect();
        EXPECT_EQ(nullptr, run.data);
    }
}

TEST(SolidIntersect, DisjointBoxesBuildNoFaceRecord)
{
    const ZrPtr<ZrAnyTessData> a = MakeCubeTess(ZrTestTessForm::Stored);
    const ZrPtr<ZrAnyTessData> b = MakeCubeTess(ZrTestTessForm::Stored, {3, 0, 0});
    SolidPair run(a, nullptr, b, nullptr);
    EXPECT_EQ(0u, run.first->GetFaceRecords().GetSize());
    EXPECT_EQ(0u, run.second->GetFaceRecords().GetSize());
}

TEST(SolidIntersect, ClassifiesPointsAgainstACube)
{
    const ZrPtr<ZrAnyTessData> cube = MakeCubeTess(ZrTestTessForm::Stored);
    const ZrPtr<ZrAnyTessData> other = MakeCubeTess(ZrTestTessForm::Stored, {0.5, 0.5, 0.5});
    SolidPair run(cube, nullptr, other, nullptr);  // builds the face records the rays use
    struct Case {
        ZrgVector3d point;
        unsigned char expected;
    };
    const ZrgVector3d alongEdge(0.0, 0.0, 1.0);  // from the centre: through the middle of a face
    for (const Case& c : {Case{{0.5, 0.5, 0.5}, kSolidClassInside}, Case{{0.3, 0.6, 0.7}, kSolidClassInside},
                          Case{{5, 5, 5}, kSolidClassOutside}, Case{{-0.5, 0.5, 0.5}, kSolidClassOutside},
                          Case{{1.0, 0.3, 0.4}, kSolidClassOnSurface}, Case{{0.5, 0.5, 0.0}, kSolidClassOnSurface}}) {
        char cls = 0;
        ASSERT_EQ(0, run.first->ClassifyVertex2(c.point, nullptr, true, cls));
        EXPECT_EQ(c.expected, static_cast<unsigned char>(cls)) << c.point.x << " " << c.point.y << " " << c.point.z;
        char plain = 0;
        ASSERT_EQ(0, run.first->ClassifyVertex(c.point, nullptr, plain));
        EXPECT_EQ(c.expected, static_cast<unsigned char>(plain));
    }
    // A ray from the centre straight through a cube edge (two degenerate hits) and through a corner.
    for (const ZrgVector3d direction : {ZrgVector3d(std::sqrt(0.5), std::sqrt(0.5), 0.0), ZrgVector3d(1, 1, 1) * (1.0 / std::sqrt(3.0)), alongEdge}) {
        char cls = 0;
        ASSERT_EQ(0, run.first->ClassifyVertex2({0.5, 0.5, 0.5}, &direction, true, cls));
        EXPECT_EQ(kSolidClassInside, static_cast<unsigned char>(cls));
    }
}

TEST(SolidIntersect, CompareHitParameterIsAStrictWeakOrder)
{
    RayHit a, b;
    a.t = 1.0, b.t = 2.0;
    EXPECT_EQ(-1, CompareHitParameter(&a, &b));
    EXPECT_EQ(1, CompareHitParameter(&b, &a));
    EXPECT_EQ(0, CompareHitParameter(&a, &a));
}

TEST(SolidIntersect, AddTriangleSegmentRefusesThePositionPastTheEnd)
{
    SolidFaceRecord record(nullptr, nullptr);
    record.activeList.Add(0);
    record.activeList.Add(1);
    record.segmentLists.SetSize(2);
    record.segmentLists[0] = record.segmentLists[1] = nullptr;
    const ZrgVector3d p(0, 0, 0), q(1, 0, 0);
    EXPECT_EQ(1, AddTriangleSegment(record, 2, p, q));
    EXPECT_EQ(1, AddTriangleSegment(record, -1, p, q));
    EXPECT_EQ(0, AddTriangleSegment(record, 1, p, q));
    EXPECT_EQ(0, AddTriangleSegment(record, 1, q, p));  // already there, reversed
    EXPECT_EQ(2u, record.segmentLists[1]->GetSize());
}

TEST(SolidIntersect, CoplanarTrianglesGiveTheirOverlapPolygon)
{
    // Two triangles in z = 0 whose overlap is a hexagon (the star of David): each hexagon side is
    // the middle third of an edge of one triangle, inside the other.
    ZrPtr<ZrPoolOfPoints> pool(new ZrPoolOfPoints);
    const double r = 1.0;
    int offsets[6];
    for (int k = 0; k < 6; ++k) {
        const double angle = std::numbers::pi / 2 + k * std::numbers::pi / 3;
        offsets[k] = pool->AddPoint(float(r * std::cos(angle)), float(r * std::sin(angle)), 0.0f);
    }
    const ZrTriangle up(offsets[0], offsets[2], offsets[4]), down(offsets[1], offsets[3], offsets[5]);
    ZrTStructArray<ZrgVector3d> points;
    ASSERT_TRUE(TriangleTriangleSegment(&pool, &pool, up, down, 1e-6, points));
    EXPECT_EQ(6u * 2u, points.GetSize());
    double length = 0.0;
    for (unsigned s = 0; s < points.GetSize(); s += 2) {
        const ZrgVector3d d = points[s + 1] - points[s];
        length += std::sqrt(Dot(d, d));
    }
    // The hexagon's perimeter: six sides of a third of the triangles' side sqrt 3.
    EXPECT_NEAR(6.0 * std::sqrt(3.0) / 3.0, length, 1e-5);
}

TEST(SolidIntersect, BadInputGivesItsStatus)
{
    ZrMivoSolidIntersect* out = reinterpret_cast<ZrMivoSolidIntersect*>(0x1);
    EXPECT_EQ(1, ZrMivoSolidIntersect::Create(static_cast<const ZrAnyTessData*>(nullptr), nullptr, nullptr, out));
    EXPECT_EQ(1, ZrMivoSolidIntersect::Create(static_cast<const ZrArrayOfTessData*>(nullptr), nullptr, nullptr, out));
    EXPECT_EQ(1, ZrMivoSolidIntersect::Create(static_cast<const ZrPolyBrepData*>(nullptr), nullptr, nullptr, out));
    EXPECT_EQ(reinterpret_cast<ZrMivoSolidIntersect*>(0x1), out);

    // Poly-brep data handed as a stored tessellation has triangles but no face records: it cannot
    // be classified against, -1 as for poly-brep data itself (this once answered 0 with full
    // contact and no body), whichever side it is on and even where the boxes are apart.
    const ZrPtr<ZrAnyTessData> cube = MakeCubeTess(ZrTestTessForm::Stored);
    const ZrPtr<ZrAnyTessData> poly = MakeCubeTess(ZrTestTessForm::PolyBrep, {0.5, 0.5, 0.5});
    SolidPair wrongKind(cube, nullptr, poly, nullptr);
    EXPECT_EQ(-1, wrongKind.status);
    EXPECT_FALSE(wrongKind.fullContact);
    SolidPair wrongFirst(poly, nullptr, cube, nullptr);
    EXPECT_EQ(-1, wrongFirst.status);
    const ZrPtr<ZrAnyTessData> farPoly = MakeCubeTess(ZrTestTessForm::PolyBrep, {5, 5, 5});
    SolidPair apart(cube, nullptr, farPoly, nullptr);
    EXPECT_EQ(-1, apart.status);
    EXPECT_EQ(-1, wrongKind.first->AddIntersection(wrongKind.second.get()));  // not a calculated tessellation
    EXPECT_EQ(-1, wrongKind.second->RemoveIntersection());                    // not a stored one

    // A poly-brep object classifies nothing either, also two of them.
    ZrMivoSolidIntersect *s1 = nullptr, *s2 = nullptr;
    ASSERT_EQ(0, ZrMivoSolidIntersect::Create(cube.Get(), nullptr, nullptr, s1));
    ASSERT_EQ(0, ZrMivoSolidIntersect::Create(static_cast<const ZrPolyBrepData*>(poly.Get()), nullptr, nullptr, s2));
    bool contact = false;
    EXPECT_EQ(-1, ZrMivoSolidIntersect::Intersect(s1, s2, 1e-6, contact));
    delete s1;
    ASSERT_EQ(0, ZrMivoSolidIntersect::Create(static_cast<const ZrPolyBrepData*>(poly.Get()), nullptr, nullptr, s1));
    EXPECT_EQ(-1, ZrMivoSolidIntersect::Intersect(s1, s2, 1e-6, contact));
    EXPECT_FALSE(contact);
    delete s1;
    delete s2;

    const ZrPtr<ZrPolyBrepData> withoutPool(new ZrPolyBrepData);
    EXPECT_THROW(ZrMivoSolidIntersect::Create(withoutPool.Get(), nullptr, nullptr, s2), ZrStrongAssertFailed);

    // A per-face array over its owner's pool takes part without triangles and cannot classify.
    const ZrPtr<ZrPolyBrepData> faceData = MakePolyBrepData(MakeCubeMesh({0.5, 0.5, 0.5}, 1.0), false);
    const ZrPtr<ZrArrayOfTessData> array(new ZrArrayOfTessData);
    array->Add(faceData.Get());
    EXPECT_THROW(ZrMivoSolidIntersect::Create(array.Get(), nullptr, nullptr, s2), ZrStrongAssertFailed);  // no owner
    array->SetOwner(faceData->GetPool());
    ASSERT_EQ(0, ZrMivoSolidIntersect::Create(cube.Get(), nullptr, nullptr, s1));
    ASSERT_EQ(0, ZrMivoSolidIntersect::Create(array.Get(), nullptr, nullptr, s2));
    EXPECT_EQ(1u, s2->GetFaceBoxes().GetSize());
    EXPECT_EQ(-1, ZrMivoSolidIntersect::Intersect(s1, s2, 1e-6, contact));
    delete s1;
    delete s2;
}

TEST(SolidIntersect, OverlappingSpheresApproachTheLens)
{
    // Two unit spheres whose centres lie d apart share the lens pi (4 + d) (2 - d)^2 / 12. The
    // tessellated lens may miss it by at most the tessellated sphere's own volume deficit.
    const ZrgVector3d offset(0.9, 0.3, 0.2);
    const double d = std::sqrt(Dot(offset, offset));
    const double lens = std::numbers::pi * (4.0 + d) * (2.0 - d) * (2.0 - d) / 12.0;
    double previousError = 1e9;
    for (int level = 2; level <= 4; ++level) {
        const ZrTestMesh sphere = MakeIcosphereMesh({0, 0, 0}, 1.0, level);
        const ZrPtr<ZrStoredSTessData> a = MakeStoredTess(sphere, false);
        const ZrPtr<ZrStoredSTessData> b = MakeStoredTess(MakeIcosphereMesh(offset, 1.0, level), false);
        SolidPair run(a.Get(), nullptr, b.Get(), nullptr);
        ASSERT_EQ(0, run.status);
        run.Collect();
        ASSERT_NE(nullptr, run.data);
        const BodyMeasure m = Measure(*run.data);
        double sphereVolume = 0.0;
        for (const auto& face : sphere.faces)
            for (const auto& t : face)
                sphereVolume += Dot(sphere.points[t[0]], Cross(sphere.points[t[1]], sphere.points[t[2]])) / 6.0;
        const double deficit = 4.0 * std::numbers::pi / 3.0 - sphereVolume;
        const double error = std::fabs(lens - m.volume);
        EXPECT_LE(error, deficit) << "level " << level;
        EXPECT_LT(error, previousError) << "level " << level;
        previousError = error;
        EXPECT_NEAR(0.0, std::sqrt(Dot(m.vectorArea, m.vectorArea)), 1e-5 * m.area) << "level " << level;
        int bad = 0;
        EXPECT_TRUE(IsClosedAndOriented(*run.data, 1e-5f, &bad)) << "level " << level << ": " << bad << " open edges";
    }
}

TEST(SolidIntersect, CopiesAreIndependent)
{
    const ZrPtr<ZrAnyTessData> a = MakeCubeTess(ZrTestTessForm::Stored);
    const ZrPtr<ZrAnyTessData> b = MakeCubeTess(ZrTestTessForm::Stored, {0.5, 0.5, 0.5});
    SolidPair run(a, nullptr, b, nullptr);
    ASSERT_EQ(0, run.status);
    ZrMivoSolidIntersect copy(*run.first);
    EXPECT_NE(copy.PoolOfPoints().Get(), run.first->PoolOfPoints().Get());
    ZrMivoSolidIntersect assigned(*run.second);
    assigned = *run.first;
    assigned = assigned;
    run.Collect();
    ASSERT_NE(nullptr, run.data);
    // The copies still hold the classified triangles that the original gave away.
    for (ZrMivoSolidIntersect* object : {&copy, &assigned}) {
        ZrPolyBrepData* data = nullptr;
        object->CreateOrAddToPolyBrepData(data);
        ASSERT_NE(nullptr, data);
        EXPECT_EQ(run.first->GetNumberOfTriangles(), data->GetTrianglesNoNormal().GetSize());
        delete data;
    }
}

TEST(SolidIntersect, DataHeldElsewhereIsNotDestroyed)
{
    const ZrPtr<ZrAnyTessData> a = MakeCubeTess(ZrTestTessForm::Stored);
    const ZrPtr<ZrAnyTessData> b = MakeCubeTess(ZrTestTessForm::Stored, {1, 0, 0});  // touching only
    SolidPair run(a, nullptr, b, nullptr);
    const ZrPtr<ZrPolyBrepData> held(new ZrPolyBrepData(new ZrPoolOfPoints, 1e-12));
    ZrPolyBrepData* data = held.Get();
    run.first->CreateOrAddToPolyBrepData(data);
    EXPECT_EQ(nullptr, data);
    EXPECT_EQ(1, held->GetReferenceCount());
}

TEST(SolidIntersect, BadMeshesNeverCrash)
{
    // An open surface, a cube with a repeated (non-manifold) face, a cube with a sliver face, a cube
    // with a point that is not finite or very far, and coincident cubes: each run finishes with a status and leaves the inputs as they were.
    ZrTestMesh open = MakeCubeMesh({0, 0, 0}, 1.0);
    open.faces.pop_back();
    ZrTestMesh doubled = MakeCubeMesh({0, 0, 0}, 1.0);
    doubled.faces.push_back(doubled.faces[0]);
    ZrTestMesh sliver = MakeCubeMesh({0, 0, 0}, 1.0);
    sliver.points.push_back({0.5, 0.5 + 1e-12, 1.0});
    sliver.faces.back().push_back({static_cast<int>(sliver.points.size()) - 1, 4, 5});
    ZrTestMesh notFinite = MakeCubeMesh({0, 0, 0}, 1.0);
    notFinite.points[6].x = std::nan("");
    ZrTestMesh huge = MakeCubeMesh({0, 0, 0}, 1.0);
    huge.points[6] = {1e30, 1e30, 1e30};
    for (const ZrTestMesh* mesh : {&open, &doubled, &sliver, &notFinite, &huge}) {
        const ZrPtr<ZrStoredSTessData> bad = MakeStoredTess(*mesh, false);
        const ZrPtr<ZrStoredSTessData> cube = MakeStoredTess(MakeCubeMesh({0.3, 0.4, 0.5}, 1.0), false);
        const unsigned coordinates = bad->GetPointCoordinateCount(), triangles = bad->GetNbTriangles();
        SolidPair run(bad.Get(), nullptr, cube.Get(), nullptr);
        EXPECT_EQ(0, run.status);
        run.Collect();
        EXPECT_EQ(coordinates, bad->GetPointCoordinateCount());
        EXPECT_EQ(triangles, bad->GetNbTriangles());
    }
    const ZrPtr<ZrAnyTessData> a = MakeCubeTess(ZrTestTessForm::Stored);
    const ZrPtr<ZrAnyTessData> same = MakeCubeTess(ZrTestTessForm::Stored);
    SolidPair coincident(a, nullptr, same, nullptr);
    EXPECT_EQ(0, coincident.status);
    coincident.Collect();
}

// Oracle for convex solids: the first polyhedron (as polygons) clipped by the plane of every
// triangle of the second, each cut closed by a cap polygon; the volume by the divergence theorem.
using Polygon = std::vector<ZrgVector3d>;

std::vector<Polygon> ClipByPlane(const std::vector<Polygon>& solid, const ZrgVector3d& n, double d)
{
    std::vector<Polygon> out;
    Polygon cap;
    for (const Polygon& polygon : solid) {
        Polygon kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const ZrgVector3d& p = polygon[i];
            const ZrgVector3d& q = polygon[(i + 1) % polygon.size()];
            auto side = [&](const ZrgVector3d& x) {
                const double value = Dot(n, x) - d;
                return std::fabs(value) < 1e-12 ? 0.0 : value;
            };
            const double sp = side(p), sq = side(q);
            if (sp <= 0.0) kept.push_back(p);
            if ((sp < 0.0 && sq > 0.0) || (sp > 0.0 && sq < 0.0)) {
                const ZrgVector3d x = p + (q - p) * (sp / (sp - sq));
                kept.push_back(x);
                cap.push_back(x);
            } else if (sp == 0.0) {
                cap.push_back(p);
            }
        }
        if (kept.size() >= 3) out.push_back(kept);
    }
    if (cap.size() >= 3) {
        ZrgVector3d centre;
        for (const ZrgVector3d& p : cap) centre = centre + p * (1.0 / cap.size());
        ZrgVector3d u = cap[0] - centre;
        for (const ZrgVector3d& p : cap)
            if (Dot(p - centre, p - centre) > Dot(u, u)) u = p - centre;
        u.Normalize();
        const ZrgVector3d v = Cross(n, u);
        std::sort(cap.begin(), cap.end(), [&](const ZrgVector3d& a, const ZrgVector3d& b) {
            return std::atan2(Dot(a - centre, v), Dot(a - centre, u)) < std::atan2(Dot(b - centre, v), Dot(b - centre, u));
        });
        out.push_back(cap);
    }
    return out;
}

std::vector<Polygon> PlacedTriangles(const ZrTestMesh& mesh, const ZrMatrix* m)
{
    std::vector<Polygon> triangles;
    for (const auto& face : mesh.faces)
        for (const auto& t : face) {
            Polygon p;
            for (const int k : t) {
                const ZrgVector3d placed = m ? ApplyMatrix(*m, mesh.points[k]) : mesh.points[k];
                p.push_back({float(placed.x), float(placed.y), float(placed.z)});
            }
            triangles.push_back(p);
        }
    return triangles;
}

double ConvexOverlapVolume(const ZrTestMesh& a, const ZrMatrix* ma, const ZrTestMesh& b, const ZrMatrix* mb)
{
    std::vector<Polygon> solid = PlacedTriangles(a, ma);
    std::vector<std::pair<ZrgVector3d, double>> planes;  // each plane once: the triangles of a face share one
    for (const Polygon& t : PlacedTriangles(b, mb)) {
        ZrgVector3d n = Cross(t[1] - t[0], t[2] - t[0]);
        n.Normalize();
        const double d = Dot(n, t[0]);
        const bool seen = std::any_of(planes.begin(), planes.end(), [&](const auto& plane) {
            const ZrgVector3d dn = plane.first - n;
            return Dot(dn, dn) < 1e-12 && std::fabs(plane.second - d) < 1e-6;
        });
        if (seen) continue;
        planes.push_back({n, d});
        solid = ClipByPlane(solid, n, d);
    }
    double volume = 0.0;
    for (const Polygon& p : solid)
        for (std::size_t i = 1; i + 1 < p.size(); ++i) volume += Dot(p[0], Cross(p[i], p[i + 1])) / 6.0;
    return volume;
}

ZrMatrix RandomPlacement(std::mt19937& random, double reach)
{
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    ZrgVector3d axis(u(random), u(random), u(random));
    axis.Normalize();
    const double angle = 3.0 * u(random), c = std::cos(angle), s = std::sin(angle), t = 1.0 - c;
    const double x = axis.x, y = axis.y, z = axis.z;
    const double rotation[3][3] = {{t * x * x + c, t * x * y - s * z, t * x * z + s * y},
                                   {t * x * y + s * z, t * y * y + c, t * y * z - s * x},
                                   {t * x * z - s * y, t * y * z + s * x, t * z * z + c}};
    ZrMatrix m;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m(i, j) = rotation[j][i];
    m(3, 0) = reach * u(random), m(3, 1) = reach * u(random), m(3, 2) = reach * u(random);
    return m;
}

TEST(SolidIntersect, RandomPlacementsGiveClosedBodiesOfTheClippedVolume)
{
    // At a fine tolerance the two solids' parts meet point for point; at the face path's coarsest
    // tolerance (1e-4) each solid snaps the curve onto its own edges, so only the volume is checked.
    std::mt19937 random(20261227);
    for (int trial = 0; trial < 60; ++trial) {
        const double tolerance = trial < 40 ? 1e-6 : 1e-4;
        const bool spheres = trial % 2 == 1;
        const ZrTestMesh a = spheres ? MakeIcosphereMesh({0, 0, 0}, 1.0, 2 + trial % 4 / 2) : MakeCubeMesh({-0.5, -0.5, -0.5}, 1.0);
        const ZrTestMesh b = spheres ? MakeIcosphereMesh({0, 0, 0}, 0.8, 2) : MakeCubeMesh({-0.45, -0.45, -0.45}, 0.9);
        const ZrMatrix placement = RandomPlacement(random, 0.8);
        const ZrPtr<ZrStoredSTessData> ta = MakeStoredTess(a, false), tb = MakeStoredTess(b, trial % 4 == 0);
        SolidPair run(ta.Get(), nullptr, tb.Get(), &placement, tolerance);
        ASSERT_EQ(0, run.status) << "trial " << trial;
        run.Collect();
        const double expected = ConvexOverlapVolume(a, nullptr, b, &placement);
        if (!run.data) {
            // Apart, touching, or one inside the other (no crossing: the caller takes the inner solid).
            double inner = 0.0;
            for (const Polygon& t : PlacedTriangles(b, &placement)) inner += Dot(t[0], Cross(t[1], t[2])) / 6.0;
            EXPECT_TRUE(expected < 1e-6 || std::fabs(expected - inner) < 1e-6) << "trial " << trial << ": " << expected;
            continue;
        }
        EXPECT_NEAR(expected, Measure(*run.data).volume, 10.0 * tolerance) << "trial " << trial;
        if (tolerance > 1e-6) continue;
        int bad = 0;
        EXPECT_TRUE(IsClosedAndOriented(*run.data, 1e-7f, &bad)) << "trial " << trial << ": " << bad << " open edges";
    }
}

// The mesh as a calculated surface tessellation (kind 1000218), one face per mesh face.
ZrPtr<ZrSCalcTessData> MakeCalcTess(const ZrTestMesh& mesh)
{
    ZrPtr<ZrSCalcTessData> tess(new ZrSCalcTessData);
    for (const ZrgVector3d& p : mesh.points) tess->AddPoint(float(p.x), float(p.y), float(p.z));
    for (const auto& face : mesh.faces) {
        tess->BeginFace();
        for (const auto& t : face) tess->AddTriangle(3 * t[0], 3 * t[1], 3 * t[2]);
    }
    return tess;
}

double StoredVolume(const ZrStoredSTessData& tess)
{
    double volume = 0.0;
    for (int f = 0; f < tess.GetNbFaces(); ++f) {
        ZrAnyIteratorTriangle iterator(tess.GetFace(f), tess.GetPointCoordinates(), 0, tess.GetPointPool());
        int o[3];
        const float* c = tess.GetPointCoordinates();
        while (iterator.NextTriangleIndices(o) == 0) {
            const ZrgVector3d a(c[o[0]], c[o[0] + 1], c[o[0] + 2]), b(c[o[1]], c[o[1] + 1], c[o[1] + 2]), d(c[o[2]], c[o[2] + 1], c[o[2] + 2]);
            volume += Dot(a, Cross(b, d)) / 6.0;
        }
    }
    return volume;
}

TEST(SolidIntersect, RemoveThenAddIntersectionCarvesTheOtherSolidOut)
{
    // [0,1]^3 minus [0.5,1.5]^3: the cube keeps its outside part and gains the other cube's inside
    // triangles, reversed, as new faces: a closed solid of volume 1 - 0.125.
    const ZrPtr<ZrSCalcTessData> a = MakeCalcTess(MakeCubeMesh({0, 0, 0}, 1.0));
    const ZrPtr<ZrAnyTessData> b = MakeCubeTess(ZrTestTessForm::Stored, {0.5, 0.5, 0.5});
    SolidPair run(a.Get(), nullptr, b, nullptr);
    ASSERT_EQ(0, run.status);
    ASSERT_EQ(0, run.first->RemoveIntersection());
    ASSERT_EQ(0, run.first->AddIntersection(run.second.get()));
    EXPECT_NEAR(0.875, StoredVolume(*a), 1e-9);
    EXPECT_EQ(-1, run.second->AddIntersection(run.first.get()));  // a plain stored tessellation
}

TEST(SolidIntersect, ClassifyContactMarksFacesPressedTogether)
{
    // Cubes touching face to face: the shared face's triangles lie on the other surface (8); seen
    // along their normals, their own solid and the other one disagree, so they become 2.
    const ZrPtr<ZrAnyTessData> a = MakeCubeTess(ZrTestTessForm::Stored);
    const ZrPtr<ZrAnyTessData> b = MakeCubeTess(ZrTestTessForm::Stored, {1, 0, 0});
    SolidPair run(a, nullptr, b, nullptr);
    ASSERT_EQ(0, run.status);
    unsigned onSurface = 0;
    for (const SolidFaceRecord* record : run.first->GetFaceRecords())
        if (record)
            for (const unsigned char c : record->classes) onSurface += c == kSolidClassOnSurface;
    ASSERT_GT(onSurface, 0u);
    ASSERT_EQ(0, run.first->ClassifyContact(run.second.get()));
    unsigned inside = 0;
    for (const SolidFaceRecord* record : run.first->GetFaceRecords())
        if (record)
            for (const unsigned char c : record->classes) inside += c == kSolidClassInside;
    EXPECT_EQ(onSurface, inside);
}

}  // namespace
