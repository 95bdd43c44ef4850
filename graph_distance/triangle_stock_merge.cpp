// Merging the tessellations of a triangle stock into one poly-brep: each source's triangles with
// their points and normals mapped into one pool (a point shared by the faces of one source is
// appended once), the pool welded at the stock's margin (points of different sources meet there),
// one sub-box per merged triangle and one run of merged triangles per stock face.
#include <cmath>

#include "graph_distance/array_faces.h"
#include "graph_distance/place_vertex.h"
#include "graph_distance/triangle_stock.h"
#include "zrkernel/solid_face_tess_data.h"
#include "zrkernel/tess_data_pointer.h"
#include "zrkernel/tess_iterators.h"

namespace {

// The box of a merged triangle grown by margin on all six sides, or the all-zero box when it
// cannot be computed, so that sub-box i stays the box of triangle i.
ZrgBoundingBox MergedSubBox(const ZrTriangle& triangle, const ZrPoolOfPoints* pool, const ZrMatrix* matrix, double margin)
{
    ZrgBoundingBox box;
    if (ZrTriangleBasedEntity::ComputeBoundingBox(triangle, pool, box, matrix) != 0 || !box.IsValid())
        return ZrgBoundingBox(ZrgVector3d(0, 0, 0), ZrgVector3d(0, 0, 0));
    const ZrgVector3d grow(margin, margin, margin);
    return ZrgBoundingBox(box.min - grow, box.max + grow);
}

// The welded pool at tolerance (points and normals) and the maps from the offsets of pool to
// those of the welded pool; false when the weld fails.
bool WeldPool(const ZrNormalizedPoolOfPoints& pool, double tolerance, ZrPtr<ZrNormalizedPoolOfPoints>& welded, ZrTArray<int>& pointMap,
              ZrTArray<int>& normalMap)
{
    welded = new ZrNormalizedPoolOfPoints;
    const float weldTolerance = static_cast<float>(tolerance);
    return pool.Weld(weldTolerance, weldTolerance, pointMap, normalMap, *welded) == 0;
}

// A stored triangle's six ints (point and normal offset of each corner) as a ZrTriangle.
ZrTriangle TriangleOfCorners(const int corners[6])
{
    ZrTriangle triangle;
    for (int c = 0; c < 3; ++c) triangle.corners[c] = {corners[2 * c], corners[2 * c + 1]};
    return triangle;
}

// One source's points and normals (floats, three per entry) with the maps from its offsets to the
// offsets they received in the merge pool (-1: not appended yet), so that each is appended once.
class SourceMaps {
public:
    SourceMaps(const float* points, unsigned pointCount, const float* normals, unsigned normalCount, const ZrMatrix* matrix)
        : m_points(points), m_normals(normals), m_matrix(matrix)
    {
        Fill(m_pointMap, pointCount);
        Fill(m_normalMap, normals ? normalCount : 0);
    }

    // The merge offset of the source point at offset p, placed by the matrix and appended on
    // first use. An offset that addresses no point of the source throws ZrStrongAssertFailed.
    int Point(int p, ZrNormalizedPoolOfPoints& pool)
    {
        CheckAddresses(p, m_pointMap);
        int& mapped = m_pointMap[p];
        if (mapped < 0) {
            double placed[3];
            PlaceVertex(m_points + p, m_matrix, placed);
            mapped = pool.AddPoint(static_cast<float>(placed[0]), static_cast<float>(placed[1]), static_cast<float>(placed[2]));
        }
        return mapped;
    }
    // The same for the source normal at offset n, carried by the matrix as a direction (not
    // renormalised); -1 for an offset that addresses no normal.
    int Normal(int n, ZrNormalizedPoolOfPoints& pool)
    {
        if (n < 0 || static_cast<unsigned>(n) + 3 > m_normalMap.GetSize()) return -1;
        int& mapped = m_normalMap[n];
        if (mapped < 0) {
            const float* v = m_normals + n;
            double d[3] = {v[0], v[1], v[2]};
            if (m_matrix) {
                const ZrMatrix& m = *m_matrix;
                const double x = d[0], y = d[1], z = d[2];
                for (int k = 0; k < 3; ++k) d[k] = m(0, k) * x + m(1, k) * y + m(2, k) * z;
            }
            mapped = pool.AddNormal(static_cast<float>(d[0]), static_cast<float>(d[1]), static_cast<float>(d[2]));
        }
        return mapped;
    }

private:
    static void Fill(ZrTArray<int>& map, unsigned count)
    {
        map.SetSize(count);
        for (int& entry : map) entry = -1;
    }
    static void CheckAddresses(int offset, const ZrTArray<int>& map)
    {
        if (offset < 0 || static_cast<unsigned>(offset) + 3 > map.GetSize()) ThrowStrongAssertFailed();
    }

