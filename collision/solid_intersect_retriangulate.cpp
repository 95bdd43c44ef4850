// The solid intersector's second stage: each active triangle that carries segments is split along
// them by the kernel's constrained retriangulation, the others are copied. The segment ends are
// first snapped onto the triangle's corners, onto each other and onto its edges, so that the split
// never creates points closer than the tolerance to the corners, the edges or each other; segments
// shorter than the tolerance between two edges are dropped. A segment running along an edge is
// kept: the kernel makes its ends vertices of that edge, and the neighbour across the edge, which
// carries the same segment, does the same, so the two stay joined without a T-junction.
#include "collision/pool_point_grid.h"
#include "collision/solid_intersect_detail.h"
#include "zrkernel/retriangulation.h"
#include "zrtolm/solvers.h"
#include "zrtolm/strong_assert.h"

namespace {

// An edge (or a squared height) at or below this has no direction.
constexpr double kZeroSquaredLength = 1e-24;

// The end point j becomes the first earlier end point within the tolerance of it.
void SnapToEarlierPoint(ZrTStructArray<ZrgVector3d>& points, unsigned j, double tolerance2)
{
    for (unsigned i = 0; i < j; ++i)
        if (SquaredDistance(points[i], points[j]) < tolerance2) {
            points[j] = points[i];
            return;
        }
}

// Snaps the ends of list onto the corners, each other and the edges of the triangle V (in place);
// onEdge[j] tells whether end j lies on an edge (edge e runs from corner e to corner e + 1). Returns
// the number of ends on an edge.
unsigned SnapSegmentEnds(const ZrgVector3d (&V)[3], double tolerance2, ZrTStructArray<ZrgVector3d>& list,
                         ZrTArray<unsigned char>& onEdge)
{
    const unsigned count = list.GetSize();
    for (unsigned j = 0; j < count; ++j)
        for (const ZrgVector3d& corner : V)
            if (SquaredDistance(list[j], corner) < tolerance2) {
                list[j] = corner;
                break;
            }
    for (unsigned j = 1; j < count; ++j) SnapToEarlierPoint(list, j, tolerance2);

    unsigned located = 0;
    onEdge.SetSize(count);
    for (unsigned j = 0; j < count; ++j) {
        onEdge[j] = 0;
        for (int e = 0; e < 3; ++e) {
            double distance2 = 0.0, t = 0.0;
            ZrgVector3d foot;
            if (ZrgProjectPointOnSegment(V[e], V[(e + 1) % 3], list[j], &distance2, &t, &foot) != 0 || !(distance2 < tolerance2))
                continue;
            onEdge[j] = 1;
            if (distance2 > 0.0) {
                list[j] = V[e] + (V[(e + 1) % 3] - V[e]) * t;
                SnapToEarlierPoint(list, j, tolerance2);
            }
            ++located;
            break;
        }
    }
    return located;
}

// The kernel's retriangulation of one triangle on a pool of its own: the points of the owner's
// pool that lie within the tolerance of the triangle's box and its segments (all the kernel may
// look up, in the order of the pool), then what the kernel creates. Its offsets are mapped back and
// created points appended to the owner's pool and the grid, so the pieces and the pool come out as
// a call on the owner's pool would leave them, without the kernel scanning the whole pool.
int RetriangulateOnNearbyPoints(ZrPtr<ZrPoolOfPoints>& pool, ZrPoolPointGrid& grid, const ZrTriangle& triangle, const ZrgVector3d (&V)[3],
                                const double* tolerance, const ZrTStructArray<ZrgVector3d>& segments, ZrSArray<ZrTriangle>& pieces)
{
    ZrgBoundingBox reach;
    for (const ZrgVector3d& v : V) reach.AddPoint(v);
    for (const ZrgVector3d& p : segments) reach.AddPoint(p);
    std::vector<int> nearby;
    grid.Collect(*pool, GrownBox(reach, *tolerance), nearby);
    const ZrPtr<ZrPoolOfPoints> local(new ZrPoolOfPoints);
    local->GetCoordinateArray().SetCapacity(3 * static_cast<unsigned>(nearby.size() + 8));
    const float* c = pool->GetCoordinates();
    int cornerOffsets[3] = {-1, -1, -1};
    for (const int offset : nearby) {
        const int placed = local->AddPoint(c[offset], c[offset + 1], c[offset + 2]);
        for (int k = 0; k < 3; ++k)
            if (triangle.Point(k) == offset) cornerOffsets[k] = placed;
    }
    // A corner not finite lies in no box: the kernel refuses the triangle anyway.
    for (int k = 0; k < 3; ++k)
        if (cornerOffsets[k] < 0) cornerOffsets[k] = local->AddPoint(c[triangle.Point(k)], c[triangle.Point(k) + 1], c[triangle.Point(k) + 2]);
    const unsigned looked = local->GetCoordinateCount();

    const ZrgVector3d normal = Cross(V[1] - V[0], V[2] - V[0]);
    const double corners[9] = {V[0].x, V[0].y, V[0].z, V[1].x, V[1].y, V[1].z, V[2].x, V[2].y, V[2].z};
    ZrTStructArray<ZrgVector3d> cornerPoints;
    for (const ZrgVector3d& v : V) cornerPoints.Add(v);
    ZrPtr<ZrPoolOfPoints> held = local;
    if (const int status = ZrRetriangulateAlongSegments(&held, normal.Data(), corners, cornerOffsets, tolerance, cornerPoints, segments, pieces);
        status != 0)
        return status;

    // Offsets of the local pool: the nearby points first, then those the kernel made.
    std::vector<int> mapped(local->GetNbPoints(), -1);
    for (std::size_t k = 0; k < nearby.size(); ++k) mapped[k] = nearby[k];
    for (unsigned k = 0; k < 3; ++k) mapped[static_cast<unsigned>(cornerOffsets[k]) / 3] = triangle.Point(static_cast<int>(k));
    const float* made = local->GetCoordinates();
    for (unsigned o = looked; o < local->GetCoordinateCount(); o += 3) {
        const int offset = pool->AddPoint(made[o], made[o + 1], made[o + 2]);
        grid.Add(*pool, offset);
        mapped[o / 3] = offset;
    }
    for (ZrTriangle& piece : pieces)
        for (int k = 0; k < 3; ++k) piece.corners[k].point = mapped[static_cast<unsigned>(piece.Point(k)) / 3];
    return 0;
}

}  // namespace

