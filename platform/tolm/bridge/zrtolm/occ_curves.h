#pragma once
// For the kernels' .cpp files only, never installed: conversion of the kernel's curves and surfaces to and from
// OpenCASCADE geometry. Placed objects convert with their record applied (world geometry); the
// parametrisation is kept, so a parameter means the same point on both sides. Conversions never
// throw: a Standard_Failure inside becomes a null handle or a null pointer.
#include <Geom_BSplineCurve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <gp_Ax2.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>
#include "zrtolm/curve.h"
#include "zrtolm/export.h"
#include "zrtolm/surface.h"

inline gp_Pnt ZrgToOccPoint(const ZrgVector3d& p) { return gp_Pnt(p.x, p.y, p.z); }
inline gp_Vec ZrgToOccVector(const ZrgVector3d& v) { return gp_Vec(v.x, v.y, v.z); }
inline ZrgVector3d ZrgFromOcc(const gp_Pnt& p) { return {p.X(), p.Y(), p.Z()}; }
inline ZrgVector3d ZrgFromOcc(const gp_Vec& v) { return {v.X(), v.Y(), v.Z()}; }
inline ZrgVector3d ZrgFromOcc(const gp_Dir& d) { return {d.X(), d.Y(), d.Z()}; }

// The frame of an axis placement (Z = first axis, X = third axis); false when the axes are not a
// right-handed orthonormal frame within 1e-9.
ZRTOLM_API bool ZrgToOccFrame(const ZrgAxis2Placement& placement, gp_Ax2& out);
ZRTOLM_API ZrgAxis2Placement ZrgFromOccFrame(const gp_Ax2& frame);

// The world geometry of a curve over its interval (a trimmed curve when the interval is narrower than
// the natural domain of an elementary curve); null handle when the curve cannot be converted.
// Kinds without an OpenCASCADE class become B-splines in the same parametrisation: polylines,
// intersection curves and blend boundaries exactly (degree 1), composite curves exactly where every
// segment has a B-spline form, helices by interpolation within 1e-7 of the curve.
ZRTOLM_API Handle(Geom_Curve) ZrgCurveToOcc(const ZrgCurve& curve);
// The same without trimming: the whole curve as OpenCASCADE defines it (an unbounded line stays
// unbounded), for evaluation and searches at any parameter of the curve's interval.
ZRTOLM_API Handle(Geom_Curve) ZrgCurveToOccUntrimmed(const ZrgCurve& curve);
// A new kernel curve (count 0, owned by the caller) for an OpenCASCADE curve: lines, conics,
// B-spline and Bezier curves by kind, a trimmed curve as its basis with the trimmed range, an offset
// or other curve as a B-spline approximation within 1e-7. Null when it cannot be converted.
ZRTOLM_API ZrgCurve* ZrgCurveFromOcc(const Handle(Geom_Curve)& curve);

// The world geometry of a surface over its domain (a rectangular trimmed surface for bounded
// elementary surfaces); null for blends and unconvertible input. Ruled surfaces become B-splines.
ZRTOLM_API Handle(Geom_Surface) ZrgSurfaceToOcc(const ZrgSurface& surface);
// The same without trimming: the surface as OpenCASCADE defines it.
ZRTOLM_API Handle(Geom_Surface) ZrgSurfaceToOccUntrimmed(const ZrgSurface& surface);
ZRTOLM_API ZrgSurface* ZrgSurfaceFromOcc(const Handle(Geom_Surface)& surface);

// OpenCASCADE parameter = kernel parameter + this offset: -pi/2 for an ellipse whose radius X is the
// smaller (OpenCASCADE measures its angle from the major axis), else 0.
ZRTOLM_API double ZrgOccParameterOffset(const ZrgCurve& curve);

// Moves the knots of curve affinely onto [start, end], the two end knots exactly.
ZRTOLM_API void ZrgReparametrize(const Handle(Geom_BSplineCurve)& curve, double start, double end);
