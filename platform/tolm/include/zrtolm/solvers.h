#pragma once
// The geometry kernel's small solvers on points and vectors of three doubles (x, y, z), in model
// coordinates. Each returns 0 when it produced its outputs and a non-zero status otherwise; what a
// solver still writes on a non-zero status is said at its declaration. Directions and normals need
// not be unit unless said so; none of them is tested for null unless said so.
#include "zrtolm/arrays.h"
#include "zrtolm/export.h"
#include "zrtolm/vector3d.h"

// Closest point of the segment [start, end] to point: the foot start + t·(end - start) with t
// clamped to [0, 1], its squared distance to point, and t. Returns 0 when the perpendicular foot
// lies on the segment (0 <= t <= 1 before clamping; a zero-length segment gives t = 0), 1 when it
// lies beyond an end (the outputs then describe that end) or an input is not finite. The outputs are
// always written; foot (three doubles) and parameter may be null.
ZRTOLM_API int ZrgProjectPointOnSegment(const double* start, const double* end, const double* point, double* squaredDistance,
                             double* foot, double* parameter);
// The same on vectors, outputs in the order squared distance, parameter t, foot.
ZRTOLM_API int ZrgProjectPointOnSegment(const ZrgVector3d& start, const ZrgVector3d& end, const ZrgVector3d& point,
                             double* squaredDistance, double* parameter, ZrgVector3d* foot);

// Orthogonal projection of point onto the plane through planePoint with the given normal (any
// non-zero length). 1 for a zero or non-finite normal, projected then not written.
ZRTOLM_API int ZrgProjectPointOnPlane(const double* planePoint, const double* normal, const double* point, double* projected);

// Distance (not squared) from point to the infinite line through lineOrigin along lineDirection.
// 1 for a zero or non-finite direction; the distance written is then |point - lineOrigin|.
ZRTOLM_API int ZrgProjectPointOnEdge(const double* lineOrigin, const double* lineDirection, const double* point,
                          double* distance);

// Parameter λ of the foot of point on the line linePoint + λ·direction (in units of |direction|).
// 1 for a zero or non-finite direction, with λ = 0 written.
ZRTOLM_API int ZrgParameterOnLine(const double* linePoint, const double* direction, const double* point, double* parameter);

// Distance (non-negative) from point to the plane through planePoint with the given normal (unit or
// not). 1 for a zero or non-finite normal; the distance written is then |point - planePoint|.
ZRTOLM_API int ZrgDistancePointPlane(const double* planePoint, const double* normal, const double* point, double* distance);

// Common points of the segments [a0, a1] and [b0, b1] within *tolerance (a length): points is
// emptied, then receives nothing when the segments stay farther apart than the tolerance, one point
// when they cross or touch (the midpoint of their closest points), two points when they run along
// each other (the ends of their common part, in the order of a0 to a1). Returns 0; 1 for a negative
// or non-finite tolerance or a non-finite input (points then empty).
ZRTOLM_API int ZrgIntersectSegments(const double* a0, const double* a1, const double* b0, const double* b1,
                         const double* tolerance, ZrTStructArray<ZrgVector3d>* points);

// Parameter s at which the line linePoint + s·direction meets the plane through planePoint with the
// given normal. 1 when the line is parallel to the plane (within a sine of 1e-12, a line in the plane
// included) or a vector is zero or not finite; s then not written.
ZRTOLM_API int ZrgIntersectLinePlane(const double* linePoint, const double* direction, const double* planePoint,
                          const double* normal, double* s);
// The same with the sine of the angle between line and plane at or below which they count as
// parallel given (a NaN one refuses every line).
ZRTOLM_API int ZrgIntersectLinePlane(const double* linePoint, const double* direction, const double* planePoint,
                                     const double* normal, double parallelSine, double* s);

// Parameters s (ascending) at which the line linePoint + s·direction meets the surface of the
// infinite cylinder of the given radius around the axis through axisPoint along axisDirection; with a
// unit direction they are distances. distances is emptied, then receives 0, 1 (a tangent line,
// within *tolerance as a relative discriminant) or 2 values. Returns 0; 1 when the line runs
// parallel to the axis (sine at most *tolerance), a vector is zero or an input is not finite or
// negative (distances then empty).
ZRTOLM_API int ZrgIntersectLineCylinder(const double* linePoint, const double* direction, const double* axisPoint,
                             const double* axisDirection, const double* radius, const double* tolerance,
                             ZrTArray<double>* distances);

// Real roots of a·t² + b·t + c = 0, ascending, and their count (0, 1 or 2; a double root counts
// once). a = 0 solves b·t + c = 0. Returns 0; 1 when every t is a root (a = b = c = 0) or a
// coefficient is not finite, count then 0.
ZRTOLM_API int ZrgSolveQuadratic(const double* a, const double* b, const double* c, int* count, double roots[2]);

// Parameters of the closest points p1 + t1·d1 and p2 + t2·d2 of two lines. Returns 0; 1 when the
// lines are parallel (sine of their angle at most 1e-12) or a direction is zero or an input is not
// finite: then t1 = 0 and t2 is the foot of p1 on the second line (0 when d2 is zero too).
ZRTOLM_API int ZrgClosestPointsOfLines(const double* p1, const double* d1, const double* p2, const double* d2, double* t1,
                            double* t2);
