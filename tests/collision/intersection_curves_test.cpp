// The curve items of the face path; they need the geometry kernel's curves.
#include <gtest/gtest.h>

#include "collision_scenes.h"
#include "zrtolm/curve.h"

using namespace collision_scenes;

namespace {

std::vector<ZrgVector3d> Samples(const ZrCollisionItemPtr& item, int count)
{
    std::vector<ZrgVector3d> points;
    const ZrCurve* curve = DynamicCast<const ZrCurve>(item.Get(), kZrKindCurveItem);
    if (!curve || !curve->GetCurve()) return points;
    const ZrgInterval range = curve->GetCurve()->GetInterval();
    for (int i = 0; i <= count; ++i) {
        ZrgVector3d p;
        if (curve->GetCurve()->EvaluatePoint(range.start + range.Length() * i / count, p) == 0) points.push_back(p);
    }
    return points;
}

TEST(IntersectionCurves, CurvesOfCuttingCubesLieOnBothSurfaces)
{
    const ZrgVector3d offset(0.5, 0.25, 0.125);
    const ZrTestSolid a = MakeCubePolyBrep({0, 0, 0}, 1.0), b = MakeCubePolyBrep(offset, 1.0);
    ZrCollisionResult result;
    ASSERT_EQ(ZrCollision::Intersect(*a.item, *b.item, Params(a, b, 1, 0), result), 0);
    ASSERT_GT(result.GetCurveResults().GetSize(), 0u);
    for (const ZrCollisionItemPtr& item : result.GetCurveResults()) {
        const std::vector<ZrgVector3d> points = Samples(item, 200);
        ASSERT_FALSE(points.empty());
        for (const ZrgVector3d& p : points) {
            EXPECT_LE(DistanceToBoxSurface(p, {0, 0, 0}, {1, 1, 1}), 0.001);
            EXPECT_LE(DistanceToBoxSurface(p, offset, offset + ZrgVector3d(1, 1, 1)), 0.001);
        }
    }
}

TEST(IntersectionCurves, OneCrossingTrianglePairMakesOneSegment)
{
    ZrTestMesh base, pierce;
    base.points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    base.faces = {{{0, 1, 2}}};
    pierce.points = {{0.25, -0.5, -1}, {0.25, 1.5, -1}, {0.25, 0.5, 1}};
    pierce.faces = {{{0, 1, 2}}};
    const ZrTestSolid a = MakeTestSolid(MakeTess(base, ZrTestTessForm::Stored)), b = MakeTestSolid(MakeTess(pierce, ZrTestTessForm::Stored));
    ZrCollisionResult result;
    ASSERT_EQ(ZrCollision::Intersect(*a.item, *b.item, Params(a, b, 1, 0), result), 0);
    EXPECT_EQ(result.SolutionType(), SolutionClash);
    ASSERT_EQ(result.GetCurveResults().GetSize(), 1u);
    const std::vector<ZrgVector3d> ends = Samples(result.GetCurveResults()[0], 1);
    ASSERT_EQ(ends.size(), 2u);
    // By hand: x = 0.25, z = 0, y from 0 to 0.75.
    EXPECT_NEAR(std::min(ends[0].y, ends[1].y), 0.0, 1e-9);
    EXPECT_NEAR(std::max(ends[0].y, ends[1].y), 0.75, 1e-9);
}

}  // namespace
