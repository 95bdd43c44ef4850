// ZrGDWorkContext: the closest triangle pair of two placed faces.
#include "graph_distance/work_context.h"

#include <algorithm>
#include <cmath>

#include "graph_distance/box_gap.h"
#include "graph_distance/face_triangles.h"
#include "graph_distance/kernel_slack.h"
#include "graph_distance/prepared_walks.h"
#include "zrkernel/point_pool.h"
#include "zrkernel/solid_face_tess_data.h"
#include "zrkernel/tess_data.h"
#include "zrmivo/distance_kernels.h"

namespace {

// The outcome for no pair found: MeasurePair recognises it by the squared distance DBL_MAX, and
// its indices of -1 must never reach a triangle array.
const ZrGDPairResult kNoPair{DBL_MAX, -1, -1, 0.0, 0.0, 0.0, 0.0};

// p = origin + a·edge0 + b·edge1
void PointOnTriangle(const ZrGDPlacedTriangle& t, double a, double b, double p[3])
{
    for (int k = 0; k < 3; ++k) p[k] = t.v[0][k] + a * t.e0[k] + b * t.e1[k];
}

// The record of face of pointer, or null when face is not one of its records.
const ZrAnySolidFaceTessData* FaceRecord(const ZrMultiTessPointer* pointer, int face)
{
    // The count stays 0 for a null pointer, and the range check below covers both ends: with 4
    // records, faces 0 to 3 give a record, while -1 and 4 give null.
    int count = 0;
    const ZrAnySolidFaceTessData* records = pointer ? pointer->GetAnyTessData(&count, 0) : nullptr;
    if (!records || face < 0 || face >= count) return nullptr;
    return records + face;
}

}  // namespace

// The stop threshold is compared with squared distances throughout, so a search that should stop
// at a distance of 0.1 needs 0.01 here.
ZrGDWorkContext::ZrGDWorkContext(double epsilon, double stopThreshold) : epsilon(epsilon), stopThreshold(stopThreshold) {}

bool ZrGDWorkContext::IsTriangleDegenerate(int which)
{
    // The value 1 selects triangle A with its edges and normal; any other value selects B.
    const bool a = which == 1;
    return IsDegenerateTriangle(a ? triangleA : triangleB, a ? edgesA[0] : edgesB[0], a ? edgesA[1] : edgesB[1], epsilon,
                                a ? normalA : normalB);
}

// The walk of the triangles of A in order, each against the triangles of B in order: a later pair
// wins only when strictly nearer, and the first improvement within the stop threshold ends it.
ZrGDPairResult ZrGDWorkContext::WalkInTriangleOrder(const ZrGDPlacedFace& a, const ZrGDPlacedFace& b) const
{
    // The walk starts from no pair and ignores the bound; MeasurePair applies the bound to
    // whatever comes back.
    ZrGDPairResult best = kNoPair;
    // Boxes are pruned against slack.Beyond(best), not against the best value itself, whereas a
    // pair is accepted only by comparing the squared distances directly.
    const ZrGDKernelSlack slack(a.used, b.used);
    double limit = DBL_MAX;
    double s, t, u, v;
    for (std::size_t i = 0; i < a.triangles.size(); ++i) {
        const ZrGDPlacedTriangle& ta = a.triangles[i];
        // A triangle of A too far from the box of all of B is dropped here, which saves the whole
        // inner loop.
        if (ta.skipped || SquaredBoxGap(ta.box, b.used) > limit) continue;
        for (std::size_t j = 0; j < b.triangles.size(); ++j) {
            const ZrGDPlacedTriangle& tb = b.triangles[j];
            if (tb.skipped || SquaredBoxGap(ta.box, tb.box) > limit) continue;
            const double d2 = SquaredDistanceTriangleTriangleEdges(ta.v[0], ta.v[1], ta.v[2], ta.e0, ta.e1, tb.v[0], tb.v[1], tb.v[2], tb.e0,
                                                                   tb.e1, epsilon, &s, &t, &u, &v);
            // Written as a negated less-than so that a NaN distance is rejected as well as a tie.
            if (!(d2 < best.squared)) continue;
            best = {d2, static_cast<int>(i), static_cast<int>(j), s, t, u, v};
            limit = slack.Beyond(d2);
            if (stopThreshold >= d2) return best;
        }
    }
    return best;
}

