// The solid intersector's first stage: the face records of both solids in their common region, and
// the intersection segments of every pair of nearby triangles, stored on both triangles. Pairs are
// pruned by grown face boxes, then by a region around the overlap of the two face boxes, then by
// grown triangle boxes; only the survivors reach the exact triangle test.
#include <algorithm>
#include <cmath>
#include <vector>

#include "collision/solid_intersect_detail.h"
#include "zrmivo/collision_boxes.h"
#include "zrkernel/mesh_predicates.h"
#include "zrmivo/ray_triangle_kernels.h"
#include "zrtolm/solvers.h"

namespace {

// Squared normal length at or below which a triangle has no normal.
constexpr double kZeroSquaredLength = 1e-24;
// | |nA·nB| - 1 | below this: the planes are parallel.
constexpr double kParallelPlanes = 1e-10;
// Epsilon (a sine) handed to the kernel's triangle intersection for its flatness and parallel tests.
constexpr double kTriangleIntersectEpsilon = 1e-15;
// Status of BoxOverlap for boxes apart by more than the tolerance.
constexpr int kBoxesDisjoint = 20;

// Each coordinate within tolerance (bounds included); a NaN gives false.
bool IsSamePoint(double tolerance, const ZrgVector3d& a, const ZrgVector3d& b)
{
    const double* p = a.Data();
    const double* q = b.Data();
    for (int axis = 0; axis < 3; ++axis)
        if (!(q[axis] >= p[axis] - tolerance && p[axis] + tolerance >= q[axis])) return false;
    return true;
}

double Diagonal(const ZrgBoundingBox& box) { return Distance(box.min, box.max); }

bool ValidAndOverlapping(const ZrgBoundingBox& a, const ZrgBoundingBox& b) { return a.IsValid() && b.IsValid() && BoxesOverlap(a, b); }

ZrgBoundingBox TriangleBox(const ZrPoolOfPoints& pool, const ZrTriangle& triangle)
{
    ZrgVector3d corners[3];
    ReadTriangleCorners(pool, triangle, corners);
    ZrgBoundingBox box;
    for (const ZrgVector3d& c : corners) box.AddPoint(c);
    return box;
}

ZrgVector3d UnitNormal(const ZrgVector3d& a, const ZrgVector3d& b, const ZrgVector3d& c)
{
    ZrgVector3d n = Cross(b - a, c - a);
    n.Normalize();
    return n;
}

// A point where one triangle's boundary meets the other triangle, in the coplanar case.
struct BoundaryRecord {
    double perimeter;  // arc length along the triangle's boundary from corner 0
    int index;         // edge e for a crossing on edge e (corner e to e + 1), corner j for a corner
    ZrgVector3d point;
    bool corner;
};

// The pieces of one triangle's boundary that lie in the other: consecutive records along the
// perimeter that bound a piece of one edge (see the rules below).
void AppendBoundaryPieces(std::vector<BoundaryRecord>& records, ZrTStructArray<ZrgVector3d>& points)
{
    std::sort(records.begin(), records.end(), [](const BoundaryRecord& a, const BoundaryRecord& b) { return a.perimeter < b.perimeter; });
    const std::size_t n = records.size();
    for (std::size_t i = 0; i < n; ++i) {
        const bool wrap = i + 1 == n;
        if (wrap && n == 2) continue;
        const BoundaryRecord& r = records[i];
        const BoundaryRecord& s = records[wrap ? 0 : i + 1];
        const bool piece = r.index == s.index || (s.corner && s.index == r.index + 1 && !wrap) ||
                           (r.index == 2 && s.corner && s.index == 0 && wrap);
        if (!piece) continue;
        points.Add(r.point);
        points.Add(s.point);
    }
}

// Coplanar (or parallel) triangles: the parts of A's edges inside B and of B's edges inside A.
bool CoplanarSegments(const ZrgVector3d (&A)[3], const ZrgVector3d (&B)[3], const ZrgVector3d& nA, const ZrgVector3d& nB,
                      double tolerance, ZrTStructArray<ZrgVector3d>& points)
{
    double perimeterA[3] = {0.0, Distance(A[1], A[0]), 0.0}, perimeterB[3] = {0.0, Distance(B[1], B[0]), 0.0};
    perimeterA[2] = perimeterA[1] + Distance(A[2], A[1]);
    perimeterB[2] = perimeterB[1] + Distance(B[2], B[1]);

    std::vector<BoundaryRecord> listA, listB;
    auto cornerInside = [tolerance](const ZrgVector3d (&T)[3], const ZrgVector3d& n, const ZrgVector3d& p) {
        double distance = 0.0;
        ZrgDistancePointPlane(T[0].Data(), n.Data(), p.Data(), &distance);
        if (distance > tolerance) return false;
        unsigned char code = kLocationOutside;
        int index = 0;
        LocatePointOnTriangle(T[0].Data(), T[1].Data(), T[2].Data(), n.Data(), p.Data(), tolerance, &code, &index);
        return code == kLocationInside || code == kLocationOnEdge;
    };
    for (int j = 0; j < 3; ++j) {
        if (cornerInside(A, nA, B[j])) listB.push_back({perimeterB[j], j, B[j], true});
        if (cornerInside(B, nB, A[j])) listA.push_back({perimeterA[j], j, A[j], true});
    }

    const double tolerance2 = tolerance * tolerance;
    auto nearRecord = [tolerance2](const std::vector<BoundaryRecord>& list, const ZrgVector3d& p) {
        return std::any_of(list.begin(), list.end(), [&](const BoundaryRecord& r) { return SquaredDistance(r.point, p) < tolerance2; });
    };
    ZrTStructArray<ZrgVector3d> common;
    for (int e = 0; e < 3; ++e)
        for (int f = 0; f < 3; ++f) {
            const ZrgVector3d &a0 = A[e], &a1 = A[(e + 1) % 3], &b0 = B[f], &b1 = B[(f + 1) % 3];
            if (ZrgIntersectSegments(a0.Data(), a1.Data(), b0.Data(), b1.Data(), &tolerance, &common) != 0 || common.GetSize() != 1)
                continue;
            const ZrgVector3d p = common[0];
            if (nearRecord(listA, p) || nearRecord(listB, p)) continue;
            listA.push_back({perimeterA[e] + Distance(p, a0), e, p, false});
            listB.push_back({perimeterB[f] + Distance(p, b0), f, p, false});
        }
    if (listA.size() == 1 || listB.size() == 1) return false;
    AppendBoundaryPieces(listA, points);
    AppendBoundaryPieces(listB, points);
    return points.GetSize() > 0;
}

}  // namespace

