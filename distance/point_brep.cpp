// Point to B-rep: the nearest tessellated face, then, unless the precision type is 0, the feet of
// the point on the exact face. Result1 lies on the caller's first item.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "distance/body_placement.h"
#include "distance/body_results.h"
#include "distance/placed_points.h"
#include "zrkernel/exact_services.h"
#include "zrkernel/face_map.h"
#include "zrmivo/distance.h"
#include "zrmivo/distance_arrays.h"
#include "zrmivo/graph_distance_parameters.h"

namespace {

// Search tolerance of the point searches (a length; not the request's tolerance).
constexpr double kPointSearchTolerance = 0.001;
// How many candidates the exact stage measures at most (the search keeps one).
constexpr int kMeasured = 5;
constexpr int kCandidates = 1;
// A next candidate whose coarse distance differs by more than this (a length) is not measured.
constexpr double kCoarseGap = 0.002;

}  // namespace

int ZrDistancePointBrep::Calculate()
{
    if (!m_arg2.GetBrepData()) return -1;
    return CalculateForAnalytics();
}

int ZrDistancePointBrep::CalculateForAnalytics()
{
    m_results.SetSize(0);
    const double t = LinearTolerance();
    BodyPlacement pointPlacement, bodyPlacement;
    if (!pointPlacement.Take(GetMatrixArg1(), t) || !bodyPlacement.Take(GetMatrixArg2(), t)) return -1;
    ZrgVector3d p;
    if (!PlacedPoint(m_arg1, *pointPlacement.Cartesian(), t, p)) return -1;
    if (!m_arg2.GetBrepData()) return -1;

    const double epsilon = SearchEpsilon(nullptr, bodyPlacement.Moving());
    const int faceAsked = m_parameters.FaceIndex2();
    ZrArrayOfDistances candidates(kCandidates);
    int status = -1;
    if (const ZrArrayOfTessData* array = GetTessDataArg2()) {
        ZrGDPPointTess search;
        search.SetTolerance(kPointSearchTolerance);
        search.SetEpsilon(epsilon);
        search.point = p;
        search.tessellation = array;
        search.matrix = bodyPlacement.Matrix();
        search.face = faceAsked;
        status = ZrGDPPointTess::DistanceMinimize(search, candidates, DBL_MAX);
    } else if (const ZrAnyTessDataPointer* pointer = GetAnyTessDataArg2()) {
        const ZrGDParamPointMultiTess search(p, pointer, bodyPlacement.Matrix(), faceAsked, kPointSearchTolerance, epsilon);
        status = ZrGraphDistancePointMultiTess::DistanceMinimize(search, candidates, DBL_MAX);
    } else {
        return -1;
    }
    // A failed or interrupted search has no candidate to trust.
    if (status != 0) return -1;

    bool found = false;
    double best = DBL_MAX;
    ZrgVector3d foot(0, 0, 0);
    const int count = candidates.GetNumberOfDistances();
    if (m_parameters.PrecisionType() == 0 && count > 0) {
        found = true;
        best = candidates[0].distance;
        foot = candidates[0].pointB;
    } else if (count > 0) {
        ZrFaceMap map(&m_arg2, bodyPlacement.Moving(), t, nullptr);
        map.m_modelUnit = m_parameters.GetUnitModel();
        map.m_modelScale = m_parameters.GetScaleModel();
        const int n = std::min(count, kMeasured);
        bool within = false;
        for (int i = 0; i < n && !within; ++i) {
            // A face asked for is measured in place of what the search wrote for it.
            ZrPtr<ZrFace> face;
            if (map.GetFace(faceAsked != -1 ? faceAsked : candidates[i].faceB, face) != 0) continue;
            ZrSArray<ZrgVector3d> feet;
            if (ZrComputePointFaceDistance(p, face, t, feet) != 0) continue;
            for (const ZrgVector3d& q : feet) {
                const ZrgVector3d pq = q - p;
                const double d = std::sqrt(Dot(pq, pq));
                if (d < best) {
                    found = true;
                    best = d;
                    foot = q;
                }
                if (t > d) {
                    within = true;
                    break;
                }
            }
            if (!within && i + 1 < n && std::fabs(candidates[i + 1].distance - candidates[i].distance) > kCoarseGap) break;
        }
    }
    if (!found) return -1;
    AppendPointBodyResult(m_results, best, p, foot, m_arg2, m_parameters.Swap12());
    return 0;
}
