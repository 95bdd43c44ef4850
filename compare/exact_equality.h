#pragma once
// Exact equality of edges, placements, surfaces and curves: value by value, without any tolerance
// (a NaN equals nothing). Two edges are the same when their models sit at the same placement, their
// end vertices coincide and their curves are the same; two surfaces (curves) are the same when they
// are of the same kind, carry the same placement record and the same defining values. Kinds without
// a rule of their own (planes, parabolas, composite curves, ...) are never the same.
#include "compare/compare_records.h"
#include "zrkernel/transformation.h"
#include "zrtolm/curve.h"
#include "zrtolm/curve_compound.h"
#include "zrtolm/surface.h"
#include "zrtolm/surface_blend.h"
#include "zrtolm/surface_bspline.h"
#include "zrtolm/surface_elementary.h"
#include "zrtolm/surface_swept.h"
#include "zrtolm/curve_bspline.h"
#include "zrtolm/curve_conics.h"

// exact_group_equality.cpp
// The models of both edges' nodes at the same placement (or both without transformation holder),
// equal end points (when all four vertices exist) and the same curve. A record without node, model
// or edge throws ZrStrongAssertFailed.
bool IsSameGroupExact(const CompareGroup& a, const CompareGroup& b);
// Both holders hold a Cartesian transformation with equal scale factors, origins and axes.
bool IsSamePlacement(const ZrTransformationHolder* a, const ZrTransformationHolder* b);

// exact_surface_equality.cpp
bool IsSameSurfaceExact(const ZrgSurface* a, const ZrgSurface* b);
// Equal placement records (scale factors, origin, Z, Y and X axes) and equal u and v parameter
// descriptions. Surfaces given as null are unplaced: two of them pass, one against a placed one does not.
bool IsSameSurfacePlacement(const ZrgSurface* a, const ZrgSurface* b);
bool IsSameBSplineSurface(const ZrgBSplineSurface& a, const ZrgBSplineSurface& b);
bool IsSameSurfOfRevolution(const ZrgSurfOfRevolution& a, const ZrgSurfOfRevolution& b);
bool IsSameCone(const ZrgCone& a, const ZrgCone& b);
bool IsSameCylinder(const ZrgCylinder& a, const ZrgCylinder& b);
bool IsSameTorus(const ZrgTorus& a, const ZrgTorus& b);
bool IsSameSphere(const ZrgSphere& a, const ZrgSphere& b);
bool IsSameOffsetSurface(const ZrgOffsetSurface& a, const ZrgOffsetSurface& b);
bool IsSameSurfOfExtrusion(const ZrgSurfOfExtrusion& a, const ZrgSurfOfExtrusion& b);
// The two radii and the spine (no kind or placement test: the blend boundary compares its blends so).
bool IsSameRollingBlend(const ZrgRollingBlend& a, const ZrgRollingBlend& b);

// exact_curve_equality.cpp
bool IsSameCurveExact(const ZrgCurve* a, const ZrgCurve* b);
// As IsSameSurfacePlacement, with the curves' parameter descriptions.
bool IsSameCurvePlacement(const ZrgCurve* a, const ZrgCurve* b);
bool IsSameBSplineCurve(const ZrgBSplineCurve& a, const ZrgBSplineCurve& b);
bool IsSameEllipse(const ZrgEllipse& a, const ZrgEllipse& b);
bool IsSameCircle(const ZrgCircle& a, const ZrgCircle& b);
// The same number of points and equal points (their surface parameters are not compared).
bool IsSamePointListCurve(const ZrgPointListCurve& a, const ZrgPointListCurve& b);
bool IsSameBlendBoundary(const ZrgBBoundary& a, const ZrgBBoundary& b);

// Helpers of both files: exact equality of points, of placement records and of arrays.
bool IsSamePoint(const ZrgVector3d& a, const ZrgVector3d& b);
bool IsSamePlacementRecord(const ZrgPlacementRecord& a, const ZrgPlacementRecord& b);
template <class Array>
bool AreSameValues(const Array& a, const Array& b)
{
    if (a.GetSize() != b.GetSize()) return false;
    for (unsigned i = 0; i < a.GetSize(); ++i)
        if (!(a.GetData()[i] == b.GetData()[i])) return false;
    return true;
}