// Finds the nearest pair by descending both trees together, then falls back on the ordered walk if
// that pair lies within the stop threshold. The result is the one the plain walk would choose, but
// distant faces are settled without visiting every pair.
ZrGDPairResult ZrGDWorkContext::ClosestPair(const ZrGDPlacedFace& a, const ZrGDPlacedFace& b) const
{
    // A bound within the stop threshold could hide the improvement the walk stops at.
    ZrGDPairResult best = kNoPair;
    // Starting from the bound prunes early, but leaves best with a distance and no triangles; the
    // index checks below tell this state from a real pair.
    best.squared = bound > stopThreshold ? bound : DBL_MAX;
    const ZrGDKernelSlack slack(a.used, b.used);
    double limit = slack.Beyond(best.squared);
    double s, t, u, v;
    // Both callbacks capture limit by reference, so each improvement narrows the traversal already
    // under way. Pairs arrive in tree order, not in triangle order, which is why ties need a rule
    // of their own.
    ForNearItemPairs(
        a.tree, b.tree, [&](double gap) { return gap <= limit; },
        [&](int i, int j, const ZrgBoundingBox&, const ZrgBoundingBox&) {
            const ZrGDPlacedTriangle& ta = a.triangles[static_cast<std::size_t>(i)];
            const ZrGDPlacedTriangle& tb = b.triangles[static_cast<std::size_t>(j)];
            // The plane test is cheaper than the full kernel and runs first; the separation is
            // squared because limit is a squared distance.
            const double separation = PlaneSeparation(ta, tb);
            if (separation * separation > limit) return;
            const double d2 = SquaredDistanceTriangleTriangleEdges(ta.v[0], ta.v[1], ta.v[2], ta.e0, ta.e1, tb.v[0], tb.v[1], tb.v[2], tb.e0,
                                                                   tb.e1, epsilon, &s, &t, &u, &v);
            // Ties go to the first pair in triangle order, as in the walk.
            const bool first = d2 == best.squared && best.triangleA >= 0 && (i < best.triangleA || (i == best.triangleA && j < best.triangleB));
            if (d2 < best.squared || first) best = {d2, i, j, s, t, u, v}, limit = slack.Beyond(d2);
        });
    // Nothing beat the starting bound, so the bound itself must not be returned as if it were a
    // measured distance.
    if (best.triangleA < 0) return kNoPair;
    // The walk returns the first pair within the threshold, which need not be the nearest. With a
    // threshold of 1.0, pair (0,0) at 0.8 and pair (5,5) at 0.0, the trees find 0.0 but the walk
    // returns (0,0) with 0.8.
    if (stopThreshold >= best.squared) return WalkInTriangleOrder(a, b);
    return best;
}

// Returns a squared value from the boxes of near item pairs alone, without measuring a triangle.
// The result never exceeds the bound, since the search starts there and can only go down.
double ZrGDWorkContext::FacesLowerBound(const ZrGDPlacedFace& a, const ZrGDPlacedFace& b) const
{
    double least = bound;
    // The comparison is strict because a gap equal to the current least cannot lower it.
    ForNearItemPairs(
        a.tree, b.tree, [&](double gap) { return gap < least; },
        [&](int, int, const ZrgBoundingBox& boxA, const ZrgBoundingBox& boxB) { least = std::min(least, SquaredBoxGap(boxA, boxB)); });
    return least;
}

