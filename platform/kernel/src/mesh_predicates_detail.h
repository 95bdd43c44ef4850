#pragma once
// Private helpers of the mesh predicates: vector shorthands and the closest points of simplices
// (mesh_predicates_closest_points.cpp).
#include <cmath>

#include "zrtolm/vector3d.h"

namespace zr_mesh {

using V = ZrgVector3d;

inline bool IsFinite(const V& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline double SquaredLength(const V& v) { return Dot(v, v); }
inline double Length(const V& v) { return std::sqrt(Dot(v, v)); }
inline void Store(const V& v, double* out)
{
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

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
