#include <gtest/gtest.h>

#include "tess_fixtures.h"
#include "zrmivo/collision_result.h"

namespace {

class Item : public ZrRepresentationItem {};

double ScaleOf(const ZrRepresentationItem& item)
{
    const ZrPtr<ZrTransformation3d> t = item.GetTransformation();
    return t ? t->Matrix()(0, 0) : 0.0;
}

TEST(CollisionResultScale, CurvesAndBodyScaleByTheInverseAndPointsNever)
{
    ZrCollisionResult result;
    const ZrCollisionItemPtr curve(new Item), point(new Item);
    result.AddCurveResult(curve);
    result.AddCurveResult(ZrCollisionItemPtr());  // a null curve is passed over
    result.AddPointResult(point);
    const ZrCollisionBodyPtr body(new ZrPolyBrepModel(MakeCubeTess(ZrTestTessForm::Stored)));
    result.SetPolyBrep(body);

    result.ScaleCurve(0.0);
    result.ScalePolyBrep(0.0);
    EXPECT_EQ(curve->GetTransformationHolder(), nullptr);
    EXPECT_EQ(body->GetTransformationHolder(), nullptr);

    result.ScaleCurve(4.0);
    EXPECT_DOUBLE_EQ(ScaleOf(*curve), 0.25);
    EXPECT_EQ(point->GetTransformationHolder(), nullptr);
    EXPECT_EQ(body->GetTransformationHolder(), nullptr);
    result.ScalePolyBrep(2.0);
    EXPECT_DOUBLE_EQ(ScaleOf(*body), 0.5);

    ZrCollisionResult empty;
    empty.ScalePolyBrep(2.0);  // no body: nothing happens
    EXPECT_FALSE(empty.GetPolyBrep());
}

}  // namespace
