// The cut of single triangles, fans and strips by a plane.
#include <algorithm>
#include <cmath>

#include "section/plane_slicing.h"
#include "zrkernel/kernel_globals.h"
#include "zrtolm/curve_conics.h"

namespace {

// Squared length at most which a direction counts as zero (the rule of ZrgVector3d::Normalize).
constexpr double kZeroSquaredLength = 1e-24;

ZrgVector3d Divided(const ZrgVector3d& v, double s) { return {v.x / s, v.y / s, v.z / s}; }

// The point of edge a-b in the plane from the vertices' plane values: 1 with out set when the
// edge reaches the plane, 0 when it lies wholly on one side or in the plane.
int EdgeInPlane(const float* a, const float* b, double va, double vb, ZrgVector3d& out)
{
    const bool reaches = (va == 0.0) != (vb == 0.0) || (va < 0.0 && vb > 0.0) || (va > 0.0 && vb < 0.0);
    if (!reaches) return 0;
    out = PlanePointOfEdge(a, b, va, vb);
    return 1;
}

// The smallest squared edge length of the triangle: differences in single precision, squares
// summed in double precision.
double SmallestSquaredEdge(const float* a, const float* b, const float* c)
{
    auto squared = [](const float* p, const float* q) {
        const float dx = q[0] - p[0], dy = q[1] - p[1], dz = q[2] - p[2];
        return static_cast<double>(dx) * dx + static_cast<double>(dy) * dy + static_cast<double>(dz) * dz;
    };
    return std::min({squared(a, b), squared(b, c), squared(c, a)});
}

// The triangles of a fan (fan: (v0, vk-1, vk) for k = 2 .. n-1) or strip ((vj, vj+1, vj+2) for
// j = 0 .. n-3), vertex k read by vertexAt; triangles whose line cannot be made are skipped.
template <class VertexAt>
int CutTriangleSequence(int n, bool fan, VertexAt vertexAt, const ZrgVector3d& point, const ZrgVector3d& normal, double& m, ZrSArray<ZrPtr<ZrgCurve>>& out)
{
    out.SetSize(0);
    for (int k = 2; k < n; ++k) {
        const float* first = fan ? vertexAt(0) : vertexAt(k - 2);
        ZrgCurve* segment = nullptr;
        if (CutTriangle(point, normal, first, vertexAt(k - 1), vertexAt(k), m, segment) == 1) out.Add(ZrPtr<ZrgCurve>(segment));
    }
    return static_cast<int>(out.GetSize());
}

}  // namespace

int CutTriangle(const ZrgVector3d& point, const ZrgVector3d& normal, const float* a, const float* b, const float* c, double& m, ZrgCurve*& out)
{
    out = nullptr;
    if (!TriangleStraddlesPlane(point, normal, a, b, c)) return 0;
    const double d = PlaneOffset(point, normal);
    const float* corners[3] = {a, b, c};
    const double values[3] = {PlaneValue(normal, d, a), PlaneValue(normal, d, b), PlaneValue(normal, d, c)};
    ZrgVector3d p[3];
    int count = 0;
    for (int e = 0; e < 3; ++e)
        if (EdgeInPlane(corners[e], corners[(e + 1) % 3], values[e], values[(e + 1) % 3], p[count]) == 1) ++count;
    const double t = ZrKernelGlobals::Instance().GetTolerance();
    m = std::min(m, t * t * SmallestSquaredEdge(a, b, c));

    if (count == 2) return SquaredDistance(p[0], p[1]) > m ? MakeBoundedLine(p[1], p[0], out) : 0;
    if (count < 3) return 0;
    // Three crossings: a vertex in the plane was found twice. The first rule that holds picks the pair.
    const double d01 = SquaredDistance(p[0], p[1]), d02 = SquaredDistance(p[0], p[2]), d12 = SquaredDistance(p[1], p[2]);
    if (d12 <= m || d02 <= m) return MakeBoundedLine(p[1], p[0], out);
    if (d01 <= m) return MakeBoundedLine(p[2], p[0], out);
    if (d01 > d02 && d01 > d12) return MakeBoundedLine(p[1], p[0], out);
    if (d02 > d01 && d02 > d12) return MakeBoundedLine(p[2], p[0], out);
    return MakeBoundedLine(p[2], p[1], out);
}

