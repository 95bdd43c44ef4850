// ClassifyTrianglePairContact: crossing, touching or apart for two placed triangles.
#include <cmath>

#include "collision/triangle_pair.h"
#include "zrkernel/matrix.h"
#include "zrkernel/mesh_predicates.h"
#include "zrtolm/vector3d.h"

namespace {

// | |NA·NB| - 1 | below this: the unit normals are parallel or opposite.
constexpr double kParallelTolerance = 1e-10;
// The epsilon of the triangle kernels: degeneracy of the intersection, squared sine of the
// segment/triangle parallel test, cosine band of the edge-line test.
constexpr double kKernelEpsilon = 1e-10;

// The float vertex in doubles, placed by matrix when given (full double precision).
ZrgVector3d Place(const float* vertex, const ZrMatrix* matrix)
{
    const double p[3] = {vertex[0], vertex[1], vertex[2]};
    if (!matrix) return ZrgVector3d(p);
    ZrgVector3d placed;
    matrix->TransformPoint(p, placed.Data());
    return placed;
}

ZrgVector3d UnitNormal(const ZrgVector3d& v0, const ZrgVector3d& v1, const ZrgVector3d& v2)
{
    ZrgVector3d n = Cross(v1 - v0, v2 - v0);
    n.Normalize();  // a degenerate triangle gets the zero normal
    return n;
}

ZrgVector3d UnitFromTo(const ZrgVector3d& from, const ZrgVector3d& to)
{
    ZrgVector3d v = to - from;
    v.Normalize();
    return v;
}

// The vertex off edge k (1: v0v1, 2: v0v2, 3: v1v2).
const ZrgVector3d& VertexOffEdge(const ZrgVector3d v[3], int edge) { return edge == 1 ? v[2] : edge == 2 ? v[1] : v[0]; }
// Edge k directed along the triangle's boundary (v0 -> v1 -> v2 -> v0), so that normal x edge
// points into the triangle for every k: edge 2 runs v2 -> v0.
ZrgVector3d BoundaryEdge(const ZrgVector3d v[3], int edge) { return edge == 1 ? v[1] - v[0] : edge == 2 ? v[0] - v[2] : v[2] - v[1]; }

}  // namespace

bool ClassifyTrianglePairContact(const float* const a[3], const float* const b[3], double tolerance, const ZrMatrix* matrix1,
                                 const ZrMatrix* matrix2, double start[3], double end[3], bool* contact)
{
    *contact = false;
    const ZrgVector3d A[3] = {Place(a[0], matrix1), Place(a[1], matrix1), Place(a[2], matrix1)};
    const ZrgVector3d B[3] = {Place(b[0], matrix2), Place(b[1], matrix2), Place(b[2], matrix2)};
    const ZrgVector3d NA = UnitNormal(A[0], A[1], A[2]), NB = UnitNormal(B[0], B[1], B[2]);

    // A triangle without area (the zero normal) has no surface to cross or touch with: skipped, so
    // that a sliver or a needle in a mesh never turns a clash or an inclusion into a contact.
    const ZrgVector3d zero;
    if (NA == zero || NB == zero) return false;

    // Parallel planes never cross: coplanar overlapping triangles, or planes within tolerance, touch.
    if (std::fabs(std::fabs(Dot(NA, NB)) - 1.0) < kParallelTolerance) {
        const ZrgVector3d EA0 = A[1] - A[0], EA1 = A[2] - A[0], EB0 = B[1] - B[0], EB1 = B[2] - B[0];
        double sA, tA, sB, tB;
        const double d2 = TriangleTriangleDistance(A[0].Data(), A[1].Data(), A[2].Data(), EA0.Data(), EA1.Data(), B[0].Data(), B[1].Data(),
                                                   B[2].Data(), EB0.Data(), EB1.Data(), kKernelEpsilon, &sA, &tA, &sB, &tB);
        if (std::sqrt(d2) <= tolerance) *contact = true;
        return false;
    }

    if (!ZrIntersectTriangles(A[0].Data(), A[1].Data(), A[2].Data(), B[0].Data(), B[1].Data(), B[2].Data(), kKernelEpsilon, tolerance,
                              start, end))
        return false;
    // A point, or a segment shorter than the tolerance on every axis, in common: a touch.
    if (IsSamePoint(tolerance, start, end)) {
        *contact = true;
        return false;
    }

    // Where the middle of the common segment lies decides: inside both triangles it is a crossing;
    // on an edge line of one triangle, that triangle crosses only when it reaches to the
    // non-positive side of the other's normal; on edge lines of both, both must (each triangle's
    // inward direction from its edge is its normal x the boundary-directed edge).
    const ZrgVector3d M = (ZrgVector3d(start) + ZrgVector3d(end)) * 0.5;
    int k1 = 0, k2 = 0;
    const int code1 = PointOnTriangleEdgeLine(A[0].Data(), A[1].Data(), A[2].Data(), M.Data(), kKernelEpsilon, &k1);
    const int code2 = PointOnTriangleEdgeLine(B[0].Data(), B[1].Data(), B[2].Data(), M.Data(), kKernelEpsilon, &k2);
    bool crossing = true;
    if (code1 == kOffEdgeLines && code2 == kOnEdgeLine)
        crossing = Dot(NA, UnitFromTo(M, VertexOffEdge(B, k2))) <= 0.0;
    else if (code1 == kOnEdgeLine && code2 == kOffEdgeLines)
        crossing = Dot(NB, UnitFromTo(M, VertexOffEdge(A, k1))) <= 0.0;
    else if (code1 == kOnEdgeLine && code2 == kOnEdgeLine)
        crossing = Dot(NB, Cross(NA, BoundaryEdge(A, k1))) <= 0.0 && Dot(NA, Cross(NB, BoundaryEdge(B, k2))) <= 0.0;
    if (!crossing) *contact = true;
    return crossing;
}
