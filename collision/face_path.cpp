// The tessellation intersection path: clash, contact and inclusion of two bodies on their stored
// tessellations, face pair by face pair.
#include <algorithm>

#include "collision/collision_progress.h"
#include "collision/face_path.h"
#include "collision/face_record_counts.h"
#include "collision/interference_body.h"
#include "collision/prepared_tessellation.h"
#include "collision/triangle_pair.h"
#include "zrkernel/representation_item.h"
#include "zrkernel/tess_data_pointer.h"
#include "zrkernel/transformation.h"
#include "zrmivo/collision.h"
#include "zrmivo/collision_boxes.h"
#include "zrmivo/kind_tests.h"

namespace {

// Two placements equal within this (per matrix element) make the same single B-rep data one body.
constexpr double kSamePlacementTolerance = 1e-6;
// The solid intersector works at the run's tolerance, but never coarser than this (model units).
constexpr double kMaxVolumeTolerance = 1e-4;

bool ValidBoxesOverlap(const ZrgBoundingBox& a, const ZrgBoundingBox& b) { return a.IsValid() && b.IsValid() && BoxesOverlap(a, b); }

// One argument of the run: its tessellation, placement, face records and face boxes.
struct Side {
    const ZrAnyTessDataPointer* pointer = nullptr;
    ZrPtr<ZrTransformation3d> transformation;
    ZrMatrix matrix;
    const ZrMatrix* placement = nullptr;  // &matrix, or null for the identity within the tolerance
    const ZrAnySolidFaceTessData* faces = nullptr;
    int faceCount = 0;
    ZrSArray<ZrgBoundingBox> boxes;  // by face index
    ZrgBoundingBox unionBox;
    ZrTArray<int> candidates;  // faces whose box meets the common box, ascending
    const ZrPreparedTessellation* prepared = nullptr;  // taken once for the run's face pairs

    // The face pair test's view of face f.
    ZrPreparedFace Face(int f) const
    {
        const ZrAnyTessData* tessellation = pointer->GetAnyTessData();
        return {prepared, f, tessellation ? tessellation->GetPointCoordinates() : nullptr, placement};
    }
};

// The placement of a side; false when the item's holder gives no transformation.
bool Place(Side& side, ZrPtr<ZrTransformation3d> transformation, double tolerance)
{
    if (!transformation) return false;
    side.transformation = transformation;
    if (!transformation->IsIdentity(tolerance, tolerance, tolerance)) {
        transformation->GetMatrix(side.matrix);
        side.placement = &side.matrix;
    }
    return true;
}

// The side's face boxes: the caller's set as given, or computed under the placement and grown by
// the tolerance. false when they cannot be computed or there is none. Computed boxes come from the
// tessellation's prepared hierarchies: they hold every placed vertex but may be a little larger
// than the vertices' own box, which only lets more triangles reach the pair rule (a pair that
// crosses or touches lies inside both bodies' exact boxes anyway).
bool TakeFaceBoxes(Side& side, const ZrCollisionBrepBoxes* given, double tolerance)
{
    if (given) {
        side.boxes = given->Boxes();
        side.unionBox = given->GlobalBox();
        return true;
    }
    if (ComputePreparedFaceBoxes(*side.pointer, side.placement, side.boxes) != 0 || side.boxes.GetSize() == 0) return false;
    const ZrgVector3d growth(tolerance, tolerance, tolerance);
    for (ZrgBoundingBox& box : side.boxes) {
        box.min = box.min - growth;
        box.max = box.max + growth;
        side.unionBox.Add(box);
    }
    return true;
}

// Candidate faces: those whose box meets the common box. A one-face tessellation with several
// boxes is judged by their union. Boxes beyond the face records have no face to test.
void SelectCandidates(Side& side, const ZrgBoundingBox& common)
{
    if (side.faceCount == 1 && side.boxes.GetSize() > 1) {
        side.boxes.SetSize(1);
        side.boxes[0] = side.unionBox;
    }
    const unsigned count = std::min(side.boxes.GetSize(), static_cast<unsigned>(side.faceCount));
    for (unsigned f = 0; f < count; ++f)
        if (ValidBoxesOverlap(side.boxes[f], common)) side.candidates.Add(static_cast<int>(f));
}

}  // namespace

