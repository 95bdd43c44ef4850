// Building box trees over tessellations, their copies, and the tree cache of a collision run.
#include <gtest/gtest.h>

#include <cmath>

#include "aabb_tree_fixtures.h"
#include "zrmivo/collision.h"

namespace {

TEST(AABBoxTreeBuild, AFlatRootOverEveryFace)
{
    const auto cube = MakeTestTree(MakeCubeMesh({1, 2, 3}, 2.0), ZrTestTessForm::Stored);
    ASSERT_EQ(cube->status, 0);
    const CAABBoxTree* root = cube->tree.GetRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Child(), nullptr);
    EXPECT_EQ(root->TriangleCount(), 12u);
    EXPECT_EQ(cube->tree.GetFaceCount(), 6u);
    EXPECT_EQ(cube->tree.GetAnyTessDataPointer(), cube->pointer.Get());
    EXPECT_FALSE(cube->tree.OwnsPointer());
    EXPECT_EQ(cube->tree.GetMatrix(), nullptr);
    // Faces in order, two triangles each; the box is the cube's.
    for (unsigned t = 0; t < 12; ++t) EXPECT_EQ(root->GetTriangleFaceInidce()[static_cast<int>(t)], t / 2);
    EXPECT_EQ(root->Box().min[0], 1.0f);
    EXPECT_EQ(root->Box().max[2], 5.0f);
    // Vertex pointers point into the tessellation's own coordinates.
    const float* coordinates = cube->tess->GetPointCoordinates();
    for (const float* v : root->GetTriangle()) {
        EXPECT_GE(v, coordinates);
        EXPECT_LT(v, coordinates + cube->tess->GetPointCoordinateCount());
    }
}

TEST(AABBoxTreeBuild, OneFaceWhenThePointerNamesOne)
{
    const auto face = MakeTestTree(MakeCubeTess(ZrTestTessForm::Stored), nullptr, 3);
    ASSERT_EQ(face->status, 0);
    EXPECT_EQ(face->tree.GetRoot()->TriangleCount(), 2u);
    EXPECT_EQ(face->tree.GetFaceCount(), 6u);
    EXPECT_EQ(face->tree.GetRoot()->GetTriangleFaceInidce()[0], 3u);
    // +y face: y = 1.
    EXPECT_EQ(face->tree.GetRoot()->Box().min[1], 1.0f);
}

TEST(AABBoxTreeBuild, UnderAMatrixTheTreeOwnsAPlacedCopy)
{
    const ZrgVector3d offset(10, -2, 0.5);
    const ZrPtr<ZrCartesianTransformation3d> move = MakeTranslation(offset);
    const ZrTestMesh mesh = MakeCubeMesh({0, 0, 0}, 1.0);
    const auto placed = MakeTestTree(mesh, ZrTestTessForm::Raw, &move->Matrix());
    ASSERT_EQ(placed->status, 0);
    EXPECT_TRUE(placed->tree.OwnsPointer());
    ASSERT_NE(placed->tree.GetMatrix(), nullptr);
    EXPECT_NE(placed->tree.GetAnyTessDataPointer(), placed->pointer.Get());
    EXPECT_EQ(placed->tree.GetRoot()->Box().min[0], 10.0f);
    EXPECT_EQ(placed->tree.GetRoot()->Box().max[1], -1.0f);
    // The caller's tessellation is not moved.
    EXPECT_EQ(placed->tess->GetPointCoordinates()[0], 0.0f);
}