    const float* m_points;
    const float* m_normals;
    const ZrMatrix* m_matrix;
    ZrTArray<int> m_pointMap;
    ZrTArray<int> m_normalMap;
};

// Where the sources of a stock go: the merge pool, the merged triangles with their sub-boxes, and
// the range of each stock face. The faces of one pointer are the stock faces up to the pointer's
// end; a face the pointer lists beyond it has no face box to be found by and is left out.
class MergeTarget {
public:
    MergeTarget(ZrNormalizedPoolOfPoints& pool, ZrSArray<ZrTriangle>& triangles, ZrSArray<ZrgBoundingBox>& subBoxes, ZrTArray<int>& ranges,
                double margin)
        : m_pool(pool), m_triangles(triangles), m_subBoxes(subBoxes), m_ranges(ranges), m_margin(margin)
    {
    }

    ZrNormalizedPoolOfPoints& Pool() { return m_pool; }

    void BeginPointer(int faceEnd) { m_faceEnd = faceEnd; }
    // Every face of the pointer not yet given a range gets an empty one.
    void EndPointer()
    {
        while (OpenFace()) CloseFace();
    }
    // Opens the pointer's next face: false when it has none left.
    bool OpenFace()
    {
        if (m_face >= m_faceEnd) return false;
        m_ranges[2 * m_face] = static_cast<int>(m_triangles.GetSize());
        return true;
    }
    void CloseFace()
    {
        m_ranges[2 * m_face + 1] = static_cast<int>(m_triangles.GetSize()) - m_ranges[2 * m_face];
        ++m_face;
    }
    // Faces that the merge cannot take: open and closed empty.
    void SkipFaces(int count)
    {
        for (int f = 0; f < count && OpenFace(); ++f) CloseFace();
    }

    // A source triangle with its points and normals mapped through maps. -1 (nothing appended)
    // when a corner has no normal.
    int Append(const ZrTriangle& source, SourceMaps& maps)
    {
        ZrTriangle merged;
        for (int c = 0; c < 3; ++c) {
            merged.corners[c].normal = maps.Normal(source.corners[c].normal, m_pool);
            if (merged.corners[c].normal < 0) return -1;
            merged.corners[c].point = maps.Point(source.corners[c].point, m_pool);
        }
        Add(merged);
        return 0;
    }
    // A triangle without corner normals: its own normal, appended as it is stored, for all three
    // corners.
    void AppendWithOwnNormal(const ZrTriangleNoNormal& source, SourceMaps& maps)
    {
        const int normal = m_pool.AddNormal(source.normal[0], source.normal[1], source.normal[2]);
        ZrTriangle merged;
        for (int c = 0; c < 3; ++c) merged.corners[c] = {maps.Point(source.points[c], m_pool), normal};
        Add(merged);
    }

private:
    void Add(const ZrTriangle& merged)
    {
        m_triangles.Add(merged);
        m_subBoxes.Add(MergedSubBox(merged, &m_pool, nullptr, m_margin));
    }

