// Exact equality of curves: kind, placement record and defining values, kind by kind.
#include "compare/exact_equality.h"

bool IsSameCurvePlacement(const ZrgCurve* a, const ZrgCurve* b)
{
    if (!a || !b) return !a && !b;
    const ZrgPlacementRecord* ra = a->GetPlacement();
    const ZrgPlacementRecord* rb = b->GetPlacement();
    // A placed curve without a record equals nothing, not even itself.
    return ra && rb && IsSamePlacementRecord(*ra, *rb) && a->GetParameterDescription() == b->GetParameterDescription();
}

// Compares the stored definition, not the shape: knots {0, 1} and {0, 2} with equal points, degree
// and multiplicities trace the same curve but count as different.
bool IsSameBSplineCurve(const ZrgBSplineCurve& a, const ZrgBSplineCurve& b)
{
    struct Data {
        ZrTStructArray<ZrgVector3d> points;
        ZrTArray<double> weights, knots;
        ZrTArray<int> multiplicities;
        int degree = 0, periodic = 0;
        bool rational = false;
    } da, db;
    // A curve whose data cannot be read is never the same as another, so a read failure shows up
    // as a difference.
    if (a.GetData(da.points, da.weights, da.knots, da.multiplicities, da.degree, da.periodic, da.rational) != 0) return false;
    if (b.GetData(db.points, db.weights, db.knots, db.multiplicities, db.degree, db.periodic, db.rational) != 0) return false;
    return da.degree == db.degree && da.periodic == db.periodic && da.rational == db.rational && AreSameValues(da.points, db.points) &&
           AreSameValues(da.weights, db.weights) && AreSameValues(da.knots, db.knots) && AreSameValues(da.multiplicities, db.multiplicities);
}

// The radii belong to their axes: (3, 2) and (2, 3) differ, even if a quarter turn of the
// placement would make the ellipses coincide.
bool IsSameEllipse(const ZrgEllipse& a, const ZrgEllipse& b) { return a.GetRadiusX() == b.GetRadiusX() && a.GetRadiusY() == b.GetRadiusY(); }

// Size only. The position has to be compared beforehand, as IsSameCurveExact does through the
// placement record.
bool IsSameCircle(const ZrgCircle& a, const ZrgCircle& b) { return a.GetRadius() == b.GetRadius(); }

bool IsSamePointListCurve(const ZrgPointListCurve& a, const ZrgPointListCurve& b)
{
    const ZrTStructArray<ZrgIntersectionPoint>& pa = a.GetPoints();
    const ZrTStructArray<ZrgIntersectionPoint>& pb = b.GetPoints();
    // Equal sizes keep the index valid for both arrays in the loop. Points are paired by position,
    // so the same points in reverse order differ, while two empty lists are equal.
    if (pa.GetSize() != pb.GetSize()) return false;
    for (unsigned i = 0; i < pa.GetSize(); ++i)
        if (!IsSamePoint(pa.GetData()[i].point, pb.GetData()[i].point)) return false;
    return true;
}

bool IsSameBlendBoundary(const ZrgBBoundary& a, const ZrgBBoundary& b)
{
    if (!IsSamePointListCurve(a, b)) return false;
    const ZrgRollingBlend* blendA = a.GetBlendSurface();
    const ZrgRollingBlend* blendB = b.GetBlendSurface();
    // A boundary lacking its blend on either side is never the same. The blend comparison leads
    // back to IsSameCurveExact for the spine.
    return blendA && blendB && IsSameRollingBlend(*blendA, *blendB);
}

bool IsSameCurveExact(const ZrgCurve* a, const ZrgCurve* b)
{
    // Two null curves are not the same here, unlike in IsSameCurvePlacement. The equal types are
    // what make the casts of both arguments in the switch valid.
    if (!a || !b || a->GetType() != b->GetType()) return false;
    // B-spline curves skip the placement test and are decided by their data alone. A curve of
    // another kind that carries no placement is passed on as null, and two such curves pass.
    if (!a->IsKindOf(kZrgKindBSplineCurve)) {
        const ZrgCurve* placedA = a->IsKindOf(kZrgKindPlacedCurve) ? a : nullptr;
        const ZrgCurve* placedB = b->IsKindOf(kZrgKindPlacedCurve) ? b : nullptr;
        if (!IsSameCurvePlacement(placedA, placedB)) return false;
    }
    // Both are of a's kind from here on.
    switch (a->GetType()) {
        case kZrgKindBSplineCurve:
            return IsSameBSplineCurve(static_cast<const ZrgBSplineCurve&>(*a), static_cast<const ZrgBSplineCurve&>(*b));
        case kZrgKindEllipse:
            return IsSameEllipse(static_cast<const ZrgEllipse&>(*a), static_cast<const ZrgEllipse&>(*b));
        case kZrgKindCircle:
            return IsSameCircle(static_cast<const ZrgCircle&>(*a), static_cast<const ZrgCircle&>(*b));
        case kZrgKindLine:
            return true;  // the placement record decides
        case kZrgKindIntersectionCurve:
            return IsSamePointListCurve(static_cast<const ZrgPointListCurve&>(*a), static_cast<const ZrgPointListCurve&>(*b));
        case kZrgKindBlendBoundary:
            return IsSameBlendBoundary(static_cast<const ZrgBBoundary&>(*a), static_cast<const ZrgBBoundary&>(*b));
        default:
            return false;
    }
}
