#include "collision/triangle_pair.h"
#include "zrkernel/matrix.h"
#include "zrkernel/tess_data_pointer.h"
#include "zrkernel/tess_iterators.h"
#include "zrmivo/collision_boxes.h"

namespace {

bool ValidBoxesOverlap(const ZrgBoundingBox& a, const ZrgBoundingBox& b) { return a.IsValid() && b.IsValid() && BoxesOverlap(a, b); }

// The triangles of one face whose grown boxes meet the common box, with those boxes.
struct Candidates {
    ZrTArray<int> numbers;
    ZrSArray<ZrgBoundingBox> boxes;
};

// The vertex placed by matrix and rounded to single precision, as the boxes are computed in float.
ZrgVector3d BoxCorner(const float* vertex, const ZrMatrix* matrix)
{
    if (!matrix) return ZrgVector3d(vertex[0], vertex[1], vertex[2]);
    const double p[3] = {vertex[0], vertex[1], vertex[2]};
    double placed[3];
    matrix->TransformPoint(p, placed);
    return ZrgVector3d(static_cast<float>(placed[0]), static_cast<float>(placed[1]), static_cast<float>(placed[2]));
}

// One face's triangle access.
struct FaceTriangles {
    const ZrAnySolidFaceTessData& face;
    const float* coordinates;
    const ZrTessPointPool* pool;
    const ZrMatrix* matrix;
};

void CollectCandidates(const FaceTriangles& side, double tolerance, const ZrgBoundingBox& common, Candidates& out)
{
    const int count = side.face.GetNbTriangles();
    if (count <= 0) return;
    out.numbers.SetCapacity(static_cast<unsigned>(count));
    out.boxes.SetCapacity(static_cast<unsigned>(count));
    const ZrgVector3d growth(tolerance, tolerance, tolerance);
    ZrAnyIteratorTriangle triangles(&side.face, side.coordinates, 0, side.pool);
    const float* vertices[3];
    while (triangles.NextTriangle(vertices) == 0) {
        ZrgBoundingBox box;
        for (const float* vertex : vertices) box.AddPoint(BoxCorner(vertex, side.matrix));
        box.min = box.min - growth;
        box.max = box.max + growth;
        if (!ValidBoxesOverlap(box, common)) continue;
        out.numbers.Add(triangles.GetCurrent());
        out.boxes.Add(box);
    }
}

const float* CoordinatesOf(const ZrAnyTessDataPointer* pointer)
{
    const ZrAnyTessData* tessellation = pointer ? pointer->GetAnyTessData() : nullptr;
    return tessellation ? tessellation->GetPointCoordinates() : nullptr;
}

const ZrTessPointPool* PoolOf(const ZrAnyTessDataPointer* pointer)
{
    const ZrAnyTessData* tessellation = pointer ? pointer->GetAnyTessData() : nullptr;
    return tessellation ? tessellation->GetPointPool() : nullptr;
}

// The candidate pairs whose boxes overlap, in loop order (face 1's candidates outer, face 2's
// inner): the sweep lists them in ascending (i, j) order. true at the first crossing unless
// segments collect every one.
bool PairCandidates(const FaceTriangles& side1, const Candidates& candidates1, const FaceTriangles& side2, const Candidates& candidates2,
                    double tolerance, ZrIntersectionSegments* segments, bool exactMode, bool& contactSeen)
{
    ZrSArray<BoxIntersect> pairs;
    ZrCollisionBrepBoxes::IntersectStaticObjectBox(candidates1.boxes, candidates2.boxes, pairs);
    // Box mode: tolerance-grown triangle boxes that meet make a crossing.
    if (!exactMode) return pairs.GetSize() > 0;
    bool crossing = false;
    unsigned current = ~0u;
    bool have1 = false;
    const float* triangle1[3] = {nullptr, nullptr, nullptr};
    for (const BoxIntersect& pair : pairs) {
        if (pair.first != current) {
            current = pair.first;
            have1 = side1.face.GetTriangle(side1.coordinates, side1.pool, candidates1.numbers[pair.first], triangle1) == 0;
        }
        const float* triangle2[3];
        if (!have1 || side2.face.GetTriangle(side2.coordinates, side2.pool, candidates2.numbers[pair.second], triangle2) != 0) continue;
        ZrIntersectionSegment segment;
        bool pairContact = false;
        if (ClassifyTrianglePairContact(triangle1, triangle2, tolerance, side1.matrix, side2.matrix, segment.start, segment.end,
                                        &pairContact)) {
            if (!segments) return true;
            segments->Add(segment);
            crossing = true;
        } else if (pairContact) {
            contactSeen = true;
        }
    }
    return crossing;
}

}  // namespace

// Triangles are prefiltered against the common box, then paired by a sweep of their boxes; only
// exact mode computes triangle geometry.
bool ComputeFacePairPenetration(const ZrAnyTessDataPointer* tessellation1, const ZrAnyTessDataPointer* tessellation2,
                                const ZrAnySolidFaceTessData& face1, const ZrAnySolidFaceTessData& face2, ZrgBoundingBox common,
                                const ZrMatrix* matrix1, const ZrMatrix* matrix2, double tolerance, ZrIntersectionSegments* segments,
                                bool* contact, bool exactMode)
{
    if (contact) *contact = false;
    const FaceTriangles side1{face1, CoordinatesOf(tessellation1), PoolOf(tessellation1), matrix1};
    const FaceTriangles side2{face2, CoordinatesOf(tessellation2), PoolOf(tessellation2), matrix2};
    Candidates candidates1, candidates2;
    CollectCandidates(side1, tolerance, common, candidates1);
    CollectCandidates(side2, tolerance, common, candidates2);
    if (candidates1.numbers.GetSize() == 0 || candidates2.numbers.GetSize() == 0) return false;
    bool contactSeen = false;
    const bool crossing = PairCandidates(side1, candidates1, side2, candidates2, tolerance, segments, exactMode, contactSeen);
    if (contact) *contact = contactSeen;
    return crossing;
}