    ZrNormalizedPoolOfPoints& m_pool;
    ZrSArray<ZrTriangle>& m_triangles;
    ZrSArray<ZrgBoundingBox>& m_subBoxes;
    ZrTArray<int>& m_ranges;
    double m_margin;
    int m_face = 0;
    int m_faceEnd = 0;
};

// Every triangle of the face records of a stored surface tessellation, face by face.
int AppendFaceRecords(const ZrAnySolidFaceTessData* records, int count, const ZrAnyTessData& tessellation, const ZrMatrix* matrix,
                      MergeTarget& target)
{
    SourceMaps maps(tessellation.GetPointCoordinates(), tessellation.GetNbPointCoordinates(), tessellation.GetNormalCoordinates(),
                    tessellation.GetNbNormalCoordinates(), matrix);
    for (int f = 0; f < count && target.OpenFace(); ++f) {
        ZrAnyIteratorTriangleNormal triangles(&records[f], &tessellation);
        int corners[6];
        while (triangles.NextTriangleIndices(corners) == 0)
            if (target.Append(TriangleOfCorners(corners), maps) != 0) return -1;
        target.CloseFace();
    }
    return 0;
}

// An array of per-face tessellations over its shared pool: one face per entry.
int AppendOneTess(const ZrOneTessPointer& pointer, const ZrMatrix* matrix, MergeTarget& target)
{
    const ZrArrayOfTessData* array = pointer.GetTessellations();
    if (!array || array->GetSize() == 0) return 0;
    const auto* pool = DynamicCast<const ZrNormalizedPoolOfPoints>(array->GetPoolOfPoints(), kZrKindNormalizedPoolOfPoints);
    if (!pool) return -1;
    SourceMaps maps(pool->GetCoordinates(), pool->GetCoordinateCount(), pool->GetNormals(), pool->GetNormalCoordinateCount(), matrix);
    for (unsigned f = 0; f < array->GetSize(); ++f) {
        const ZrSArray<ZrTriangle>& triangles = FaceTriangles(array, static_cast<int>(f));
        if (!target.OpenFace()) break;
        for (const ZrTriangle& triangle : triangles)
            if (target.Append(triangle, maps) != 0) return -1;
        target.CloseFace();
    }
    return 0;
}

// Poly-brep data, face by face: the face's triangles with normals, or else those without.
int AppendOnePolyBrep(const ZrOnePolyBrepDataPointer& pointer, const ZrMatrix* matrix, MergeTarget& target)
{
    const ZrPolyBrepData* data = pointer.GetPolyBrepData();
    if (!data) return 0;
    const ZrPoolOfPoints* pool = data->GetPool();
    if (!pool) ThrowStrongAssertFailed();
    const auto* withNormals = DynamicCast<const ZrNormalizedPoolOfPoints>(pool, kZrKindNormalizedPoolOfPoints);
    SourceMaps maps(pool->GetCoordinates(), pool->GetCoordinateCount(), withNormals ? withNormals->GetNormals() : nullptr,
                    withNormals ? withNormals->GetNormalCoordinateCount() : 0, matrix);
    ZrSArray<ZrTriangle> triangles;
    ZrSArray<ZrTriangleNoNormal> trianglesNoNormal;
    for (int f = 0; f < data->GetNbFaces() && target.OpenFace(); ++f) {
        // A face whose entities cannot be listed keeps an empty range.
        if (data->GetFaceEntities(f, triangles, trianglesNoNormal) == 0) {
            if (triangles.GetSize() > 0) {
                for (const ZrTriangle& triangle : triangles)
                    if (target.Append(triangle, maps) != 0) return -1;
            } else {
                for (const ZrTriangleNoNormal& triangle : trianglesNoNormal) target.AppendWithOwnNormal(triangle, maps);
            }
        }
        target.CloseFace();
    }
    return 0;
}

// The one stored surface tessellation of a tessellation pointer.
int AppendOneAnyTess(const ZrOneAnyTessDataPointer& pointer, const ZrMatrix* matrix, MergeTarget& target)
{
    const ZrAnyTessDataPointer* held = pointer.GetPointer();
    const ZrAnyTessData* tessellation = held ? held->GetAnyTessData() : nullptr;
    if (!tessellation) ThrowStrongAssertFailed();
    if (!tessellation->IsKindOf(kZrKindStoredSTessData)) return -1;
    int count = 0;
    const ZrAnySolidFaceTessData* records = held->GetTessData(&count);
    if (!records) return 0;
    return AppendFaceRecords(records, count, *tessellation, matrix, target);
}

// The members of a group in order, each placed by its own matrix first and by the stock's second;
// a member that is no stored surface tessellation, or has no face record, keeps empty ranges.
int AppendGroup(const ZrGroupOfAnyTessDataPointer& group, const ZrMatrix* matrix, MergeTarget& target)
{
    const ZrSArray<const ZrAnyTessDataPointer*>& members = group.GetMembers();
    for (unsigned i = 0; i < members.GetSize(); ++i) {
        const ZrAnyTessDataPointer* member = members[static_cast<int>(i)];
        const ZrMatrix* own = group.GetMatrices()[static_cast<int>(i)];
        const ZrAnyTessData* tessellation = member ? member->GetAnyTessData() : nullptr;
        if (!tessellation) ThrowStrongAssertFailed();
        int count = 0;
        const ZrAnySolidFaceTessData* records = member->GetTessData(&count);
        if (!records || !tessellation->IsKindOf(kZrKindStoredSTessData)) {
            target.SkipFaces(count);
            continue;
        }
        ZrMatrix placement;
        if (matrix) placement = *matrix;
        if (own) placement *= *own;
        if (AppendFaceRecords(records, count, *tessellation, own || matrix ? &placement : nullptr, target) != 0) return -1;
    }
    return 0;
}

int AppendPointer(const ZrMultiTessPointer& pointer, const ZrMatrix* matrix, MergeTarget& target)
{
    switch (pointer.Type()) {
    case 1: return AppendOneTess(static_cast<const ZrOneTessPointer&>(pointer), matrix, target);
    case 2: return AppendOnePolyBrep(static_cast<const ZrOnePolyBrepDataPointer&>(pointer), matrix, target);
    case 3: return AppendOneAnyTess(static_cast<const ZrOneAnyTessDataPointer&>(pointer), matrix, target);
    case 4: return AppendGroup(static_cast<const ZrGroupOfAnyTessDataPointer&>(pointer), matrix, target);
    default: return 0;
    }
}

}  // namespace

