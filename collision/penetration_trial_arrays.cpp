// The arrays a penetration trial works on: a solid's points placed by its matrix with its triangles
// on welded points (so that neighbouring faces share their corners), and an interference part's
// points and triangles as they are.
#include <cmath>

#include "collision/penetration_search.h"
#include "foundation/pool_hasher.h"
#include "zrkernel/matrix.h"
#include "zrkernel/point_pool.h"
#include "zrkernel/poly_brep_data.h"
#include "zrkernel/stored_tess_data.h"
#include "zrkernel/tess_data_array.h"
#include "zrkernel/tess_iterators.h"

namespace {

// The trials weld a solid's points that lie within this of each other, per axis (model units).
constexpr float kTrialWeldTolerance = 1e-4f;
// The layer word of a face tessellation's graphics as the kernel leaves it; any other value refuses
// the face tessellation.
constexpr std::int32_t kUnsetLayer = -1;

ZrgVector3d Place(const float* p, const ZrMatrix* m)
{
    const double x = p[0], y = p[1], z = p[2];
    if (!m) return {x, y, z};
    const ZrMatrix& a = *m;
    return {x * a(0, 0) + y * a(1, 0) + z * a(2, 0) + a(3, 0), x * a(0, 1) + y * a(1, 1) + z * a(2, 1) + a(3, 1),
            x * a(0, 2) + y * a(1, 2) + z * a(2, 2) + a(3, 2)};
}

// Points of coordinates placed by matrix.
void PlacePoints(const float* coordinates, unsigned coordinateCount, const ZrMatrix* matrix, ZrTrialArrays& out)
{
    const unsigned count = coordinateCount / 3;
    out.points.SetSize(0);
    out.points.SetCapacity(count);
    for (unsigned i = 0; i < count; ++i) out.points.Add(Place(coordinates + 3 * i, matrix));
}

void AddWeldedTriangle(const int offsets[3], const ZrTArray<int>& mapping, ZrTrialArrays& out)
{
    for (int c = 0; c < 3; ++c) {
        const int representative = mapping[offsets[c] / 3];
        ZrCheckIndex(representative / 3, out.points.GetSize());
        out.triangles.Add(representative / 3);
    }
}

// Visits the coordinate offsets of every triangle of every face record of tessellation, over
// coordinates bounded by coordinateCount.
template <class Visit>
void ForEachFaceTriangle(ZrAnyTessData& tessellation, const float* coordinates, unsigned coordinateCount, const Visit& visit)
{
    const ZrTessPointPool* handle = tessellation.GetPointPool();
    if (!handle) return;
    ZrTessPointPool bounded = *handle;
    bounded.coordinateCount = coordinateCount;
    int faceCount = 0;
    const ZrAnySolidFaceTessData* faces = tessellation.GetFaceTessData(&faceCount);
    for (int f = 0; f < faceCount && faces; ++f) {
        ZrAnyIteratorTriangle iterator(&faces[f], coordinates, 0, &bounded);
        int offsets[3];
        while (iterator.NextTriangleIndices(offsets) == 0) visit(offsets);
    }
}

}  // namespace

int BuildTrialArrays(const ZrAnyTessData& tessellation, const ZrMatrix* matrix, ZrTrialArrays& out)
{
    const float* source = tessellation.GetPointCoordinates();
    const unsigned count = tessellation.GetPointCoordinateCount();
    if (!source || count < 3) return -1;
    ZrTArray<float> coordinates;
    coordinates.SetSize(count);
    for (unsigned i = 0; i < count; ++i) coordinates[static_cast<int>(i)] = source[i];
    ZrTArray<int> mapping;
    ZrPoolHasher welder(&coordinates, kTrialWeldTolerance, &mapping);
    PlacePoints(coordinates.GetData(), count, matrix, out);
    out.triangles.SetSize(0);
    ForEachFaceTriangle(const_cast<ZrAnyTessData&>(tessellation), coordinates.GetData(), count,
                        [&](const int offsets[3]) { AddWeldedTriangle(offsets, mapping, out); });
    return 0;
}

int BuildPartArrays(ZrPolyBrepData& part, ZrTrialArrays& out)
{
    ZrPoolOfPoints* pool = part.GetPool();
    if (!pool) return -1;
    if (pool->GetCoordinateCount() == 0) ThrowStrongAssertFailed();
    PlacePoints(pool->GetCoordinates(), pool->GetCoordinateCount(), nullptr, out);
    const ZrSArray<ZrTriangleNoNormal>& triangles = part.GetTrianglesNoNormal();
    out.triangles.SetSize(0);
    out.triangles.SetCapacity(3 * triangles.GetSize());
    for (const ZrTriangleNoNormal& t : triangles)
        for (int c = 0; c < 3; ++c) out.triangles.Add(t.points[c] / 3);
    return 0;
}

double TrianglesArea(const ZrTrialArrays& arrays)
{
    double area = 0.0;
    for (unsigned t = 0; t + 2 < arrays.triangles.GetSize(); t += 3) {
        const ZrgVector3d& a = arrays.points[arrays.triangles[static_cast<int>(t)]];
        const ZrgVector3d& b = arrays.points[arrays.triangles[static_cast<int>(t + 1)]];
        const ZrgVector3d& c = arrays.points[arrays.triangles[static_cast<int>(t + 2)]];
        const ZrgVector3d n = Cross(b - a, c - a);
        area += 0.5 * Length(n);
    }
    return area;
}

int MakeFaceRecordTessellation(const ZrArrayOfTessData& faces, ZrPtr<ZrStoredSTessData>& out)
{
    const ZrPoolOfPoints* pool = faces.GetPoolOfPoints();
    ZrPtr<ZrStoredSTessData> tessellation(new ZrStoredSTessData);
    // The shared pool's points first, so that the faces' offsets address the same points here.
    const auto appendPoints = [&](const float* coordinates, unsigned count) {
        for (unsigned i = 0; i + 2 < count; i += 3) tessellation->AddPoint(coordinates[i], coordinates[i + 1], coordinates[i + 2]);
    };
    if (pool) appendPoints(pool->GetCoordinates(), pool->GetCoordinateCount());
    for (unsigned i = 0; i < faces.GetSize(); ++i) {
        tessellation->BeginFace();
        ZrAnyTessData* face = faces[static_cast<int>(i)];
        if (!face) continue;
        // Poly-brep entries (the kernel's tessellator) address the shared pool with their triangles.
        if (const ZrPolyBrepData* data = DynamicCast<ZrPolyBrepData>(face, kZrKindPolyBrepData)) {
            if (!pool || data->GetGraphics().layer != kUnsetLayer) return -1;
            for (const ZrTriangle& t : data->GetTriangles()) tessellation->AddTriangle(t.Point(0), t.Point(1), t.Point(2));
            continue;
        }
        ZrStoredSTessData* stored = DynamicCast<ZrStoredSTessData>(face, kZrKindStoredSTessData);
        if (!stored || stored->GetGraphics().layer != kUnsetLayer) return -1;
        // Without a shared pool every face tessellation brings its own points.
        const float* coordinates = pool ? pool->GetCoordinates() : face->GetPointCoordinates();
        const unsigned count = pool ? pool->GetCoordinateCount() : face->GetPointCoordinateCount();
        const int base = pool ? 0 : static_cast<int>(tessellation->GetPointCoordinateCount());
        if (!pool) appendPoints(coordinates, count);
        ForEachFaceTriangle(*face, coordinates, count, [&](const int offsets[3]) {
            tessellation->AddTriangle(base + offsets[0], base + offsets[1], base + offsets[2]);
        });
    }
    out = tessellation;
    return 0;
}
