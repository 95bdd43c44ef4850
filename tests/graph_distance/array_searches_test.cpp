#include <gtest/gtest.h>

#include <cmath>

#include "brep_fixtures.h"
#include "graph_distance/common_boxes.h"
#include "graph_distance/triangle_stock.h"
#include "graph_distance_fixtures.h"
#include "zrkernel/graphic_parameters.h"
#include "zrmivo/distance_arrays.h"
#include "zrmivo/graph_distance_parameters.h"
#include "zrmivo/multi_tess_pointer.h"

namespace {

constexpr double kTolerance = 1e-9;
constexpr double kEpsilon = 1e-12;

ZrGDPTessTess PairOf(const ZrArrayOfTessData& a, const ZrArrayOfTessData& b, ZrMatrix* matrixB = nullptr)
{
    ZrGDPTessTess p;
    p.SetTolerance(kTolerance);
    p.SetEpsilon(kEpsilon);
    p.tessellationA = &a;
    p.tessellationB = &b;
    p.matrixB = matrixB;
    return p;
}

// The kernel's tessellation of B-rep data: one poly-brep entry per face over the array's pool.
struct KernelArray {
    ZrPtr<ZrBrepData> data;
    ZrGraphicParameters parameters{0.01, 20.0, 0};
    explicit KernelArray(ZrBrepData* brep) : data(brep) { EXPECT_EQ(data->Tessellate(parameters), 0); }
    const ZrArrayOfTessData& Faces() const { return *parameters.GetTessellations(); }
};

void ExpectFacingCubes(const ZrArrayOfDistances& out)
{
    ASSERT_GE(out.GetNumberOfDistances(), 1);
    EXPECT_DOUBLE_EQ(out[0].distance, 2.0);
    EXPECT_DOUBLE_EQ(out[0].pointA.x, 1.0);
    EXPECT_DOUBLE_EQ(out[0].pointB.x, 3.0);
    for (int i = 0; i < out.GetNumberOfDistances(); ++i) {
        if (i > 0) {
            EXPECT_LE(out[i - 1].distance, out[i].distance);
        }
        EXPECT_EQ(out[i].triangleA, -1) << "the array forms report no triangles";
    }
}

TEST(ArraySearch, CubesAsMeshArraysAndAsKernelTessellations)
{
    const ZrTestMeshArray first(MakeCubeMesh({0, 0, 0}, 1)), second(MakeCubeMesh({3, 0, 0}, 1));
    ZrArrayOfDistances out(5);
    ASSERT_EQ(ZrGDPTessTess::DistanceMinimize(PairOf(first.faces, second.faces), out, DBL_MAX), 0);
    ExpectFacingCubes(out);
    bool facing = false;
    for (int i = 0; i < out.GetNumberOfDistances(); ++i) facing = facing || (out[i].distance == 2.0 && out[i].faceA == 1 && out[i].faceB == 0);
    EXPECT_TRUE(facing);

    const KernelArray blockA(MakeBrepBlockAt({0, 0, 0}, {1, 1, 1})), blockB(MakeBrepBlockAt({3, 0, 0}, {4, 1, 1}));
    ZrArrayOfDistances fromKernel(5);
    ASSERT_EQ(ZrGDPTessTess::DistanceMinimize(PairOf(blockA.Faces(), blockB.Faces()), fromKernel, DBL_MAX), 0);
    ExpectFacingCubes(fromKernel);

    // Moved by (3, 4, 0) instead: the edges x = 1, y = 1 and x = 3, y = 4, √13 apart.
    ZrMatrix moved = TranslationMatrix(3, 4, 0);
    ZrArrayOfDistances diagonal(5);
    ASSERT_EQ(ZrGDPTessTess::DistanceMinimize(PairOf(first.faces, first.faces, &moved), diagonal, DBL_MAX), 0);
    EXPECT_DOUBLE_EQ(diagonal[0].distance, std::sqrt(13.0));
    EXPECT_DOUBLE_EQ(diagonal[0].pointA.y, 1.0);
    EXPECT_DOUBLE_EQ(diagonal[0].pointB.y, 4.0);
}

TEST(ArraySearch, GivenFacesBoundsAndEmptyArrays)
{
    const ZrTestMeshArray first(MakeCubeMesh({0, 0, 0}, 1)), second(MakeCubeMesh({3, 0, 0}, 1));
    ZrGDPTessTess both = PairOf(first.faces, second.faces);
    both.faceA = 1;
    both.faceB = 0;
    ZrArrayOfDistances single(5);
    ASSERT_EQ(ZrGDPTessTess::DistanceMinimize(both, single, DBL_MAX), 0);
    ASSERT_EQ(single.GetNumberOfDistances(), 1);
    EXPECT_EQ(single[0].flags, 5);
    EXPECT_EQ(single[0].faceA, -1);
    EXPECT_EQ(single[0].triangleB, -1);
    EXPECT_DOUBLE_EQ(single[0].distance, 2.0);
    both.faceA = 6;
    EXPECT_THROW(ZrGDPTessTess::DistanceMinimize(both, single, DBL_MAX), ZrStrongAssertFailed);

    ZrArrayOfDistances none(5);
    EXPECT_EQ(ZrGDPTessTess::DistanceMinimize(PairOf(first.faces, second.faces), none, 1.5), 0);
    EXPECT_EQ(none.GetNumberOfDistances(), 0);

    // An array without entries has no face 0 to measure: -1 and no entry.
    const ZrArrayOfTessData empty;
    EXPECT_EQ(ZrGDPTessTess::DistanceMinimize(PairOf(first.faces, empty), none, DBL_MAX), -1);
    EXPECT_EQ(none.GetNumberOfDistances(), 0);
    ZrGDPPointTess point;
    point.tessellation = &empty;
    EXPECT_EQ(ZrGDPPointTess::DistanceMinimize(point, none, DBL_MAX), -1);
    point.tessellation = nullptr;
    EXPECT_EQ(ZrGDPPointTess::DistanceMinimize(point, none, DBL_MAX), -1);
    EXPECT_EQ(none.GetNumberOfDistances(), 0);
}

// Searches keep a copy of each array between calls: a pool or triangles rewritten in place must be
// measured as they are now.
TEST(ArraySearch, ArraysRewrittenInPlaceAreMeasuredAsTheyAreNow)
{
    ZrTestMeshArray first(MakeCubeMesh({0, 0, 0}, 1)), second(MakeCubeMesh({3, 0, 0}, 1));
    const auto nearest = [&] {
        ZrArrayOfDistances out(5);
        EXPECT_EQ(ZrGDPTessTess::DistanceMinimize(PairOf(first.faces, second.faces), out, DBL_MAX), 0);
        return out.GetNumberOfDistances() > 0 ? out[0] : sDISTANCE();
    };
    EXPECT_DOUBLE_EQ(nearest().distance, 2.0);

    // The second cube moved by 1 along x through its pool: [4, 5].
    ZrTArray<float>& coordinates = second.pool->GetCoordinateArray();
    for (unsigned k = 0; k < coordinates.GetSize(); k += 3) coordinates[k] += 1.0f;
    EXPECT_DOUBLE_EQ(nearest().distance, 3.0);

    // Every triangle of the second cube rewritten onto three distinct corners of its far face x = 5.
    ZrTArray<int> far;
    const auto taken = [&](unsigned k) {
        for (int offset : far)
            if (coordinates[offset + 1] == coordinates[k + 1] && coordinates[offset + 2] == coordinates[k + 2]) return true;
        return false;
    };
    for (unsigned k = 0; k < coordinates.GetSize(); k += 3)
        if (coordinates[k] == 5.0f && far.GetSize() < 3 && !taken(k)) far.Add(static_cast<int>(k));
    ASSERT_EQ(far.GetSize(), 3u);
    for (unsigned f = 0; f < second.faces.GetSize(); ++f)
        for (ZrTriangle& triangle : DynamicCast<ZrPolyBrepData>(second.faces[static_cast<int>(f)].Get(), kZrKindPolyBrepData)->GetTriangles())
            triangle = ZrTriangle(far[0], far[1], far[2]);
    const sDISTANCE farFace = nearest();
    EXPECT_DOUBLE_EQ(farFace.distance, 4.0);
    EXPECT_DOUBLE_EQ(farFace.pointB.x, 5.0);
}

TEST(ArraySearch, PointAgainstTheUnitCube)
{
    const ZrTestMeshArray cube(MakeCubeMesh({0, 0, 0}, 1));
    for (double maxDistance : {DBL_MAX, 2.0}) {
        ZrGDPPointTess p;
        p.SetTolerance(kTolerance);
        p.SetEpsilon(kEpsilon);
        p.point = ZrgVector3d(2, 0.5, 0.5);
        p.tessellation = &cube.faces;
        ZrArrayOfDistances out(1);
        ASSERT_EQ(ZrGDPPointTess::DistanceMinimize(p, out, maxDistance), 0);
        ExpectNearestOnPlusX(out);
        EXPECT_EQ(out[0].triangleB, -1);
    }
}

TEST(ArrayFaces, EntityBoxesSizesAndSubBoxes)
{
    const KernelArray block(MakeBrepBlockAt({0, 0, 0}, {1, 1, 1}));
    const ZrArrayOfTessData& faces = block.Faces();
    const auto* face0 = DynamicCast<const ZrPolyBrepData>(faces[0].Get(), kZrKindPolyBrepData);
    ASSERT_NE(face0, nullptr);
    sFACETRIANGLESBOXES* record = nullptr;
    BuildFaceEntityBoxes(face0->GetTriangles(), faces.GetPoolOfPoints(), nullptr, 0.25, record);
    const std::unique_ptr<sFACETRIANGLESBOXES> owned(record);
    ASSERT_EQ(record->boxes.GetSize(), face0->GetTriangles().GetSize());
    for (const ZrgBoundingBox& box : record->boxes) {
        // A face of the unit block grown by the margin: every box within [-0.25, 1.25]³ and as
        // thick as the margin allows across its flat axis.
        EXPECT_GE(box.min.x, -0.25);
        EXPECT_LE(box.max.x, 1.25);
        const ZrgVector3d size = box.max - box.min;
        EXPECT_DOUBLE_EQ(std::min({size.x, size.y, size.z}), 0.5);
    }

    // A triangle addressing no point of the pool keeps the empty box; the others are filled.
    ZrSArray<ZrTriangle> triangles;
    triangles.Add(ZrTriangle(0, 3, 6000000));
    triangles.Add(face0->GetTriangles()[0]);
    sFACETRIANGLESBOXES* mixed = nullptr;
    BuildFaceEntityBoxes(triangles, faces.GetPoolOfPoints(), nullptr, 0.0, mixed);
    const std::unique_ptr<sFACETRIANGLESBOXES> ownedMixed(mixed);
    EXPECT_FALSE(mixed->boxes[0].IsValid());
    EXPECT_TRUE(mixed->boxes[1].IsValid());

    const ZrOneTessPointer kernelMade(&faces);
    int points, normals, count, total;
    EXPECT_EQ(kernelMade.GetSizes(points, normals, count, total), 0);
    EXPECT_EQ(count, 6);
    EXPECT_EQ(normals, points) << "the kernel's pool holds a normal per point";
    EXPECT_EQ(total, 12);
    // A plain pool has no normals to count.
    const ZrTestMeshArray plain(MakeCubeMesh({0, 0, 0}, 1));
    EXPECT_EQ(ZrOneTessPointer(&plain.faces).GetSizes(points, normals, count, total), 0);
    EXPECT_EQ(points, 8);
    EXPECT_EQ(normals, 0);

    ZrGridBox grid(&faces, nullptr, 2, 2, 2, 0.0);
    ZrTArray<int> list;
    list.Add(5);
    list.Add(5);
    ZrFaceBoxRecords records;
    EXPECT_EQ(grid.GetTessFaceSubBoxes(&faces, list, nullptr, 0.0, records), 0);
    ASSERT_EQ(records.GetSize(), 2u);
    EXPECT_EQ(records[0], records[1]);
    list.Add(6);
    EXPECT_THROW(grid.GetTessFaceSubBoxes(&faces, list, nullptr, 0.0, records), ZrStrongAssertFailed);
    ZrFaceBoxRecords store;
    EXPECT_EQ(kernelMade.GetFaceSubBoxLists(list, nullptr, 0.0, records, store, nullptr), -1) << "face 6 is outside";
    EXPECT_EQ(store.GetSize(), 0u);
}

}  // namespace
