// Random-ray inclusion: three rays cast from random triangles of the body that could be the inner
// one, each counted with signs against the other body's triangles; two inside votes of three make
// an inclusion.
#include <cmath>

#include "collision/collision_progress.h"
#include "collision/face_record_counts.h"
#include "collision/prepared_tessellation.h"
#include "collision/random_ray_inclusion.h"
#include "zrkernel/poly_brep_data.h"
#include "zrkernel/representation_item.h"
#include "zrkernel/tess_data_array.h"
#include "zrkernel/tess_data_pointer.h"
#include "zrmivo/collision.h"
#include "zrmivo/collision_boxes.h"
#include "zrmivo/collision_inclusion.h"
#include "zrtolm/strong_assert.h"

namespace {

// Diagonals within this (model units) make a box lie within the other.
constexpr double kDiagonalTolerance = 1e-6;
// Two placements equal within this (per matrix element) make the same solid one body.
constexpr double kSamePlacementTolerance = 1e-6;
// The ray starts near the centroid of its triangle: V0 + c·e1 + c·e2 with this c, not exactly 1/3.
constexpr double kCentroidWeight = 0.3333333;
constexpr int kTrials = 3;
constexpr int kInsideVotes = 2;
constexpr double kLargestDraw = 32767.0;

// A drawn index in 0 ... n - 1: floor(r / 32767 · (n - 1)), n - 1 taken as unsigned, so the last
// index comes only with the largest draw.
double DrawnIndex(unsigned n) { return std::trunc(DrawRandomRay() / kLargestDraw * static_cast<unsigned>(n - 1)); }

ZrgVector3d Widen(const float* vertex, const ZrMatrix* matrix)
{
    const double p[3] = {vertex[0], vertex[1], vertex[2]};
    if (!matrix) return ZrgVector3d(p);
    ZrgVector3d placed;
    matrix->TransformPoint(p, placed.Data());
    return placed;
}

// One body of the test: how rays are drawn from it when it is the inner one and counted against
// it when it is the container.
class RayBody {
public:
    virtual ~RayBody() = default;
    // A random triangle's vertices, placed; false when the trial counts as outside.
    virtual bool DrawTriangle(ZrgVector3d vertices[3]) const = 0;
    virtual ZrRayCount Count(const double* P, const double* D) const = 0;
};

// A random triangle of a tessellation's face records, placed; false when it has none to draw.
bool DrawRecordTriangle(const ZrAnyTessData& tessellation, const ZrMatrix* matrix, ZrgVector3d vertices[3])
{
    int n = 0;
    const ZrAnySolidFaceTessData* records = tessellation.GetFaceTessData(&n);
    const double f = DrawnIndex(static_cast<unsigned>(n));
    // Without face records there is no triangle to draw: the trial counts as outside.
    if (!records || f < 0 || f >= n) return false;
    const ZrAnySolidFaceTessData& face = records[static_cast<int>(f)];
    const int m = face.GetNbTriangles();
    if (m <= 0) return false;
    const double t = DrawnIndex(static_cast<unsigned>(m));
    const float* corners[3];
    if (face.GetTriangle(tessellation.GetPointCoordinates(), tessellation.GetPointPool(), static_cast<int>(t), corners) != 0) return false;
    for (int corner = 0; corner < 3; ++corner) vertices[corner] = Widen(corners[corner], matrix);
    return true;
}

// Tessellation arrays: entry f is face f, either poly-brep data whose triangles address the shared
// pool, or a surface tessellation of its own (as exact faces are tessellated one by one).
class ArrayBody : public RayBody {
public:
    ArrayBody(const ZrArrayOfTessData* faces, const ZrPtr<ZrPoolOfPoints>* pool, const ZrCollisionBrepBoxes* boxes, const ZrMatrix* matrix)
        : m_faces(faces), m_pool(pool), m_boxes(boxes), m_matrix(matrix)
    {
    }

