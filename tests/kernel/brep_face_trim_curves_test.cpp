// Trim curves and basis surfaces of exact faces. The model-space and parameter-space curves of a
// coedge share the edge's parameter, so the surface at the parameter curve's (u, v) must be the
// model-space curve's point; consecutive curves of a loop must meet in the loop's direction.
#include <gtest/gtest.h>

#include <cmath>

#include "brep_fixtures.h"
#include "zrkernel/face.h"

namespace {

struct TrimCurves {
    ZrTArray<int> loopSizes;
    ZrSArray<ZrPtr<ZrgCurve>> curves;
    ZrTArray<bool> senses;
};

struct FaceBoundary {
    TrimCurves model;
    TrimCurves uv;
    ZrPtr<ZrgSurface> surface;
};

FaceBoundary BoundaryOf(const ZrFace& face)
{
    FaceBoundary b;
    EXPECT_EQ(face.Get3dTrimCurves(b.model.loopSizes, b.model.curves, b.model.senses, 1), 0);
    EXPECT_EQ(face.GetUvTrimCurves(b.uv.loopSizes, b.uv.curves, b.uv.senses, 1), 0);
    b.surface = face.CreateBasisSurface(1);
    return b;
}

// Start and end of curve in the loop's direction.
void LoopEnds(const ZrgCurve& curve, bool sense, ZrgVector3d& start, ZrgVector3d& end)
{
    ASSERT_EQ(curve.GetEndPoints(start, end), 0);
    if (!sense) std::swap(start, end);
}

void ExpectConsistentBoundary(const FaceBoundary& b)
{
    ASSERT_TRUE(b.surface);
    ASSERT_EQ(b.uv.curves.GetSize(), b.model.curves.GetSize());
    ASSERT_EQ(b.model.senses.GetSize(), b.model.curves.GetSize());
    int total = 0;
    for (int size : b.model.loopSizes) total += size;
    EXPECT_EQ(total, static_cast<int>(b.model.curves.GetSize()));
    for (unsigned k = 0; k < b.model.loopSizes.GetSize(); ++k) EXPECT_EQ(b.uv.loopSizes[k], b.model.loopSizes[k]);

    int first = 0;
    for (int size : b.model.loopSizes) {
        for (int k = 0; k < size; ++k) {
            const int i = first + k;
            const ZrgCurve& curve = *b.model.curves[i];
            const ZrgCurve& uvCurve = *b.uv.curves[i];
            EXPECT_EQ(b.uv.senses[i], b.model.senses[i]);
            EXPECT_TRUE(uvCurve.IsKindOf(kZrgKindParameterSpaceCurve));
            EXPECT_FALSE(curve.IsKindOf(kZrgKindParameterSpaceCurve));
            const ZrgInterval range = curve.GetInterval();
            for (int s = 0; s <= 4; ++s) {
                const double t = range.start + (range.end - range.start) * s / 4.0;
                ZrgVector3d point, uv, onSurface;
                ASSERT_EQ(curve.EvaluatePoint(t, point), 0);
                ASSERT_EQ(uvCurve.Evaluate(t, 1e-9, uv), 0);
                EXPECT_EQ(uv.z, 0.0);
                ASSERT_EQ(b.surface->Evaluate(uv.x, uv.y, 1e-9, onSurface), 0);
                EXPECT_LT(Distance(onSurface, point), 1e-7) << "curve " << i << " at " << t;
            }
            // The loop goes on where this curve ends (the last curve closes it).
            ZrgVector3d start, end, nextStart, nextEnd;
            LoopEnds(curve, b.model.senses[i], start, end);
            const int next = first + (k + 1) % size;
            LoopEnds(*b.model.curves[next], b.model.senses[next], nextStart, nextEnd);
            EXPECT_LT(Distance(end, nextStart), 1e-7) << "after curve " << i;
        }
        first += size;
    }
}

TEST(FaceTrimCurves, BlockFaceIsOneLoopOfFourLinesOnAPlane)
{
    const ZrPtr<ZrBrepData> block(MakeBrepBlock(1, 2, 3));
    for (int f = 0; f < block->GetNbFaces(); ++f) {
        SCOPED_TRACE(f);
        const FaceBoundary b = BoundaryOf(*block->GetFace(f));
        ASSERT_EQ(b.model.loopSizes.GetSize(), 1u);
        EXPECT_EQ(b.model.loopSizes[0], 4);
        ASSERT_TRUE(b.surface);
        EXPECT_TRUE(b.surface->IsKindOf(kZrgKindPlane));
        for (const ZrPtr<ZrgCurve>& curve : b.model.curves) EXPECT_TRUE(curve->IsKindOf(kZrgKindLine));
        ExpectConsistentBoundary(b);
    }
}

TEST(FaceTrimCurves, OuterLoopComesBeforeTheHole)
{
    const ZrPtr<ZrBrepData> plate(MakeBrepSquareWithHole(4, 1));
    ASSERT_TRUE(plate);
    const FaceBoundary b = BoundaryOf(*plate->GetFace(0));
    ASSERT_EQ(b.model.loopSizes.GetSize(), 2u);
    EXPECT_EQ(b.model.loopSizes[0], 4);
    EXPECT_EQ(b.model.loopSizes[1], 1);
    EXPECT_TRUE(b.model.curves[4]->IsKindOf(kZrgKindCircle));
    ExpectConsistentBoundary(b);
}

// The seam of a cylinder is used twice, once in each sense, with a parameter curve on each side
// of the parameter domain.
TEST(FaceTrimCurves, CylinderSeamAppearsTwiceInOppositeSenses)
{
    const ZrPtr<ZrBrepData> cylinder(MakeBrepCylinder(1, 2));
    const ZrFace* lateral = nullptr;
    for (int f = 0; f < cylinder->GetNbFaces(); ++f) {
        const ZrPtr<ZrgSurface> surface(cylinder->GetFace(f)->CreateBasisSurface(1));
        if (surface && surface->IsKindOf(kZrgKindCylinder)) lateral = cylinder->GetFace(f);
    }
    ASSERT_NE(lateral, nullptr);
    const FaceBoundary b = BoundaryOf(*lateral);
    ASSERT_EQ(b.model.loopSizes.GetSize(), 1u);
    ASSERT_EQ(b.model.loopSizes[0], 4);
    ExpectConsistentBoundary(b);
    int seams = 0;
    for (int i = 0; i < 4; ++i) {
        if (!b.model.curves[i]->IsKindOf(kZrgKindLine)) continue;
        ++seams;
        ZrgVector3d start, end;
        ASSERT_EQ(b.uv.curves[i]->GetEndPoints(start, end), 0);
        EXPECT_NEAR(std::fmod(start.x + 1e-9, 2 * M_PI), 0.0, 1e-8);  // u = 0 or u = 2 pi
    }
    EXPECT_EQ(seams, 2);
    int forward = 0;
    for (int i = 0; i < 4; ++i)
        if (b.model.curves[i]->IsKindOf(kZrgKindLine) && b.model.senses[i]) ++forward;
    EXPECT_EQ(forward, 1);
}

TEST(FaceTrimCurves, FaceWithoutLoopsGivesEmptyArrays)
{
    const ZrPtr<ZrBrepData> plane(MakeUnboundedPlaneFace());
    ASSERT_TRUE(plane);
    TrimCurves t;
    t.loopSizes.Add(9);
    t.curves.Add(ZrPtr<ZrgCurve>());
    t.senses.Add(true);
    EXPECT_EQ(plane->GetFace(0)->Get3dTrimCurves(t.loopSizes, t.curves, t.senses, 1), -1);
    EXPECT_EQ(t.loopSizes.GetSize() + t.curves.GetSize() + t.senses.GetSize(), 0u);
    EXPECT_EQ(plane->GetFace(0)->GetUvTrimCurves(t.loopSizes, t.curves, t.senses, 1), -1);
    const ZrPtr<ZrgSurface> surface(plane->GetFace(0)->CreateBasisSurface(1));
    ASSERT_TRUE(surface);
    EXPECT_TRUE(surface->IsKindOf(kZrgKindPlane));
}

TEST(FaceTrimCurves, BasisSurfaceIsACopyOfItsOwn)
{
    const ZrPtr<ZrBrepData> block(MakeBrepBlock(1, 2, 3));
    ZrgSurface* first = block->GetFace(0)->CreateBasisSurface(1);
    ZrgSurface* second = block->GetFace(0)->CreateBasisSurface(1);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetReferenceCount(), 0);
    delete first;
    delete second;
}

}  // namespace