void ZrTriStock::ResetMerge()
{
    m_merged = nullptr;
    m_subBoxes.SetCapacity(0);
    m_ranges.SetCapacity(0);
}

int ZrTriStock::MergeToPolyBrepData(bool force)
{
    if (!force && m_merged) return 0;
    ResetMerge();
    // Storage from the sizes the pointers report, so that appending seldom reallocates.
    int points = 0, triangles = 0;
    for (const ZrMultiTessPointer* pointer : m_pointers) {
        if (!pointer) continue;
        int p = 0, n = 0, f = 0, t = 0;
        pointer->GetSizes(p, n, f, t);
        points += p;
        triangles += t;
    }
    const ZrPtr<ZrNormalizedPoolOfPoints> pool(new ZrNormalizedPoolOfPoints);
    pool->GetCoordinateArray().SetCapacity(3u * static_cast<unsigned>(points));
    pool->GetNormalArray().SetCapacity(3u * static_cast<unsigned>(points));
    const ZrPtr<ZrPolyBrepData> merged(new ZrPolyBrepData(pool, m_margin));
    merged->GetTriangles().Alloc(static_cast<unsigned>(triangles));
    m_subBoxes.Alloc(static_cast<unsigned>(triangles));
    m_ranges.SetSize(2 * m_faceBoxes.GetSize());

    MergeTarget target(*pool, merged->GetTriangles(), m_subBoxes, m_ranges, m_margin);
    for (int i = 0; i < static_cast<int>(m_pointers.GetSize()); ++i) {
        const ZrMultiTessPointer* pointer = m_pointers[i];
        target.BeginPointer(m_faceEnds[i]);
        if (pointer && AppendPointer(*pointer, m_matrices[i], target) != 0) {
            ResetMerge();
            return -1;
        }
        target.EndPointer();
    }

    ZrPtr<ZrNormalizedPoolOfPoints> welded;
    ZrTArray<int> pointMap, normalMap;
    if (!WeldPool(*pool, m_margin, welded, pointMap, normalMap)) {
        ResetMerge();
        return -1;
    }
    merged->SetPoolOfPoints(welded);
    // A triangle whose corners weld together stays, with its sub-box.
    for (ZrTriangle& triangle : merged->GetTriangles())
        for (ZrIndexPair& corner : triangle.corners) corner = {pointMap[corner.point / 3], normalMap[corner.normal / 3]};
    merged->Update();
    m_merged = merged;
    return 0;
}

