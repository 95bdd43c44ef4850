// Poly-brep pairs: the minimum distance of the two tessellations, without exact refinement (a
// poly-brep has no exact geometry), in one search with a fixed search tolerance.
#include <cfloat>

#include "distance/body_placement.h"
#include "distance/body_results.h"
#include "foundation/distance_progress.h"
#include "zrmivo/distance.h"
#include "zrmivo/distance_arrays.h"
#include "zrmivo/graph_distance_parameters.h"

namespace {

// Search tolerance of the poly-brep pairs (a length; not the request's tolerance).
constexpr double kPolyBrepSearchTolerance = 1e-6;
constexpr int kProgressSteps = 6;

// The progress frame around one computation.
template <class Compute>
int InProgressFrame(Compute&& compute)
{
    DistanceProgressStart(kProgressSteps);
    DistanceProgressSet(0);
    const int status = compute();
    DistanceProgressEnd();
    return status;
}

}  // namespace

int ZrDistancePolyBrepBrep::Calculate()
{
    if (!m_arg2.GetBrepData()) return -1;
    return CalculateForAnalytics();
}

int ZrDistancePolyBrepBrep::CalculateForAnalytics()
{
    return InProgressFrame([this] { return ComputeDistancePolyBrepBrep(); });
}

int ZrDistancePolyBrepBrep::ComputeDistancePolyBrepBrep() { return ComputeOnTessellations(true); }

int ZrDistancePolyBrepPolyBrep::Calculate()
{
    return InProgressFrame([this] { return ComputeDistancePolyBrepPolyBrep(); });
}

int ZrDistancePolyBrepPolyBrep::ComputeDistancePolyBrepPolyBrep() { return ComputeOnTessellations(false); }

int ZrDistancePolyBrep::ComputeOnTessellations(bool brepSecond)
{
    m_results.SetSize(0);
    const double t = LinearTolerance();
    BodyPlacement placement1, placement2;
    if (!placement1.Take(GetMatrixArg1(), t) || !placement2.Take(GetMatrixArg2(), t)) return -1;
    // The search runs on the two pointers: without either there is nothing to search.
    const ZrAnyTessDataPointer *pointer1 = GetAnyTessDataArg1(), *pointer2 = GetAnyTessDataArg2();
    if (!pointer1 || !pointer2) return -1;
    const int face1 = m_parameters.FaceIndex1(), face2 = m_parameters.FaceIndex2();
    if (m_parameters.CheckCollisionDistances())
        return ComputeCollisionDistances(nullptr, nullptr, m_parameters.PrecisionType(), pointer1, pointer2, placement1.Moving(),
                                         placement2.Moving(), face1, face2);

    double limit = 0.0;
    const bool clearance = m_parameters.ClearanceLimit(limit);
    const bool band = m_parameters.CheckDistanceBand();
    if (brepSecond && band && face2 != -1) return -1;

    const ZrGDParamMultiTess p(pointer1, pointer2, placement1.Matrix(), placement2.Matrix(), face1, face2, kPolyBrepSearchTolerance,
                               SearchEpsilon(placement1.Moving(), placement2.Moving()));
    ZrArrayOfDistances nearest(1);
    if (ZrGraphDistanceMultiTess::DistanceMinimize(p, nearest, clearance ? limit : DBL_MAX) != 0) return -1;
    if (brepSecond) DistanceProgressStep();
    // Bands of tessellated bodies come from the band search itself: this request gives none.
    if (band) return 0;
    if (nearest.GetNumberOfDistances() == 0) return -1;
    const sDISTANCE& best = nearest[0];
    MarkClearance(AppendResultOnSecondFirst(m_results, best.distance, best.pointA, best.pointB, m_parameters.Swap12()), m_parameters);
    return 0;
}
