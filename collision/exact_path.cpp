// The exact B-rep path: clash, contact and inclusion of two items on their exact faces. Each
// candidate face pair is sectioned by the geometry kernel (ZrIntersectSurfaces); the crossing
// curves become curve items of the result, chained where their ends meet; faces that only touch
// make a contact; with neither, the random-ray test decides whether one body lies inside the other.
#include "collision/exact_path.h"

#include "collision/collision_progress.h"
#include "collision/placement_range.h"
#include "zrkernel/brep_data.h"
#include "zrkernel/eval_options.h"
#include "zrkernel/exact_services.h"
#include "zrkernel/face_map.h"
#include "zrkernel/poly_brep_data.h"
#include "zrkernel/representation_item.h"
#include "zrkernel/solid_classifier.h"
#include "zrkernel/tess_data_array.h"
#include "zrkernel/transformation.h"
#include "zrmivo/collision.h"
#include "zrtolm/curve.h"

namespace {

// Two placements equal within this (per matrix element) make the same B-rep data one body.
constexpr double kSamePlacementTolerance = 1e-6;
// Calcul type that stops at the first clashing face pair.
constexpr int kCalculFirstClash = 0;
// Points tried inside each touching face when deciding whether two solids share volume.
constexpr unsigned kPointsPerTouchingFace = 10;

// One argument of the run: its transformation, placement and exact data.
struct ExactSide {
    ZrPtr<ZrTransformation3d> transformation;
    bool identity = true;      // the identity within the linear tolerance
    bool needsOptions = false;  // the face map needs the evaluation options
    ZrMatrix matrix;            // the identity unless the transformation is not
    const ZrBrepData* data = nullptr;
    ZrSArray<char> orientations;  // by face index

    const ZrTransformation3d* FaceMapTransformation() const { return identity ? nullptr : transformation.Get(); }
    const ZrMatrix* Placement() const { return identity ? nullptr : &matrix; }
};

// The side's placement; false when the item has no transformation or one of another kind than
// Cartesian.
bool Place(ExactSide& side, const ZrPtr<ZrTransformation3d>& transformation, double tolerance)
{
    if (!transformation || !transformation->IsKindOf(kZrKindCartesianTransformation)) return false;
    side.transformation = transformation;
    side.identity = transformation->IsIdentity(tolerance, tolerance, tolerance);
    side.needsOptions = transformation->RequiresEvalOptions();
    if (!side.identity) transformation->GetMatrix(side.matrix);
    return true;
}

// The item's single B-rep data as this kernel's exact data. The kind code alone does not vouch for
// the object's class (any object may answer it), so the class is checked too: data of another
// class makes the path not applicable instead of being read as exact faces.
const ZrBrepData* SingleExactData(const ZrRepresentationItem* item) { return dynamic_cast<const ZrBrepData*>(GetSingleBrepData(item)); }

// Face map options: the defaults with field 17 set and field 9 taking field 8's value.
ZrEvalOptions FaceMapOptions()
{
    ZrEvalOptions options;
    options.field17 = 1;
    options.field9 = options.field8;
    return options;
}

// Candidate pairs, flat (face of argument 1, face of argument 2, ...): the given list, or every
// pair with the faces of argument 1 in the outer loop.
ZrTArray<int> CandidatePairs(const ZrCollisionResult* given, int faceCount1, int faceCount2)
{
    if (given) return given->GetFaceIntersect();
    ZrTArray<int> pairs;
    for (int i = 0; i < faceCount1; ++i) {
        for (int j = 0; j < faceCount2; ++j) {
            pairs.Add(i);
            pairs.Add(j);
        }
    }
    return pairs;
}

// The kept curves as curve items of result: chained when there are several and the chaining
// succeeds, else one item per curve.
void AddCurveItems(const ZrSArray<ZrPtr<ZrgCurve>>& kept, double tolerance, ZrCollisionResult& result)
{
    ZrSArray<ZrPtr<ZrgCurve>> chained;
    bool chainedOk = false;
    if (kept.GetSize() > 1) {
        ZrSArray<ZrgCurve*> pieces;
        pieces.SetSize(kept.GetSize());
        for (unsigned i = 0; i < kept.GetSize(); ++i) kept[i]->GetChainCurve(pieces[i]);
        chainedOk = ZrgChainCurves(pieces, tolerance, chained) == 0;
    }
    for (const ZrPtr<ZrgCurve>& curve : chainedOk ? chained : kept) result.AddCurveResult(ZrCollisionItemPtr(new ZrCurve(curve.Get(), 0)));
}

// Whether two solids whose faces only touched share volume anyway (their crossings ran along edges or in
// common planes, where the sections see touching): a point inside a touching face of one lies strictly
// inside the other solid (farther than tolerance from its boundary). Each touching face is tried once;
// the host is polled before each. 0, or CollisionInterrupted.
int SolidsShareVolume(const ExactSide& side1, const ExactSide& side2, ZrFaceMap& map1, ZrFaceMap& map2, const ZrTArray<int>& touching,
                      double tolerance, bool& shared)
{
    shared = false;
    if (!side1.data->IsSolid() || !side2.data->IsSolid()) return 0;
    const ZrSolidClassifier solid1(*side1.data, side1.FaceMapTransformation()), solid2(*side2.data, side2.FaceMapTransformation());
    struct Side {
        ZrFaceMap& map;
        const ZrSolidClassifier& other;
        ZrTArray<unsigned char> tried;
    } sides[2] = {{map1, solid2, {}}, {map2, solid1, {}}};
    for (Side& side : sides) {
        side.tried.SetSize(static_cast<unsigned>(side.map.m_nbFaces > 0 ? side.map.m_nbFaces : 0));
        for (unsigned char& t : side.tried) t = 0;
    }
    for (unsigned i = 0; i < touching.GetSize(); ++i) {
        Side& side = sides[i % 2];
        const int index = touching[static_cast<int>(i)];
        if (index < 0 || static_cast<unsigned>(index) >= side.tried.GetSize() || side.tried[index]) continue;
        side.tried[index] = 1;
        if (CollisionIsInterrupted()) return CollisionInterrupted;
        ZrPtr<ZrFace> face;
        ZrTStructArray<ZrgVector3d> points;
        if (side.map.GetFace(index, face) != 0 || ZrFaceInteriorPoints(face, tolerance, kPointsPerTouchingFace, points) != 0) continue;
        for (const ZrgVector3d& p : points) {
            ZrSolidPointState state = ZrSolidPointState::kOutside;
            if (side.other.Classify(p, tolerance, state) == 0 && state == ZrSolidPointState::kInside) {
                shared = true;
                return 0;
            }
        }
    }
    return 0;
}

}  // namespace