bool TriangleTriangleSegment(const ZrPtr<ZrPoolOfPoints>* poolA, const ZrPtr<ZrPoolOfPoints>* poolB, const ZrTriangle& ta,
                             const ZrTriangle& tb, double tolerance, ZrTStructArray<ZrgVector3d>& points)
{
    points.SetSize(0);
    ZrgVector3d A[3], B[3];
    ReadTriangleCorners(**poolA, ta, A);
    ReadTriangleCorners(**poolB, tb, B);
    const ZrgVector3d nA = UnitNormal(A[0], A[1], A[2]), nB = UnitNormal(B[0], B[1], B[2]);

    bool coplanar = true;
    for (int j = 0; j < 3 && coplanar; ++j) {
        double distance = 0.0;
        ZrgDistancePointPlane(A[0].Data(), nA.Data(), B[j].Data(), &distance);
        if (!(distance <= tolerance)) {
            coplanar = false;
            break;
        }
        ZrgDistancePointPlane(B[0].Data(), nB.Data(), A[j].Data(), &distance);
        if (!(distance <= tolerance)) coplanar = false;
    }
    const bool parallel = std::fabs(std::fabs(Dot(nA, nB)) - 1.0) < kParallelPlanes;
    if (coplanar || parallel) return CoplanarSegments(A, B, nA, nB, tolerance, points);

    ZrgVector3d p, q;
    if (!ZrIntersectTriangles(A[0].Data(), A[1].Data(), A[2].Data(), B[0].Data(), B[1].Data(), B[2].Data(),
                              kTriangleIntersectEpsilon, tolerance, p.Data(), q.Data()))
        return false;
    points.Add(p);
    points.Add(q);
    if (!IsSamePoint(tolerance, p, q)) return true;
    // A point contact: no intersection when it is a corner of either triangle.
    const ZrgVector3d m = (p + q) * 0.5;
    for (const ZrgVector3d* corners : {A, B})
        for (int j = 0; j < 3; ++j)
            if (SquaredDistance(m, corners[j]) < tolerance * tolerance) return false;
    return true;
}

