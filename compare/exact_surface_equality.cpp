// Exact equality of surfaces: kind, placement record and defining values, kind by kind.
#include "compare/exact_equality.h"
#include "zrmivo/geometry_helpers.h"

// Scale triples and axis directions pass through here as well as points, so a change to this test
// also changes what counts as an equal placement.
bool IsSamePoint(const ZrgVector3d& a, const ZrgVector3d& b) { return ArePointsEqual(a.Data(), b.Data()); }

// The axes are compared as stored: a cylinder turned about its own axis covers the same surface,
// yet its record differs.
bool IsSamePlacementRecord(const ZrgPlacementRecord& a, const ZrgPlacementRecord& b)
{
    return IsSamePoint(a.scale, b.scale) && IsSamePoint(a.placement.Origin(), b.placement.Origin()) &&
           IsSamePoint(a.placement.Axis3(), b.placement.Axis3()) && IsSamePoint(a.placement.Axis2(), b.placement.Axis2()) &&
           IsSamePoint(a.placement.Axis1(), b.placement.Axis1());
}

bool IsSameSurfacePlacement(const ZrgSurface* a, const ZrgSurface* b)
{
    if (!a || !b) return !a && !b;
    const ZrgPlacementRecord* ra = a->GetPlacement();
    const ZrgPlacementRecord* rb = b->GetPlacement();
    // As with curves, a placed surface without a record never matches.
    if (!ra || !rb || !IsSamePlacementRecord(*ra, *rb)) return false;
    const ZrgParameterisation pa = a->GetParameterisation(), pb = b->GetParameterisation();
    // Surfaces at the same place but with different u or v descriptions differ, because equal (u,
    // v) values need not then mean the same point.
    return pa.UParameter(0) == pb.UParameter(0) && pa.VParameter(0) == pb.VParameter(0);
}

bool IsSameBSplineSurface(const ZrgBSplineSurface& a, const ZrgBSplineSurface& b)
{
    struct Data {
        ZrTStructArray<ZrgVector3d> net;
        ZrTArray<double> weights, uKnots, vKnots;
        ZrTArray<int> uMultiplicities, vMultiplicities;
        int uDegree = 0, vDegree = 0;
    } da, db;
    // Failed reads count as a difference, so a surface with unreadable data does not even equal
    // itself.
    if (a.GetData(da.net, da.weights, da.uKnots, da.vKnots, da.uMultiplicities, da.vMultiplicities, da.uDegree, da.vDegree) != 0) return false;
    if (b.GetData(db.net, db.weights, db.uKnots, db.vKnots, db.uMultiplicities, db.vMultiplicities, db.uDegree, db.vDegree) != 0) return false;
    // The net is a flat list, so its size cannot tell 3 by 4 points from 4 by 3. The u and v
    // multiplicities can: at degree 2 in both directions, 3 points need a sum of 6 and 4 points a
    // sum of 7.
    return da.uDegree == db.uDegree && da.vDegree == db.vDegree && AreSameValues(da.net, db.net) && AreSameValues(da.weights, db.weights) &&
           AreSameValues(da.uKnots, db.uKnots) && AreSameValues(da.vKnots, db.vKnots) && AreSameValues(da.uMultiplicities, db.uMultiplicities) &&
           AreSameValues(da.vMultiplicities, db.vMultiplicities);
}

bool IsSameSurfOfRevolution(const ZrgSurfOfRevolution& a, const ZrgSurfOfRevolution& b)
{
    // An axis stored with the opposite direction makes the surfaces differ. The profile goes
    // through the full curve test, including its own placement, and a missing profile on either
    // side gives false.
    return IsSamePoint(a.GetAxisOrigin(), b.GetAxisOrigin()) && IsSamePoint(a.GetAxisDirection(), b.GetAxisDirection()) &&
           IsSamePoint(a.GetReferenceDirection(), b.GetReferenceDirection()) && IsSameCurveExact(a.GetProfileCurve(), b.GetProfileCurve());
}

bool IsSameCone(const ZrgCone& a, const ZrgCone& b)
{
    // The reversed flag has to agree too; equal radius and angle are not enough.
    return a.GetRadius() == b.GetRadius() && a.GetSemiAngle() == b.GetSemiAngle() && a.IsReversed() == b.IsReversed();
}

// The radius says nothing about where the axis lies; IsSameSurfaceExact compares the placement
// records first.
bool IsSameCylinder(const ZrgCylinder& a, const ZrgCylinder& b) { return a.GetRadius() == b.GetRadius(); }

