#pragma once
// Items of the exact-distance tests: points, segments, circles, polylines and composites as
// kernel items, and the coordinates of result points.
#include <initializer_list>
#include <vector>

#include "tess_fixtures.h"
#include "zrkernel/representation_item.h"
#include "zrmivo/distance.h"
#include "zrtolm/curve_bspline.h"
#include "zrtolm/curve_compound.h"
#include "zrtolm/curve_conics.h"

namespace distance_test {

inline ZrPtr<ZrPoint> PointItem(const ZrgVector3d& p) { return ZrPtr<ZrPoint>(new ZrPoint(new ZrgVector3d(p))); }

// The straight segment from a to b, parametrised by arc length from a.
inline ZrPtr<ZrgCurve> Segment(const ZrgVector3d& a, const ZrgVector3d& b)
{
    ZrgLine* line = nullptr;
    const ZrgVector3d d = b - a;
    ZrgLine::Create(a.Data(), d.Data(), line);
    line->SetRange(ZrgInterval(0.0, Length(d)));
    return line;
}

// The circle about center in the plane z = center.z.
inline ZrPtr<ZrgCurve> Circle(const ZrgVector3d& center, double radius)
{
    ZrgCircle* circle = nullptr;
    ZrgCircle::Create(ZrgAxis2Placement(center, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}), radius, circle);
    return circle;
}

// The polyline through points as a degree-1 B-spline, parameter i at point i.
inline ZrPtr<ZrgCurve> Polyline(std::initializer_list<ZrgVector3d> points)
{
    ZrTStructArray<ZrgVector3d> poles;
    ZrTArray<double> knots;
    ZrTArray<int> multiplicities;
    for (const ZrgVector3d& p : points) {
        multiplicities.Add(poles.GetSize() == 0 || poles.GetSize() + 1 == points.size() ? 2 : 1);
        knots.Add(poles.GetSize());
        poles.Add(p);
    }
    ZrgBSplineCurve* curve = nullptr;
    ZrgBSplineCurve::Create(poles, ZrTArray<double>(), knots, multiplicities, 1, false, curve);
    return curve;
}

inline ZrPtr<ZrCurve> CurveItem(const ZrPtr<ZrgCurve>& curve) { return ZrPtr<ZrCurve>(new ZrCurve(curve.Get())); }

inline ZrPtr<ZrCurve> CompositeItem(std::initializer_list<ZrPtr<ZrgCurve>> pieces)
{
    ZrSArray<ZrPtr<ZrgCurve>> curves;
    ZrTArray<bool> senses;
    for (const ZrPtr<ZrgCurve>& piece : pieces) {
        curves.Add(piece);
        senses.Add(true);
    }
    ZrgCompositeCurve* composite = nullptr;
    ZrgCompositeCurve::Create(curves, false, senses, 3, composite);
    return CurveItem(composite);
}

// Coordinates of a result point item.
inline ZrgVector3d At(const ZrPtr<ZrRepresentationItem>& item) { return *static_cast<const ZrPoint*>(item.Get())->GetPoint(); }

// The transformation object a result point shares (null without holder).
inline ZrTransformation3d* PlacementOf(const ZrRepresentationItem& item)
{
    return item.GetTransformationHolder() ? item.GetTransformationHolder()->GetTransformation3d().Get() : nullptr;
}

}  // namespace distance_test

#define EXPECT_NEAR_POINT(actual, expected, tolerance)              \
    do {                                                            \
        const ZrgVector3d zr_actual = (actual), zr_expected = (expected); \
        EXPECT_NEAR(zr_actual.x, zr_expected.x, tolerance);         \
        EXPECT_NEAR(zr_actual.y, zr_expected.y, tolerance);         \
        EXPECT_NEAR(zr_actual.z, zr_expected.z, tolerance);         \
    } while (0)
