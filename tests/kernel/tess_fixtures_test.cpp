// The shared fixtures themselves: counts, positions and placements that other suites rely on.
#include <gtest/gtest.h>

#include <cmath>

#include "tess_fixtures.h"

namespace {

TEST(TessFixtures, IcosphereCountsAndRadius)
{
    for (int level = 0; level <= 4; ++level) {
        const ZrTestMesh mesh = MakeIcosphereMesh({1, 2, 3}, 2.0, level);
        const unsigned faceTriangles = 1u << (2 * level);
        EXPECT_EQ(mesh.faces.size(), 20u);
        EXPECT_EQ(mesh.TriangleCount(), 20u * faceTriangles);
        // A closed genus-0 mesh: V - E + F = 2 with E = 3F / 2.
        EXPECT_EQ(mesh.points.size(), 10u * faceTriangles + 2u);
        for (const ZrgVector3d& p : mesh.points) {
            const ZrgVector3d d = p - ZrgVector3d(1, 2, 3);
            EXPECT_NEAR(std::sqrt(Dot(d, d)), 2.0, 1e-12);
        }
    }
    EXPECT_TRUE(ZrPolyBrepModel(MakeIcospherePolyBrep({0, 0, 0}, 1.0, 4).Tess()).IsSolid());
}

TEST(TessFixtures, PlateAndCylinderCounts)
{
    const ZrTestMesh plate = MakePlateMesh({0, 0, 1}, 2.0, 5);
    EXPECT_EQ(plate.points.size(), 36u);
    EXPECT_EQ(plate.TriangleCount(), 50u);
    EXPECT_EQ(plate.points.back(), ZrgVector3d(2, 2, 1));
    const ZrPtr<ZrStoredSTessData> cylinder = MakeCylinderStripTess({0, 0, 0}, 1.0, 3.0, 16);
    EXPECT_EQ(cylinder->GetNbTriangles(), 32u);
    ZrgBoundingBox box;
    ASSERT_EQ(cylinder->ComputeBox(box, nullptr), 0);
    EXPECT_EQ(box.min.z, 0.0);
    EXPECT_EQ(box.max.z, 3.0);
    EXPECT_NEAR(box.min.x, -1.0, 1e-7);
}

TEST(TessFixtures, TransformationsMapAsNamed)
{
    const ZrgVector3d p(1, 2, 3);
    EXPECT_EQ(MakeIdentityTransformation()->TransformPoint(p), p);
    EXPECT_EQ(MakeTranslation({10, 0, 0})->TransformPoint(p), ZrgVector3d(11, 2, 3));
    EXPECT_EQ(MakeUniformScale(2)->TransformPoint(p), ZrgVector3d(2, 4, 6));
    EXPECT_EQ(MakeScale(1, 2, 3)->TransformPoint(p), ZrgVector3d(1, 4, 9));
    const ZrgVector3d turned = MakeRotation({0, 0, 1}, std::acos(0.0))->TransformPoint({1, 0, 0});
    EXPECT_NEAR(turned.x, 0.0, 1e-15);
    EXPECT_NEAR(turned.y, 1.0, 1e-15);
    const ZrgVector3d around = MakeRotation({1, 1, 1}, 2.0943951023931957)->TransformPoint({1, 0, 0});  // 120 degrees
    EXPECT_NEAR(around.y, 1.0, 1e-12);
}

TEST(TessFixtures, PlacedCubeSolid)
{
    const ZrTestSolid moved = MakeCubePolyBrep(2.0, MakeTranslation({10, 0, 0})->Matrix());
    ASSERT_TRUE(moved.item->GetTransformationHolder());
    const ZrPtr<ZrTransformation3d> t = moved.item->GetTransformation();
    EXPECT_FALSE(t->IsIdentity(1e-6, 1e-6, 1e-6));
    ZrMatrix m;
    t->GetMatrix(m);
    ZrgBoundingBox box;
    ASSERT_EQ(moved.Tess()->ComputeBox(box, &m), 0);
    EXPECT_EQ(box.min, ZrgVector3d(10, 0, 0));
    EXPECT_EQ(box.max, ZrgVector3d(12, 2, 2));
    const ZrTestSolid at = MakeCubePolyBrep({5, 5, 5}, 1.0);
    EXPECT_EQ(at.item->GetTransformationHolder(), nullptr);
    EXPECT_EQ(at.tessellation->GetFaceIndex(), -1);
    ASSERT_EQ(at.Tess()->ComputeBox(box, nullptr), 0);
    EXPECT_EQ(box.min, ZrgVector3d(5, 5, 5));
}

}  // namespace