    bool DrawTriangle(ZrgVector3d vertices[3]) const override
    {
        const unsigned n = m_faces ? m_faces->GetSize() : 0;
        const double f = DrawnIndex(n);
        ZrCheckIndex(static_cast<long long>(f), n);
        const ZrAnyTessData* entry = (*m_faces)[static_cast<int>(f)];
        if (!entry) ThrowStrongAssertFailed();
        const ZrPolyBrepData* data = DynamicCast<const ZrPolyBrepData>(entry, kZrKindPolyBrepData);
        if (!data) return DrawRecordTriangle(*entry, m_matrix, vertices);
        const unsigned m = data->GetTriangles().GetSize();
        if (m == 0) return false;
        const double t = DrawnIndex(m);
        ZrCheckIndex(static_cast<long long>(t), m);
        const ZrTriangle& triangle = data->GetTriangles()[static_cast<int>(t)];
        const ZrPoolOfPoints* pool = m_pool ? m_pool->Get() : nullptr;
        if (!pool) return false;
        const long long count = pool->GetCoordinateCount();
        for (int corner = 0; corner < 3; ++corner) {
            const long long offset = triangle.Point(corner);
            if (offset < 0 || offset + 2 >= count) return false;
            vertices[corner] = Widen(pool->GetCoordinates() + offset, m_matrix);
        }
        return true;
    }

    ZrRayCount Count(const double* P, const double* D) const override { return CountSignedCrossings(P, D, m_boxes, m_faces, m_pool, m_matrix); }

private:
    const ZrArrayOfTessData* m_faces;
    const ZrPtr<ZrPoolOfPoints>* m_pool;
    const ZrCollisionBrepBoxes* m_boxes;
    const ZrMatrix* m_matrix;
};

// A tessellation's face records, with the face boxes of a set or of an array.
class TessBody : public RayBody {
public:
    TessBody(const ZrAnyTessData* tessellation, const ZrSArray<ZrgBoundingBox>& faceBoxes, const ZrMatrix* matrix)
        : m_tessellation(tessellation), m_faceBoxes(faceBoxes), m_matrix(matrix)
    {
    }

    bool DrawTriangle(ZrgVector3d vertices[3]) const override { return DrawRecordTriangle(*m_tessellation, m_matrix, vertices); }

