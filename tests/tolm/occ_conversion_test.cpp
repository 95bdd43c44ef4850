// Every curve and surface kind goes to OpenCASCADE and back: the OpenCASCADE geometry passes through
// the kernel's points at the same parameters, and the curve that comes back has the same kind and
// data where OpenCASCADE has a class of that kind.
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomLProp_SLProps.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <gtest/gtest.h>
#include "geometry_fixtures.h"
#include "zrtolm/occ_curves.h"

using namespace zrg_test;

namespace {

constexpr int kSamples = 9;

double Sample(const ZrgInterval& i, int k) { return i.start + i.Length() * k / (kSamples - 1); }

void ExpectSameRecord(const ZrgPlacementRecord* a, const ZrgPlacementRecord* b)
{
    ASSERT_TRUE(a && b);
    EXPECT_LT(Distance(a->placement.Origin(), b->placement.Origin()), 1e-12);
    EXPECT_LT(Distance(a->placement.Axis1(), b->placement.Axis1()), 1e-12);
    EXPECT_LT(Distance(a->placement.Axis2(), b->placement.Axis2()), 1e-12);
    EXPECT_LT(Distance(a->placement.Axis3(), b->placement.Axis3()), 1e-12);
    EXPECT_LT(Distance(a->scale, b->scale), 1e-12);
}

class CurveRoundTrip : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveRoundTrip, KeepsPointsKindAndData)
{
    const CurveCase& c = GetParam();
    ZrPtr<ZrgCurve> curve = c.make();
    ASSERT_TRUE(curve);
    Handle(Geom_Curve) occ = ZrgCurveToOcc(*curve);
    ASSERT_FALSE(occ.IsNull());
    ZrPtr<ZrgCurve> back(ZrgCurveFromOcc(occ));
    ASSERT_TRUE(back);
    const ZrgInterval i = curve->GetInterval();
    for (int k = 0; k < kSamples; ++k) {
        const double t = Sample(i, k);
        ZrgVector3d ours, theirs;
        ASSERT_EQ(curve->EvaluatePoint(t, ours), 0);
        EXPECT_LT(Distance(ours, ZrgFromOcc(occ->Value(t + ZrgOccParameterOffset(*curve)))), c.pointTolerance) << "t = " << t;
        // OpenCASCADE moves a periodic range by whole periods: the returned range may start a turn later.
        ASSERT_EQ(back->EvaluatePoint(back->GetInterval().start + (t - i.start), theirs), 0);
        EXPECT_LT(Distance(ours, theirs), c.pointTolerance) << "t = " << t;
    }
    if (!c.sameKindAfterRoundTrip) {
        EXPECT_EQ(back->GetType(), kZrgKindBSplineCurve);
        return;
    }
    EXPECT_EQ(back->GetType(), curve->GetType());
    const double turns = (back->GetInterval().start - (i.start + c.backShift)) / (2.0 * kPi);
    EXPECT_NEAR(turns, std::round(turns), 1e-12);
    EXPECT_NEAR(back->GetInterval().Length(), i.Length(), 1e-12);
    if (curve->GetPlacement() && curve->GetType() != kZrgKindEllipse) ExpectSameRecord(curve->GetPlacement(), back->GetPlacement());
    // A tall ellipse comes back turned, with its radii exchanged.
    if (const ZrgCircle* a = DynamicCast<const ZrgCircle>(curve.Get(), kZrgKindCircle); a && c.backShift == 0.0) {
        EXPECT_NEAR(a->GetRadius(), static_cast<const ZrgCircle*>(back.Get())->GetRadius(), 1e-12);
    }
    if (const ZrgBSplineCurve* a = DynamicCast<const ZrgBSplineCurve>(curve.Get(), kZrgKindBSplineCurve)) {
        const ZrgBSplineCurve* b = static_cast<const ZrgBSplineCurve*>(back.Get());
        EXPECT_EQ(a->GetDegree(), b->GetDegree());
        ASSERT_EQ(a->ControlPoints().GetSize(), b->ControlPoints().GetSize());
        for (unsigned k = 0; k < a->ControlPoints().GetSize(); ++k) EXPECT_EQ(a->ControlPoints()[k], b->ControlPoints()[k]);
        ASSERT_EQ(a->Weights().GetSize(), b->Weights().GetSize());
        for (unsigned k = 0; k < a->Weights().GetSize(); ++k) EXPECT_EQ(a->Weights()[k], b->Weights()[k]);
        EXPECT_EQ(a->IsPeriodic(), b->IsPeriodic());
        ASSERT_EQ(a->Knots().GetSize(), b->Knots().GetSize());
        for (unsigned k = 0; k < a->Knots().GetSize(); ++k) EXPECT_EQ(a->Multiplicities()[k], b->Multiplicities()[k]);
    }
}

