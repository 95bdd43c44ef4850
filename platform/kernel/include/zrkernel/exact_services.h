#pragma once
// Exact geometry services on B-rep faces (placed faces of a face map or face entities). Points are
// world coordinates of the faces' frame; distances and tolerances are in model units. Every
// service returns 0 on success and -1 for bad input (a null face, an empty range, a face without
// bounded geometry) or when the geometric computation fails; none throws.
#include "zrkernel/export.h"
#include "zrkernel/face.h"
#include "zrkernel/tess_data_pointer.h"
#include "zrtolm/arrays.h"
#include "zrtolm/curve.h"
#include "zrtolm/interval.h"
#include "zrtolm/vector3d.h"

class ZrRepresentationItem;

// Result of a service that its caller's stop question ended.
inline constexpr int kZrServiceStopped = -2;

// Status out of ZrIntersectSurfaces when the faces touch (meet within the tolerance, or only
// along curves where they are tangent or where one of them ends) without crossing.
inline constexpr int kZrIntersectStatusTouching = 2;

// The curves along which faces a and b cross, appended to curves as B-spline curves (kind 14033)
// in the order the section gives them; second is left as it is. status: 0, or
// kZrIntersectStatusTouching when the faces meet without crossing. polyBrepMode, faceMode and the
// orientation flags are accepted for the callers' sake and do not change the answer. With stop, the
// section runs beside the calling thread, which asks stop every quarter of a second while it waits: a
// true answer ends the call at once with kZrServiceStopped (curves unchanged), however long the section
// would have taken.
ZRKERNEL_API int ZrIntersectSurfaces(const ZrFace* a, const ZrFace* b, int polyBrepMode, int faceMode, int orientation1, int orientation2, double tolerance,
                        double angleDegrees, ZrSArray<ZrPtr<ZrgCurve>>& curves, ZrSArray<ZrPtr<ZrgCurve>>& second, int& status,
                        bool (*stop)() = nullptr);
// How many times ZrIntersectSurfaces has been called in this process: lets callers' tests see how
// many face pairs they handed to the kernel.
ZRKERNEL_API long long ZrIntersectSurfacesCallCount();

// The curves where face meets the plane through point with normal (any length but 0), appended to
// curves: lines, circles and ellipses in their kinds, other curves as B-splines. toleranceFactor
// multiplies the face's own tolerance into the distance within which the cut joins the face;
// angleRadians bounds the normal deviation below which a planar face lying in the plane (within
// that distance) is left out, giving no curve. On failure curves is left as it was.
ZRKERNEL_API int ZrIntersectFaceWithPlane(const ZrFace* face, const ZrgVector3d& point, const ZrgVector3d& normal, double toleranceFactor, double angleRadians,
                             ZrSArray<ZrPtr<ZrgCurve>>& curves);

// The closest points of faces 1 and 2, appended to points in consecutive pairs (on face 1, on
// face 2), one pair per solution the search finds (one pair at least on success); faces that cross
// give 0 and a point of their section on both sides. The search runs at OpenCASCADE's confusion
// precision (1e-7); tolerance only has to be finite, here and below.
ZRKERNEL_API int ZrComputeFaceFaceDistance(const ZrFace* face1, const ZrFace* face2, double tolerance, ZrSArray<ZrgVector3d>& points);
// How many times ZrComputeFaceFaceDistance has been called in this process: lets callers' tests
// see how many face pairs they measured exactly.
ZRKERNEL_API long long ZrComputeFaceFaceDistanceCallCount();

// The feet of point on face (the nearest points), appended to points.
ZRKERNEL_API int ZrComputePointFaceDistance(const ZrgVector3d& point, const ZrFace* face, double tolerance, ZrSArray<ZrgVector3d>& points);

// The closest points of curve over range and face, appended to points in consecutive pairs (on
// the curve, on the face).
ZRKERNEL_API int ZrComputeCurveFaceDistance(const ZrgCurve* curve, const ZrgInterval& range, const ZrFace* face, double tolerance, ZrSArray<ZrgVector3d>& points);

// One extremum of the distance between two curves.
struct ZrCurveCurveSolution {
    double distance = 0.0;
    double parameter1 = 0.0;
    double parameter2 = 0.0;
    ZrgVector3d point1;
    ZrgVector3d point2;
};

// The local minima (mode 0) or maxima (mode 1) of the distance between curve1 over range1 and
// curve2 over range2, nearest first (farthest first for maxima); out is emptied first.
ZRKERNEL_API int ZrComputeCurveCurveExtrema(const ZrgCurve* curve1, const ZrgInterval& range1, const ZrgCurve* curve2, const ZrgInterval& range2,
                               const double& tolerance, int mode, ZrTStructArray<ZrCurveCurveSolution>& out);

// The fine tessellation of face number face of item (a ZrBrepModel) at chordHeight (model units):
// out receives a new pointer (face -1) on a calculated tessellation (1000218) with one face record, in the
// data's own frame like the item's other tessellations (the item's transformation places it). 0; -1 (out null) for an item that is not a B-rep, a
// face out of range, a chord height not finite and positive, or a failed meshing.
ZRKERNEL_API int ZrTessellateFace(const ZrRepresentationItem* item, int face, double chordHeight, ZrPtr<ZrAnyTessDataPointer>& out);

// Ties a face tessellation to its face (the kernel's face records already follow face order, so
// only the arguments are checked). 0; -1 for a null tessellation or face.
ZRKERNEL_API int ZrTessellate(ZrAnyTessData* tessellation, const ZrFace* face, int index, int flag1, int flag2, int flag3, int flag4);
