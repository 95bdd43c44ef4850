#include <gtest/gtest.h>

#include <limits>

#include "collision_scenes.h"
#include "zrkernel/tess_data_array.h"

using namespace collision_scenes;

namespace {

void ExpectBox(const ZrgBoundingBox& box, const ZrgVector3d& low, const ZrgVector3d& high)
{
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(box.min.Data()[axis], low.Data()[axis], 1e-6) << axis;
        EXPECT_NEAR(box.max.Data()[axis], high.Data()[axis], 1e-6) << axis;
    }
}

TEST(CollisionBoxesInit, FaceBoxesArePlacedAndGrownByTheMargin)
{
    // The unit cube placed at (2, 0, 0): face 1 (+x) is x = 3, y and z in [0, 1].
    const ZrTestSolid cube = MakeCubePolyBrep(1.0, MakeTranslation({2, 0, 0})->Matrix());
    ZrCollisionBrepBoxes boxes;
    ASSERT_EQ(boxes.Init(cube.item, cube.tessellation, 1e-9, 0.5), 0);
    EXPECT_TRUE(boxes.IsInit());
    ASSERT_EQ(boxes.Boxes().GetSize(), 6u);
    ExpectBox(boxes.Boxes()[1], {2.5, -0.5, -0.5}, {3.5, 1.5, 1.5});
    ExpectBox(boxes.GlobalBox(), {1.5, -0.5, -0.5}, {3.5, 1.5, 1.5});
}

TEST(CollisionBoxesInit, WithoutTessellationTheHeldBoxesAreCommittedAgain)
{
    const ZrTestSolid cube = MakeCubePolyBrep({0, 0, 0}, 1.0);
    ZrCollisionBrepBoxes boxes;
    ASSERT_EQ(boxes.Init(cube.item, static_cast<const ZrAnyTessDataPointer*>(nullptr), 1e-9, 0.5), 0);
    EXPECT_TRUE(boxes.IsInit());
    EXPECT_EQ(boxes.Boxes().GetSize(), 0u);
    ASSERT_EQ(boxes.Init(cube.item, cube.tessellation, 1e-9, 0.0), 0);
    ASSERT_EQ(boxes.Init(cube.item, static_cast<const ZrAnyTessDataPointer*>(nullptr), 1e-9, 0.25), 0);
    ExpectBox(boxes.Boxes()[0], {-0.25, -0.25, -0.25}, {0.25, 1.25, 1.25});
}

TEST(CollisionBoxesInit, RefusalsLeaveTheSetNotInitialised)
{
    const ZrTestSolid cube = MakeCubePolyBrep({0, 0, 0}, 1.0);
    ZrCollisionBrepBoxes boxes;
    ASSERT_EQ(boxes.Init(cube.item, cube.tessellation, 1e-9, 0.0), 0);
    EXPECT_EQ(boxes.Init(nullptr, cube.tessellation, 1e-9, 0.0), -1);
    EXPECT_FALSE(boxes.IsInit());
    EXPECT_EQ(boxes.Init(cube.item, static_cast<const ZrArrayOfTessData*>(nullptr), 1e-9, 0.0), -1);

    // A holder without a transformation is refused, not followed.
    const ZrTestSolid unplaced = MakeCubePolyBrep({0, 0, 0}, 1.0);
    unplaced.item->SetTransformation(static_cast<ZrTransformation3d*>(nullptr));
    EXPECT_EQ(boxes.Init(unplaced.item, unplaced.tessellation, 1e-9, 0.0), -1);

    // The kernel's failure (a NaN coordinate) is passed on, and the old boxes stay.
    ZrTestMesh broken = MakeCubeMesh({0, 0, 0}, 1.0);
    broken.points[0].y = std::numeric_limits<double>::quiet_NaN();
    const ZrTestSolid nan = MakeTestSolid(MakeTess(broken, ZrTestTessForm::Stored));
    ASSERT_EQ(boxes.Init(cube.item, cube.tessellation, 1e-9, 0.0), 0);
    EXPECT_EQ(boxes.Init(nan.item, nan.tessellation, 1e-9, 0.0), -1);
    EXPECT_FALSE(boxes.IsInit());
    EXPECT_EQ(boxes.Boxes().GetSize(), 6u);
}

TEST(CollisionBoxesInit, TheArrayFormBoxesEachEntry)
{
    const ZrTestSolid cube = MakeCubePolyBrep({0, 0, 0}, 1.0);
    ZrArrayOfTessData array;
    array.Add(MakeCubeTess(ZrTestTessForm::PolyBrep, {0, 0, 0}, 1.0));
    array.Add(MakeCubeTess(ZrTestTessForm::PolyBrep, {4, 0, 0}, 1.0));
    ZrCollisionBrepBoxes boxes;
    ASSERT_EQ(boxes.Init(cube.item, &array, 1e-9, 0.1), 0);
    ASSERT_EQ(boxes.Boxes().GetSize(), 2u);
    ExpectBox(boxes.Boxes()[1], {3.9, -0.1, -0.1}, {5.1, 1.1, 1.1});
    ExpectBox(boxes.GlobalBox(), {-0.1, -0.1, -0.1}, {5.1, 1.1, 1.1});
}

}  // namespace
