// The refinement passes: candidate pairs measured exactly on their triangles.
#include "foundation/distance_progress.h"
#include "graph_distance/array_faces.h"
#include "graph_distance/candidate_search.h"
#include "zrkernel/tess_data_array.h"
#include "zrmivo/multi_tess_pointer.h"

namespace {

// The exact distance of an entry still to compute, from measure(entry, &d) (0 or -1), or its stored
// distance. Marks a measured entry exact.
template <class Measure>
int EntryDistance(sDISTANCE& entry, double& d, Measure measure)
{
    if (!(entry.flags & sDISTANCE::kToCompute)) {
        d = entry.distance;
        return 0;
    }
    if (measure(entry, d) != 0) return -1;
    entry.distance = d;
    entry.flags = static_cast<std::uint8_t>((entry.flags & ~sDISTANCE::kToCompute) | sDISTANCE::kExact);
    return 0;
}

// One refinement pass over entries in their current order: stop at the first entry nearer than
// *best, which lowers *best to its distance plus addedToBest; without iterateAll only the first
// entry is looked at. An entry whose lower bound lies beyond best² by more than the slack is not
// measured: it cannot come nearer than *best, and the pruning that ends the pass drops it.
template <class Measure>
int RefinePass(ZrSArray<sDISTANCE>& entries, double* best, double addedToBest, double slack, bool iterateAll, Measure measure)
{
    for (unsigned i = 0; i < entries.GetSize(); ++i) {
        sDISTANCE& entry = entries[static_cast<int>(i)];
        double d = DBL_MAX;
        const bool beyond = (entry.flags & sDISTANCE::kToCompute) && entry.lowerBound - slack > *best * *best;
        if (!beyond && EntryDistance(entry, d, measure) != 0) return -1;
        if (*best > d) {
            *best = d + addedToBest;
            break;
        }
        if (!iterateAll) break;
    }
    return 0;
}

}  // namespace

int RefineCandidates(sREFINECONTEXT& refine)
{
    if (!refine.parameters || !refine.array || DistanceIsInterrupted()) return -1;
    const int count = refine.array->GetNumberOfDistances();
    if (count <= refine.n || count == 0) return 0;
    ZrGDWorkContext context(refine.parameters->GetEpsilon(), refine.parameters->GetTolerance());
    context.cache = refine.cache;
    for (;;) {
        const int before = refine.array->GetNumberOfDistances();
        if (refine.callback(refine.n, &context, refine.parameters, refine.array, &refine.best, refine.iterateAll) != 0) return -1;
        const int after = refine.array->GetNumberOfDistances();
        const bool final = after <= refine.n || after == before;
        if (!refine.iterateAll || final) return 0;
    }
}

int RefineMultiMulti(int, ZrGDWorkContext* context, const ZrGraphDistParam* parameters, ZrArrayOfDistances* array, double* best, bool iterateAll)
{
    if (!parameters || !array) return -1;
    const auto& p = static_cast<const ZrGDParamMultiTess&>(*parameters);
    const int status = RefinePass(array->GetEntries(), best, p.GetTolerance(), p.GetTolerance(), iterateAll, [&](sDISTANCE& e, double& d) {
        return context->DistanceFaceFace(p.GetPointerA(), p.GetPointerB(), e.faceA, e.faceB, p.GetMatrixA(), p.GetMatrixB(), &d, e.pointA.Data(),
                                         e.pointB.Data(), &e.triangleA, &e.triangleB);
    });
    if (status != 0) return -1;
    array->Prune(0, *best, p.GetTolerance());
    return 0;
}

int RefineCurveMulti(int, ZrGDWorkContext* context, const ZrGraphDistParam* parameters, ZrArrayOfDistances* array, double* best, bool iterateAll)
{
    if (!parameters || !array) return -1;
    const auto& p = static_cast<const ZrGDParamMultiTess&>(*parameters);
    const auto* curve = static_cast<const ZrOneCurveTessPointer*>(p.GetPointerA());
    const int status = RefinePass(array->GetEntries(), best, p.GetTolerance(), p.GetTolerance(), iterateAll, [&](sDISTANCE& e, double& d) {
        return context->DistanceCurveFace(curve, p.GetPointerB(), e.faceB, p.GetMatrixA(), p.GetMatrixB(), &d, e.pointA.Data(), e.pointB.Data(),
                                          &e.triangleB);
    });
    if (status != 0) return -1;
    array->Prune(0, *best, p.GetTolerance());
    return 0;
}

int RefineTessTess(int n, ZrGDWorkContext* context, const ZrGraphDistParam* parameters, ZrArrayOfDistances* array, double* best, bool iterateAll)
{
    if (!parameters || !array) return -1;
    const auto& p = static_cast<const ZrGDPTessTess&>(*parameters);
    const int status = RefinePass(array->GetEntries(), best, p.GetTolerance(), p.GetTolerance(), iterateAll, [&](sDISTANCE& e, double& d) {
        return context->DistanceTessFaceFace(FaceTriangles(p.tessellationA, e.faceA), FaceTriangles(p.tessellationB, e.faceB),
                                             p.tessellationA->GetPoolOfPoints(), p.tessellationB->GetPoolOfPoints(), p.matrixA, p.matrixB, &d,
                                             e.pointA.Data(), e.pointB.Data());
    });
    if (status != 0) return -1;
    PruneEntries(array->GetEntries(), static_cast<unsigned>(n), 0, *best, p.GetTolerance());
    return 0;
}

int RefinePointMulti(int, ZrGDWorkContext* context, const ZrGraphDistParam* parameters, ZrArrayOfDistances* array, double* best, bool)
{
    if (!parameters || !array) return -1;
    const auto& p = static_cast<const ZrGDParamPointMultiTess&>(*parameters);
    const int status = RefinePass(array->GetEntries(), best, 0.0, p.GetTolerance(), true, [&](sDISTANCE& e, double& d) {
        e.pointA = p.GetPoint();
        return context->DistancePointFace(p.GetPoint().Data(), p.GetPointer(), e.faceB, p.GetMatrix(), &d, e.pointB.Data(), &e.triangleB);
    });
    if (status != 0) return -1;
    array->Prune(0, *best, p.GetTolerance());
    return 0;
}

int RefinePointTess(int n, ZrGDWorkContext* context, const ZrGraphDistParam* parameters, ZrArrayOfDistances* array, double* best, bool)
{
    if (!parameters || !array) return -1;
    const auto& p = static_cast<const ZrGDPPointTess&>(*parameters);
    const int status = RefinePass(array->GetEntries(), best, 0.0, p.GetTolerance(), true, [&](sDISTANCE& e, double& d) {
        e.pointA = p.point;
        return context->DistancePointTessFace(p.point.Data(), FaceTriangles(p.tessellation, e.faceB), p.tessellation->GetPoolOfPoints(), p.matrix,
                                              &d, e.pointB.Data());
    });
    if (status != 0) return -1;
    PruneEntries(array->GetEntries(), static_cast<unsigned>(n), 0, *best, p.GetTolerance());
    return 0;
}