    ZrRayCount Count(const double* P, const double* D) const override { return CountSignedCrossings(P, D, m_faceBoxes, m_tessellation, m_matrix); }

private:
    const ZrAnyTessData* m_tessellation;
    const ZrSArray<ZrgBoundingBox>& m_faceBoxes;
    const ZrMatrix* m_matrix;
};

double Diagonal(const ZrgBoundingBox& box)
{
    const ZrgVector3d d = box.max - box.min;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// What the forms settle before the rays, with their differences.
struct Applicability {
    bool needSingleData;  // (a), (c): both items need single B-rep data, and one must be solid
    const ZrRepresentationItem* item1;
    const ZrRepresentationItem* item2;
    const ZrMatrix* matrix1;
    const ZrMatrix* matrix2;
};

enum class Outcome { NotApplicable, Decided, CastRays };

// Steps before the generator runs: solid flags, applicability, same solid, boxes, inner choice.
Outcome Prepare(const Applicability& in, const ZrgBoundingBox& box1, const ZrgBoundingBox& box2, ZrCollisionResult& result,
                bool& innerIsSolid, bool& firstIsInner)
{
    const bool solid1 = IsClosedSolid(in.item1), solid2 = IsClosedSolid(in.item2);
    innerIsSolid = solid1 && solid2;
    if (in.needSingleData) {
        const ZrMemoryManageableObject* data1 = GetSingleBrepData(in.item1);
        const ZrMemoryManageableObject* data2 = GetSingleBrepData(in.item2);
        if (!data1 || !data2 || (!solid1 && !solid2)) return Outcome::NotApplicable;
        // A null matrix against a given one is not the same placement, even for a given identity.
        const bool samePlacement = (!in.matrix1 && !in.matrix2) ||
                                   (in.matrix1 && in.matrix2 && in.matrix1->IsEqual(*in.matrix2, kSamePlacementTolerance));
        if (data1 == data2 && solid1 && samePlacement) {
            result.SetSolutionType(SolutionInclusion);
            result.SetIntersectExist(true);
            return Outcome::Decided;
        }
    }
    ZrgBoundingBox common = box1;
    if (common.IntersectWith(box2) != 0) {
        result.SetSolutionType(SolutionNoIntersection);
        result.SetIntersectExist(false);
        return Outcome::Decided;
    }
    // The body whose box lies within the other's is the inner candidate; equal boxes take the
    // second; otherwise the smaller diagonal.
    const double dI = Diagonal(common), d1 = Diagonal(box1), d2 = Diagonal(box2);
    const bool within1 = std::fabs(d1 - dI) <= kDiagonalTolerance, within2 = std::fabs(d2 - dI) <= kDiagonalTolerance;
    firstIsInner = (within1 && !within2) || (!within1 && !within2 && d2 > d1);
    if (!(firstIsInner ? solid2 : solid1)) {
        result.SetSolutionType(SolutionNoIntersection);
        result.SetIntersectExist(false);
        return Outcome::Decided;
    }
    return Outcome::CastRays;
}

// Three trials; two inside votes make an inclusion of the inner candidate. 0, or
// CollisionInterrupted (result untouched) when the host asks to stop while a ray is counted: a ray
// the stop cut short is no vote either way, so the test cannot be decided.
int CastRays(const RayBody& inner, const RayBody& container, bool firstIsInner, const ZrRepresentationItem* innerItem,
             ZrCollisionResult& result, bool& innerIsSolid)
{
    int inside = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        ZrgVector3d V[3];
        if (!inner.DrawTriangle(V)) continue;
        const ZrgVector3d e1 = V[1] - V[0], e2 = V[2] - V[0];
        const ZrgVector3d D = Cross(e1, e2);
        const ZrgVector3d P = (V[0] + e1 * kCentroidWeight) + e2 * kCentroidWeight;
        const ZrRayCount count = container.Count(P.Data(), D.Data());
        if (count == ZrRayCount::kStopped) return CollisionInterrupted;
        if (count == ZrRayCount::kInside) ++inside;
    }
    if (inside < kInsideVotes) return 0;
    result.SetIntersectExist(true);
    result.SetSolutionType(firstIsInner ? SolutionInclusion : SolutionInclusionSecondInFirst);
    if (IsClosedSolid(innerItem)) innerIsSolid = true;
    return 0;
}

bool HoldsTessellation(const ZrAnyTessDataPointer* pointer) { return pointer && pointer->GetAnyTessData(); }

}  // namespace

bool IsClosedSolid(const ZrRepresentationItem* item)
{
    if (!item) return false;
    if (item->IsKindOf(kZrKindBrepModel) && static_cast<const ZrBrepModel*>(item)->IsSolid()) return true;
    return item->IsKindOf(kZrKindPolyBrepModel) && IsClosedPolyBrepModel(*static_cast<const ZrPolyBrepModel*>(item));
}

int ZrCollisionBrepBrep::IsInclusionByRandomRays(const ZrMatrix* matrix1, const ZrMatrix* matrix2, const ZrCollisionBrepBoxes* boxes1,
                                                 const ZrCollisionBrepBoxes* boxes2, const ZrPtr<ZrPoolOfPoints>* pool1,
                                                 const ZrPtr<ZrPoolOfPoints>* pool2, const ZrArrayOfTessData* faces1,
                                                 const ZrArrayOfTessData* faces2, ZrCollisionResult* result, bool* innerIsSolid)
{
    bool solidFlag = false, firstIsInner = false;
    if (!result || !boxes1 || !boxes2) return -1;
    const Applicability in{true, Arg1(), Arg2(), matrix1, matrix2};
    const Outcome outcome = Prepare(in, boxes1->GlobalBox(), boxes2->GlobalBox(), *result, solidFlag, firstIsInner);
    if (innerIsSolid) *innerIsSolid = solidFlag;
    if (outcome == Outcome::NotApplicable) return -1;
    if (outcome == Outcome::Decided) return 0;
    ReseedRandomRays();
    const ArrayBody body1(faces1, pool1, boxes1, matrix1), body2(faces2, pool2, boxes2, matrix2);
    const int status = CastRays(firstIsInner ? body1 : body2, firstIsInner ? body2 : body1, firstIsInner, firstIsInner ? Arg1() : Arg2(),
                                *result, solidFlag);
    if (innerIsSolid) *innerIsSolid = solidFlag;
    return status;
}

