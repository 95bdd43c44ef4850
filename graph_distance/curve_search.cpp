// The search between a polyline and a tessellation reached through a multi-tessellation pointer.
#include "graph_distance/search_passes.h"

int ZrGraphDistanceCurveMultiTess::DistanceMinimize(const ZrGDParamMultiTess& p, ZrArrayOfDistances& out, double maxDistance)
{
    ZrMultiTessPointer* sideA = p.GetPointerA();
    const ZrMultiTessPointer* sideB = p.GetPointerB();
    int n = 0;
    if (!sideA || sideA->Type() != 5 || !sideB || !sideB->GetPointers(n)) return -1;
    auto* curve = static_cast<ZrOneCurveTessPointer*>(sideA);
    curve->ComputePoints(p.GetMatrixA());

    const double tolerance = p.GetTolerance();
    ZrGDWorkContext context(p.GetEpsilon(), tolerance);
    const auto measure = [&](int faceB, sDISTANCE& e) {
        return context.DistanceCurveFace(curve, sideB, faceB, p.GetMatrixA(), p.GetMatrixB(), &e.distance, e.pointA.Data(), e.pointB.Data(),
                                         &e.triangleB);
    };
    if (p.GetFaceB() != -1) {
        sDISTANCE single;
        if (measure(p.GetFaceB(), single) != 0) return -1;
        single.faceA = single.faceB = 0;
        single.flags = sDISTANCE::kKept | sDISTANCE::kExact;
        out.GetEntries().Add(single);
        return 0;
    }

    ZrGridBox gridB(sideB, p.GetMatrixB(), kGridCells, kGridCells, kGridCells, tolerance);
    ZrSArray<ZrgBoundingBox> polylineBoxes;
    curve->GetFaceBoxes(polylineBoxes, p.GetMatrixA(), nullptr);
    sREFINECONTEXT refine = MakeRefinement(p, out, RefineCurveMulti, maxDistance);

    // No first pair: every face within maxDistance of the polyline's box is a candidate.
    SearchBoxPairs(polylineBoxes, gridB.GetFaceBoxes(), maxDistance * maxDistance, out, nullptr, nullptr, &refine);
    if (RefineCandidates(refine) != 0) return -1;

    if (NeedsSubBoxPass(out)) {
        ZrTArray<int> faces;
        out.GetFaceIndices(false, faces);
        ZrFaceBoxRecords records;
        const bool haveSubBoxes = gridB.GetFaceSubBoxes(sideB, faces, p.GetMatrixB(), tolerance, records, nullptr) == 0;
        const auto lowerBound = [&](int i) { return LowerBoundSubBoxes(polylineBoxes, records[i]->boxes, tolerance); };
        if (TightenEachLowerBound(out, haveSubBoxes, lowerBound) != 0) return -1;
        if (RefineCandidates(refine) != 0) return -1;
    }

    if (MeasureRemaining(out, tolerance, false, [&](sDISTANCE& e) { return measure(e.faceB, e); }, [](int) {}) != 0) return -1;
    out.SortByDistance();
    return 0;
}