template <class Closest, class PointsOf>
double ZrGDWorkContext::MeasurePair(const void* sourceA, const void* sourceB, const ZrMatrix* matA, const ZrMatrix* matB, Closest closest,
                                    PointsOf pointsOf, double pointA[3], double pointB[3], int* triangleA, int* triangleB)
{
    // Both sources are needed to form cache keys; a caller that passes null sources gets a fresh
    // measurement that is neither looked up nor stored.
    const bool cached = cache && sourceA && sourceB;
    const ZrGDMeasureCache::FaceKey keyA{sourceA, matA}, keyB{sourceB, matB};
    const ZrGDPairResult* known = cached ? cache->FindPair(keyA, keyB) : nullptr;
    // A stored pair makes closest() unnecessary, so a search costs nothing on a hit. A miss under
    // a finite bound is not stored, because a wider bound may succeed: faces at squared distance 9
    // give no pair under a bound of 4, but are measured and stored under 16.
    ZrGDPairResult result = known ? *known : closest();
    // A pair measured below a bound holds its exact outcome, as does every pair measured without one.
    if (cached && !known && (result.squared < DBL_MAX || bound == DBL_MAX)) cache->StorePair(keyA, keyB, result);
    // This also filters cached pairs, which may have been stored under a wider bound: a stored 9
    // is rejected when the bound is now 4. A distance equal to the bound is rejected too.
    if (!(result.squared < bound)) result = kNoPair;
    // Without a pair, the caller's points and triangle indices and the best members keep their
    // previous values.
    if (result.squared == DBL_MAX) return DBL_MAX;

    // From here the pair is real, so the members are published for callers that read the context,
    // including those that pass null index pointers.
    bestTriangleA = result.triangleA, bestTriangleB = result.triangleB;
    bestS = s = result.s, bestT = t = result.t, bestU = u = result.u, bestV = v = result.v;
    lastSquaredDistance = result.squared;
    if (triangleA) *triangleA = result.triangleA;
    if (triangleB) *triangleB = result.triangleB;
    // The points are computed only for the accepted result, since pointsOf indexes the triangle
    // arrays with its indices.
    pointsOf(result, pointA, pointB);
    return result.squared;
}

namespace {

// The points of a result on two placed faces.
auto PlacedFacePoints(const ZrGDPlacedFace& a, const ZrGDPlacedFace& b)
{
    // The faces are captured by reference, so both must stay loaded and unchanged until the
    // returned function has been called.
    return [&a, &b](const ZrGDPairResult& result, double pointA[3], double pointB[3]) {
        PointOnTriangle(a.triangles[result.triangleA], result.s, result.t, pointA);
        PointOnTriangle(b.triangles[result.triangleB], result.u, result.v, pointB);
    };
}

}  // namespace

int ZrGDWorkContext::DistancePreparedFaceFace(ZrGDPlacedSide& a, ZrGDPlacedSide& b, int faceA, int faceB, double* distance, double pointA[3],
                                              double pointB[3], int* triangleA, int* triangleB)
{
    // An index out of range returns before *distance is written.
    if (faceA < 0 || faceA >= a.Prepared().FaceCount() || faceB < 0 || faceB >= b.Prepared().FaceCount()) return -1;
    const auto closest = [&] {
        // The frontier is fetched inside the callback, so it is requested only when the pair is
        // not already cached; without a cache the search runs with a null frontier.
        ZrGDPairFrontier* frontier =
            cache ? &cache->Frontier({&a.Prepared().GetFace(faceA), a.Matrix()}, {&b.Prepared().GetFace(faceB), b.Matrix()}) : nullptr;
        return PreparedClosestPair(a, faceA, b, faceB, bound, stopThreshold, epsilon, frontier);
    };
    // The indices refer to the prepared sides' own triangles, so the points are rebuilt from these
    // and not from a ZrGDPlacedFace.
    const auto pointsOf = [&](const ZrGDPairResult& result, double pA[3], double pB[3]) {
        const ZrGDPlacedSide::Triangle& ta = a.MeasuredTriangle(faceA, result.triangleA);
        const ZrGDPlacedSide::Triangle& tb = b.MeasuredTriangle(faceB, result.triangleB);
        for (int k = 0; k < 3; ++k) {
            pA[k] = ta.v[0][k] + result.s * ta.e0[k] + result.t * ta.e1[k];
            pB[k] = tb.v[0][k] + result.u * tb.e0[k] + result.v * tb.e1[k];
        }
    };
    *distance = std::sqrt(MeasurePair(&a.Prepared().GetFace(faceA), &b.Prepared().GetFace(faceB), a.Matrix(), b.Matrix(), closest, pointsOf, pointA,
                                      pointB, triangleA, triangleB));
    // Finding no pair still counts as success: *distance is then the square root of DBL_MAX, about
    // 1.34e154, and not DBL_MAX.
    return 0;
}

