#pragma once
// Contact and crossing of two faces of two tessellated bodies, triangle pair by triangle pair.
// Vertices are float triples of the tessellation; a placement is a ZrMatrix (row vectors, null for
// the identity); all triangle geometry is computed in doubles.
#include "collision/intersection_segments.h"
#include "zrtolm/bounding_box.h"

class ZrAnyTessDataPointer;
class ZrAnySolidFaceTessData;
class ZrMatrix;
class ZrPreparedTessellation;

// One face as the face-pair test reads it: its tessellation's prepared hierarchies, the face's
// number, the tessellation's float coordinates, and the placement (null: identity).
struct ZrPreparedFace {
    const ZrPreparedTessellation* prepared = nullptr;
    int face = 0;
    const float* coordinates = nullptr;
    const ZrMatrix* matrix = nullptr;
};

// Whether face1 of tessellation1 and face2 of tessellation2 cross. Only triangles whose boxes (in
// float after placement, grown by tolerance) meet the common box are paired. In box mode
// (exactMode false) two overlapping triangle boxes make a crossing; in exact mode each pair is
// classified, and contact is set when touching triangles were seen. With segments (exact mode
// only), every crossing triangle pair appends its intersection segment; without, the first one
// ends the search.
bool ComputeFacePairPenetration(const ZrAnyTessDataPointer* tessellation1, const ZrAnyTessDataPointer* tessellation2,
                                const ZrAnySolidFaceTessData& face1, const ZrAnySolidFaceTessData& face2, ZrgBoundingBox common,
                                const ZrMatrix* matrix1, const ZrMatrix* matrix2, double tolerance, ZrIntersectionSegments* segments,
                                bool* contact, bool exactMode);

// The same on faces whose tessellations' prepared data the caller holds (the face path takes it once
// per run, not once per face pair).
bool ComputePreparedFacePairPenetration(const ZrPreparedFace& face1, const ZrPreparedFace& face2, const ZrgBoundingBox& common,
                                        double tolerance, ZrIntersectionSegments* segments, bool* contact, bool exactMode);

// Whether triangle a (placed by matrix1) and triangle b (placed by matrix2) cross; start and end
// then hold their intersection segment. Touching (coplanar overlap, parallel planes within
// tolerance, a point or a tolerance-short segment in common, an edge contact from the positive
// side) sets contact and answers false. A triangle without area (zero normal) neither crosses nor
// touches.
bool ClassifyTrianglePairContact(const float* const a[3], const float* const b[3], double tolerance, const ZrMatrix* matrix1,
                                 const ZrMatrix* matrix2, double start[3], double end[3], bool* contact);

// Squared distance between triangles A and B (edges EA0 = A1 - A0, EA1 = A2 - A0, likewise for B)
// as the smallest of the six edge-against-triangle distances; sA, tA, sB, tB receive the closest
// points' triangle parameters. The largest finite double when every edge is degenerate.
double TriangleTriangleDistance(const double* A0, const double* A1, const double* A2, const double* EA0, const double* EA1,
                                const double* B0, const double* B1, const double* B2, const double* EB0, const double* EB1,
                                double epsilon, double* sA, double* tA, double* sB, double* tB);

// The answers of PointOnTriangleEdgeLine.
inline constexpr int kOffEdgeLines = 1;
inline constexpr int kOnEdgeLine = 2;
// kOnEdgeLine when Q lies on the infinite line of an edge of triangle (V0, V1, V2) within the cosine
// band epsilon (edge receives 1 for V0V1, 2 for V0V2, 3 for V1V2, tried in that order), else
// kOffEdgeLines.
int PointOnTriangleEdgeLine(const double* V0, const double* V1, const double* V2, const double* Q, double epsilon, int* edge);

// Whether a and b coincide within tolerance on each axis (bounds inclusive; a NaN gives false).
bool IsSamePoint(double tolerance, const double* a, const double* b);
