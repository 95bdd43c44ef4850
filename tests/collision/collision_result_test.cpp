#include <gtest/gtest.h>

#include "zrmivo/collision_result.h"

namespace {

// A point or curve item, and an interference body, whose references the tests can read.
class Item : public ZrRepresentationItem {};
class Body : public ZrPolyBrepModel {
public:
    Body() : ZrPolyBrepModel(nullptr) {}
};

struct Items {
    ZrCollisionItemPtr curve1 = new Item, curve2 = new Item, point = new Item;
    ZrCollisionBodyPtr body = new Body;
};

// A result with two curves, one point, one body, one face pair and a clash value of 3.5.
ZrCollisionResult FilledResult(const Items& items)
{
    ZrCollisionResult result(SolutionClash, true);
    result.AddCurveResult(items.curve1);
    result.AddCurveResult(items.curve2);
    result.AddPointResult(items.point);
    result.SetPolyBrep(items.body);
    result.SetClashValue(3.5);
    result.AddFaceIntersect(3, 7);
    return result;
}

TEST(CollisionResult, ConstructorsGiveAnEmptyResult)
{
    const ZrCollisionResult byDefault;
    EXPECT_EQ(byDefault.SolutionType(), SolutionNoIntersection);
    EXPECT_FALSE(byDefault.IntersectExist());
    const ZrCollisionResult given(SolutionInclusionSecondInFirst, true);
    EXPECT_EQ(given.SolutionType(), 7);
    EXPECT_TRUE(given.IntersectExist());
    EXPECT_EQ(given.GetFaceIntersect().GetSize(), 0u);
    EXPECT_EQ(given.GetPointResults().GetSize(), 0u);
    EXPECT_EQ(given.GetCurveResults().GetSize(), 0u);
    EXPECT_EQ(given.GetPolyBrep().Get(), nullptr);
    EXPECT_EQ(given.GetClashValue(), 0.0);
}

TEST(CollisionResult, FacePairsAreStoredFlat)
{
    ZrCollisionResult result;
    result.AddFaceIntersect(3, 7);
    result.AddFaceIntersect(0, 1);
    const ZrTArray<int>& faces = result.GetFaceIntersect();
    ASSERT_EQ(faces.GetSize(), 4u);
    EXPECT_EQ(faces[0], 3);
    EXPECT_EQ(faces[1], 7);
    EXPECT_EQ(faces[2], 0);
    EXPECT_EQ(faces[3], 1);
}

TEST(CollisionResult, InitEmptiesTheListsButKeepsBodyClashValueAndSlots)
{
    Items items;
    ZrCollisionResult result = FilledResult(items);
    result.Init();
    EXPECT_EQ(result.SolutionType(), 0);
    EXPECT_FALSE(result.IntersectExist());
    EXPECT_EQ(result.GetFaceIntersect().GetSize(), 0u);
    EXPECT_EQ(result.GetCurveResults().GetSize(), 0u);
    EXPECT_EQ(result.GetPointResults().GetSize(), 0u);
    EXPECT_EQ(result.GetPolyBrep().Get(), items.body.Get());
    EXPECT_EQ(result.GetClashValue(), 3.5);
    // The emptied slots still hold their references until they are reused.
    EXPECT_EQ(items.curve1->GetReferenceCount(), 2);
    result.AddCurveResult(items.point);
    EXPECT_EQ(items.curve1->GetReferenceCount(), 1);
}

TEST(CollisionResult, CopyConstructionSharesTheItemsButNotTheBody)
{
    Items items;
    const ZrCollisionResult original = FilledResult(items);
    const ZrCollisionResult copy(original);
    EXPECT_EQ(copy.SolutionType(), SolutionClash);
    EXPECT_TRUE(copy.IntersectExist());
    ASSERT_EQ(copy.GetCurveResults().GetSize(), 2u);
    EXPECT_EQ(copy.GetCurveResults()[0].Get(), items.curve1.Get());
    EXPECT_EQ(copy.GetCurveResults()[1].Get(), items.curve2.Get());
    ASSERT_EQ(copy.GetPointResults().GetSize(), 1u);
    EXPECT_EQ(copy.GetPointResults()[0].Get(), items.point.Get());
    EXPECT_EQ(copy.GetFaceIntersect().GetSize(), 2u);
    EXPECT_EQ(copy.GetPolyBrep().Get(), nullptr);
    EXPECT_EQ(copy.GetClashValue(), 0.0);
    EXPECT_EQ(items.curve1->GetReferenceCount(), 3);  // items, original, copy
    EXPECT_EQ(items.body->GetReferenceCount(), 2);
}

TEST(CollisionResult, AssignmentSharesEverythingAndReleasesTheOldObjects)
{
    Items items;
    const ZrCollisionResult source = FilledResult(items);
    ZrCollisionBodyPtr oldBody = new Body;
    ZrCollisionItemPtr oldCurve = new Item;
    {
        ZrCollisionResult target;
        target.SetPolyBrep(oldBody);
        target.AddCurveResult(oldCurve);
        target.AddFaceIntersect(9, 9);
        target.AddFaceIntersect(9, 9);
        target = source;
        EXPECT_EQ(oldBody->GetReferenceCount(), 1);
        EXPECT_EQ(target.GetPolyBrep().Get(), items.body.Get());
        EXPECT_EQ(target.GetClashValue(), 3.5);
        ASSERT_EQ(target.GetCurveResults().GetSize(), 2u);
        EXPECT_EQ(target.GetCurveResults()[0].Get(), items.curve1.Get());
        ASSERT_EQ(target.GetFaceIntersect().GetSize(), 2u);
        EXPECT_EQ(target.GetFaceIntersect()[1], 7);
        EXPECT_EQ(items.body->GetReferenceCount(), 3);

        // The copy's lists are its own.
        target.AddFaceIntersect(1, 2);
        EXPECT_EQ(source.GetFaceIntersect().GetSize(), 2u);

        ZrCollisionResult& self = target;
        target = self;
        EXPECT_EQ(target.GetCurveResults().GetSize(), 2u);
        EXPECT_EQ(items.body->GetReferenceCount(), 3);
    }
    // The destroyed result released its body and items.
    EXPECT_EQ(items.body->GetReferenceCount(), 2);
    EXPECT_EQ(items.curve2->GetReferenceCount(), 2);
}

TEST(CollisionResult, SetPolyBrepIsACountedAssignment)
{
    ZrCollisionBodyPtr first = new Body, second = new Body;
    ZrCollisionResult result;
    result.SetPolyBrep(first);
    result.SetPolyBrep(first);
    EXPECT_EQ(first->GetReferenceCount(), 2);
    result.SetPolyBrep(second);
    EXPECT_EQ(first->GetReferenceCount(), 1);
    EXPECT_EQ(second->GetReferenceCount(), 2);
    result.SetPolyBrep(ZrCollisionBodyPtr());
    EXPECT_EQ(second->GetReferenceCount(), 1);
}

}  // namespace
