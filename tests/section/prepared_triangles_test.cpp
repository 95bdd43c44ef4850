// The cut of poly-brep data through the box hierarchy it keeps with the data, against a cut of every
// triangle in array order; and the next cut after the points or triangles changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "section/plane_slicing.h"
#include "section_test_support.h"
#include "tess_fixtures.h"

namespace {

// Every triangle of the data's single-triangle array cut in array order with one running
// tolerance, then cleared of duplicates: the segments a cut that reads everything gives.
ZrSArray<ZrPtr<ZrgCurve>> EveryTriangleCut(const ZrPolyBrepData& data, const ZrgVector3d& point, const ZrgVector3d& normal)
{
    const ZrPtr<ZrPoolOfPoints> pool(data.GetPool());
    ZrSArray<ZrPtr<ZrgCurve>> segments;
    double running = 1.0;
    ZrgCurve* segment = nullptr;
    for (const ZrTriangle& triangle : data.GetTriangles())
        if (CutTriangles(pool, point, normal, triangle, running, segment) == 1) segments.Add(ZrPtr<ZrgCurve>(segment));
    for (const ZrTriangleNoNormal& triangle : data.GetTrianglesNoNormal())
        if (CutTrianglesNoNormal(pool, point, normal, triangle, running, segment) == 1) segments.Add(ZrPtr<ZrgCurve>(segment));
    RemoveDuplicateSegments(segments);
    return segments;
}

// The section's segments are the oracle's, in its order, end points to the last bit.
void ExpectSameSegments(const ZrSArray<ZrPtr<ZrgCurve>>& got, const ZrSArray<ZrPtr<ZrgCurve>>& expected)
{
    ASSERT_EQ(got.GetSize(), expected.GetSize());
    for (unsigned k = 0; k < got.GetSize(); ++k) {
        ZrgVector3d a0, a1, b0, b1;
        ASSERT_EQ(got[static_cast<int>(k)]->GetEndPoints(a0, a1), 0);
        ASSERT_EQ(expected[static_cast<int>(k)]->GetEndPoints(b0, b1), 0);
        EXPECT_TRUE(a0 == b0 && a1 == b1) << "segment " << k;
    }
}

int CutCount(const ZrPolyBrepData& data, const ZrgVector3d& point, const ZrgVector3d& normal)
{
    SectionProbe section;
    section.Cut(data, point, normal, nullptr);
    ExpectSameSegments(section.segments, EveryTriangleCut(data, point, normal));
    return static_cast<int>(section.segments.GetSize());
}

// The mesh's triangles in a seeded random order, so that the array order is not the order of space.
ZrTestMesh Shuffled(ZrTestMesh mesh, unsigned seed)
{
    std::vector<std::array<int, 3>> all;
    for (const auto& face : mesh.faces) all.insert(all.end(), face.begin(), face.end());
    std::mt19937 random(seed);
    std::shuffle(all.begin(), all.end(), random);
    mesh.faces = {all};
    return mesh;
}

ZrTestMesh Moved(ZrTestMesh mesh, const ZrgVector3d& offset)
{
    for (ZrgVector3d& p : mesh.points) p = p + offset;
    return mesh;
}

TEST(SectionKeptTriangleBoxes, CutsGiveTheSegmentsOfEveryTriangle)
{
    // Seeded planes through a shuffled icosphere, near the origin and far from it, and planes
    // through its vertices and along the edges of a plate, where a vertex lies in the plane.
    const ZrTestMesh sphere = Shuffled(MakeIcosphereMesh({0.3, -0.2, 0.1}, 2.0, 3), 7);
    const ZrTestMesh plate = Shuffled(MakePlateMesh({0, 0, 0}, 2.0, 8), 11);
    for (bool withNormals : {false, true}) {
        SCOPED_TRACE(withNormals ? "with normals" : "without normals");
        std::mt19937 random(2026);
        std::uniform_real_distribution<double> unit(-1.0, 1.0);
        for (const ZrgVector3d& offset : {ZrgVector3d{0, 0, 0}, ZrgVector3d{3e4, -2e4, 1e4}}) {
            const ZrPtr<ZrPolyBrepData> data = MakePolyBrepData(Moved(sphere, offset), withNormals);
            for (int trial = 0; trial < 20; ++trial) {
                ZrgVector3d normal{unit(random), unit(random), unit(random)};
                normal.Normalize();
                EXPECT_GT(CutCount(*data, offset + ZrgVector3d{0.3, -0.2, 0.1} + normal * (1.9 * unit(random)), normal), 0);
            }
            // Through vertices, along the axes: the plane values of those vertices are exactly 0;
            // also with normals so short that the values are subnormal, and very long ones.
            const float* v = data->GetPool()->GetCoordinates();
            for (int k = 0; k < 30; k += 3)
                for (double length : {1.0, 1e-310, 1e300})
                    EXPECT_GT(CutCount(*data, {v[3 * k], v[3 * k + 1], v[3 * k + 2]}, {0, 0.6 * length, 0.8 * length}), 0) << length;
        }
        const ZrPtr<ZrPolyBrepData> grid = MakePolyBrepData(plate, withNormals);
        for (double x : {0.0, 0.25, 1.0, 2.0}) EXPECT_EQ(CutCount(*grid, {x, 0, 0}, {1, 0, 0}), 8) << x;
        // Along the cells' diagonals: both triangles of a cell give its diagonal, in opposite
        // directions, whose rounded ends need not be equal; at least the 8 diagonals.
        EXPECT_GE(CutCount(*grid, {1, 1, 0}, {1, -1, 0}), 8);
        EXPECT_EQ(CutCount(*grid, {0, 0, 1e-30}, {0, 0, 1}), 0);
    }
}

TEST(SectionKeptTriangleBoxes, TrianglesAreCutInArrayOrder)
{
    // A triangle grazed by the plane z = 0 (its corner 1e-7 below it: a piece of squared length
    // about 2e-14, under t^2 = 1e-12 times its smallest squared edge) is left out when it comes
    // first, and kept when a tiny triangle across the plane (edges about 1e-4) lowered the running
    // tolerance before it. Far triangles fill the hierarchy, so that it has more than one leaf.
    for (bool tinyFirst : {true, false}) {
        SCOPED_TRACE(tinyFirst ? "tiny triangle first" : "grazed triangle first");
        ZrTestMesh mesh;
        mesh.points = {{0, 0, -1e-7}, {1, 0, 1}, {0, 1, 1}, {5, 5, -1e-4}, {5 + 1e-4, 5, 1e-4}, {5, 5 + 1e-4, 1e-4}};
        std::vector<std::array<int, 3>> far;
        for (int k = 0; k < 30; ++k) {
            const int first = static_cast<int>(mesh.points.size());
            mesh.points.insert(mesh.points.end(), {{-10.0 - k, 0, 10}, {-10.0 - k, 1, 10}, {-10.5 - k, 0, 11}});
            far.push_back({first, first + 1, first + 2});
        }
        const std::array<int, 3> grazed{0, 1, 2}, tiny{3, 4, 5};
        std::vector<std::array<int, 3>> triangles{tinyFirst ? tiny : grazed};
        triangles.insert(triangles.end(), far.begin(), far.end());
        triangles.push_back(tinyFirst ? grazed : tiny);
        mesh.faces = {triangles};
        const ZrPtr<ZrPolyBrepData> data = MakePolyBrepData(mesh, false);
        EXPECT_EQ(CutCount(*data, {0, 0, 0}, {0, 0, 1}), tinyFirst ? 2 : 1);
    }
}

TEST(SectionKeptTriangleBoxes, TrianglesWithoutABoxAreStillJudgedByTheCut)
{
    // A corner that is not finite gives no box: the triangle is cut as before (nothing from it).
    // A corner outside the pool throws, as the cut of every triangle does, at every plane.
    ZrTestMesh mesh = MakeIcosphereMesh({0, 0, 0}, 1.0, 2);
    const ZrPtr<ZrPolyBrepData> data = MakePolyBrepData(mesh, false);
    ZrPoolOfPoints& pool = *data->GetPool();
    const int nan = pool.AddPoint(std::nanf(""), 0, 0);
    data->GetTrianglesNoNormal().Add(ZrTriangleNoNormal(0, 3, nan));
    EXPECT_GT(CutCount(*data, {0, 0, 0.5}, {0, 0, 1}), 0);
    EXPECT_EQ(CutCount(*data, {0, 0, 5}, {0, 0, 1}), 0);
    data->GetTrianglesNoNormal().Add(ZrTriangleNoNormal(0, 3, static_cast<int>(pool.GetCoordinateCount())));
    SectionProbe section;
    for (double height : {0.5, 5.0}) EXPECT_THROW(section.Cut(*data, {0, 0, height}, {0, 0, 1}, nullptr), ZrStrongAssertFailed);
}

TEST(SectionKeptTriangleBoxes, TheNextCutFollowsAChange)
{
    // The plane z = 1.5 misses a unit cube of 12 triangles (its pool holds one more point, (0, 0, 2),
    // that no triangle uses yet). Each change below brings a triangle across the plane, where the
    // boxes kept from the first cut did not reach: the next cut is that of every triangle.
    using Change = std::function<void(ZrPolyBrepData&)>;
    constexpr int kTopCornerZ = 3 * 7 + 2, kSpare = 3 * 8;
    const ZrMatrix stretch = [] {
        ZrMatrix m;
        m(2, 2) = 2.0;
        return m;
    }();
    const std::pair<const char*, Change> changes[] = {
        // Through the pool, which the data share with another holder.
        {"point moved in the pool", [](ZrPolyBrepData& d) { d.GetPool()->GetCoordinateArray()[kTopCornerZ] = 2.0f; }},
        {"point moved through the data", [](ZrPolyBrepData& d) { d.GetPointCoordinates()[kTopCornerZ] = 2.0f; }},
        {"pool transformed", [&](ZrPolyBrepData& d) { d.GetPool()->Transform(stretch); }},
        {"data transformed", [&](ZrPolyBrepData& d) { d.Transform(stretch); }},
        {"pool replaced", [](ZrPolyBrepData& d) {
             ZrPtr<ZrPoolOfPoints> other(d.GetPool()->Clone());
             other->GetCoordinateArray()[kTopCornerZ] = 2.0f;
             d.SetPoolOfPoints(other);
         }},
        {"triangle rewritten", [](ZrPolyBrepData& d) { d.GetTrianglesNoNormal()[0] = ZrTriangleNoNormal(0, 3, kSpare); }},
        {"triangle added", [](ZrPolyBrepData& d) { d.GetTrianglesNoNormal().Add(ZrTriangleNoNormal(0, 3, kSpare)); }},
    };
    const ZrgVector3d point{0, 0, 1.5}, normal{0, 0, 1};
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        const ZrPtr<ZrPolyBrepData> data = MakePolyBrepData(MakeCubeMesh({0, 0, 0}, 1.0), false);
        ASSERT_EQ(data->GetPool()->AddPoint(0, 0, 2), kSpare);
        const ZrPtr<ZrPoolOfPoints> sharer(data->GetPool());
        ASSERT_EQ(CutCount(*data, point, normal), 0);
        change(*data);
        const ZrSArray<ZrPtr<ZrgCurve>> expected = EveryTriangleCut(*data, point, normal);
        EXPECT_GT(expected.GetSize(), 0u);
        SectionProbe section;
        section.Cut(*data, point, normal, nullptr);
        ExpectSameSegments(section.segments, expected);
    }
}

}  // namespace
