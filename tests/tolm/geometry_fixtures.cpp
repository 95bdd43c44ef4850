#include "geometry_fixtures.h"

namespace zrg_test {

namespace {

ZrTStructArray<ZrgIntersectionPoint> IntersectionPoints()
{
    ZrTStructArray<ZrgIntersectionPoint> pts;
    for (int i = 0; i < 5; ++i) {
        ZrgIntersectionPoint p;
        p.point = {double(i), std::cos(i), 0.5 * i};
        p.u1 = i;
        p.v2 = -i;
        pts.Add(p);
    }
    return pts;
}

}  // namespace

std::vector<CurveCase> AllCurveCases()
{
    return {
        {"line", [] { return MakeBoundedLine({1, 2, 3}, {4, -1, 5}); }, true, 1e-12},
        {"circle", [] { return MakeCircle(); }, true, 1e-12},
        {"circle arc", [] {
             ZrPtr<ZrgCurve> c = MakeCircle(3.0);
             c->SetRange(ZrgInterval(0.5, 2.5));
             return c;
         }, true, 1e-12},
        {"ellipse wide", [] {
             ZrgEllipse* e = nullptr;
             ZrgEllipse::Create(TiltedFrame(), 3.0, 1.0, e);
             return ZrPtr<ZrgCurve>(e);
         }, true, 1e-12},
        {"ellipse tall", [] {
             ZrgEllipse* e = nullptr;
             ZrgEllipse::Create(TiltedFrame(), 1.0, 3.0, e);
             e->SetRange(ZrgInterval(0.3, 4.0));
             return ZrPtr<ZrgCurve>(e);
         }, true, 1e-12, -kPi / 2},
        {"parabola", [] {
             ZrgParabola* p = nullptr;
             ZrgParabola::Create(TiltedFrame(), 0.75, p);
             p->SetRange(ZrgInterval(-2.0, 3.0));
             return ZrPtr<ZrgCurve>(p);
         }, true, 1e-12},
        {"hyperbola", [] {
             ZrgHyperbola* h = nullptr;
             ZrgHyperbola::Create(TiltedFrame(), 2.0, 1.0, h);
             h->SetRange(ZrgInterval(-1.0, 1.5));
             return ZrPtr<ZrgCurve>(h);
         }, true, 1e-12},
        {"helix", [] {
             ZrgHelix* h = nullptr;
             ZrgHelix::Create(TiltedFrame(), 2.0, 0.5, 0.1, false, h);
             h->SetRange(ZrgInterval(0.0, 4.0 * kPi));
             return ZrPtr<ZrgCurve>(h);
         }, false, 1e-7},
        {"rational b-spline", [] { return MakeRationalBSpline(); }, true, 1e-12},
        {"periodic b-spline", [] {
             ZrgBSplineCurve* c = nullptr;
             ZrgBSplineCurve::Create(Points({{1, 0, 0}, {0, 1, 0.5}, {-1, 0, 0}, {0, -1, -0.5}}), ZrTArray<double>(), Values<double>({0, 1, 2, 3, 4}),
                                     Values<int>({1, 1, 1, 1, 1}), 2, true, c);
             return ZrPtr<ZrgCurve>(c);
         }, true, 1e-12},
        {"polyline", [] {
             ZrgPolyLine* p = nullptr;
             ZrgPolyLine::Create(Points({{0, 0, 0}, {1, 0, 0}, {1, 2, 0}, {3, 2, 1}}), 3, p);
             return ZrPtr<ZrgCurve>(p);
         }, false, 1e-12},
        {"intersection curve", [] {
             ZrgIntersectionCurve* c = nullptr;
             ZrgIntersectionCurve::Create(ZrgPlacementRecord{TiltedFrame(), {1, 1, 1}}, IntersectionPoints(), MakeCylinder(), nullptr, c);
             return ZrPtr<ZrgCurve>(c);
         }, false, 1e-12},
        {"blend boundary", [] {
             ZrgBBoundary* c = nullptr;
             ZrgBBoundary::Create(ZrgPlacementRecord{TiltedFrame(), {1, 1, 1}}, IntersectionPoints(), nullptr, nullptr, c);
             return ZrPtr<ZrgCurve>(c);
         }, false, 1e-12},
        {"composite", [] {
             ZrSArray<ZrPtr<ZrgCurve>> segments;
             segments.Add(MakeBoundedLine({0, 0, 0}, {2, 0, 0}));
             segments.Add(MakeBoundedLine({2, 1, 0}, {2, 0, 0}));
             // The spline moved to start where the reversed line ends.
             ZrPtr<ZrgCurve> spline = MakeRationalBSpline();
             spline->Transform(ZrgAxis2Placement({2, 1, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}), nullptr);
             segments.Add(spline);
             ZrgCompositeCurve* c = nullptr;
             ZrgCompositeCurve::Create(segments, false, Values<bool>({true, false, true}), 3, c);
             return ZrPtr<ZrgCurve>(c);
         }, false, 1e-9},
    };
}

std::vector<SurfaceCase> AllSurfaceCases()
{
    return {
        {"plane", [] {
             ZrgPlane* p = nullptr;
             ZrgPlane::Create(TiltedFrame(), p);
             p->SetDomain(ZrgDomain(-1, -2, 3, 4));
             return ZrPtr<ZrgSurface>(p);
         }, true, true},
        {"cylinder", [] { return MakeCylinder(); }, true, true},
        {"cone", [] {
             ZrgCone* c = nullptr;
             ZrgCone::Create(TiltedFrame(), 1.0, 0.4, false, c);
             c->SetDomain(ZrgDomain(0, -0.5, 2 * kPi, 2));
             return ZrPtr<ZrgSurface>(c);
         }, true, true},
        {"sphere", [] {
             ZrgSphere* s = nullptr;
             ZrgSphere::Create(TiltedFrame(), 2.5, s);
             return ZrPtr<ZrgSurface>(s);
         }, true, true},
        {"torus", [] {
             ZrgTorus* t = nullptr;
             ZrgTorus::Create(TiltedFrame(), 3.0, 0.75, t);
             return ZrPtr<ZrgSurface>(t);
         }, true, true},
        {"b-spline surface", [] { return MakeBSplineSurface(); }, true, true},
        {"revolution", [] {
             ZrgSurfOfRevolution* s = nullptr;
             ZrgSurfOfRevolution::Create(MakeBoundedLine({2, 0, 0}, {3, 0, 2}), {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, s);
             return ZrPtr<ZrgSurface>(s);
         }, true, true},
        {"extrusion", [] {
             ZrgSurfOfExtrusion* s = nullptr;
             ZrgSurfOfExtrusion::Create(MakeRationalBSpline(), {0, 0.3, 1}, s);
             s->SetDomain(ZrgDomain(0, 0, 1, 2));
             return ZrPtr<ZrgSurface>(s);
         }, true, true},
        {"offset", [] {
             ZrgOffsetSurface* s = nullptr;
             ZrgOffsetSurface::Create(MakeCylinder(), 0.25, s);
             return ZrPtr<ZrgSurface>(s);
         }, true, true},
        {"ruled", [] {
             ZrgRuledSurface* s = nullptr;
             ZrgRuledSurface::Create(MakeBoundedLine({0, 0, 0}, {2, 0, 0}), MakeBoundedLine({0, 1, 1}, {3, 1, 1}), s);
             return ZrPtr<ZrgSurface>(s);
         }, false, false},
        {"cylindrical", [] {
             ZrgCylindricalSurface* s = nullptr;
             ZrgCylindricalSurface::Create(MakeBSplineSurface(), ZrgPlacementRecord{TiltedFrame(), {1, 1, 1}}, s);
             return ZrPtr<ZrgSurface>(s);
         }, false, true},
        {"transformed", [] {
             ZrgTransfoSurface* s = nullptr;
             ZrgTransfoSurface::Create(MakeCylinder(), ZrgPlacementRecord{TiltedFrame({0, 0, 1}, 0.2), {1, 1, 1}}, s);
             return ZrPtr<ZrgSurface>(s);
         }, false, true},
    };
}

}  // namespace zrg_test
