// The placed triangles of one face record, with their degeneracy and plane separation.
#include "graph_distance/face_triangles.h"

#include <algorithm>
#include <cmath>

#include "graph_distance/place_vertex.h"
#include "zrkernel/point_pool.h"
#include "zrkernel/solid_face_tess_data.h"
#include "zrkernel/tess_data_pointer.h"
#include "zrkernel/tess_iterators.h"

namespace {

double SquaredLength(const double a[3], const double b[3])
{
    const double x = a[0] - b[0], y = a[1] - b[1], z = a[2] - b[2];
    return x * x + y * y + z * z;
}

ZrGDPlacedTriangle& PlaceTriangle(const float* const vertices[3], const ZrMatrix* matrix, double epsilon, ZrGDPlacedFace& out)
{
    ZrGDPlacedTriangle& t = out.triangles.emplace_back();
    for (int c = 0; c < 3; ++c) PlaceVertex(vertices[c], matrix, t.v[c]);
    for (int k = 0; k < 3; ++k) {
        t.e0[k] = t.v[1][k] - t.v[0][k];
        t.e1[k] = t.v[2][k] - t.v[0][k];
    }
    for (int k = 0; k < 3; ++k) {
        t.box.min.Data()[k] = std::min({t.v[0][k], t.v[1][k], t.v[2][k]});
        t.box.max.Data()[k] = std::max({t.v[0][k], t.v[1][k], t.v[2][k]});
    }
    double normal[3] = {0.0, 0.0, 0.0};
    // A corner that is not finite makes every distance NaN: such a triangle is never the nearest.
    t.skipped = IsDegenerateTriangle(t.v, t.e0, t.e1, epsilon, normal) || !t.box.IsValid() || !std::isfinite(t.box.max.x - t.box.min.x) ||
                !std::isfinite(t.box.max.y - t.box.min.y) || !std::isfinite(t.box.max.z - t.box.min.z);
    // The plane of a sliver is not known well enough to bound anything: only triangles whose
    // corner sine exceeds kPlaneSine get one.
    constexpr double kPlaneSine = 1e-3;
    const double n2 = normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2];
    const double e02 = t.e0[0] * t.e0[0] + t.e0[1] * t.e0[1] + t.e0[2] * t.e0[2];
    const double e12 = t.e1[0] * t.e1[0] + t.e1[1] * t.e1[1] + t.e1[2] * t.e1[2];
    t.hasPlane = !t.skipped && n2 > kPlaneSine * kPlaneSine * e02 * e12;
    if (t.hasPlane) {
        const double length = std::sqrt(n2);
        for (int k = 0; k < 3; ++k) t.unitNormal[k] = normal[k] / length;
        t.offset = t.unitNormal[0] * t.v[0][0] + t.unitNormal[1] * t.v[0][1] + t.unitNormal[2] * t.v[0][2];
        // Heights are formed from coordinates of this size: a relative 1e-10 covers their rounding.
        double scale = 0.0;
        for (const double* p : t.v) scale = std::max({scale, std::fabs(p[0]), std::fabs(p[1]), std::fabs(p[2])});
        t.heightSlack = 1e-10 * (scale + std::sqrt(e02) + std::sqrt(e12));
    }
    return t;
}

// The box and the hierarchy of the measured triangles.
void FinishFace(ZrGDPlacedFace& face)
{
    face.used.SetEmpty();
    face.tree.Clear();
    face.tree.Reserve(face.triangles.size());
    for (std::size_t i = 0; i < face.triangles.size(); ++i) {
        const ZrGDPlacedTriangle& t = face.triangles[i];
        if (t.skipped) continue;
        face.used.Add(t.box);
        face.tree.Add(t.box, static_cast<int>(i));
    }
    face.tree.Build();
}

}  // namespace