// The radii are not interchangeable: (5, 2) and (2, 5) differ.
bool IsSameTorus(const ZrgTorus& a, const ZrgTorus& b) { return a.GetMajorRadius() == b.GetMajorRadius() && a.GetMinorRadius() == b.GetMinorRadius(); }

bool IsSameSphere(const ZrgSphere& a, const ZrgSphere& b) { return a.GetRadius() == b.GetRadius(); }

bool IsSameOffsetSurface(const ZrgOffsetSurface& a, const ZrgOffsetSurface& b)
{
    // The sign of the distance counts, so 2 and -2 differ. The basis is compared by the full
    // surface test, which follows an offset of an offset down to the innermost basis.
    return a.GetOffsetDistance() == b.GetOffsetDistance() && IsSameSurfaceExact(a.GetBasisSurface(), b.GetBasisSurface());
}

bool IsSameSurfOfExtrusion(const ZrgSurfOfExtrusion& a, const ZrgSurfOfExtrusion& b)
{
    // The vector's length counts as well as its direction: (0, 0, 1) and (0, 0, 2) differ over the
    // same basis curve.
    return IsSamePoint(a.GetExtrusionVector(), b.GetExtrusionVector()) && IsSameCurveExact(a.GetBasisCurve(), b.GetBasisCurve());
}

bool IsSameRollingBlend(const ZrgRollingBlend& a, const ZrgRollingBlend& b)
{
    // Radii are paired by index, so 1 and 2 against 2 and 1 differ. The spine gets the full curve
    // test, so a missing spine on either side gives false.
    return a.GetRadius(0) == b.GetRadius(0) && a.GetRadius(1) == b.GetRadius(1) && IsSameCurveExact(a.GetSpine(), b.GetSpine());
}

bool IsSameSurfaceExact(const ZrgSurface* a, const ZrgSurface* b)
{
    // Null is never the same as anything, including another null. The type test must come before
    // the switch, which looks at a's type only and casts both surfaces to it.
    if (!a || !b || a->GetType() != b->GetType()) return false;
    // B-spline surfaces are decided by their data, without a placement test. For the other kinds,
    // a surface that is not a placed one becomes null, which IsSameSurfacePlacement accepts only
    // when both are.
    if (!a->IsKindOf(kZrgKindBSplineSurface)) {
        const ZrgSurface* placedA = a->IsKindOf(kZrgKindPlacedSurface) ? a : nullptr;
        const ZrgSurface* placedB = b->IsKindOf(kZrgKindPlacedSurface) ? b : nullptr;
        if (!IsSameSurfacePlacement(placedA, placedB)) return false;
    }
    // Both are of a's kind from here on.
    switch (a->GetType()) {
        case kZrgKindBSplineSurface:
            return IsSameBSplineSurface(static_cast<const ZrgBSplineSurface&>(*a), static_cast<const ZrgBSplineSurface&>(*b));
        case kZrgKindSurfOfRevolution:
            return IsSameSurfOfRevolution(static_cast<const ZrgSurfOfRevolution&>(*a), static_cast<const ZrgSurfOfRevolution&>(*b));
        case kZrgKindCone:
            return IsSameCone(static_cast<const ZrgCone&>(*a), static_cast<const ZrgCone&>(*b));
        case kZrgKindCylinder:
            return IsSameCylinder(static_cast<const ZrgCylinder&>(*a), static_cast<const ZrgCylinder&>(*b));
        case kZrgKindTorus:
            return IsSameTorus(static_cast<const ZrgTorus&>(*a), static_cast<const ZrgTorus&>(*b));
        case kZrgKindSphere:
            return IsSameSphere(static_cast<const ZrgSphere&>(*a), static_cast<const ZrgSphere&>(*b));
        case kZrgKindOffsetSurface:
            return IsSameOffsetSurface(static_cast<const ZrgOffsetSurface&>(*a), static_cast<const ZrgOffsetSurface&>(*b));
        case kZrgKindSurfOfExtrusion:
            return IsSameSurfOfExtrusion(static_cast<const ZrgSurfOfExtrusion&>(*a), static_cast<const ZrgSurfOfExtrusion&>(*b));
        // The placement has been tested by now, which IsSameRollingBlend leaves to its caller.
        case kZrgKindRollingBlend:
            return IsSameRollingBlend(static_cast<const ZrgRollingBlend&>(*a), static_cast<const ZrgRollingBlend&>(*b));
        // Equal type and placement are not enough for a kind without a case; a newly added kind
        // stays different from itself until it gets one.
        default:
            return false;
    }
}