// Measures the triangles in order and leaves the winner in bestTriangleA, bestS and bestT. Only
// the stop threshold ends it early; the bound plays no part.
double ZrGDWorkContext::ClosestTriangle(const double point[3], const ZrGDPlacedFace& face)
{
    double best = DBL_MAX;
    // The index is 0 even if every triangle is skipped, so callers must check that the result is
    // below DBL_MAX before using it.
    bestTriangleA = 0;
    double nearest[3];
    for (std::size_t i = 0; i < face.triangles.size(); ++i) {
        const ZrGDPlacedTriangle& tri = face.triangles[i];
        if (tri.skipped || DistancePointBox(point, tri.box, nearest) > best) continue;
        // Every measurement overwrites s and t, so the winner's values are copied to bestS and
        // bestT below. In the same way lastSquaredDistance holds the latest measurement, not the
        // best.
        const double d2 = SquaredDistancePointTriangle(point, tri.v[0], tri.v[1], tri.v[2], tri.e0, tri.e1, &s, &t);
        lastSquaredDistance = d2;
        if (!(d2 < best)) continue;
        best = d2;
        bestTriangleA = static_cast<int>(i);
        bestS = s, bestT = t;
        if (stopThreshold >= best) break;
    }
    return best;
}

int ZrGDWorkContext::DistanceFaceFace(const ZrMultiTessPointer* a, const ZrMultiTessPointer* b, int faceA, int faceB, const ZrMatrix* matA,
                                      const ZrMatrix* matB, double* distance, double pointA[3], double pointB[3], int* triangleA, int* triangleB)
{
    *distance = DBL_MAX;
    *triangleA = -1;
    // The prepared route is taken only when the cache supplies both sides; if either is missing,
    // the faces are loaded from their records below.
    if (ZrGDPlacedSide* sideA = cache ? cache->PreparedSide(a, matA) : nullptr)
        if (ZrGDPlacedSide* sideB = cache->PreparedSide(b, matB)) return DistancePreparedFaceFace(*sideA, *sideB, faceA, faceB, distance, pointA, pointB, triangleA, triangleB);
    const ZrAnySolidFaceTessData* recordA = FaceRecord(a, faceA);
    const ZrAnySolidFaceTessData* recordB = FaceRecord(b, faceB);
    if (!recordA || !recordB) return -1;
    // The faces are obtained before the pair cache is consulted, because even a cached pair needs
    // their triangles to compute its points. A and B use separate buffers since both are read at
    // once.
    const ZrGDPlacedFace& placedA =
        Face(recordA, matA, m_faceA, [&](ZrGDPlacedFace& f) { LoadFaceTriangles(*recordA, StoredTessellationOf(a), matA, epsilon, f); });
    const ZrGDPlacedFace& placedB =
        Face(recordB, matB, m_faceB, [&](ZrGDPlacedFace& f) { LoadFaceTriangles(*recordB, StoredTessellationOf(b), matB, epsilon, f); });
    *distance = std::sqrt(MeasurePair(recordA, recordB, matA, matB, [&] { return ClosestPair(placedA, placedB); }, PlacedFacePoints(placedA, placedB),
                                      pointA, pointB, triangleA, triangleB));
    return 0;
}

// The result is squared, unlike the distances that the Distance methods write, and a face without
// a record gives DBL_MAX instead of an error code.
double ZrGDWorkContext::FaceFaceLowerBound(const ZrMultiTessPointer* a, const ZrMultiTessPointer* b, int faceA, int faceB, const ZrMatrix* matA,
                                           const ZrMatrix* matB)
{
    const ZrAnySolidFaceTessData* recordA = FaceRecord(a, faceA);
    const ZrAnySolidFaceTessData* recordB = FaceRecord(b, faceB);
    if (!recordA || !recordB) return DBL_MAX;
    const ZrGDPlacedFace& placedA =
        Face(recordA, matA, m_faceA, [&](ZrGDPlacedFace& f) { LoadFaceTriangles(*recordA, StoredTessellationOf(a), matA, epsilon, f); });
    const ZrGDPlacedFace& placedB =
        Face(recordB, matB, m_faceB, [&](ZrGDPlacedFace& f) { LoadFaceTriangles(*recordB, StoredTessellationOf(b), matB, epsilon, f); });
    return FacesLowerBound(placedA, placedB);
}

