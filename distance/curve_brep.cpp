// Curve to B-rep: the exact curve against exact faces of the B-rep, chosen by the boxes of the
// B-rep's tessellation array (box path) or by a search between the curve's polyline and the
// B-rep's tessellation pointer (polyline path). Result1 lies on the caller's second item.
#include <algorithm>
#include <cfloat>

#include "distance/body_placement.h"
#include "distance/body_results.h"
#include "distance/box_pair_selection.h"
#include "distance/exact_curve.h"
#include "distance/exact_handles.h"
#include "foundation/distance_progress.h"
#include "zrkernel/exact_services.h"
#include "zrkernel/face_map.h"
#include "zrmivo/distance.h"
#include "zrmivo/distance_arrays.h"
#include "zrmivo/graph_distance_parameters.h"

namespace {

// The box path keeps the nearest three distinct box gaps (and the first of the fourth).
constexpr int kBoxPairChanges = 3;
constexpr int kCandidates = 5;
// Squared-length degeneracy threshold of the polyline search.
constexpr double kCurveSearchEpsilon = 1e-10;

// The options of the exact body of a face: evaluation flags 0 and 3, a second scale of 1.
ZrEvalOptions ExactBodyOptions()
{
    ZrEvalOptions options;
    options.field7[0] = 1;
    options.field7[3] = 1;
    options.field9 = 1.0;
    return options;
}

// The running best of the exact curve/face measurements: point A on the curve, B on the B-rep.
struct CurveBodyBest {
    bool found = false;
    double distance = DBL_MAX;
    ZrgVector3d onCurve{0, 0, 0};
    ZrgVector3d onBody{0, 0, 0};

    // The point pairs of one face; a pair strictly nearer than the best becomes it.
    void Offer(const ZrSArray<ZrgVector3d>& points) { found = TakeNearestPointPair(points, -1.0, distance, onCurve, onBody) || found; }
};

// The exact face handle of face entity, placed by moving unless null; false when a step fails.
bool PlacedFaceHandle(const ZrFace& entity, const ZrCartesianTransformation3d* moving, double t, ScopedFaceHandle& handle)
{
    ZrPtr<ZrExactBody> body;
    entity.ComputeExactBody(body);
    if (!body) return false;
    body->Prepare();
    ZrPtr<ZrFace> face;
    body->GetFace(ExactBodyOptions(), face);
    if (!face) return false;
    face->SetFactor(1.0);
    ZrFace* created = nullptr;
    face->CreateHandle(0, 0, created, 0);
    if (!created) return false;
    handle.Reset(created);
    if (!moving) return true;
    ZrFace* refined = nullptr;
    if (ZrRefineFaceHandle(handle.Get(), *moving, t, refined) != 0) return false;
    handle.Reset(refined);
    return true;
}

}  // namespace

int ZrDistanceCurveBrep::Calculate()
{
    if (!m_arg2.GetBrepData()) return -1;
    return CalculateForAnalytics();
}