int ZrCollisionBrepBrep::IsInclusionByRandomRays(const ZrMatrix* matrix1, const ZrMatrix* matrix2, const ZrCollisionBrepBoxes* boxes1,
                                                 const ZrCollisionBrepBoxes* boxes2, const ZrAnyTessDataPointer* tess1,
                                                 const ZrAnyTessDataPointer* tess2, ZrCollisionResult* result, bool* innerIsSolid)
{
    bool solidFlag = false, firstIsInner = false;
    if (!result || !boxes1 || !boxes2) return 0;
    // The face path settles the same solid under equal placements before it asks.
    const Applicability in{false, Arg1(), Arg2(), matrix1, matrix2};
    const Outcome outcome = Prepare(in, boxes1->GlobalBox(), boxes2->GlobalBox(), *result, solidFlag, firstIsInner);
    if (innerIsSolid) *innerIsSolid = solidFlag;
    if (outcome == Outcome::Decided) return 0;
    ReseedRandomRays();
    if (!HoldsTessellation(tess1) || !HoldsTessellation(tess2)) return 0;
    const TessBody body1(tess1->GetAnyTessData(), boxes1->Boxes(), matrix1), body2(tess2->GetAnyTessData(), boxes2->Boxes(), matrix2);
    const int status = CastRays(firstIsInner ? body1 : body2, firstIsInner ? body2 : body1, firstIsInner, firstIsInner ? Arg1() : Arg2(),
                                *result, solidFlag);
    if (innerIsSolid) *innerIsSolid = solidFlag;
    return status;
}

int IsInclusionByRandomRays(const ZrMatrix* matrix1, const ZrMatrix* matrix2, const ZrRepresentationItem* item1,
                            const ZrRepresentationItem* item2, const ZrgBoundingBox* globalBox1, const ZrgBoundingBox* globalBox2,
                            const ZrSArray<ZrgBoundingBox>& faceBoxes1, const ZrSArray<ZrgBoundingBox>& faceBoxes2,
                            const ZrAnyTessDataPointer* tess1, const ZrAnyTessDataPointer* tess2, ZrCollisionResult* result,
                            bool* innerIsSolid)
{
    bool solidFlag = false, firstIsInner = false;
    if (!result || !globalBox1 || !globalBox2) return -1;
    const Applicability in{true, item1, item2, matrix1, matrix2};
    const Outcome outcome = Prepare(in, *globalBox1, *globalBox2, *result, solidFlag, firstIsInner);
    if (innerIsSolid) *innerIsSolid = solidFlag;
    if (outcome == Outcome::NotApplicable) return -1;
    if (outcome == Outcome::Decided) return 0;
    ReseedRandomRays();
    if (!HoldsTessellation(tess1) || !HoldsTessellation(tess2)) return 0;
    // Counts that do not fit their arrays would send the rays' walks past them.
    if (!FaceRecordCountsFit(*tess1->GetAnyTessData()) || !FaceRecordCountsFit(*tess2->GetAnyTessData())) return -1;
    const TessBody body1(tess1->GetAnyTessData(), faceBoxes1, matrix1), body2(tess2->GetAnyTessData(), faceBoxes2, matrix2);
    const int status =
        CastRays(firstIsInner ? body1 : body2, firstIsInner ? body2 : body1, firstIsInner, firstIsInner ? item1 : item2, *result, solidFlag);
    if (innerIsSolid) *innerIsSolid = solidFlag;
    return status;
}