bool HasTriangleSegment(const ZrTStructArray<ZrgVector3d>& list, const ZrgVector3d& p, const ZrgVector3d& q)
{
    const unsigned count = list.GetSize();
    for (unsigned i = 0; i < count; ++i) {
        if (!(SquaredDistance(p, list[i]) < kZeroSquaredLength)) continue;
        const unsigned partner = i % 2 == 0 ? i + 1 : i - 1;
        if (partner < count && SquaredDistance(q, list[partner]) < kZeroSquaredLength) return true;
    }
    return false;
}

int AddTriangleSegment(SolidFaceRecord& record, int activePosition, const ZrgVector3d& p, const ZrgVector3d& q)
{
    // A position equal to the count is past the end, like any larger one.
    if (activePosition < 0 || static_cast<unsigned>(activePosition) >= record.activeList.GetSize() ||
        record.segmentLists.GetSize() != record.activeList.GetSize())
        return kSolidIntersectNoInput;
    ZrTStructArray<ZrgVector3d>*& list = record.segmentLists[activePosition];
    if (!list) list = new ZrTStructArray<ZrgVector3d>;
    if (HasTriangleSegment(*list, p, q)) return 0;
    list->Add(p);
    list->Add(q);
    return 0;
}

bool BoxesDisjoint(const ZrgBoundingBox& a, const ZrgBoundingBox& b, double tolerance)
{
    const double *amin = a.min.Data(), *amax = a.max.Data(), *bmin = b.min.Data(), *bmax = b.max.Data();
    for (int axis = 0; axis < 3; ++axis)
        if (amin[axis] - tolerance > bmax[axis]) return true;
    for (int axis = 0; axis < 3; ++axis)
        if (bmin[axis] > amax[axis] + tolerance) return true;
    return false;
}

int BoxOverlap(const ZrgBoundingBox& a, const ZrgBoundingBox& b, double tolerance, ZrgBoundingBox& out)
{
    if (BoxesDisjoint(a, b, tolerance)) return kBoxesDisjoint;
    ZrgBoundingBox region;
    for (int axis = 0; axis < 3; ++axis) {
        double lo = std::max(a.min.Data()[axis], b.min.Data()[axis]);
        double hi = std::min(a.max.Data()[axis], b.max.Data()[axis]);
        if (lo > hi) std::swap(lo, hi);
        region.min.Data()[axis] = lo;
        region.max.Data()[axis] = hi;
    }
    out = region;
    return 0;
}