int GetFaceOrientationsAllSelected(const ZrPtr<ZrFaceHolder>& holder, ZrSArray<char>& orientations, ZrSArray<unsigned char>& selected)
{
    selected.SetSize(0);
    if (!holder) return -1;
    ZrSArray<ZrPtr<ZrFace>> faces;
    holder->GetFaces(faces, orientations);
    if (faces.GetSize() == 0) return -1;
    selected.SetSize(faces.GetSize());
    for (unsigned char& entry : selected) entry = 1;
    return 0;
}

ZrPtr<ZrPoolOfPoints> ArrayPointPool(const ZrArrayOfTessData* array)
{
    return ZrPtr<ZrPoolOfPoints>(array ? array->GetPoolOfPoints() : nullptr);
}

int ZrCollisionBrepBrep::Calculate(ZrCollisionResult& result)
{
    result.Init();
    SetFaceMode(true);
    const double tolerance = ScaleTolerance();
    ExactSide side1, side2;
    if (!Place(side1, GetMatrixArg1(), tolerance) || !Place(side2, GetMatrixArg2(), tolerance)) return -1;
    side1.data = SingleExactData(Arg1());
    side2.data = SingleExactData(Arg2());
    if (!side1.data || !side2.data) return -1;
    // A placement that is not finite, or that carries a solid beyond float range, is refused as the
    // tessellation path refuses it.
    if (!IsWorkablePlacement(side1.Placement(), side1.data->GetBox()) || !IsWorkablePlacement(side2.Placement(), side2.data->GetBox()))
        return -1;

    // The same data under equal placements is one body: a clash without further work.
    if (side1.data == side2.data && side1.matrix.IsEqual(side2.matrix, kSamePlacementTolerance)) {
        result.SetIntersectExist(true);
        result.SetSolutionType(SolutionClash);
        return 0;
    }

    ZrSArray<unsigned char> selected;
    if (GetFaceOrientationsAllSelected(side1.data->GetFaceHolder(), side1.orientations, selected) != 0 ||
        GetFaceOrientationsAllSelected(side2.data->GetFaceHolder(), side2.orientations, selected) != 0)
        return -1;
    result.SetSolutionType(SolutionExactNone);
    result.SetIntersectExist(false);

    const ZrEvalOptions options = FaceMapOptions();
    ZrFaceMap map1(side1.data, side1.FaceMapTransformation(), tolerance, side1.needsOptions ? &options : nullptr);
    map1.m_modelUnit = Parameters().GetUnitModel();
    map1.m_modelScale = Parameters().GetScaleModel();
    ZrFaceMap map2(side2.data, side2.FaceMapTransformation(), tolerance, side2.needsOptions ? &options : nullptr);
    map2.m_modelUnit = Parameters().GetUnitModel();
    map2.m_modelScale = Parameters().GetScaleModel();

    const ZrTArray<int> pairs = CandidatePairs(Parameters().GetOptIntersectResult(), map1.m_nbFaces, map2.m_nbFaces);
    const unsigned pairCount = pairs.GetSize() / 2;
    const CollisionProgressScope progress(static_cast<int>(pairCount));
    CollisionResetProgressCounter();

    const int calculType = Parameters().GetCalculType(), checkType = Parameters().GetCheckType();
    const bool contactAdmitted = checkType == 1 || checkType == 2;
    bool contact = false, stop = false;
    ZrSArray<ZrPtr<ZrgCurve>> kept;
    ZrTArray<int> clashing, touching;
    ZrSArray<ZrPtr<ZrgCurve>> curves, second, pairCurves;
    for (unsigned m = 0; m < pairCount && !stop; ++m) {
        if (CollisionIsInterrupted()) return CollisionInterrupted;
        const int a = pairs[2 * m], b = pairs[2 * m + 1];
        ZrPtr<ZrFace> face1, face2;
        if (map1.GetFace(a, face1) != 0 || map2.GetFace(b, face2) != 0) continue;  // no progress step for a skipped pair
        SetFaceOrientation(side1.orientations[a], 1);
        SetFaceOrientation(side2.orientations[b], 2);
        ZrSArray<ZrPtr<ZrFace>> pieces1, pieces2;
        face1->GetSubEntities(pieces1);
        face2->GetSubEntities(pieces2);
        if (pieces1.GetSize() == 0 || pieces2.GetSize() == 0) return -1;

        pairCurves.SetSize(0);
        second.SetSize(0);
        bool pairTouches = false;
        for (const ZrPtr<ZrFace>& x : pieces1) {
            for (const ZrPtr<ZrFace>& y : pieces2) {
                if (CollisionIsInterrupted()) return CollisionInterrupted;
                // The kernel appends to its output: emptied before each call, so that the curves of
                // one sub-entity pair are not taken again with those of the next.
                curves.SetSize(0);
                int status = 0;
                // The host is asked during a section too: one can run for minutes.
                const int sectioned = ZrIntersectSurfaces(x, y, GetPolyBrepMode(), GetFaceMode(), GetFaceOrientation(1), GetFaceOrientation(2),
                                                          tolerance, AngdegTolerance(), curves, second, status, CollisionIsInterrupted);
                if (sectioned != 0) return sectioned == kZrServiceStopped ? CollisionInterrupted : -1;
                if (curves.GetSize() > 0) {
                    pairCurves.Append(curves);
                } else if (status == kZrIntersectStatusTouching) {
                    pairTouches = true;
                    if (contactAdmitted) contact = true;
                }
            }
        }

        if (pairCurves.GetSize() == 0 && pairTouches) {
            touching.Add(a);
            touching.Add(b);
        }
        if (pairCurves.GetSize() > 0) {
            clashing.Add(a);
            clashing.Add(b);
            if (calculType == kCalculFirstClash) {
                stop = true;
            } else {
                // Only B-spline crossings become curve results; other kinds are dropped.
                for (const ZrPtr<ZrgCurve>& curve : pairCurves)
                    if (curve && curve->IsKindOf(kZrgKindBSplineCurve)) kept.Add(curve);
            }
        }
        CollisionProgressStep();
    }

    const auto addPairs = [&](const ZrTArray<int>& pairs) {
        for (unsigned i = 0; i + 1 < pairs.GetSize(); i += 2) result.AddFaceIntersect(pairs[i], pairs[i + 1]);
    };
    // Faces that only touched may still belong to solids that share volume.
    bool shared = false;
    if (!stop && kept.GetSize() == 0 && touching.GetSize() > 0 &&
        SolidsShareVolume(side1, side2, map1, map2, touching, tolerance, shared) == CollisionInterrupted)
        return CollisionInterrupted;
    if (stop) {
        result.SetIntersectExist(true);
        result.SetSolutionType(SolutionClash);
        addPairs(clashing);
    } else if (kept.GetSize() > 0) {
        result.SetIntersectExist(true);
        result.SetSolutionType(SolutionClash);
        AddCurveItems(kept, tolerance, result);
        addPairs(clashing);
    } else if (shared) {
        // The touching pairs are where the boundaries of the shared volume meet.
        result.SetIntersectExist(true);
        result.SetSolutionType(SolutionClash);
        addPairs(touching);
    } else if (contact) {
        result.SetIntersectExist(true);
        result.SetSolutionType(SolutionContact);
    } else {
        // Neither crossing nor contact: one body may lie inside the other. Without both box sets
        // and both tessellation arrays no test runs and the exact-none outcome stays.
        const ZrCollisionBrepBoxes *boxes1 = GetOptBrepBox1(), *boxes2 = GetOptBrepBox2();
        const ZrArrayOfTessData *tess1 = GetTessDataArg1(), *tess2 = GetTessDataArg2();
        if (boxes1 && boxes2 && tess1 && tess2) {
            const ZrPtr<ZrPoolOfPoints> pool1 = ArrayPointPool(tess1), pool2 = ArrayPointPool(tess2);
            bool innerIsSolid = false;
            if (IsInclusionByRandomRays(side1.Placement(), side2.Placement(), boxes1, boxes2, &pool1, &pool2, tess1, tess2, &result,
                                        &innerIsSolid) == CollisionInterrupted)
                return CollisionInterrupted;
            if (result.SolutionType() == SolutionInclusion || result.SolutionType() == SolutionInclusionSecondInFirst)
                result.SetSolutionType(SolutionClash);
        }
    }
    return 0;
}
