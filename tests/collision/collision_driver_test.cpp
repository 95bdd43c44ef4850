#include <gtest/gtest.h>

#include "collision_scenes.h"
#include "zrkernel/tess_data_pointer.h"

using namespace collision_scenes;

namespace {

// Opens the pair's services to the tests.
class Probe : public ZrCollisionBrepBrep {
public:
    using ZrCollisionBrepBrep::ZrCollisionBrepBrep;
    using ZrCollision::GetAnyTessDataArg1;
    using ZrCollision::GetAnyTessDataArg2;
    using ZrCollision::GetFaceOrientation;
    using ZrCollision::GetMatrixArg1;
    using ZrCollision::GetMatrixArg2;
    using ZrCollision::GetOptBrepBox1;
    using ZrCollision::GetOptBrepBox2;
    using ZrCollision::GetTessDataArg1;
    using ZrCollision::GetTessDataArg2;
    using ZrCollision::LinearTolerance;
    using ZrCollision::SetFaceOrientation;
};

class BrepData : public ZrMemoryManageableObject {
public:
    int GetType() const override { return kZrKindBrepData; }
    bool IsKindOf(int kind) const override { return kind == kZrKindBrepData || ZrMemoryManageableObject::IsKindOf(kind); }
};

TEST(CollisionDriver, SwapAwareServicesFollowSwap12)
{
    const ZrTestSolid a = MakeCubePolyBrep({0, 0, 0}, 1.0), b = MakeCubePolyBrep({2, 0, 0}, 1.0);
    const ZrArrayOfTessData arrays[2];
    const ZrCollisionBrepBoxes boxes[2];
    const ZrCollisionParameters params(1, 1, 2, 0.25, &arrays[0], &arrays[1], a.tessellation, b.tessellation, false, nullptr, &boxes[0],
                                       &boxes[1], false, false);
    Probe pair(a.item, b.item);
    pair.Parameters() = params;
    EXPECT_EQ(pair.GetAnyTessDataArg1(), a.tessellation.Get());
    EXPECT_EQ(pair.GetTessDataArg2(), &arrays[1]);
    EXPECT_EQ(pair.GetOptBrepBox1(), &boxes[0]);
    EXPECT_EQ(pair.LinearTolerance(), 0.25);
    pair.Parameters().SetSwap12(true);
    EXPECT_EQ(pair.GetAnyTessDataArg1(), b.tessellation.Get());
    EXPECT_EQ(pair.GetAnyTessDataArg2(), a.tessellation.Get());
    EXPECT_EQ(pair.GetTessDataArg1(), &arrays[1]);
    EXPECT_EQ(pair.GetOptBrepBox2(), &boxes[0]);
}

TEST(CollisionDriver, TransformationsOfItemsWithAndWithoutHolder)
{
    const ZrTestSolid plain = MakeCubePolyBrep({0, 0, 0}, 1.0);
    const ZrTestSolid placed = MakeCubePolyBrep(1.0, MakeTranslation({1, 2, 3})->Matrix());
    Probe pair(plain.item, placed.item);
    const ZrPtr<ZrTransformation3d> first = pair.GetMatrixArg1(), second = pair.GetMatrixArg2();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->Matrix().IsIdentity());
    EXPECT_EQ(first->GetReferenceCount(), 1);  // a new identity, held once
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Matrix()(3, 2), 3.0);
    // A holder without a transformation gives none.
    plain.item->SetTransformation(static_cast<ZrTransformation3d*>(nullptr));
    EXPECT_FALSE(pair.GetMatrixArg1());
}

TEST(CollisionDriver, SetFaceOrientationTable)
{
    Probe pair(nullptr, nullptr);
    EXPECT_EQ(pair.SetFaceOrientation(1, 1), 0);
    EXPECT_EQ(pair.GetFaceOrientation(1), 1);
    EXPECT_EQ(pair.SetFaceOrientation(5, 1), 0);
    EXPECT_EQ(pair.GetFaceOrientation(1), 1);
    EXPECT_EQ(pair.SetFaceOrientation(2, 1), -1);
    EXPECT_EQ(pair.GetFaceOrientation(1), 0);
    EXPECT_EQ(pair.SetFaceOrientation(1, 2), 0);
    EXPECT_EQ(pair.GetFaceOrientation(2), 1);
    EXPECT_EQ(pair.SetFaceOrientation(2, 3), -1);
    EXPECT_EQ(pair.SetFaceOrientation(1, 3), 0);
    EXPECT_EQ(pair.GetFaceOrientation(2), 1);
}