double ZrGDWorkContext::TessFaceFaceLowerBound(const ZrSArray<ZrTriangle>& trianglesA, const ZrSArray<ZrTriangle>& trianglesB,
                                               const ZrPtr<ZrPoolOfPoints>& poolA, const ZrPtr<ZrPoolOfPoints>& poolB, const ZrMatrix* matA,
                                               const ZrMatrix* matB)
{
    // The address of the triangle array serves as the source here, in place of a face record; the
    // pool is not part of that identity.
    const ZrGDPlacedFace& placedA =
        Face(&trianglesA, matA, m_faceA, [&](ZrGDPlacedFace& f) { LoadArrayTriangles(trianglesA, poolA, matA, epsilon, f); });
    const ZrGDPlacedFace& placedB =
        Face(&trianglesB, matB, m_faceB, [&](ZrGDPlacedFace& f) { LoadArrayTriangles(trianglesB, poolB, matB, epsilon, f); });
    return FacesLowerBound(placedA, placedB);
}

int ZrGDWorkContext::DistanceTessFaceFace(const ZrSArray<ZrTriangle>& trianglesA, const ZrSArray<ZrTriangle>& trianglesB,
                                          const ZrPtr<ZrPoolOfPoints>& poolA, const ZrPtr<ZrPoolOfPoints>& poolB, const ZrMatrix* matA,
                                          const ZrMatrix* matB, double* distance, double pointA[3], double pointB[3])
{
    // The array variant has no failure return and no index outputs: after a pair is found, its
    // triangles can be read from bestTriangleA and bestTriangleB.
    const ZrGDPlacedFace& placedA =
        Face(&trianglesA, matA, m_faceA, [&](ZrGDPlacedFace& f) { LoadArrayTriangles(trianglesA, poolA, matA, epsilon, f); });
    const ZrGDPlacedFace& placedB =
        Face(&trianglesB, matB, m_faceB, [&](ZrGDPlacedFace& f) { LoadArrayTriangles(trianglesB, poolB, matB, epsilon, f); });
    *distance = std::sqrt(MeasurePair(&trianglesA, &trianglesB, matA, matB, [&] { return ClosestPair(placedA, placedB); },
                                      PlacedFacePoints(placedA, placedB), pointA, pointB, nullptr, nullptr));
    return 0;
}

int ZrGDWorkContext::DistanceStockFaceFace(const ZrMultiTessPointer* a, const ZrMultiTessPointer* b, int faceA, int faceB,
                                           const ZrTArray<int>& trianglesA, const ZrTArray<int>& trianglesB, const ZrMatrix* matA,
                                           const ZrMatrix* matB, double* distance, double pointA[3], double pointB[3], int* triangleA,
                                           int* triangleB)
{
    *distance = DBL_MAX;
    *triangleA = -1;
    const ZrAnySolidFaceTessData* recordA = FaceRecord(a, faceA);
    const ZrAnySolidFaceTessData* recordB = FaceRecord(b, faceB);
    if (!recordA || !recordB) return -1;
    const ZrAnyTessData* tessellationA = StoredTessellationOf(a);
    const ZrAnyTessData* tessellationB = StoredTessellationOf(b);
    // The loader for listed triangles takes the tessellation by reference, so a record without a
    // stored tessellation throws here before a null pointer is dereferenced.
    if (!tessellationA || !tessellationB) ThrowStrongAssertFailed();
    LoadListedTriangles(*recordA, *tessellationA, trianglesA, matA, epsilon, m_faceA);
    LoadListedTriangles(*recordB, *tessellationB, trianglesB, matB, epsilon, m_faceB);
    // Null sources keep this measurement out of the pair cache: it covers only the listed
    // triangles, and must not be taken for the outcome of the whole faces.
    const double best = MeasurePair(nullptr, nullptr, matA, matB, [&] { return ClosestPair(m_faceA, m_faceB); }, PlacedFacePoints(m_faceA, m_faceB),
                                    pointA, pointB, triangleA, triangleB);
    // Without a pair, *distance keeps the DBL_MAX set at the start.
    if (best < DBL_MAX) *distance = std::sqrt(best);
    return 0;
}