int ZrDistanceCurveBrep::CalculateForAnalytics()
{
    m_results.SetSize(0);
    const double t = LinearTolerance();
    BodyPlacement curvePlacement, bodyPlacement;
    if (!curvePlacement.Take(GetMatrixArg1(), t) || !bodyPlacement.Take(GetMatrixArg2(), t)) return -1;
    ZrPtr<ZrgCurve> curve;
    ZrgInterval range(1.0, -1.0);
    if (MakeExactCurve(m_arg1, curvePlacement.Cartesian(), t, t, t, curve, range) != 0) return -1;
    const ScopedCurveHandle curveHandle(curve.Get());
    if (!m_arg2.GetBrepData()) return -1;
    ZrCartesianTransformation3d* moving = bodyPlacement.Moving();
    CurveBodyBest best;

    if (const ZrArrayOfTessData* array = GetTessDataArg2()) {
        // Box path: the faces whose boxes come nearest the curve's box, always measured exactly.
        ZrSArray<ZrgBoundingBox> faceBoxes;
        if (ZrArrayOfTessData::ComputeFaceBoxes(array, faceBoxes, nullptr) != 0 || faceBoxes.GetSize() == 0) return -1;
        ZrgBoundingBox bodyBox;
        for (ZrgBoundingBox& box : faceBoxes) {
            // A face without points keeps its empty box: mapped, its crossed corners would make one.
            if (!box.IsValid()) continue;
            if (moving) TransformBoxByTransformation(box, *moving);
            bodyBox.Add(box);
        }
        ZrSArray<ZrgBoundingBox> curveBoxes;
        ZrgBoundingBox& curveBox = curveBoxes[curveBoxes.Add(ZrgBoundingBox())];
        curve->GetBoundingBox(range, curveBox);
        ZrTArray<int> pairs;
        if (DistanceSelectBoxPairs(kBoxPairChanges, curveBoxes, curveBox, faceBoxes, bodyBox, array, moving, pairs) != 0 || pairs.GetSize() == 0)
            return -1;
        // A one-face model measures its only face once, whatever the array holds.
        const unsigned pairCount = m_arg2.GetNbFaces() == 1 ? 1 : pairs.GetSize() / 2;
        for (unsigned k = 0; k < pairCount && !(t > best.distance); ++k) {
            ZrPtr<ZrFace> entity;
            if (m_arg2.GetFace(pairs[2 * k + 1], entity) != 0 || !entity) ThrowStrongAssertFailed();
            ScopedFaceHandle face;
            if (!PlacedFaceHandle(*entity, moving, t, face)) continue;
            ZrSArray<ZrgVector3d> points;
            if (ZrComputeCurveFaceDistance(curveHandle.Get(), range, face.Get(), t, points) != 0) continue;
            best.Offer(points);
        }
    } else if (const ZrAnyTessDataPointer* pointer = GetAnyTessDataArg2()) {
        // Polyline path: the faces nearest the curve's own polyline.
        const ZrAnyTessData* polyline = GetCurveTessArg1();
        if (!polyline) return -1;
        const int faceAsked = m_parameters.FaceIndex2();
        const ZrGDParamMultiTess search(polyline, pointer, curvePlacement.Matrix(), bodyPlacement.Matrix(), faceAsked, t, kCurveSearchEpsilon);
        ZrArrayOfDistances candidates(kCandidates);
        if (ZrGraphDistanceCurveMultiTess::DistanceMinimize(search, candidates, DBL_MAX) != 0 || candidates.GetNumberOfDistances() == 0) return -1;
        if (m_parameters.PrecisionType() == 0) {
            best.found = true;
            best.distance = candidates[0].distance;
            best.onCurve = candidates[0].pointA;
            best.onBody = candidates[0].pointB;
        } else {
            ZrFaceMap map(&m_arg2, moving, t, nullptr);
            map.m_modelUnit = m_parameters.GetUnitModel();
            map.m_modelScale = m_parameters.GetScaleModel();
            const int n = std::min(candidates.GetNumberOfDistances(), kCandidates);
            for (int i = 0; i < n; ++i) {
                if (DistanceIsInterrupted()) {
                    DistanceProgressEnd();
                    return -1;
                }
                // A face asked for is measured in place of what the search wrote for it.
                ZrPtr<ZrFace> face;
                if (map.GetFace(faceAsked != -1 ? faceAsked : candidates[i].faceB, face) != 0) continue;
                ZrSArray<ZrgVector3d> points;
                if (ZrComputeCurveFaceDistance(curveHandle.Get(), range, face, t, points) != 0) continue;
                best.Offer(points);
            }
        }
    } else {
        return -1;
    }
    if (!best.found) return -1;
    AppendResultOnSecondFirst(m_results, best.distance, best.onCurve, best.onBody, m_parameters.Swap12());
    return 0;
}