int ZrTriStock::MergeTessToPolyBrepData()
{
    ResetMerge();
    const ZrMultiTessPointer* pointer = m_pointers[0];
    if (!pointer || pointer->Type() != 1) return -1;
    const ZrArrayOfTessData* array = static_cast<const ZrOneTessPointer*>(pointer)->GetTessellations();
    const auto* source = array ? DynamicCast<const ZrNormalizedPoolOfPoints>(array->GetPoolOfPoints(), kZrKindNormalizedPoolOfPoints) : nullptr;
    if (!source) return -1;
    const int faces = static_cast<int>(array->GetSize());
    unsigned triangles = 0;
    for (int f = 0; f < faces; ++f) triangles += FaceTriangles(array, f).GetSize();

    // Gathering: the used points and normals, in the array's own frame.
    const ZrPtr<ZrNormalizedPoolOfPoints> gathered(new ZrNormalizedPoolOfPoints);
    gathered->GetCoordinateArray().SetCapacity(3 * triangles);
    gathered->GetNormalArray().SetCapacity(3 * triangles);
    SourceMaps maps(source->GetCoordinates(), source->GetCoordinateCount(), source->GetNormals(), source->GetNormalCoordinateCount(), nullptr);
    for (int f = 0; f < faces; ++f)
        for (const ZrTriangle& triangle : FaceTriangles(array, f))
            for (const ZrIndexPair& corner : triangle.corners) {
                maps.Point(corner.point, *gathered);
                if (maps.Normal(corner.normal, *gathered) < 0) return -1;
            }

    ZrPtr<ZrNormalizedPoolOfPoints> welded;
    ZrTArray<int> pointMap, normalMap;
    if (!WeldPool(*gathered, m_margin, welded, pointMap, normalMap)) return -1;

    const ZrPtr<ZrPolyBrepData> merged(new ZrPolyBrepData(welded, m_margin));
    merged->GetTriangles().Alloc(triangles);
    m_subBoxes.Alloc(triangles);
    m_ranges.SetSize(2u * static_cast<unsigned>(faces));
    const ZrMatrix* matrix = m_matrices[0];
    for (int f = 0; f < faces; ++f) {
        m_ranges[2 * f] = static_cast<int>(merged->GetTriangles().GetSize());
        for (const ZrTriangle& triangle : FaceTriangles(array, f)) {
            ZrTriangle weldedTriangle;
            for (int c = 0; c < 3; ++c)
                weldedTriangle.corners[c] = {pointMap[maps.Point(triangle.corners[c].point, *gathered) / 3],
                                             normalMap[maps.Normal(triangle.corners[c].normal, *gathered) / 3]};
            const int q0 = weldedTriangle.Point(0), q1 = weldedTriangle.Point(1), q2 = weldedTriangle.Point(2);
            if (q0 == q1 || q1 == q2 || q2 == q0) continue;  // collapsed by the weld
            merged->GetTriangles().Add(weldedTriangle);
            m_subBoxes.Add(MergedSubBox(weldedTriangle, welded, matrix, m_margin));
        }
        m_ranges[2 * f + 1] = static_cast<int>(merged->GetTriangles().GetSize()) - m_ranges[2 * f];
    }
    merged->Update();
    // The sub-boxes were taken under the matrix: the poly-brep follows them there.
    if (matrix) merged->Transform(*matrix);
    m_merged = merged;
    return 0;
}
