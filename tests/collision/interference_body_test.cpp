// The volume stage of the face path: the interference body joined from both solids' inside parts.
#include <gtest/gtest.h>

#include "collision/interference_body.h"
#include "collision_scenes.h"
#include "zrmivo/collision.h"
#include "tess_fixtures.h"
#include "zrkernel/matrix.h"
#include "zrmivo/collision_result.h"

namespace {

double Volume(ZrAnyTessData& tessellation)
{
    auto& data = dynamic_cast<ZrPolyBrepData&>(tessellation);
    const float* c = data.GetPool()->GetCoordinates();
    double volume = 0.0;
    for (const ZrTriangleNoNormal& t : data.GetTrianglesNoNormal()) {
        const ZrgVector3d a(c[t.points[0]], c[t.points[0] + 1], c[t.points[0] + 2]), b(c[t.points[1]], c[t.points[1] + 1], c[t.points[1] + 2]),
            d(c[t.points[2]], c[t.points[2] + 1], c[t.points[2] + 2]);
        volume += Dot(a, Cross(b, d)) / 6.0;
    }
    return volume;
}

TEST(InterferenceBody, OverlappingCubesGiveAClosedModelOfTheirOverlap)
{
    const ZrPtr<ZrAnyTessData> a = MakeCubeTess(ZrTestTessForm::Stored);
    const ZrPtr<ZrAnyTessData> b = MakeCubeTess(ZrTestTessForm::Stored);
    ZrMatrix move;
    move(3, 0) = 0.5, move(3, 1) = 0.5, move(3, 2) = 0.5;
    for (const bool bothPoly : {true, false}) {
        ZrCollisionResult result;
        ASSERT_EQ(0, BuildInterferenceBody(a, nullptr, b, &move, 1e-4, bothPoly, result));
        EXPECT_TRUE(result.IntersectExist());
        EXPECT_EQ(bothPoly ? SolutionClash : SolutionTessClash, result.SolutionType());
        auto* model = dynamic_cast<ZrPolyBrepModel*>(result.GetPolyBrep().Get());
        ASSERT_NE(nullptr, model);
        EXPECT_TRUE(model->IsSolid());
        EXPECT_NEAR(0.125, Volume(*model->GetTessellation()), 1e-9);
    }
}

TEST(InterferenceBody, SolidsWithoutInterferenceLeaveTheResultAlone)
{
    const ZrPtr<ZrAnyTessData> a = MakeCubeTess(ZrTestTessForm::Stored);
    for (const ZrgVector3d offset : {ZrgVector3d(2, 0, 0), ZrgVector3d(1, 0, 0)}) {
        const ZrPtr<ZrAnyTessData> b = MakeCubeTess(ZrTestTessForm::Stored, offset);
        ZrCollisionResult result(SolutionTouch, true);
        ASSERT_EQ(0, BuildInterferenceBody(a, nullptr, b, nullptr, 1e-4, true, result));
        EXPECT_EQ(SolutionTouch, result.SolutionType());
        EXPECT_FALSE(result.GetPolyBrep());
    }
}

TEST(InterferenceBody, AFailedStageIsReportedAndChangesNothing)
{
    const ZrPtr<ZrAnyTessData> a = MakeCubeTess(ZrTestTessForm::Stored);
    ZrCollisionResult result(SolutionTouch, true);
    EXPECT_EQ(1, BuildInterferenceBody(a, nullptr, nullptr, nullptr, 1e-4, true, result));
    EXPECT_EQ(SolutionTouch, result.SolutionType());
    EXPECT_FALSE(result.GetPolyBrep());
}

TEST(InterferenceBody, IntersectWithComputeVolumeDeliversTheBody)
{
    // Offset (0.5, 0.25, 0.25): overlap 0.5 x 0.75 x 0.75 = 0.28125.
    const ZrTestSolid a = MakeCubePolyBrep({0, 0, 0}, 1.0), b = MakeCubePolyBrep({0.5, 0.25, 0.25}, 1.0);
    const ZrCollisionParameters params = collision_scenes::Params(a, b, 1, 1, nullptr, nullptr, true);
    ZrCollisionResult result;
    ASSERT_EQ(ZrCollision::Intersect(*a.item, *b.item, params, result), 0);
    EXPECT_EQ(result.SolutionType(), SolutionClash);
    auto* model = dynamic_cast<ZrPolyBrepModel*>(result.GetPolyBrep().Get());
    ASSERT_NE(nullptr, model);
    EXPECT_TRUE(model->IsSolid());
    EXPECT_NEAR(0.28125, Volume(*model->GetTessellation()), 1e-9);

    // Disjoint cubes: no body.
    const ZrTestSolid far = MakeCubePolyBrep({3, 0, 0}, 1.0);
    ZrCollisionResult none;
    ASSERT_EQ(ZrCollision::Intersect(*a.item, *far.item, collision_scenes::Params(a, far, 1, 1, nullptr, nullptr, true), none), 0);
    EXPECT_EQ(none.SolutionType(), SolutionNoIntersection);
    EXPECT_FALSE(none.GetPolyBrep());
}

}  // namespace