TEST(AABBoxTreeBuild, BadInputLeavesTheTreeUnbuilt)
{
    const ZrPtr<ZrCartesianTransformation3d> move = MakeTranslation({1, 0, 0});
    struct Case {
        const char* name;
        ZrPtr<ZrAnyTessData> tess;
        int face;
        const ZrMatrix* matrix;
    };
    const Case cases[] = {
        {"no tessellation", {}, -1, nullptr},
        {"face index past the faces", MakeCubeTess(ZrTestTessForm::Stored), 6, nullptr},
        {"face index below -1", MakeCubeTess(ZrTestTessForm::Stored), -2, nullptr},
        {"a stored tessellation cannot be placed", MakeCubeTess(ZrTestTessForm::Stored), -1, &move->Matrix()},
        {"poly-brep data cannot be placed", MakeCubeTess(ZrTestTessForm::PolyBrep), -1, &move->Matrix()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto tree = MakeTestTree(c.tess, c.matrix, c.face);
        EXPECT_EQ(tree->status, -1);
        EXPECT_EQ(tree->tree.GetRoot(), nullptr);
        EXPECT_EQ(tree->tree.GetMatrix(), nullptr);
        EXPECT_EQ(tree->tree.GetAnyTessDataPointer(), nullptr);
    }
    BVTree<CAABBoxTree> tree;
    EXPECT_EQ(tree.Init(nullptr, nullptr), -1);
    EXPECT_EQ(tree.Reserved(), -1);
}

// A pointer on poly-brep data (which has no face records) gave an empty tree and 0, after which the
// distance test and the inclusion test answered "nothing" for overlapping cubes. A pointer that
// yields no triangle for a tessellation that has some fails the build.
TEST(AABBoxTreeBuild, APointerThatYieldsNoTriangleOfABodyWithSomeFails)
{
    const auto poly = MakeTestTree(MakeCubeTess(ZrTestTessForm::PolyBrep), nullptr);
    EXPECT_EQ(poly->status, -1);
    EXPECT_EQ(poly->tree.GetRoot(), nullptr);
    const auto cube = MakeTestTree(MakeCubeTess(ZrTestTessForm::Stored, {0.5, 0.5, 0.5}), nullptr);
    CCollisionParamAndResult record = MakeDistanceRecord(0.3, 0.1);
    EXPECT_EQ(ZrCollision::IsCollisionAtDistances(poly->pointer, cube->pointer, nullptr, nullptr, &poly->tree, &cube->tree, &record), -1);
    bool included = true;
    ZrCollisionResult result;
    ZrCollisionBVTree cache;
    EXPECT_EQ(ZrCollision::IsInclusion(nullptr, nullptr, nullptr, nullptr, &cube->tree, &poly->tree, true, true, 0.001, 0.001, &cache,
                                       included, result),
              -1);
    EXPECT_FALSE(included);
    SetCurrentCollisionParamAndResult(nullptr);

    // A face without triangles of a body that has some is a face that has none: an empty tree.
    const ZrPtr<ZrStoredSTessData> withEmptyFace = MakeStoredTess(MakeCubeMesh({0, 0, 0}, 1.0), false);
    withEmptyFace->BeginFace();
    const auto empty = MakeTestTree(ZrPtr<ZrAnyTessData>(withEmptyFace), nullptr, 6);
    EXPECT_EQ(empty->status, 0);
    EXPECT_EQ(empty->tree.GetRoot()->TriangleCount(), 0u);
}

TEST(AABBoxTreeBuild, DegenerateAndNonFiniteTrianglesAreKeptWithoutHarm)
{
    ZrTestMesh mesh;
    mesh.points = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {NAN, 0, 0}};
    mesh.faces = {{{0, 1, 2}, {0, 0, 0}, {3, 1, 2}}};
    const auto tree = MakeTestTree(mesh, ZrTestTessForm::Stored);
    ASSERT_EQ(tree->status, 0);
    EXPECT_EQ(tree->tree.GetRoot()->TriangleCount(), 3u);
    EXPECT_EQ(tree->tree.GetRoot()->Box().min[0], 0.0f);
    EXPECT_EQ(tree->tree.GetRoot()->Box().max[0], 2.0f);
}

TEST(AABBoxTreeBuild, ASecondInitReleasesTheFirstBuild)
{
    // Under the leak checker: the first root, matrix copy and placed copy must be released.
    const ZrPtr<ZrCartesianTransformation3d> move = MakeTranslation({1, 0, 0});
    const auto tree = MakeTestTree(MakeCubeMesh({0, 0, 0}, 1.0), ZrTestTessForm::Raw, &move->Matrix());
    ASSERT_EQ(tree->status, 0);
    const ZrPtr<ZrAnyTessData> sphere = MakeTess(MakeIcosphereMesh({0, 0, 0}, 1.0, 1), ZrTestTessForm::Raw);
    const ZrPtr<ZrAnyTessDataPointer> pointer(new ZrAnyTessDataPointer(sphere, -1));
    ASSERT_EQ(tree->tree.Init(pointer, nullptr), 0);
    EXPECT_EQ(tree->tree.GetRoot()->TriangleCount(), 80u);
    EXPECT_FALSE(tree->tree.OwnsPointer());
    EXPECT_EQ(tree->tree.GetMatrix(), nullptr);
}

