// Curve to poly-brep: up to five faces nearest the curve's polyline, then, unless the precision
// type is 0, the placed exact curve against each candidate's nearest triangle as an exact planar
// face (ZrPolyBrepMap). Result1 lies on the caller's second item.
#include <algorithm>
#include <cfloat>

#include "distance/body_placement.h"
#include "distance/body_results.h"
#include "distance/exact_curve.h"
#include "distance/exact_handles.h"
#include "foundation/distance_progress.h"
#include "zrkernel/exact_services.h"
#include "zrkernel/poly_brep_map.h"
#include "zrmivo/distance.h"
#include "zrmivo/distance_arrays.h"
#include "zrmivo/graph_distance_parameters.h"

namespace {

constexpr int kCandidates = 5;
// Squared-length degeneracy threshold of the polyline search.
constexpr double kCurveSearchEpsilon = 1e-10;

// The placed curve as a B-spline: any other kind (lines too) approximated as a whole within t.
int PlacedBSpline(const ZrCurve& item, ZrCartesianTransformation3d* transformation, const double& t, ZrPtr<ZrgCurve>& curve, ZrgInterval& range)
{
    if (MakeExactCurve(item, transformation, t, t, t, curve, range) != 0) return -1;
    if (curve->GetType() == kZrgKindBSplineCurve) return 0;
    ZrgApproximationParameters options;
    options.wholeCurve = true;
    options.tolerance = t;
    double deviation = 0.0;
    ZrgCurve* bspline = nullptr;
    if (curve->Approximate(range, options, deviation, bspline) != 0 || !bspline) return -1;
    curve = bspline;
    return 0;
}

}  // namespace

int ZrDistanceCurvePolyBrep::Calculate()
{
    m_results.SetSize(0);
    const double t = LinearTolerance();
    BodyPlacement curvePlacement, bodyPlacement;
    if (!curvePlacement.Take(GetMatrixArg1(), t) || !bodyPlacement.Take(GetMatrixArg2(), t)) return -1;
    const ZrAnyTessData* polyline = GetCurveTessArg1();
    const ZrAnyTessDataPointer* tessellation = GetAnyTessDataArg2();
    if (!polyline || !tessellation) return -1;
    ZrPtr<ZrgCurve> curve;
    ZrgInterval range(1.0, -1.0);
    if (PlacedBSpline(m_arg1, curvePlacement.Cartesian(), t, curve, range) != 0) return -1;

    const int faceAsked = m_parameters.FaceIndex2();
    const ZrGDParamMultiTess search(polyline, tessellation, curvePlacement.Matrix(), bodyPlacement.Matrix(), faceAsked, t, kCurveSearchEpsilon);
    ZrArrayOfDistances candidates(kCandidates);
    if (ZrGraphDistanceCurveMultiTess::DistanceMinimize(search, candidates, DBL_MAX) != 0 || candidates.GetNumberOfDistances() == 0) return -1;

    bool found = false;
    double best = DBL_MAX;
    ZrgVector3d onCurve(0, 0, 0), onBody(0, 0, 0);
    if (m_parameters.PrecisionType() == 0) {
        found = true;
        best = candidates[0].distance;
        onCurve = candidates[0].pointA;
        onBody = candidates[0].pointB;
    } else {
        ZrPolyBrepMap map;
        map.Build(tessellation, t, bodyPlacement.Moving());
        const ScopedCurveHandle handle(curve.Get());
        const int n = std::min(candidates.GetNumberOfDistances(), kCandidates);
        for (int i = 0; i < n; ++i) {
            if (DistanceIsInterrupted()) {
                DistanceProgressEnd();
                return -1;
            }
            // A face asked for is measured in place of what the search wrote for it.
            const int face = faceAsked != -1 ? faceAsked : candidates[i].faceB;
            ZrPtr<ZrFace> planar;
            if (map.GetFace(face, candidates[i].triangleB, planar) != 0) continue;
            ZrSArray<ZrgVector3d> points;
            if (ZrComputeCurveFaceDistance(handle.Get(), range, planar, t, points) != 0) continue;
            found = TakeNearestPointPair(points, -1.0, best, onCurve, onBody) || found;
        }
    }
    if (!found) return -1;
    AppendResultOnSecondFirst(m_results, best, onCurve, onBody, m_parameters.Swap12());
    return 0;
}