ZrgBoundingBox LookupRegion(const SolidFaceRecord& record, double tolerance)
{
    // The record's box holds its active triangles; their split points lie within the tolerance of it.
    return GrownBox(record.box, 2.0 * tolerance);
}

double TriangleHeight2(const ZrgVector3d corners[3])
{
    double height2 = -1.0;
    for (int i = 0; i < 3; ++i) {
        const ZrgVector3d& start = corners[(i + 1) % 3];
        const ZrgVector3d d = corners[(i + 2) % 3] - start;
        const ZrgVector3d w = corners[i] - start;
        const double length2 = Dot(d, d);
        double distance2 = Dot(w, w);
        if (length2 > kZeroSquaredLength) {
            const ZrgVector3d off = w - d * (Dot(w, d) / length2);
            distance2 = Dot(off, off);
        }
        if (height2 < 0.0 || distance2 < height2) height2 = distance2;
    }
    return height2;
}

int RetriangulateAlongSegments(SolidFaceRecord& record, const double* tolerance)
{
    if (!record.owner->PoolOfPoints()) ThrowStrongAssertFailed();
    ZrPoolPointGrid grid(*record.owner->PoolOfPoints(), LookupRegion(record, *tolerance));
    return RetriangulateAlongSegments(record, tolerance, grid);
}

int RetriangulateAlongSegments(SolidFaceRecord& record, const double* tolerance, ZrPoolPointGrid& grid)
{
    const double tol = *tolerance;
    const double tolerance2 = tol * tol;
    const unsigned activeCount = record.activeList.GetSize();
    record.newTriangles.SetSize(0);
    for (unsigned k = 0; k < activeCount; ++k)
        if (!record.segmentLists[k]) record.newTriangles.Add(record.triangles[record.activeList[k]]);
    const unsigned copied = record.newTriangles.GetSize();

    ZrPtr<ZrPoolOfPoints>& pool = record.owner->PoolOfPoints();
    ZrTArray<unsigned char> onEdge;
    ZrTStructArray<ZrgVector3d> filtered;
    ZrSArray<ZrTriangle> pieces;
    for (unsigned k = 0; k < activeCount; ++k) {
        ZrTStructArray<ZrgVector3d>* list = record.segmentLists[k];
        if (!list) continue;
        const ZrTriangle& triangle = record.triangles[record.activeList[k]];
        if (!pool) ThrowStrongAssertFailed();
        ZrgVector3d V[3];
        ReadTriangleCorners(*pool, triangle, V);
        // Thin triangles are split like the others and flat ones kept whole: dropping either would
        // open a hole (or a crack along a T-junction) in the surface that the classification and
        // the interference body rely on being closed.
        const double height2 = TriangleHeight2(V);
        const bool thin = height2 < tolerance2;
        if (height2 < kZeroSquaredLength) {
            record.newTriangles.Add(triangle);
            delete list;
            record.segmentLists[k] = nullptr;
            continue;
        }

        const unsigned located = SnapSegmentEnds(V, tolerance2, *list, onEdge);
        const ZrTStructArray<ZrgVector3d>* use = list;
        if (located >= 2) {
            filtered.SetSize(0);
            for (unsigned s = 0; s + 1 < list->GetSize(); s += 2) {
                const bool interiorEnd = !onEdge[s] || !onEdge[s + 1];
                if (interiorEnd || SquaredDistance((*list)[s], (*list)[s + 1]) > tolerance2) {
                    filtered.Add((*list)[s]);
                    filtered.Add((*list)[s + 1]);
                }
            }
            use = &filtered;
        }

        if (use->GetSize() == 0) {
            record.newTriangles.Add(triangle);
        } else {
            const int status = RetriangulateOnNearbyPoints(pool, grid, triangle, V, tolerance, *use, pieces);
            if (status != 0 && !thin) return status;
            if (status != 0 || pieces.GetSize() == 0) record.newTriangles.Add(triangle);
            for (const ZrTriangle& piece : pieces) record.newTriangles.Add(piece);
        }
        delete list;
        record.segmentLists[k] = nullptr;
    }

    const unsigned total = record.newTriangles.GetSize();
    record.classes.SetSize(total);
    for (unsigned t = 0; t < total; ++t) record.classes[t] = t < copied ? kSolidClassUnclassified : kSolidClassNewTriangle;
    record.activeList.SetSize(0);
    return 0;
}
