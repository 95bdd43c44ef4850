#pragma once
// ZrGDWorkContext: the scratch state of the exact measurements of one search, and the six
// measurements of one face pair over all of its triangles (work_context.cpp):
// - DistanceFaceFace: two faces reached through multi-tessellation pointers;
// - DistanceTessFaceFace: two faces of arrays of per-face tessellations;
// - DistanceStockFaceFace: two pointer faces limited to listed triangles;
// - DistanceCurveFace: the cached polyline of a curve pointer against a face (segments);
// - DistancePointFace, DistancePointTessFace: a point against a face.
//
// Every measurement widens the float vertices to doubles, places them by the side's matrix, skips
// degenerate triangles (a squared edge length or squared normal length below epsilon), measures
// each remaining pair with a kernel of distance_kernels.h, keeps the first strictly smallest
// squared distance in triangle order (A outer, B inner) with its closest points, stops at the
// first improvement that reaches the stop threshold (compared with the squared distance), and
// answers the square root. Distances and points are in the placed frame.
//
// The face pairs are measured in an order of their own (the triangles of A nearest to B first):
// a pair whose triangle boxes lie farther apart than the best so far cannot improve it and is not
// measured, and among equal squared distances the first pair in triangle order wins, so the
// outcome is that of the walk in triangle order. When the best reaches the stop threshold the walk
// in triangle order itself decides (it stops at the first such improvement).
#include <cfloat>

#include "graph_distance/measure_cache.h"
#include "graph_distance/placed_face.h"
#include "zrkernel/poly_brep_entities.h"
#include "zrmivo/multi_tess_pointer.h"

class ZrPoolOfPoints;

// The distance a face-pair measurement reports without a measured pair: √DBL_MAX.
inline const double kNoPairDistance = 1.3407807929942596e154;

class ZrGDWorkContext {
public:
    ZrGDWorkContext(double epsilon, double stopThreshold);

    // The degeneracy test of the loaded triangle A (which = 1) or B (any other value): a squared
    // edge length |V0-V1|², |V0-V2|², |V1-V2|² below epsilon, else the squared length of the normal
    // e0 × e1 (stored in the triangle's normal) below epsilon. A value equal to epsilon passes.
    bool IsTriangleDegenerate(int which);

    // Face faceA of a against face faceB of b. -1 (distance DBL_MAX) for a face outside its
    // pointer's records or a pointer without records. triangleA and triangleB: the indices, within
    // their faces, of the triangles that carry the points (counting every triangle delivered), -1
    // without a measured pair (then distance is √DBL_MAX).
    int DistanceFaceFace(const ZrMultiTessPointer* a, const ZrMultiTessPointer* b, int faceA, int faceB, const ZrMatrix* matA,
                         const ZrMatrix* matB, double* distance, double pointA[3], double pointB[3], int* triangleA, int* triangleB);
    // Two faces given as triangle arrays over their sides' pools (corner offsets into the pools'
    // coordinates; a triangle addressing no point of its pool is skipped). Returns 0.
    int DistanceTessFaceFace(const ZrSArray<ZrTriangle>& trianglesA, const ZrSArray<ZrTriangle>& trianglesB, const ZrPtr<ZrPoolOfPoints>& poolA,
                             const ZrPtr<ZrPoolOfPoints>& poolB, const ZrMatrix* matA, const ZrMatrix* matB, double* distance, double pointA[3],
                             double pointB[3]);
    // As DistanceFaceFace over the listed triangles of the two faces; a triangle the face cannot
    // deliver is skipped and not counted. distance stays DBL_MAX without a measured pair. A
    // pointer without a tessellation throws ZrStrongAssertFailed.
    int DistanceStockFaceFace(const ZrMultiTessPointer* a, const ZrMultiTessPointer* b, int faceA, int faceB, const ZrTArray<int>& trianglesA,
                              const ZrTArray<int>& trianglesB, const ZrMatrix* matA, const ZrMatrix* matB, double* distance, double pointA[3],
                              double pointB[3], int* triangleA, int* triangleB);
    // The segments of curve's cached points (already placed; matA is not read) against face faceB
    // of b. Reaching the stop threshold ends only the walk along the polyline for the current
    // triangle. -1 for a face outside b or a polyline without points.
    int DistanceCurveFace(const ZrOneCurveTessPointer* curve, const ZrMultiTessPointer* b, int faceB, const ZrMatrix* matA,
                          const ZrMatrix* matB, double* distance, double pointA[3], double pointB[3], int* triangleB);
    // point against face face of b. -1 for a face outside b or when b holds no stored surface
    // tessellation.
    int DistancePointFace(const double point[3], const ZrMultiTessPointer* b, int face, const ZrMatrix* mat, double* distance,
                          double pointB[3], int* triangle);
    // point against a face given as a triangle array over its side's pool. Returns 0.
    int DistancePointTessFace(const double point[3], const ZrSArray<ZrTriangle>& triangles, const ZrPtr<ZrPoolOfPoints>& pool,
                              const ZrMatrix* mat, double* distance, double pointB[3]);

