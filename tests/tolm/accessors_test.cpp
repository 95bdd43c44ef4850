// The data queries that the property reports and the comparison read, checked on hand-built objects.
#include <gtest/gtest.h>
#include "geometry_fixtures.h"

using namespace zrg_test;

namespace {

TEST(Accessors, EllipseReportsLocalRadiiAndTheScaleOfItsFrame)
{
    ZrgEllipse* raw = nullptr;
    ASSERT_EQ(ZrgEllipse::Create(ZrgAxis2Placement(), 1.0, 1.0, raw), 0);
    ZrPtr<ZrgCurve> held(raw);
    const ZrgVector3d k(2.0, 3.0, 1.0);
    ASSERT_EQ(raw->Transform(ZrgAxis2Placement(), &k), 0);
    ZrgAxis2Placement placement;
    double rx = 0.0, ry = 0.0;
    ZrgVector3d scale;
    ASSERT_EQ(raw->GetData(placement, rx, ry, scale), 0);
    EXPECT_EQ(scale.x * rx, 2.0);
    EXPECT_EQ(scale.y * ry, 3.0);
    EXPECT_TRUE(raw->IsKindOf(kZrgKindCircle)) << "an ellipse answers the circle's angle queries";
}

TEST(Accessors, HelixDataIsInWorldUnits)
{
    const ZrgAxis2Placement frame(ZrgVector3d(1, 2, 3), ZrgVector3d(0, 0, 1), ZrgVector3d(0, 1, 0), ZrgVector3d(1, 0, 0));
    ZrgHelix* raw = nullptr;
    ASSERT_EQ(ZrgHelix::Create(frame, 2.0, 0.5, 0.25, true, raw), 0);
    ZrPtr<ZrgCurve> held(raw);
    const ZrgVector3d k(3.0, 3.0, 3.0);
    ASSERT_EQ(raw->Transform(ZrgAxis2Placement(), &k), 0);
    bool ccw = false;
    ZrgVector3d start, origin, direction;
    double pitch = 0.0, evolution = 0.0;
    ASSERT_EQ(raw->GetData(ccw, start, origin, direction, pitch, evolution), 0);
    EXPECT_TRUE(ccw);
    EXPECT_FALSE(raw->IsVariablePitch());
    EXPECT_EQ(origin, ZrgVector3d(3, 6, 9));
    EXPECT_EQ(start, ZrgVector3d(9, 6, 9));
    EXPECT_EQ(direction, ZrgVector3d(0, 0, 1));
    EXPECT_EQ(pitch, 1.5);
    EXPECT_EQ(evolution, 0.75);
    // One turn later the point is a pitch higher and a radius evolution farther out.
    ZrgVector3d p;
    ASSERT_EQ(raw->EvaluatePoint(2.0 * kPi, p), 0);
    EXPECT_NEAR(Distance(p, {3 + 3 * 2.25, 6, 9 + 1.5}), 0.0, 1e-12);
}

TEST(Accessors, CompositeGivesItsSegmentsAndGrows)
{
    ZrSArray<ZrPtr<ZrgCurve>> segments;
    segments.Add(MakeBoundedLine({0, 0, 0}, {1, 0, 0}));
    ZrgCompositeCurve* raw = nullptr;
    ASSERT_EQ(ZrgCompositeCurve::Create(segments, false, Values<bool>({true}), 3, raw), 0);
    ZrPtr<ZrgCurve> held(raw);
    ASSERT_EQ(raw->AddSegment(MakeBoundedLine({1, 2, 0}, {1, 0, 0}), false, false, false), 0);
    ASSERT_EQ(raw->AddSegment(MakeBoundedLine({-3, 0, 0}, {0, 0, 0}), true, true, false), 0);
    EXPECT_NE(raw->AddSegment(nullptr, true, true, false), 0);
    ZrSArray<ZrPtr<ZrgCurve>> out;
    bool closed = true;
    ZrTArray<bool> senses;
    int dimension = 0;
    ASSERT_EQ(raw->GetData(out, closed, &senses, dimension), 0);
    EXPECT_EQ(out.GetSize(), 3u);
    EXPECT_FALSE(closed);
    EXPECT_EQ(dimension, 3);
    EXPECT_FALSE(senses[2]);
    EXPECT_EQ(raw->GetInterval().end, 6.0);
    ZrgVector3d a, b;
    ASSERT_EQ(raw->GetEndPoints(a, b), 0);
    EXPECT_EQ(a, ZrgVector3d(-3, 0, 0));
    EXPECT_EQ(b, ZrgVector3d(1, 2, 0));
    ZrgVector3d p, d;
    ASSERT_EQ(raw->Evaluate(4.5, 0.0, p, &d), 0);
    EXPECT_NEAR(Distance(p, {1, 0.5, 0}), 0.0, 1e-15);
    EXPECT_NEAR(Distance(d, {0, 1, 0}), 0.0, 1e-15) << "a reversed segment runs backwards";
}

TEST(Accessors, BSplineDataAndCounts)
{
    ZrPtr<ZrgCurve> curve = MakeRationalBSpline();
    ZrTStructArray<ZrgVector3d> points;
    ZrTArray<double> weights, knots;
    ZrTArray<int> mults;
    int degree = 0, periodic = 1;
    bool rational = false;
    ASSERT_EQ(static_cast<ZrgBSplineCurve*>(curve.Get())->GetData(points, weights, knots, mults, degree, periodic, rational), 0);
    EXPECT_EQ(points.GetSize(), 5u);
    EXPECT_EQ(weights[1], 0.7);
    EXPECT_EQ(degree, 3);
    EXPECT_EQ(periodic, 0);
    EXPECT_TRUE(rational);
    EXPECT_EQ(curve->GetInterval().end, 1.0);

    ZrPtr<ZrgSurface> surface = MakeBSplineSurface();
    const ZrgBSplineSurface* s = static_cast<const ZrgBSplineSurface*>(surface.Get());
    EXPECT_EQ(s->GetNbControlPoints(1), 3u);
    EXPECT_EQ(s->GetNbControlPoints(0), 4u);
    EXPECT_NE(s->IsWritable(), 0);
    ZrTStructArray<ZrgVector3d> net;
    ZrTArray<double> w, uk, vk;
    ZrTArray<int> um, vm;
    int ud = 0, vd = 0;
    ASSERT_EQ(s->GetData(net, w, uk, vk, um, vm, ud, vd), 0);
    EXPECT_EQ(w.GetSize(), 0u) << "no weights for a non-rational surface";
    EXPECT_EQ(net[1 * 4 + 2], ZrgVector3d(1, 2, std::sin(2.0))) << "row by row";
    // The corner of the net is the corner of the surface.
    ZrgVector3d corner;
    ASSERT_EQ(s->EvaluatePoint(1.0, 0.0, corner), 0);
    EXPECT_NEAR(Distance(corner, net[2 * 4 + 0]), 0.0, 1e-15);
}

TEST(Accessors, RuledSurfaceHandsOutCopiesAndBlendsTheirParts)
{
    ZrgRuledSurface* ruled = nullptr;
    ZrPtr<ZrgCurve> first = MakeBoundedLine({0, 0, 0}, {1, 0, 0});
    ASSERT_EQ(ZrgRuledSurface::Create(first, MakeBoundedLine({0, 1, 0}, {1, 1, 0}), ruled), 0);
    ZrPtr<ZrgSurface> held(ruled);
    ZrgCurve* a = nullptr;
    ZrgCurve* b = nullptr;
    ASSERT_EQ(ruled->GetCurves(a, b), 0);
    EXPECT_NE(a, first.Get());
    delete a;
    delete b;
    ZrgVector3d p;
    ASSERT_EQ(ruled->EvaluatePoint(0.5, 0.25, p), 0);
    EXPECT_NEAR(Distance(p, {0.5, 0.25, 0}), 0.0, 1e-15);

    ZrgRollingBlend* blend = nullptr;
    ZrPtr<ZrgSurface> side = MakeCylinder();
    ASSERT_EQ(ZrgRollingBlend::Create(ZrgPlacementRecord{ZrgAxis2Placement(), {0.5, 0.5, 0.5}}, side, nullptr, 4.0, 5.0, first, blend), 0);
    ZrPtr<ZrgSurface> heldBlend(blend);
    EXPECT_EQ(blend->GetBasisSurface(0), side.Get());
    EXPECT_EQ(blend->GetBasisSurface(1), nullptr);
    EXPECT_EQ(blend->GetBasisSurface(2), nullptr);
    EXPECT_EQ(blend->GetRadius(1), 5.0);
    EXPECT_EQ(blend->GetPlacement()->scale.x * blend->GetRadius(0), 2.0);
    ZrgSurface* copy = nullptr;
    ASSERT_EQ(blend->Clone(copy), 0);
    ZrPtr<ZrgSurface> heldCopy(copy);
    EXPECT_NE(static_cast<ZrgRollingBlend*>(copy)->GetBasisSurface(0), side.Get()) << "a clone shares nothing";
}

}  // namespace