int IntersectEdgeWithPlane(const ZrgVector3d& point, const ZrgVector3d& normal, const float* a, const float* b, ZrgVector3d* out)
{
    const double d = PlaneOffset(point, normal);
    return EdgeInPlane(a, b, PlaneValue(normal, d, a), PlaneValue(normal, d, b), *out);
}

int MakeBoundedLine(const ZrgVector3d& from, const ZrgVector3d& to, ZrgCurve*& out)
{
    out = nullptr;
    const ZrgVector3d d = to - from;
    const double squared = Dot(d, d);
    const double length = std::sqrt(squared);
    const ZrgVector3d unit = squared > kZeroSquaredLength ? Divided(d, length) : ZrgVector3d();
    ZrgLine* line = nullptr;
    if (ZrgLine::Create(from.Data(), unit.Data(), line) != 0 || !line) return 0;
    if (line->SetRange(ZrgInterval(0.0, length)) != 0) {
        delete line;
        return 0;
    }
    out = line;
    return 1;
}

int CutTriangles(const ZrPtr<ZrPoolOfPoints>& pool, const ZrgVector3d& point, const ZrgVector3d& normal, const ZrTriangle& triangle, double& runningTolerance,
                 ZrgCurve*& out)
{
    return CutTriangle(point, normal, PoolVertex(pool, triangle.Point(0)), PoolVertex(pool, triangle.Point(1)), PoolVertex(pool, triangle.Point(2)),
                       runningTolerance, out);
}

int CutTrianglesNoNormal(const ZrPtr<ZrPoolOfPoints>& pool, const ZrgVector3d& point, const ZrgVector3d& normal, const ZrTriangleNoNormal& triangle,
                         double& runningTolerance, ZrgCurve*& out)
{
    return CutTriangle(point, normal, PoolVertex(pool, triangle.points[0]), PoolVertex(pool, triangle.points[1]), PoolVertex(pool, triangle.points[2]),
                       runningTolerance, out);
}

int CutTriangleFans(const ZrPtr<ZrPoolOfPoints>& pool, const ZrgVector3d& point, const ZrgVector3d& normal, const ZrTriangleFan& fan, double& runningTolerance,
                    ZrSArray<ZrPtr<ZrgCurve>>& out)
{
    auto vertexAt = [&](int k) {
        const float* v = fan.GetPointCoordinates(k, pool);
        if (!v) ThrowStrongAssertFailed();
        return v;
    };
    return CutTriangleSequence(static_cast<int>(fan.vertices.GetSize()), true, vertexAt, point, normal, runningTolerance, out);
}

int CutTriangleFansNoNormal(const ZrPtr<ZrPoolOfPoints>& pool, const ZrgVector3d& point, const ZrgVector3d& normal, const ZrTriangleFanNoNormal& fan,
                            double& runningTolerance, ZrSArray<ZrPtr<ZrgCurve>>& out)
{
    auto vertexAt = [&](int k) { return PoolVertex(pool, fan.points[k]); };
    return CutTriangleSequence(static_cast<int>(fan.points.GetSize()), true, vertexAt, point, normal, runningTolerance, out);
}

int CutTriangleStripes(const ZrPtr<ZrPoolOfPoints>& pool, const ZrgVector3d& point, const ZrgVector3d& normal, const ZrTriangleStripe& stripe,
                       double& runningTolerance, ZrSArray<ZrPtr<ZrgCurve>>& out)
{
    auto vertexAt = [&](int k) { return PoolVertex(pool, stripe.vertices[k].point); };
    return CutTriangleSequence(static_cast<int>(stripe.vertices.GetSize()), false, vertexAt, point, normal, runningTolerance, out);
}

int CutTriangleStripesNoNormal(const ZrPtr<ZrPoolOfPoints>& pool, const ZrgVector3d& point, const ZrgVector3d& normal, const ZrTriangleStripeNoNormal& stripe,
                               double& runningTolerance, ZrSArray<ZrPtr<ZrgCurve>>& out)
{
    auto vertexAt = [&](int k) { return PoolVertex(pool, stripe.points[k]); };
    return CutTriangleSequence(static_cast<int>(stripe.points.GetSize()), false, vertexAt, point, normal, runningTolerance, out);
}
