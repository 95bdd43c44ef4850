#pragma once
// Where a point swept along a segment S(t) = A + t·(B − A), t in [0, 1], lies closer than r to a
// triangle (corners V0, V1, V2 as nine doubles). The neighbourhood is the union of three corner balls,
// three edge cylinders and the face prism; each piece is met in at most one interval, found by testing
// the midpoints of the sub-intervals between the segment's crossings of the piece's surfaces.
#include "zrtolm/interval.h"
#include "zrtolm/vector3d.h"

// 0 with out the interval of t closer than r to the triangle (the hull of the pieces' intervals); -1
// when no point is that close or a piece failed, out then untouched.
int SegmentNearTriangleInterval(const double triangle[9], const ZrgVector3d& A, const ZrgVector3d& B, const double& r,
                                ZrgInterval& out);

// The three corner balls: flags[i] tells whether intervals[i] was found. 0, or the solver's non-zero
// result (non-finite coefficients) at once.
int SegmentNearVerticesIntervals(const double triangle[9], const ZrgVector3d& A, const ZrgVector3d& B, const double& r,
                                 bool flags[3], ZrgInterval intervals[3]);

// The finite cylinder of radius r around the edge E0 E1. Always 0.
int SegmentNearEdgeInterval(const ZrgVector3d& E0, const ZrgVector3d& E1, const ZrgVector3d& A, const ZrgVector3d& B,
                            const double& r, ZrgInterval& interval, bool& flag);

// The prism of thickness 2r over the face. Always 0.
int SegmentNearFaceInterval(const double triangle[9], const ZrgVector3d& A, const ZrgVector3d& B, const double& r,
                            ZrgInterval& interval, bool& flag);

// True when P (or its projection along the normal) lies in the triangle or on its boundary: the three
// edge cross products with P point to the same side.
bool PointInTriangleSameSide(const double corners[9], const ZrgVector3d& P);

// The circle through three points (centre in their plane, radius). 0, or -1 with nothing written for
// coincident or collinear points.
int Circumcircle(const ZrgVector3d& P0, const ZrgVector3d& P1, const ZrgVector3d& P2, ZrgVector3d& centre,
                 double& radius);

// qsort comparator of doubles, ascending: 0 equal, -1 first smaller, 1 otherwise.
int CompareDoubles(const void* a, const void* b);
