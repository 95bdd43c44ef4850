#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

#include "brep_fixtures.h"
#include "graph_distance/triangle_stock.h"
#include "graph_distance_fixtures.h"
#include "zrkernel/brep_data.h"
#include "zrkernel/graphic_parameters.h"

namespace {

constexpr double kMargin = 0.001;

using PointKey = std::tuple<float, float, float>;

PointKey PointAt(const ZrPolyBrepData& data, int offset)
{
    const float* v = data.GetPool()->GetCoordinates() + offset;
    return {v[0], v[1], v[2]};
}

std::set<PointKey> UsedPoints(const ZrPolyBrepData& data)
{
    std::set<PointKey> points;
    for (const ZrTriangle& t : data.GetTriangles())
        for (int c = 0; c < 3; ++c) points.insert(PointAt(data, t.Point(c)));
    return points;
}

// Every corner of every merged triangle addresses a point and a normal of the merged pool.
void ExpectAddressed(const ZrPolyBrepData& data)
{
    const auto* pool = DynamicCast<const ZrNormalizedPoolOfPoints>(data.GetPool(), kZrKindNormalizedPoolOfPoints);
    ASSERT_NE(pool, nullptr);
    for (const ZrTriangle& t : data.GetTriangles())
        for (const ZrIndexPair& corner : t.corners) {
            EXPECT_LE(static_cast<unsigned>(corner.point) + 3, pool->GetCoordinateCount());
            EXPECT_LE(static_cast<unsigned>(corner.normal) + 3, pool->GetNormalCoordinateCount());
        }
}

// The single stock of one pointer.
ZrTriStock StockOf(const ZrMultiTessPointer& pointer, ZrMatrix* matrix = nullptr) { return ZrTriStock(&pointer, matrix, kMargin); }

TEST(TriangleStockMerge, SharedPointsOfOneSourceAreAppendedOnceAndWeldJoinsSources)
{
    // A plate of one cell: two triangles of one face sharing an edge.
    const ZrPtr<ZrAnyTessDataPointer> plate(
        new ZrAnyTessDataPointer(ZrPtr<ZrAnyTessData>(MakeStoredTess(MakePlateMesh({0, 0, 0}, 1.0, 1), true)), -1));
    const ZrOneAnyTessDataPointer wrapper(plate);
    ZrTriStock single(&wrapper, nullptr, kMargin);
    ASSERT_EQ(single.MergeToPolyBrepData(true), 0);
    const ZrPtr<ZrPolyBrepData> merged = single.GetPolyBrepData();
    ASSERT_TRUE(merged);
    ASSERT_EQ(merged->GetTriangles().GetSize(), 2u);
    ExpectAddressed(*merged);
    EXPECT_EQ(merged->GetPool()->GetNbPoints(), 4u);
    std::set<int> first, shared;
    for (int c = 0; c < 3; ++c) first.insert(merged->GetTriangles()[0].Point(c));
    for (int c = 0; c < 3; ++c)
        if (first.count(merged->GetTriangles()[1].Point(c))) shared.insert(merged->GetTriangles()[1].Point(c));
    EXPECT_EQ(shared.size(), 2u) << "the common edge's two points";
    ASSERT_EQ(single.GetRanges().GetSize(), 2u);
    EXPECT_EQ(single.GetRanges()[0], 0);
    EXPECT_EQ(single.GetRanges()[1], 2);
    ASSERT_EQ(single.GetSubBoxes().GetSize(), 2u);
    for (const ZrgBoundingBox& box : single.GetSubBoxes()) {
        EXPECT_DOUBLE_EQ(box.min.z, -kMargin) << "the triangle's box grown by the margin";
        EXPECT_DOUBLE_EQ(box.max.z, kMargin);
    }

    // The same plate through two pointers: appended twice, welded into one set of points; the
    // second pointer's face is stock face 1.
    ZrSArray<const ZrMultiTessPointer*> pointers;
    pointers.Add(&wrapper);
    pointers.Add(&wrapper);
    ZrSArray<ZrMatrix*> matrices;
    matrices.SetSize(2);
    ZrTriStock twice(pointers, matrices, kMargin);
    ASSERT_EQ(twice.MergeToPolyBrepData(true), 0);
    const ZrPtr<ZrPolyBrepData> welded = twice.GetPolyBrepData();
    ASSERT_EQ(welded->GetTriangles().GetSize(), 4u);
    EXPECT_EQ(welded->GetPool()->GetNbPoints(), 4u);
    for (int t = 0; t < 2; ++t)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(welded->GetTriangles()[t].Point(c), welded->GetTriangles()[t + 2].Point(c));
    ASSERT_EQ(twice.GetRanges().GetSize(), 4u);
    EXPECT_EQ(twice.GetRanges()[2], 2);
    EXPECT_EQ(twice.GetRanges()[3], 2);

    // Without force a merged stock stays as it is.
    const ZrPolyBrepData* before = twice.GetPolyBrepData().Get();
    EXPECT_EQ(twice.MergeToPolyBrepData(false), 0);
    EXPECT_EQ(twice.GetPolyBrepData().Get(), before);
    EXPECT_EQ(twice.MergeToPolyBrepData(true), 0);
    EXPECT_NE(twice.GetPolyBrepData().Get(), before);
}

TEST(TriangleStockMerge, GroupMemberIsPlacedByItsOwnMatrixFirst)
{
    // The unit plate rotated 90° about z as a group member, in a stock translated by (1, 0, 0):
    // (1, 0, 0) goes to (0, 1, 0), then to (1, 1, 0). The other order would give (0, 2, 0).
    const ZrPtr<ZrAnyTessDataPointer> plate(
        new ZrAnyTessDataPointer(ZrPtr<ZrAnyTessData>(MakeStoredTess(MakePlateMesh({0, 0, 0}, 1.0, 1), true)), -1));
    ZrSArray<const ZrAnyTessDataPointer*> members;
    members.Add(plate);
    ZrSArray<ZrMatrix*> memberMatrices;
    memberMatrices.Add(new ZrMatrix);
    MakeRotation({0, 0, 1}, std::acos(-1.0) / 2)->GetMatrix(*memberMatrices[0]);
    const ZrGroupOfAnyTessDataPointer group(members, memberMatrices);
    ZrMatrix shift = TranslationMatrix(1, 0, 0);
    ZrSArray<const ZrMultiTessPointer*> pointers;
    pointers.Add(&group);
    ZrSArray<ZrMatrix*> matrices;
    matrices.Add(&shift);
    ZrTriStock stock(pointers, matrices, kMargin);
    ASSERT_EQ(stock.GetFaceBoxes().GetSize(), 1u);
    ASSERT_EQ(stock.MergeToPolyBrepData(true), 0);
    const std::set<PointKey> used = UsedPoints(*stock.GetPolyBrepData());
    ASSERT_EQ(used.size(), 4u);
    for (const ZrgVector3d& p : {ZrgVector3d(1, 0, 0), ZrgVector3d(1, 1, 0), ZrgVector3d(0, 0, 0), ZrgVector3d(0, 1, 0)}) {
        bool found = false;
        for (const auto& [x, y, z] : used) found = found || (std::abs(x - p.x) < 1e-6 && std::abs(y - p.y) < 1e-6 && std::abs(z - p.z) < 1e-6);
        EXPECT_TRUE(found) << p.x << " " << p.y << " " << p.z;
    }
}

// A normalised pool: (0,0,0), (1,0,0), (0,1,0), and a point 0.0002 from the first, with one normal.
struct CollapsingArray {
    ZrPtr<ZrNormalizedPoolOfPoints> pool{new ZrNormalizedPoolOfPoints};
    ZrArrayOfTessData array;
    CollapsingArray()
    {
        for (const ZrgVector3d& p : {ZrgVector3d(0, 0, 0), ZrgVector3d(1, 0, 0), ZrgVector3d(0, 1, 0), ZrgVector3d(0.0002, 0, 0)})
            pool->AddPoint(float(p.x), float(p.y), float(p.z));
        const int normal = pool->AddNormal(0, 0, 1);
        array.SetPoolOfPoints(pool);
        const auto triangle = [normal](int a, int b, int c) {
            ZrTriangle t(3 * a, 3 * b, 3 * c);
            for (ZrIndexPair& corner : t.corners) corner.normal = normal;
            return t;
        };
        // Face 0: a whole triangle and one whose first two corners weld together; face 1: a whole one.
        ZrPolyBrepData* face0 = new ZrPolyBrepData(pool);
        face0->GetTriangles().Add(triangle(0, 1, 2));
        face0->GetTriangles().Add(triangle(0, 3, 2));
        array.Add(face0);
        ZrPolyBrepData* face1 = new ZrPolyBrepData(pool);
        face1->GetTriangles().Add(triangle(1, 2, 3));
        array.Add(face1);
    }
};

TEST(TriangleStockMerge, ArrayMergeDropsWhatTheWeldCollapsesAndPlacesTheResult)
{
    CollapsingArray source;
    ZrMatrix lifted = TranslationMatrix(0, 0, 5);
    ZrTriStock stock(&source.array, &lifted, kMargin);
    ASSERT_EQ(stock.MergeTessToPolyBrepData(), 0);
    const ZrPtr<ZrPolyBrepData> merged = stock.GetPolyBrepData();
    ASSERT_EQ(merged->GetTriangles().GetSize(), 2u) << "(0, 3, 2) collapses";
    ExpectAddressed(*merged);
    ASSERT_EQ(stock.GetRanges().GetSize(), 4u);
    EXPECT_EQ(stock.GetRanges()[1], 1) << "face 0 keeps one of its two triangles";
    EXPECT_EQ(stock.GetRanges()[2], 1);
    EXPECT_EQ(stock.GetRanges()[3], 1);
    ASSERT_EQ(stock.GetSubBoxes().GetSize(), 2u);
    EXPECT_DOUBLE_EQ(stock.GetSubBoxes()[0].min.z, 5 - kMargin) << "boxes under the matrix";
    for (const PointKey& p : UsedPoints(*merged)) EXPECT_EQ(std::get<2>(p), 5.0f) << "the poly-brep follows its boxes";
    EXPECT_EQ(source.pool->GetCoordinates()[2], 0.0f) << "the caller's pool does not move";

    // The general merge keeps the collapsed triangle (and its sub-box).
    const ZrOneTessPointer wrapper(&source.array);
    ZrTriStock general(&wrapper, nullptr, kMargin);
    ASSERT_EQ(general.MergeToPolyBrepData(true), 0);
    EXPECT_EQ(general.GetPolyBrepData()->GetTriangles().GetSize(), 3u);
    EXPECT_EQ(general.GetSubBoxes().GetSize(), 3u);
}

TEST(TriangleStockMerge, KernelTessellationOfABlockGivesOneRangePerFace)
{
    const ZrPtr<ZrBrepData> block(MakeBrepBlock(2, 1, 1));
    ZrGraphicParameters parameters(0.5, 40.0, 0);
    ASSERT_EQ(block->Tessellate(parameters), 0);
    const ZrArrayOfTessData& array = *parameters.GetTessellations();
    ZrTriStock stock(&array, nullptr, kMargin);
    ASSERT_EQ(stock.MergeTessToPolyBrepData(), 0);
    ASSERT_EQ(stock.GetRanges().GetSize(), 12u);
    int next = 0;
    for (int f = 0; f < 6; ++f) {
        EXPECT_EQ(stock.GetRanges()[2 * f], next);
        EXPECT_EQ(stock.GetRanges()[2 * f + 1], static_cast<int>(static_cast<const ZrPolyBrepData*>(array[f].Get())->GetTriangles().GetSize()));
        next += stock.GetRanges()[2 * f + 1];
    }
    EXPECT_EQ(next, static_cast<int>(stock.GetPolyBrepData()->GetTriangles().GetSize()));
    EXPECT_EQ(stock.GetPolyBrepData()->GetPool()->GetNbPoints(), 8u) << "the block's corners, welded";
}

TEST(TriangleStockMerge, FaceWithoutTrianglesKeepsAnEmptyRangeAndShiftsNothing)
{
    // Poly-brep data of three faces, the middle one empty, triangles without normals.
    ZrTestMesh mesh = FirstFaces(MakeCubeMesh({0, 0, 0}, 1), 3);
    mesh.faces[1].clear();
    const ZrPtr<ZrPolyBrepData> data = MakePolyBrepData(mesh, false);
    ASSERT_EQ(data->GetNbFaces(), 3);
    const ZrOnePolyBrepDataPointer wrapper(data);
    ZrTriStock stock = StockOf(wrapper);
    ASSERT_EQ(stock.MergeToPolyBrepData(true), 0);
    ASSERT_EQ(stock.GetRanges().GetSize(), 6u);
    const int expected[6] = {0, 2, 2, 0, 2, 2};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(stock.GetRanges()[i], expected[i]) << i;
    ExpectAddressed(*stock.GetPolyBrepData());
    EXPECT_EQ(stock.GetSubBoxes().GetSize(), 4u);
}

TEST(TriangleStockMerge, WhatCannotBeMergedGivesMinusOneAndNothing)
{
    // A stored tessellation without normals.
    const ZrPtr<ZrAnyTessDataPointer> bare = StoredPointer(MakeCubeMesh({0, 0, 0}, 1));
    const ZrOneAnyTessDataPointer wrapper(bare);
    ZrTriStock stock = StockOf(wrapper);
    EXPECT_EQ(stock.MergeToPolyBrepData(true), -1);
    EXPECT_FALSE(stock.GetPolyBrepData());
    EXPECT_EQ(stock.GetSubBoxes().GetSize(), 0u);
    EXPECT_EQ(stock.GetRanges().GetSize(), 0u);

    // An array over a pool without normals.
    const ZrTestMeshArray plain(MakeCubeMesh({0, 0, 0}, 1));
    ZrTriStock arrayStock(&plain.faces, nullptr, kMargin);
    EXPECT_EQ(arrayStock.MergeTessToPolyBrepData(), -1);
    EXPECT_FALSE(arrayStock.GetPolyBrepData());
    ZrTriStock nullArray(static_cast<const ZrArrayOfTessData*>(nullptr), nullptr, kMargin);
    EXPECT_EQ(nullArray.MergeTessToPolyBrepData(), -1);

    // A stock whose only pointer is null merges into nothing.
    ZrTriStock empty(static_cast<const ZrMultiTessPointer*>(nullptr), nullptr, kMargin);
    ASSERT_EQ(empty.MergeToPolyBrepData(true), 0);
    ASSERT_TRUE(empty.GetPolyBrepData());
    EXPECT_EQ(empty.GetPolyBrepData()->GetTriangles().GetSize(), 0u);
    EXPECT_EQ(empty.GetRanges().GetSize(), 0u);
    EXPECT_EQ(empty.GetSubBoxes().GetSize(), 0u);
}

}  // namespace