int SetResultPolyBrepModel(const ZrAnyTessData* tessellation, ZrTransformation3d* transformation, ZrCollisionResult& result)
{
    ZrRepresentationItem* created = nullptr;
    // The kernel's model takes a counted reference to the tessellation; it does not change it.
    if (ZrRepresentationItem::CreateByKind(const_cast<ZrAnyTessData*>(tessellation), kZrKindCreatePolyBrep, created) != 0) return -1;
    const ZrPtr<ZrRepresentationItem> item(created);
    ZrPolyBrepModel* model = DynamicCast<ZrPolyBrepModel>(created, kZrKindPolyBrepModel);
    if (!model) return -1;
    if (transformation) model->ApplyTransformation(*transformation);
    result.SetPolyBrep(ZrPtr<ZrPolyBrepModel>(model));
    return 0;
}

// The run works on a private copy of the caller's result, handed back whole at the end, so that a
// throw or a failure of the volume stage never leaves the caller's result half-written.
int ZrCollisionBrepBrep::IntersectFaces(ZrCollisionResult& result)
{
    const bool bothPoly = Arg1() && Arg2() && IsKindOfPoly(*Arg1()) && IsKindOfPoly(*Arg2());
    Side side1, side2;
    side1.pointer = GetAnyTessDataArg1();
    side2.pointer = GetAnyTessDataArg2();
    ZrCollisionResult work;
    work = result;
    work.Init();
    // The one way out but a failed volume stage: the private result goes back to the caller (the reset
    // result on a failure, what was found so far on an interruption, which also ends the progress).
    const auto handBack = [&](int status) {
        if (status == CollisionInterrupted) CollisionProgressEnd();
        result = work;
        return status;
    };

    if (!side1.pointer || !side2.pointer) return handBack(CollisionFailed);
    side1.faces = side1.pointer->GetTessData(&side1.faceCount);
    side2.faces = side2.pointer->GetTessData(&side2.faceCount);
    if (!side1.faces || !side2.faces) return handBack(CollisionFailed);
    if (!FaceRecordCountsFit(*side1.pointer->GetAnyTessData()) || !FaceRecordCountsFit(*side2.pointer->GetAnyTessData()))
        return handBack(CollisionFailed);

    SetFaceMode(true);
    const int calculType = Parameters().GetCalculType(), precisionType = Parameters().GetPrecisionType();
    // The mode table: box mode only for calcul 1 with a non-zero precision; curves only for
    // calcul 1 with precision 0.
    const bool exactMode = calculType != 1 || precisionType == 0;
    const bool curvesWanted = calculType == 1 && precisionType == 0;
    const double tolerance = LinearTolerance();

    if (!Place(side1, GetMatrixArg1(), tolerance) || !Place(side2, GetMatrixArg2(), tolerance)) return handBack(CollisionFailed);
    const ZrCollisionBrepBoxes* givenBoxes1 = GetOptBrepBox1();
    const ZrCollisionBrepBoxes* givenBoxes2 = GetOptBrepBox2();

    // The same single B-rep data under equal placements is one body: a clash without further work.
    const ZrMemoryManageableObject* data1 = GetSingleBrepData(Arg1());
    if (data1 && data1 == GetSingleBrepData(Arg2()) && side1.matrix.IsEqual(side2.matrix, kSamePlacementTolerance)) {
        work.SetIntersectExist(true);
        work.SetSolutionType(SolutionClash);
        if (Parameters().ComputeVolume() && side1.pointer->GetAnyTessData())
            SetResultPolyBrepModel(side1.pointer->GetAnyTessData(), side1.transformation, work);
        return handBack(CollisionDone);
    }

    if (!TakeFaceBoxes(side1, givenBoxes1, tolerance) || !TakeFaceBoxes(side2, givenBoxes2, tolerance)) return handBack(CollisionFailed);
    ZrgBoundingBox common = side1.unionBox;
    if (common.IntersectWith(side2.unionBox) != 0) return handBack(CollisionDone);  // type 0, disjoint
    SelectCandidates(side1, common);
    SelectCandidates(side2, common);
    // Face records that counts fit always prepare (the check above), and each face record is one of
    // its tessellation's.
    side1.prepared = ZrPreparedTessellation::Of(*side1.pointer->GetAnyTessData());
    side2.prepared = ZrPreparedTessellation::Of(*side2.pointer->GetAnyTessData());
    if (!side1.prepared || !side2.prepared) return handBack(CollisionFailed);

    // The pairs whose face boxes overlap, from a sweep over both candidate lists, in the loops'
    // order (face 1's candidates outer, face 2's inner). The host is asked before the first pair
    // and before each overlapping one: pairs apart cost nothing to skip.
    ZrSArray<BoxIntersect> pairs;
    if (side1.candidates.GetSize() > 0 && side2.candidates.GetSize() > 0) {
        if (CollisionIsInterrupted()) return handBack(CollisionInterrupted);
        ZrSArray<ZrgBoundingBox> boxes1, boxes2;
        for (const int f : side1.candidates) boxes1.Add(side1.boxes[f]);
        for (const int f : side2.candidates) boxes2.Add(side2.boxes[f]);
        ZrCollisionBrepBoxes::IntersectStaticObjectBox(boxes1, boxes2, pairs);
    }
    ZrIntersectionSegments segments;
    bool contactSeen = false;
    for (const BoxIntersect& pair : pairs) {
        const int f1 = side1.candidates[pair.first], f2 = side2.candidates[pair.second];
        if (CollisionIsInterrupted()) return handBack(CollisionInterrupted);
        if (!ValidBoxesOverlap(side1.boxes[f1], side2.boxes[f2])) continue;
        bool pairContact = false;
        if (ComputePreparedFacePairPenetration(side1.Face(f1), side2.Face(f2), common, tolerance, curvesWanted ? &segments : nullptr,
                                               &pairContact, exactMode)) {
            work.AddFaceIntersect(f1, f2);
            work.SetIntersectExist(true);
            work.SetSolutionType(bothPoly ? SolutionClash : SolutionTessClash);
            if (calculType == 0) break;
        } else if (pairContact) {
            contactSeen = true;
        }
    }

    if (curvesWanted && segments.GetSize() > 0) AddIntersectionCurves(segments, tolerance, work);
    if (!work.IntersectExist() && contactSeen) {
        work.SetSolutionType(SolutionTouch);
        work.SetIntersectExist(true);
    }

    // Neither crossing nor contact: with both box sets given, one body may lie inside the other.
    const Side* inside = nullptr;
    bool innerIsSolid = false;
    if (!work.IntersectExist() && givenBoxes1 && givenBoxes2) {
        const int status = IsInclusionByRandomRays(side1.placement, side2.placement, givenBoxes1, givenBoxes2, side1.pointer, side2.pointer,
                                                   &work, &innerIsSolid);
        if (status == CollisionInterrupted) return handBack(CollisionInterrupted);
        if (status == 0 && (work.SolutionType() == SolutionInclusion || work.SolutionType() == SolutionInclusionSecondInFirst)) {
            inside = work.SolutionType() == SolutionInclusion ? &side1 : &side2;
            work.SetSolutionType(SolutionClash);
        }
    }

    if (Parameters().ComputeVolume()) {
        if (inside && innerIsSolid) {
            SetResultPolyBrepModel(inside->pointer->GetAnyTessData(), inside->transformation, work);
        } else if (BuildInterferenceBody(side1.pointer->GetAnyTessData(), side1.placement, side2.pointer->GetAnyTessData(), side2.placement,
                                         std::min(kMaxVolumeTolerance, tolerance), bothPoly, work) != 0) {
            return CollisionFailed;  // the volume stage failed: the caller's result is left as it was
        }
    }
    return handBack(CollisionDone);
}
