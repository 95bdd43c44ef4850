#pragma once
// The tessellation slicing behind ZrSection::Cut on poly-brep data: triangles, fans and strips are
// cut one triangle at a time into bounded lines; polygonal faces are cut as whole polygons, their
// boundary crossings sorted along the section line and paired. Vertex indices are coordinate
// offsets into the point pool; an offset outside the pool throws ZrStrongAssertFailed.
//
//   section/triangle_slicing.cpp     TriangleStraddlesPlane, IntersectEdgeWithPlane, MakeBoundedLine,
//                                    CutTriangles*, CutTriangleFans*, CutTriangleStripes*
//   section/polygon_slicing.cpp      CollectPolygonCrossings, SlicePolygons
//   section/duplicate_segments.cpp   RemoveDuplicateSegments

#include "zrkernel/point_pool.h"
#include "zrkernel/poly_brep_entities.h"
#include "zrtolm/arrays.h"
#include "zrtolm/curve.h"
#include "zrtolm/vector3d.h"

// The three coordinates of the point at offset of pool; throws ZrStrongAssertFailed for a null
// pool or an offset that does not address a whole point.
inline const float* PoolVertex(const ZrPoolOfPoints* pool, int offset)
{
    if (!pool || offset < 0 || static_cast<unsigned>(offset) + 3u > pool->GetCoordinateCount()) ThrowStrongAssertFailed();
    return pool->GetCoordinates() + offset;
}

// Signed value of vertex v against the plane through point with normal: n . v - n . point (not
// divided by |n|). Zero exactly when the vertex lies in the plane.
inline double PlaneValue(const ZrgVector3d& normal, double offset, const float* v)
{
    return normal.x * static_cast<double>(v[0]) + normal.y * static_cast<double>(v[1]) + normal.z * static_cast<double>(v[2]) + offset;
}
inline double PlaneOffset(const ZrgVector3d& point, const ZrgVector3d& normal) { return -Dot(normal, point); }

// False when the three vertices lie strictly on one side of the plane; a vertex in the plane
// makes the triangle count.
inline bool TriangleStraddlesPlane(const ZrgVector3d& point, const ZrgVector3d& normal, const float* a, const float* b, const float* c)
{
    const double d = PlaneOffset(point, normal);
    const double sa = PlaneValue(normal, d, a), sb = PlaneValue(normal, d, b), sc = PlaneValue(normal, d, c);
    return !((sa > 0.0 && sb > 0.0 && sc > 0.0) || (sa < 0.0 && sb < 0.0 && sc < 0.0));
}
// The point of edge a-b in the plane, for vertex plane values va and vb on either side of it
// (or one of them 0): a vertex in the plane exactly as it is, else the interpolation of the two.
inline ZrgVector3d PlanePointOfEdge(const float* a, const float* b, double va, double vb)
{
    const ZrgVector3d pa(a[0], a[1], a[2]), pb(b[0], b[1], b[2]);
    if (va == 0.0) return pa;
    if (vb == 0.0) return pb;
    return pa + (pb - pa) * (va / (va - vb));
}

// The point where edge a-b meets the plane, written to out: 1 when the edge reaches the plane
// (its ends on either side, or one end in it), else 0 (out unwritten): the edge lies on one side,
// or wholly in the plane, which a zero normal puts every edge. The sides are those of
// TriangleStraddlesPlane, so a vertex in the plane is found, exactly, by both of its edges.
int IntersectEdgeWithPlane(const ZrgVector3d& point, const ZrgVector3d& normal, const float* a, const float* b, ZrgVector3d* out);
// A new line from `from` to `to`, bounded by its length (count 0, owned by the caller): 1; 0 with
// out null when the line cannot be made (coincident or non-finite ends).
int MakeBoundedLine(const ZrgVector3d& from, const ZrgVector3d& to, ZrgCurve*& out);