TEST(AABBoxTreeBuild, CopiesOfAPlacedTreePointIntoTheirOwnCopy)
{
    const ZrPtr<ZrCartesianTransformation3d> move = MakeTranslation({0, 0, 5});
    auto source = std::make_unique<ZrTestTree>();
    *source = std::move(*MakeTestTree(MakeIcosphereMesh({0, 0, 0}, 1.0, 2), ZrTestTessForm::Raw, &move->Matrix()));
    ZrTArray<const CAABBoxTree*> leaves;
    source->tree.GetRoot()->RayIntersect({0, 0, 0}, {0, 0, 1}, true, leaves);  // some splits to copy
    BVTree<CAABBoxTree> copy(source->tree);
    BVTree<CAABBoxTree> assigned;
    assigned = source->tree;
    source.reset();
    for (BVTree<CAABBoxTree>* tree : {&copy, &assigned}) {
        ASSERT_TRUE(tree->OwnsPointer());
        const ZrAnyTessData* own = tree->GetAnyTessDataPointer()->GetAnyTessData();
        const float* begin = own->GetPointCoordinates();
        const float* end = begin + own->GetPointCoordinateCount();
        ASSERT_NE(tree->GetRoot()->Child(), nullptr);
        for (const float* v : tree->GetRoot()->Child()[1].GetTriangle()) {
            ASSERT_GE(v, begin);
            ASSERT_LT(v, end);
            EXPECT_NEAR(v[0] * v[0] + v[1] * v[1] + (v[2] - 5) * (v[2] - 5), 1.0, 1e-5);
        }
    }
}

// A placed tree fills its root's list when it is first read: a copy taken before that, and then
// its source gone, still fills from its own placed copy.
TEST(AABBoxTreeBuild, ACopyTakenBeforeTheRootIsReadFillsFromItsOwnCopy)
{
    const ZrPtr<ZrCartesianTransformation3d> move = MakeTranslation({0, 0, 5});
    auto source = std::make_unique<ZrTestTree>();
    *source = std::move(*MakeTestTree(MakeIcosphereMesh({0, 0, 0}, 1.0, 2), ZrTestTessForm::Raw, &move->Matrix()));
    BVTree<CAABBoxTree> copy(source->tree);
    source.reset();
    const ZrAnyTessData* own = copy.GetAnyTessDataPointer()->GetAnyTessData();
    const float* begin = own->GetPointCoordinates();
    const float* end = begin + own->GetPointCoordinateCount();
    ASSERT_EQ(copy.GetRoot()->TriangleCount(), 320u);
    for (const float* v : copy.GetRoot()->GetTriangle()) {
        ASSERT_GE(v, begin);
        ASSERT_LT(v, end);
    }
    EXPECT_NEAR(copy.GetRoot()->Box().min[2], 4.0f, 1e-6);
    EXPECT_NEAR(copy.GetRoot()->Box().max[2], 6.0f, 1e-6);
}

