#pragma once
// Private to the mesh predicates: the closest points of simplices (mesh_predicates_closest_points.cpp).
#include "zrtolm/vector3d.h"

namespace zr_mesh {

using V = ZrgVector3d;

// Closest point of the triangle t (not degenerate) to p.
V ClosestPointOnTriangle(const V& p, const V t[3]);
// Closest points of the segments [p0, p1] and [q0, q1] (either may have zero length); returns their
// squared distance.
double ClosestPointsOfSegments(const V& p0, const V& p1, const V& q0, const V& q1, V* onP, V* onQ);
// Closest points of a segment and a triangle (not degenerate) that do not intersect; squared distance.
double ClosestPointsSegmentTriangle(const V& s0, const V& s1, const V t[3], V* onS, V* onT);
// Closest points of two triangles (not degenerate) that do not intersect; squared distance.
double ClosestPointsOfTriangles(const V a[3], const V b[3], V* onA, V* onB);

}  // namespace zr_mesh