int ZrGDWorkContext::DistanceCurveFace(const ZrOneCurveTessPointer* curve, const ZrMultiTessPointer* b, int faceB, const ZrMatrix*,
                                       const ZrMatrix* matB, double* distance, double pointA[3], double pointB[3], int* triangleB)
{
    *distance = DBL_MAX;
    *triangleB = -1;
    const ZrAnySolidFaceTessData* recordB = FaceRecord(b, faceB);
    const ZrTStructArray<ZrgVector3d>* points = curve ? &curve->GetPoints() : nullptr;
    // Rejecting an empty polyline also keeps the segment count below from becoming -1, which would
    // turn into a huge vector size.
    if (!recordB || !points || points->GetSize() == 0) return -1;
    LoadFaceTriangles(*recordB, StoredTessellationOf(b), matB, epsilon, m_faceB);

    // Three points give two segments. A single point gives none, so the loops measure nothing and
    // *triangleB stays -1 although 0 is returned.
    const int segments = static_cast<int>(points->GetSize()) - 1;
    // The segment boxes are built once and reused for every triangle. The polyline is taken as
    // stored, so its points must already be in the frame into which matB places the face.
    std::vector<ZrgBoundingBox> segmentBoxes(static_cast<std::size_t>(segments));
    for (int k = 0; k < segments; ++k) {
        segmentBoxes[k].AddPoint((*points)[k]);
        segmentBoxes[k].AddPoint((*points)[k + 1]);
    }
    double best = DBL_MAX;
    for (std::size_t i = 0; i < m_faceB.triangles.size(); ++i) {
        const ZrGDPlacedTriangle& tri = m_faceB.triangles[i];
        if (tri.skipped) continue;
        // Reaching the stop threshold ends the walk along the polyline, not the loop over the face.
        for (int k = 0; k < segments; ++k) {
            if (SquaredBoxGap(segmentBoxes[k], tri.box) > best) continue;
            const double* p0 = (*points)[k].Data();
            const double* p1 = (*points)[k + 1].Data();
            double w;
            // w is the position along the segment, from p0 at 0 to p1 at 1; u and v locate the
            // point on the triangle. All are overwritten by each measurement, so both points are
            // written as soon as a pair wins.
            const double d2 = SquaredDistanceSegmentTriangle(p0, p1, tri.v[0], tri.v[1], tri.v[2], epsilon, &w, &u, &v);
            lastSquaredDistance = d2;
            if (!(d2 < best)) continue;
            best = d2;
            *triangleB = static_cast<int>(i);
            for (int c = 0; c < 3; ++c) pointA[c] = p0[c] + w * (p1[c] - p0[c]);
            PointOnTriangle(tri, u, v, pointB);
            // Later triangles can still improve the result: with a threshold of 1.0, triangle 0 at
            // 0.8 ends its own segments, yet triangle 1 at 0.2 replaces it.
            if (stopThreshold >= best) break;
        }
    }
    *distance = std::sqrt(best);
    return 0;
}

int ZrGDWorkContext::DistancePointFace(const double point[3], const ZrMultiTessPointer* b, int face, const ZrMatrix* mat, double* distance,
                                       double pointB[3], int* triangle)
{
    *distance = DBL_MAX;
    *triangle = -1;
    const ZrAnySolidFaceTessData* record = FaceRecord(b, face);
    const ZrAnyTessData* tessellation = StoredTessellationOf(b);
    if (!record || !tessellation) return -1;
    // The A buffer is free because the other side is a point; its previous contents are replaced,
    // and the face is loaded again on each call.
    LoadFaceTriangles(*record, tessellation, mat, epsilon, m_faceA);
    const double best = ClosestTriangle(point, m_faceA);
    if (best < DBL_MAX) {
        *triangle = bestTriangleA;
        // The index and parameters come from the best members that ClosestTriangle has just set,
        // so no other measurement may come between the two.
        PointOnTriangle(m_faceA.triangles[bestTriangleA], bestS, bestT, pointB);
    }
    *distance = std::sqrt(best);
    return 0;
}

int ZrGDWorkContext::DistancePointTessFace(const double point[3], const ZrSArray<ZrTriangle>& triangles, const ZrPtr<ZrPoolOfPoints>& pool,
                                           const ZrMatrix* mat, double* distance, double pointB[3])
{
    // Works as DistancePointFace does, but on an array with its pool: there is no record to fail
    // on, and the winning index is left only in bestTriangleA.
    LoadArrayTriangles(triangles, pool, mat, epsilon, m_faceA);
    const double best = ClosestTriangle(point, m_faceA);
    if (best < DBL_MAX) PointOnTriangle(m_faceA.triangles[bestTriangleA], bestS, bestT, pointB);
    *distance = std::sqrt(best);
    return 0;
}
