// DistanceSelectBoxPairs: the face-box pairs worth measuring, by box gaps.
#include "distance/box_pair_selection.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "distance/tess_vertices_to_box.h"
#include "zrkernel/poly_brep_data.h"
#include "zrmivo/geometry_helpers.h"

namespace {

// At this ratio of the two unions' diagonals the box gaps say too little: the faces' own vertices
// are measured instead.
constexpr double kVertexMeasureRatio = 10.0;
// How many changes of value the vertex measure keeps.
constexpr int kVertexMeasureChanges = 10;

// A sort record: the squared distance first (CompareFirstDouble reads it), then the pair.
struct BoxRecord {
    double squaredDistance;
    int index1;
    int index2;
};

double Diagonal(const ZrgBoundingBox& box)
{
    const ZrgVector3d d = box.max - box.min;
    return std::sqrt(Dot(d, d));
}

double AxisGap(double min1, double max1, double min2, double max2)
{
    if (min1 > max2) return min1 - max2;
    if (min2 > max1) return min2 - max1;
    return 0.0;
}

// Sorts the records by distance and appends their pairs, in order, until the count of changes of
// value from one record to the next reaches changes; the record that reaches it is still taken.
void TakeUpToChanges(std::vector<BoxRecord>& records, int changes, ZrTArray<int>& pairs)
{
    std::qsort(records.data(), records.size(), sizeof(BoxRecord), CompareFirstDouble);
    int seen = 0;
    for (std::size_t k = 0; k < records.size(); ++k) {
        pairs.Add(records[k].index1);
        pairs.Add(records[k].index2);
        if (k > 0 && records[k].squaredDistance != records[k - 1].squaredDistance && ++seen == changes) return;
    }
}

}  // namespace

int DistanceSelectBoxPairs(int N, const ZrSArray<ZrgBoundingBox>& boxes1, const ZrgBoundingBox& union1, const ZrSArray<ZrgBoundingBox>& boxes2,
                           const ZrgBoundingBox& union2, const ZrArrayOfTessData* tessellation2, const ZrTransformation3d* transformation2,
                           ZrTArray<int>& pairs)
{
    pairs.SetSize(0);
    if (boxes2.GetSize() == 1) {
        pairs.Add(0);
        pairs.Add(0);
        return 0;
    }
    if (!tessellation2) return -1;
    const double d1 = Diagonal(union1), d2 = Diagonal(union2);
    const double ratio = std::max(d1, d2) / std::min(d1, d2);
    if (ratio < kVertexMeasureRatio) return DistanceSelectBoxPairsAll(N, boxes1, boxes2, pairs);

    std::vector<BoxRecord> records;
    for (unsigned i = 0; i < tessellation2->GetSize(); ++i) {
        const ZrAnyTessData* face = (*tessellation2)[static_cast<int>(i)];
        if (!face) continue;
        records.push_back({DistanceFaceTessToBox(face, union1, transformation2), 0, static_cast<int>(i)});
    }
    TakeUpToChanges(records, kVertexMeasureChanges, pairs);
    return 0;
}

int DistanceSelectBoxPairsAll(int N, const ZrSArray<ZrgBoundingBox>& boxes1, const ZrSArray<ZrgBoundingBox>& boxes2, ZrTArray<int>& pairs)
{
    pairs.SetSize(0);
    std::vector<BoxRecord> records;
    records.reserve(std::size_t(boxes1.GetSize()) * boxes2.GetSize());
    for (unsigned i = 0; i < boxes1.GetSize(); ++i) {
        const ZrgBoundingBox& a = boxes1[i];
        if (!a.IsValid()) continue;
        for (unsigned j = 0; j < boxes2.GetSize(); ++j) {
            const ZrgBoundingBox& b = boxes2[j];
            if (!b.IsValid()) continue;
            const double gx = AxisGap(a.min.x, a.max.x, b.min.x, b.max.x), gy = AxisGap(a.min.y, a.max.y, b.min.y, b.max.y),
                         gz = AxisGap(a.min.z, a.max.z, b.min.z, b.max.z);
            records.push_back({gx * gx + gy * gy + gz * gz, static_cast<int>(i), static_cast<int>(j)});
        }
    }
    TakeUpToChanges(records, N, pairs);
    return 0;
}

double DistanceFaceTessToBox(const ZrAnyTessData* face, const ZrgBoundingBox& box, const ZrTransformation3d* transformation)
{
    const auto* data = DynamicCast<const ZrPolyBrepData>(face, kZrKindPolyBrepData);
    if (!data) return kNoVertexSquaredDistance;
    // Every vertex of every entity of the face, as one loop of coordinate offsets.
    ZrPolyFaceNoNormal vertices;
    ZrTArray<int>& loop = vertices.loops[vertices.loops.Add(ZrTArray<int>())];
    ZrSArray<ZrTriangle> triangles;
    ZrSArray<ZrTriangleNoNormal> trianglesNoNormal;
    for (int f = 0; f < data->GetNbFaces(); ++f) {
        if (data->GetFaceEntities(f, triangles, trianglesNoNormal) != 0) continue;
        for (const ZrTriangle& triangle : triangles)
            for (const ZrIndexPair& corner : triangle.corners) loop.Add(corner.point);
        for (const ZrTriangleNoNormal& triangle : trianglesNoNormal)
            for (const int point : triangle.points) loop.Add(point);
    }
    return DistanceTessVerticesToBox(ZrPtr<ZrPoolOfPoints>(data->GetPool()), vertices, box, transformation);
}

int TransformBoxByTransformation(ZrgBoundingBox& box, const ZrTransformation3d& transformation)
{
    const ZrgVector3d low = box.min, high = box.max;
    ZrgBoundingBox mapped;
    for (int corner = 0; corner < 8; ++corner) {
        ZrgVector3d p((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y, (corner & 4) ? high.z : low.z);
        transformation.TransformPoints(&p, 1);
        mapped.AddPoint(p);
    }
    box = mapped;
    return 0;
}
