// The exact kernel curve of a curve item: scaled, placed and made a B-spline where needed.
#include "distance/exact_curve.h"

#include <cmath>
#include <memory>

namespace {

// Scales curve by the item's unit factor about the origin of the default placement. -1 for a
// factor that is not finite and positive or a curve that cannot take the scale.
int ScaleByUnitFactor(ZrgCurve& curve, double factor)
{
    if (!(factor > 0.0) || !std::isfinite(factor)) return -1;
    const ZrgVector3d scale(factor, factor, factor);
    return curve.Transform(ZrgAxis2Placement(), &scale);
}

// curve replaced by its B-spline form over range (options.wholeCurve: approximated within the
// tolerance, else the exact conversion). -1, curve kept, on failure.
int ReplaceByBSpline(std::unique_ptr<ZrgCurve>& curve, const ZrgInterval& range, const ZrgApproximationParameters& options)
{
    double deviation = 0.0;
    ZrgCurve* bspline = nullptr;
    if (curve->Approximate(range, options, deviation, bspline) != 0 || !bspline) return -1;
    curve.reset(bspline);
    return 0;
}

bool Contains(const ZrgInterval& outer, const ZrgInterval& inner) { return outer.start <= inner.start && inner.end <= outer.end; }

}  // namespace

int TranslatePlacementOrigin(ZrgAxis2Placement& placement, const ZrgVector3d& v)
{
    placement.SetOrigin(placement.Origin() + v);
    return 0;
}

int BuildTransformedKernelCurve(const ZrCurve& item, ZrCartesianTransformation3d* transformation, double approximationTolerance, ZrgCurve*& out)
{
    out = nullptr;
    const ZrCurveGeometry geometry(item);
    if (!geometry.curve || !transformation) return -1;
    ZrgCurve* copy = nullptr;
    if (geometry.curve->Copy(copy) != 0 || !copy) return -1;
    std::unique_ptr<ZrgCurve> placed(copy);
    const double unitFactor = geometry.GetScale();
    if (unitFactor != 1.0 && ScaleByUnitFactor(*placed, unitFactor) != 0) return -1;

    ZrgAxis2Placement placement;
    double factors[3];
    if (transformation->GetPlacement(placement) != 0 || transformation->GetScale(factors) != 0) return -1;
    const ZrgVector3d scale(factors[0], factors[1], factors[2]);
    const ZrgVector3d* scaleOrNone = transformation->HasScale() ? &scale : nullptr;
    if (!transformation->HasSpecialFrame()) {
        if (placed->Transform(placement, scaleOrNone) != 0) return -1;
    } else {
        // A mirror, a shear or a non-uniform scale takes a conic out of its own kind: the curve becomes
        // a B-spline first, whose control points take any affine map exactly. Then the linear part
        // of the map, then its translation.
        if (placed->GetType() != kZrgKindBSplineCurve && ReplaceByBSpline(placed, geometry.range, ZrgApproximationParameters()) != 0) return -1;
        ZrgAxis2Placement linear = placement;
        linear.SetOrigin(ZrgVector3d(0.0, 0.0, 0.0));
        ZrgAxis2Placement translation;
        TranslatePlacementOrigin(translation, placement.Origin());
        if (placed->Transform(linear, scaleOrNone) != 0 || placed->Transform(translation, nullptr) != 0) return -1;
    }

    if (placed->GetType() != kZrgKindBSplineCurve) {
        ZrgApproximationParameters options;
        options.wholeCurve = true;
        options.tolerance = approximationTolerance;
        if (ReplaceByBSpline(placed, geometry.range, options) != 0) return -1;
    }
    out = placed.release();
    return 0;
}

int MakeExactCurve(const ZrCurve& item, ZrCartesianTransformation3d* transformation, const double& tolerance1, const double& tolerance2,
                   const double& tolerance3, ZrPtr<ZrgCurve>& curve, ZrgInterval& range)
{
    curve = nullptr;
    const ZrCurveGeometry geometry(item);
    if (!geometry.curve || geometry.range.IsEmpty() || !transformation) return -1;
    range = geometry.range;

    if (!transformation->IsIdentity(tolerance1, tolerance2, tolerance3)) {
        ZrgCurve* placed = nullptr;
        if (BuildTransformedKernelCurve(item, transformation, tolerance1, placed) != 0) return -1;
        curve = placed;
        range = placed->GetInterval();
        // A B-spline placed as it is keeps its whole interval, of which the item may stand for a part.
        if (Contains(range, geometry.range)) range = geometry.range;
        return 0;
    }
    // Exact comparison: only a unit factor of exactly 1.0 lets the item's own curve be used.
    const double unitFactor = geometry.GetScale();
    if (unitFactor == 1.0) {
        curve = geometry.curve;
        return 0;
    }
    ZrgCurve* copy = nullptr;
    if (geometry.curve->Copy(copy) != 0 || !copy) return -1;
    ZrPtr<ZrgCurve> scaled(copy);
    if (ScaleByUnitFactor(*scaled, unitFactor) != 0) return -1;
    curve = scaled;
    return 0;
}