INSTANTIATE_TEST_SUITE_P(AllKinds, CurveRoundTrip, ::testing::ValuesIn(AllCurveCases()), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

class SurfaceRoundTrip : public ::testing::TestWithParam<SurfaceCase> {};

TEST_P(SurfaceRoundTrip, KeepsPointsAndKind)
{
    const SurfaceCase& c = GetParam();
    ZrPtr<ZrgSurface> surface = c.make();
    ASSERT_TRUE(surface);
    Handle(Geom_Surface) occ = ZrgSurfaceToOcc(*surface);
    ASSERT_FALSE(occ.IsNull());
    ZrPtr<ZrgSurface> back(ZrgSurfaceFromOcc(occ));
    ASSERT_TRUE(back);
    const ZrgDomain d = surface->GetDomain();
    for (int a = 0; a < kSamples; ++a)
        for (int b = 0; b < kSamples; ++b) {
            const double u = d.uMin + (d.uMax - d.uMin) * a / (kSamples - 1), v = d.vMin + (d.vMax - d.vMin) * b / (kSamples - 1);
            ZrgVector3d ours;
            ASSERT_EQ(surface->EvaluatePoint(u, v, ours), 0);
            if (c.sameParameters) {
                EXPECT_LT(Distance(ours, ZrgFromOcc(occ->Value(u, v))), 1e-9) << u << ", " << v;
                ZrgVector3d theirs;
                ASSERT_EQ(back->EvaluatePoint(u, v, theirs), 0);
                EXPECT_LT(Distance(ours, theirs), 1e-9);
            } else {
                GeomAPI_ProjectPointOnSurf on(ZrgToOccPoint(ours), occ);
                ASSERT_GT(on.NbPoints(), 0);
                EXPECT_LT(on.LowerDistance(), 1e-7);
            }
        }
    if (c.sameKindAfterRoundTrip) {
        EXPECT_EQ(back->GetType(), surface->GetType());
        const ZrgDomain e = back->GetDomain();
        EXPECT_EQ(e.uMin, d.uMin);
        EXPECT_EQ(e.vMax, d.vMax);
        if (surface->GetType() != kZrgKindBSplineSurface && surface->GetType() != kZrgKindSurfOfRevolution &&
            surface->GetType() != kZrgKindSurfOfExtrusion && surface->GetType() != kZrgKindOffsetSurface)
            ExpectSameRecord(surface->GetPlacement(), back->GetPlacement());
    }
}

INSTANTIATE_TEST_SUITE_P(AllKinds, SurfaceRoundTrip, ::testing::ValuesIn(AllSurfaceCases()), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

// Elementary surfaces on a left-handed frame: the kernel surface has OpenCASCADE's points and
// normals at the same (u, v), and goes back to the same geometry.
TEST(OccConversion, LeftHandedSurfaceFramesKeepParametersAndNormals)
{
    gp_Ax3 indirect(gp_Pnt(1, -2, 3), gp_Dir(0, 0, -1), gp_Dir(1, 0, 0));
    indirect.YReverse();
    ASSERT_FALSE(indirect.Direct());
    const Handle(Geom_Surface) sources[] = {new Geom_Plane(indirect), new Geom_CylindricalSurface(indirect, 2.0),
                                            new Geom_ConicalSurface(indirect, 0.3, 2.0), new Geom_SphericalSurface(indirect, 2.0),
                                            new Geom_ToroidalSurface(indirect, 3.0, 1.0)};
    for (const Handle(Geom_Surface)& source : sources) {
        SCOPED_TRACE(source->DynamicType()->Name());
        ZrPtr<ZrgSurface> surface(ZrgSurfaceFromOcc(source));
        ASSERT_TRUE(surface);
        Handle(Geom_Surface) back = ZrgSurfaceToOcc(*surface);
        ASSERT_FALSE(back.IsNull());
        for (double u : {0.3, 1.7, 4.0})
            for (double v : {0.2, 0.5, 0.9}) {
                ZrgVector3d point, normal;
                ASSERT_EQ(surface->Evaluate(u, v, 0.0, point, &normal), 0);
                EXPECT_LT(Distance(point, ZrgFromOcc(source->Value(u, v))), 1e-12) << u << ", " << v;
                EXPECT_LT(Distance(point, ZrgFromOcc(back->Value(u, v))), 1e-12) << u << ", " << v;
                GeomLProp_SLProps props(source, u, v, 1, 1e-9);
                ASSERT_TRUE(props.IsNormalDefined());
                EXPECT_LT(Distance(normal, ZrgFromOcc(props.Normal())), 1e-12) << u << ", " << v;
            }
    }
}

TEST(OccConversion, BlendsHaveNoOpenCascadeForm)
{
    ZrgRollingBlend* blend = nullptr;
    ASSERT_EQ(ZrgRollingBlend::Create(ZrgPlacementRecord{}, nullptr, nullptr, 1.0, 2.0, nullptr, blend), 0);
    ZrPtr<ZrgSurface> held(blend);
    EXPECT_TRUE(ZrgSurfaceToOcc(*blend).IsNull());
    ZrgVector3d p;
    EXPECT_NE(blend->EvaluatePoint(0.5, 0.5, p), 0);
    ZrgBoundingBox box;
    EXPECT_NE(blend->GetBoundingBox(box), 0);
}

}  // namespace