TEST(GetSingleBrepData, OnlyASingleBrepDataCounts)
{
    const ZrPtr<ZrBrepModel> one(new ZrBrepModel), two(new ZrBrepModel), none(new ZrBrepModel);
    BrepData* data = new BrepData;
    one->AddData(data);
    two->AddData(new BrepData);
    two->AddData(new BrepData);
    EXPECT_EQ(GetSingleBrepData(one), data);
    EXPECT_EQ(GetSingleBrepData(two), nullptr);
    EXPECT_EQ(GetSingleBrepData(none), nullptr);
    EXPECT_EQ(GetSingleBrepData(nullptr), nullptr);
    // A polygonal model lists its tessellation, which is no B-rep data.
    EXPECT_EQ(GetSingleBrepData(MakeCubePolyBrep({0, 0, 0}, 1.0).item), nullptr);
}

// Two exact items sharing their B-rep data under equal placements are one body.
TEST(CollisionDriver, TheSameBrepDataTwiceIsAClashWithoutWork)
{
    const ZrTestSolid a = MakeCubePolyBrep({0, 0, 0}, 1.0), b = MakeCubePolyBrep({5, 0, 0}, 1.0);
    BrepData* data = new BrepData;
    const ZrPtr<ZrBrepModel> first(new ZrBrepModel), second(new ZrBrepModel);
    first->AddData(data);
    second->AddData(data);
    ZrCollisionResult result;
    ASSERT_EQ(ZrCollision::Intersect(*first, *second, Params(a, b), result), 0);
    EXPECT_EQ(result.SolutionType(), SolutionClash);  // although the tessellations lie apart
    EXPECT_EQ(result.GetFaceIntersect().GetSize(), 0u);
    second->SetTransformation(MakeTranslation({1, 0, 0}).Get());
    ASSERT_EQ(ZrCollision::Intersect(*first, *second, Params(a, b), result), 0);
    EXPECT_EQ(result.SolutionType(), SolutionNoIntersection);
}

// The order rule swaps an exact item given before a polygonal one; a caller's Swap12 (its entries
// given in the opposite order) is flipped along, so each item keeps its own tessellation.
TEST(CollisionDriver, OrderRuleKeepsEachItemWithItsTessellation)
{
    const ZrTestSolid poly = MakeCubePolyBrep({0, 0, 0}, 1.0), other = MakeCubePolyBrep({0.5, 0.25, 0.125}, 1.0);
    const ZrPtr<ZrBrepModel> exact(new ZrBrepModel);
    ZrCollisionResult plain, callerSwapped;
    // The exact item stands for `other`: entries in the caller's order, then swapped by the caller.
    const ZrCollisionParameters inOrder = Params(other, poly, 2, 1);
    ZrCollisionParameters swapped = Params(poly, other, 2, 1);
    swapped.SetSwap12(true);
    ASSERT_EQ(ZrCollision::Intersect(*exact, *poly.item, inOrder, plain), 0);
    ASSERT_EQ(ZrCollision::Intersect(*exact, *poly.item, swapped, callerSwapped), 0);
    EXPECT_FALSE(inOrder.Swap12());  // the caller's parameters are not changed
    EXPECT_EQ(plain.SolutionType(), SolutionTessClash);
    EXPECT_EQ(PairsOf(plain), PairsOf(callerSwapped));
    const FacePairs polyFirst = {{1, 2}, {1, 4}, {3, 0}, {3, 4}, {5, 0}, {5, 2}};
    EXPECT_EQ(PairsOf(plain), polyFirst);
    // Two polygonal items keep the given order: the pairs name the caller's first item first.
    ZrCollisionResult kept;
    ASSERT_EQ(ZrCollision::Intersect(*other.item, *poly.item, Params(other, poly, 2, 1), kept), 0);
    EXPECT_EQ(PairsOf(kept), (FacePairs{{0, 3}, {0, 5}, {2, 1}, {2, 5}, {4, 1}, {4, 3}}));
}

TEST(CollisionDriver, CalculateStopsOnAFailedPreliminaryIntersection)
{
    const ZrTestSolid a = MakeCubePolyBrep({0, 0, 0}, 1.0), b = MakeCubePolyBrep({0.5, 0, 0}, 1.0);
    ZrCollisionResult result(SolutionTouch, true);
    EXPECT_EQ(ZrCollision::Calculate(*a.item, *b.item, ZrCollisionParameters(), result), -1);
    EXPECT_EQ(result.SolutionType(), SolutionTouch);
}

TEST(CollisionDriver, PenetrationIsDispatchedToItsPath)
{
    const ZrTestSolid a = MakeCubePolyBrep({0, 0, 0}, 1.0), b = MakeCubePolyBrep({0.5, 0, 0}, 1.0);
    ZrCollisionParameters params = Params(a, b);
    params.SetPenetrationParameters(true, 1.0, 1.0, nullptr, nullptr);
    ZrCollisionResult result;
    // 0.5 deep, below the limit 1.0: a touch, where the face path reports the crossing faces.
    EXPECT_EQ(ZrCollision::Intersect(*a.item, *b.item, params, result), 0);
    EXPECT_EQ(result.SolutionType(), SolutionTouch);
    EXPECT_EQ(result.GetFaceIntersect().GetSize(), 0u);
}

}  // namespace