    // The least squared gap between the boxes of the measured triangles of the two faces, a lower
    // bound of their squared distance; bound when none lies below bound (DBL_MAX for a face
    // outside its side or without triangles).
    double FaceFaceLowerBound(const ZrMultiTessPointer* a, const ZrMultiTessPointer* b, int faceA, int faceB, const ZrMatrix* matA,
                              const ZrMatrix* matB);
    double TessFaceFaceLowerBound(const ZrSArray<ZrTriangle>& trianglesA, const ZrSArray<ZrTriangle>& trianglesB, const ZrPtr<ZrPoolOfPoints>& poolA,
                                  const ZrPtr<ZrPoolOfPoints>& poolB, const ZrMatrix* matA, const ZrMatrix* matB);

    double epsilon;
    double stopThreshold;
    double lastSquaredDistance = 0.0;
    double s = 0.0, t = 0.0;  // closest point on triangle A: A0 + s·eA0 + t·eA1
    double u = 0.0, v = 0.0;  // closest point on triangle B: B0 + u·eB0 + v·eB1
    double bestS = 0.0, bestT = 0.0, bestU = 0.0, bestV = 0.0;
    int bestTriangleA = 0, bestTriangleB = 0;
    double triangleA[3][3] = {};
    double triangleB[3][3] = {};
    double bandPoints[3][3] = {};  // scratch of the band classification
    double edgesA[2][3] = {};
    double edgesB[2][3] = {};
    double normalA[3] = {};
    double normalB[3] = {};
    ZrgBoundingBox box1;
    ZrgBoundingBox box2;

    // The squared distance that the face-pair measurements must beat: a pair no nearer counts as
    // not measured (distance √DBL_MAX, or DBL_MAX for DistanceStockFaceFace). DBL_MAX: no bound.
    double bound = DBL_MAX;
    // The search's placed faces and measured pairs, or null.
    ZrGDMeasureCache* cache = nullptr;

private:
    // The placed face of source (null: not cached) under matrix: loaded by load(face) into scratch,
    // or kept in the cache the first time and taken from there afterwards.
    template <class Load>
    const ZrGDPlacedFace& Face(const void* source, const ZrMatrix* matrix, ZrGDPlacedFace& scratch, Load load)
    {
        if (!cache || !source) {
            load(scratch);
            return scratch;
        }
        const ZrGDMeasureCache::FaceKey key{source, matrix};
        if (const ZrGDPlacedFace* known = cache->FindFace(key)) return *known;
        ZrGDPlacedFace face;
        load(face);
        return cache->StoreFace(key, std::move(face));
    }
    // The closest pair of two faces by the rule above, below bound; DBL_MAX in squared when none.
    ZrGDPairResult ClosestPair(const ZrGDPlacedFace& a, const ZrGDPlacedFace& b) const;
    ZrGDPairResult WalkInTriangleOrder(const ZrGDPlacedFace& a, const ZrGDPlacedFace& b) const;
    double FacesLowerBound(const ZrGDPlacedFace& a, const ZrGDPlacedFace& b) const;
    // closest() of the two faces of sources sourceA and sourceB (from the cache when it measured
    // the pair), with the points (pointsOf(result, pointA, pointB)) and, when given, the triangle
    // indices written out; the best squared distance.
    template <class Closest, class PointsOf>
    double MeasurePair(const void* sourceA, const void* sourceB, const ZrMatrix* matA, const ZrMatrix* matB, Closest closest, PointsOf pointsOf,
                       double pointA[3], double pointB[3], int* triangleA, int* triangleB);
    // MeasurePair of two faces of sides over prepared faces; -1 for a face outside its side.
    int DistancePreparedFaceFace(ZrGDPlacedSide& a, ZrGDPlacedSide& b, int faceA, int faceB, double* distance, double pointA[3], double pointB[3],
                                 int* triangleA, int* triangleB);
    // The closest triangle of face to point; writes bestS, bestT, bestTriangleA.
    double ClosestTriangle(const double point[3], const ZrGDPlacedFace& face);

    // Reused between measurements of one search.
    ZrGDPlacedFace m_faceA;
    ZrGDPlacedFace m_faceB;
};