double PlaneSeparation(const ZrGDPlacedTriangle& a, const ZrGDPlacedTriangle& b)
{
    const auto above = [](const ZrGDPlacedTriangle& plane, const ZrGDPlacedTriangle& corners) {
        if (!plane.hasPlane) return 0.0;
        double low = HUGE_VAL, high = -HUGE_VAL;
        for (const double* p : corners.v) {
            const double h = plane.unitNormal[0] * p[0] + plane.unitNormal[1] * p[1] + plane.unitNormal[2] * p[2] - plane.offset;
            low = std::min(low, h), high = std::max(high, h);
        }
        const double least = low > 0.0 ? low : high < 0.0 ? -high : 0.0;
        return std::max(0.0, least - plane.heightSlack);
    };
    return std::max(above(a, b), above(b, a));
}

bool IsDegenerateTriangle(const double v[3][3], const double e0[3], const double e1[3], double epsilon, double normal[3])
{
    if (epsilon > SquaredLength(v[0], v[1]) || epsilon > SquaredLength(v[0], v[2]) || epsilon > SquaredLength(v[1], v[2])) return true;
    normal[0] = e0[1] * e1[2] - e0[2] * e1[1];
    normal[1] = e0[2] * e1[0] - e0[0] * e1[2];
    normal[2] = e0[0] * e1[1] - e0[1] * e1[0];
    return epsilon > normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2];
}

void LoadFaceTriangles(const ZrAnySolidFaceTessData& record, const ZrAnyTessData* tessellation, const ZrMatrix* matrix, double epsilon,
                       ZrGDPlacedFace& out)
{
    out.triangles.clear();
    if (!tessellation) {
        FinishFace(out);
        return;
    }
    out.triangles.reserve(static_cast<std::size_t>(record.GetNbTriangles()));
    ZrAnyIteratorTriangle triangles(&record, tessellation);
    const float* vertices[3];
    while (triangles.NextTriangle(vertices) == 0) PlaceTriangle(vertices, matrix, epsilon, out);
    FinishFace(out);
}

void LoadListedTriangles(const ZrAnySolidFaceTessData& record, const ZrAnyTessData& tessellation, const ZrTArray<int>& list,
                         const ZrMatrix* matrix, double epsilon, ZrGDPlacedFace& out)
{
    out.triangles.clear();
    const float* coordinates = tessellation.GetPointCoordinates();
    const ZrTessPointPool* pool = tessellation.GetSecondaryData();
    for (int number : list) {
        const float* vertices[3];
        if (record.GetTriangle(coordinates, pool, number, vertices) == 0) PlaceTriangle(vertices, matrix, epsilon, out);
    }
    FinishFace(out);
}

void LoadArrayTriangles(const ZrSArray<ZrTriangle>& triangles, const ZrPoolOfPoints* pool, const ZrMatrix* matrix, double epsilon,
                        ZrGDPlacedFace& out)
{
    out.triangles.clear();
    const float* coordinates = pool ? pool->GetCoordinates() : nullptr;
    const long long count = pool ? pool->GetCoordinateCount() : 0;
    static const float kOrigin[3] = {0.0f, 0.0f, 0.0f};
    out.triangles.reserve(triangles.GetSize());
    for (const ZrTriangle& triangle : triangles) {
        const float* vertices[3];
        bool addressed = true;
        for (int c = 0; c < 3; ++c) {
            const long long offset = triangle.Point(c);
            addressed = addressed && offset >= 0 && offset + 3 <= count;
            vertices[c] = addressed ? coordinates + offset : kOrigin;
        }
        ZrGDPlacedTriangle& placed = PlaceTriangle(vertices, matrix, epsilon, out);
        if (!addressed) placed.skipped = true;
    }
    FinishFace(out);
}

const ZrAnyTessData* StoredTessellationOf(const ZrMultiTessPointer* pointer)
{
    if (!pointer) return nullptr;
    int n = 0;
    const void* held = pointer->GetPointers(n);
    const ZrAnyTessDataPointer* tessellationPointer = nullptr;
    if (pointer->Type() == 3) tessellationPointer = static_cast<const ZrAnyTessDataPointer*>(held);
    if (pointer->Type() == 4 && n > 0) tessellationPointer = static_cast<const ZrAnyTessDataPointer* const*>(held)[0];
    const ZrAnyTessData* tessellation = tessellationPointer ? tessellationPointer->GetAnyTessData() : nullptr;
    return tessellation && tessellation->IsKindOf(kZrKindStoredSTessData) ? tessellation : nullptr;
}