// The segment of the triangle with corners a, b, c: the crossings of its edges a-b, b-c, c-a,
// reduced to one pair of distinct points; 1 with a new line in out, else 0 (out null).
// runningTolerance as below.
int CutTriangle(const ZrgVector3d& point, const ZrgVector3d& normal, const float* a, const float* b, const float* c, double& runningTolerance,
                ZrgCurve*& out);
// The segment of one triangle, its corners read from the pool: 1 with a new line in out, else 0 (out null). runningTolerance is
// the squared length below which crossings count as one point; each cut triangle lowers it to
// t^2 times its smallest squared edge.
int CutTriangles(const ZrPtr<ZrPoolOfPoints>& pool, const ZrgVector3d& point, const ZrgVector3d& normal, const ZrTriangle& triangle, double& runningTolerance,
                 ZrgCurve*& out);
int CutTrianglesNoNormal(const ZrPtr<ZrPoolOfPoints>& pool, const ZrgVector3d& point, const ZrgVector3d& normal, const ZrTriangleNoNormal& triangle,
                         double& runningTolerance, ZrgCurve*& out);
// The segments of every triangle of a fan (v0, vk-1, vk) or strip (vj, vj+1, vj+2): out is
// emptied first; returns their number.
int CutTriangleFans(const ZrPtr<ZrPoolOfPoints>& pool, const ZrgVector3d& point, const ZrgVector3d& normal, const ZrTriangleFan& fan, double& runningTolerance,
                    ZrSArray<ZrPtr<ZrgCurve>>& out);
int CutTriangleFansNoNormal(const ZrPtr<ZrPoolOfPoints>& pool, const ZrgVector3d& point, const ZrgVector3d& normal, const ZrTriangleFanNoNormal& fan,
                            double& runningTolerance, ZrSArray<ZrPtr<ZrgCurve>>& out);
int CutTriangleStripes(const ZrPtr<ZrPoolOfPoints>& pool, const ZrgVector3d& point, const ZrgVector3d& normal, const ZrTriangleStripe& stripe,
                       double& runningTolerance, ZrSArray<ZrPtr<ZrgCurve>>& out);
int CutTriangleStripesNoNormal(const ZrPtr<ZrPoolOfPoints>& pool, const ZrgVector3d& point, const ZrgVector3d& normal, const ZrTriangleStripeNoNormal& stripe,
                               double& runningTolerance, ZrSArray<ZrPtr<ZrgCurve>>& out);

// Appends to crossings the points where the boundary of a polygonal face (every loop; point
// offsets of pool) crosses the plane. A vertex in the plane counts as lying on the positive side,
// so every crossing is met once and a vertex that only touches the plane gives two equal points
// or none: the count stays even. A loop without vertices throws ZrStrongAssertFailed.
void CollectPolygonCrossings(const ZrPoolOfPoints* pool, const ZrgVector3d& point, const ZrgVector3d& normal, const ZrSArray<ZrSArray<ZrIndexPair>>& loops,
                             ZrTStructArray<ZrgVector3d>& crossings);
void CollectPolygonCrossings(const ZrPoolOfPoints* pool, const ZrgVector3d& point, const ZrgVector3d& normal, const ZrSArray<ZrTArray<int>>& loops,
                             ZrTStructArray<ZrgVector3d>& crossings);
// Sorts the crossings of one face along the section line and appends a bounded line for each
// pair of consecutive ones to out. Nothing for fewer than two crossings, an odd count, a
// crossing that is not finite, or crossings that all lie within t of their partners.
void SlicePolygons(ZrTStructArray<ZrgVector3d>& crossings, ZrSArray<ZrPtr<ZrgCurve>>& out);

// Takes out of segments every segment whose two end points equal (exactly, in either order) those
// of a later one, so that of each group of equal segments the last stays; the others keep their
// order.
void RemoveDuplicateSegments(ZrSArray<ZrPtr<ZrgCurve>>& segments);