int ComputeFacePairSegments(SolidFaceRecord& a, SolidFaceRecord& b, double tolerance)
{
    ZrgBoundingBox region;
    if (BoxOverlap(a.box, b.box, tolerance, region) != 0) return 0;
    region = GrownBox(region, std::max(Diagonal(region) / 1000.0, tolerance));
    if (a.activeList.GetSize() == 0 || b.activeList.GetSize() == 0) return 0;

    // Candidates: positions in the active list and their grown boxes, in step.
    struct Candidates {
        std::vector<int> positions;
        ZrSArray<ZrgBoundingBox> boxes;
    };
    auto candidatesOf = [&](SolidFaceRecord& record) {
        Candidates candidates;
        const ZrPoolOfPoints& pool = *record.owner->PoolOfPoints();
        for (unsigned k = 0; k < record.activeList.GetSize(); ++k) {
            const ZrgBoundingBox box = GrownBox(TriangleBox(pool, record.triangles[record.activeList[k]]), tolerance);
            if (!ValidAndOverlapping(box, region)) continue;
            candidates.positions.push_back(static_cast<int>(k));
            candidates.boxes.Add(box);
        }
        return candidates;
    };
    const Candidates candidatesA = candidatesOf(a), candidatesB = candidatesOf(b);

    // The pairs whose grown boxes overlap, in the order of the nested loops over a's candidates
    // and b's, so that each triangle's segments come in that order.
    ZrSArray<BoxIntersect> pairs;
    ZrCollisionBrepBoxes::IntersectStaticObjectBox(candidatesA.boxes, candidatesB.boxes, pairs);
    ZrTStructArray<ZrgVector3d> points;
    const double tolerance2 = tolerance * tolerance;
    for (const BoxIntersect& pair : pairs) {
        const int i = candidatesA.positions[pair.first], j = candidatesB.positions[pair.second];
        const ZrTriangle& ta = a.triangles[a.activeList[i]];
        const ZrTriangle& tb = b.triangles[b.activeList[j]];
        if (!TriangleTriangleSegment(&a.owner->PoolOfPoints(), &b.owner->PoolOfPoints(), ta, tb, tolerance, points)) continue;
        for (unsigned s = 0; s + 1 < points.GetSize(); s += 2) {
            if (!(SquaredDistance(points[s], points[s + 1]) >= tolerance2)) continue;
            AddTriangleSegment(a, i, points[s], points[s + 1]);
            AddTriangleSegment(b, j, points[s], points[s + 1]);
        }
    }
    return 0;
}

int ZrMivoSolidIntersect::ComputeIntersectSegment(ZrMivoSolidIntersect* first, ZrMivoSolidIntersect* second, double tolerance)
{
    if (!first || !second) return kSolidIntersectNoInput;
    const ZrgBoundingBox &boxA = first->m_box, &boxB = second->m_box;
    if (!boxA.IsValid() || !boxB.IsValid() || !BoxesOverlap(boxA, boxB)) return 0;
    ZrgBoundingBox common = boxA;
    common.IntersectWith(boxB);
    const double grow = std::min(Diagonal(common) / 1000.0, tolerance);
    const ZrgBoundingBox workBox = GrownBox(common, grow);
    if (const int status = first->Initialise(workBox, tolerance); status != 0) return status;
    if (const int status = second->Initialise(workBox, tolerance); status != 0) return status;

    // The active records' grown boxes; the pairs that overlap, in the order of the nested loops.
    const auto activeRecords = [grow](const ZrTArray<SolidFaceRecord*>& records, std::vector<SolidFaceRecord*>& active,
                                      ZrSArray<ZrgBoundingBox>& boxes) {
        for (SolidFaceRecord* record : records) {
            if (!record || !record->IsActive()) continue;
            active.push_back(record);
            boxes.Add(GrownBox(record->box, grow));
        }
    };
    std::vector<SolidFaceRecord*> activeA, activeB;
    ZrSArray<ZrgBoundingBox> boxesA, boxesB;
    activeRecords(first->m_faceRecords, activeA, boxesA);
    activeRecords(second->m_faceRecords, activeB, boxesB);
    ZrSArray<BoxIntersect> pairs;
    ZrCollisionBrepBoxes::IntersectStaticObjectBox(boxesA, boxesB, pairs);
    for (const BoxIntersect& pair : pairs)
        if (ValidAndOverlapping(boxesA[pair.first], boxesB[pair.second])) ComputeFacePairSegments(*activeA[pair.first], *activeB[pair.second], tolerance);
    return 0;
}