TEST(CollisionBVTree, BuildsEachFaceOnceAndRetriesAFailedBuild)
{
    const ZrPtr<ZrAnyTessData> cube = MakeCubeTess(ZrTestTessForm::Stored);
    const ZrPtr<ZrAnyTessDataPointer> pointer(new ZrAnyTessDataPointer(cube, -1));
    const ZrPtr<ZrAnyTessDataPointer> empty(new ZrAnyTessDataPointer(ZrPtr<ZrAnyTessData>(), -1));
    ZrCollisionBVTree cache;
    cache.SetSize1(1, 2);
    cache.SetSize1(7, 1);  // any other selector: argument 2
    cache.SetSize2(1, 0, 3);
    cache.SetSize2(2, 0, 1);

    EXPECT_EQ(cache.Init(1, 0, 2, pointer, 0.0f, 0.0f, nullptr), 0);
    EXPECT_TRUE(cache.IsBuilt(1, 0, 2));
    const CAABBoxTree* root = cache.GetCollisionBVCAATree(1, 0, 2).GetRoot();
    EXPECT_EQ(cache.Init(1, 0, 2, empty, 0.0f, 0.0f, nullptr), 0);  // built: no work
    EXPECT_EQ(cache.GetCollisionBVCAATree(1, 0, 2).GetRoot(), root);

    // A failed build leaves the flag clear; the next call builds.
    EXPECT_EQ(cache.Init(2, 0, 0, empty, 0.0f, 0.0f, nullptr), -1);
    EXPECT_FALSE(cache.IsBuilt(2, 0, 0));
    EXPECT_EQ(cache.Init(2, 0, 0, pointer, 0.0f, 0.0f, nullptr), 0);
    EXPECT_EQ(cache.GetCollisionBVCAATree(2, 0, 0).GetRoot()->TriangleCount(), 12u);

    // SetSize2 keeps the trees and clears the flags; growing the items keeps them too.
    cache.SetSize1(1, 5);
    EXPECT_EQ(cache.GetCollisionBVCAATree(1, 0, 2).GetRoot()->TriangleCount(), 12u);
    cache.SetSize2(1, 0, 4);
    EXPECT_FALSE(cache.IsBuilt(1, 0, 2));
    EXPECT_NE(cache.GetCollisionBVCAATree(1, 0, 2).GetRoot(), nullptr);

    EXPECT_THROW(cache.SetSize2(1, 5, 1), ZrStrongAssertFailed);
    EXPECT_THROW(cache.Init(1, 0, 4, pointer, 0.0f, 0.0f, nullptr), ZrStrongAssertFailed);
    EXPECT_THROW(cache.GetCollisionBVCAATree(2, 1, 0), ZrStrongAssertFailed);
    EXPECT_THROW(cache.GetCollisionBVCAATree(1, 1, 0), ZrStrongAssertFailed);  // an item without faces
}

TEST(CollisionBVTree, FineFaceRecordsAndCopies)
{
    const ZrPtr<ZrAnyTessData> cube = MakeCubeTess(ZrTestTessForm::Raw);
    const ZrPtr<ZrAnyTessDataPointer> fine(new ZrAnyTessDataPointer(cube, -1)), later(new ZrAnyTessDataPointer(cube, -1));
    const ZrTestSolid solid = MakeCubePolyBrep({0, 0, 0}, 1.0);
    ZrCollisionBVTree cache;
    EXPECT_EQ(cache.GetAnyTessDataPointer(solid.item, 0), nullptr);
    cache.AddAnyTessDataPointer(solid.item, 4, fine);
    cache.AddAnyTessDataPointer(solid.item, 4, later);
    EXPECT_EQ(cache.GetAnyTessDataPointer(solid.item, 4), fine.Get());  // the first in list order
    EXPECT_EQ(cache.GetAnyTessDataPointer(solid.item, 3), nullptr);
    EXPECT_EQ(cache.GetAnyTessDataPointer(nullptr, 4), nullptr);

    cache.SetSize1(1, 1);
    cache.SetSize2(1, 0, 1);
    const ZrPtr<ZrCartesianTransformation3d> move = MakeTranslation({0, 0, 5});
    ASSERT_EQ(cache.Init(1, 0, 0, fine, 0.0f, 0.0f, &move->Matrix()), 0);
    ZrCollisionBVTree copy(cache);
    ZrCollisionBVTree assigned;
    assigned = cache;
    cache = ZrCollisionBVTree();
    for (ZrCollisionBVTree* c : {&copy, &assigned}) {
        EXPECT_EQ(c->GetAnyTessDataPointer(solid.item, 4), fine.Get());
        EXPECT_TRUE(c->IsBuilt(1, 0, 0));
        EXPECT_EQ(c->GetCollisionBVCAATree(1, 0, 0).GetRoot()->Box().min[2], 5.0f);
    }
}

}  // namespace
