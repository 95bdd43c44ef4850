// SearchBoxPairs and SearchPointBoxes: the candidate face pairs of the branch and bound.
#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/distance_progress.h"
#include "graph_distance/box_gap.h"
#include "graph_distance/box_hierarchy.h"
#include "graph_distance/candidate_search.h"

namespace {

sDISTANCE Candidate(double lowerBound, int faceA, int faceB)
{
    sDISTANCE entry;
    entry.lowerBound = lowerBound;
    entry.faceA = faceA;
    entry.faceB = faceB;
    entry.flags = sDISTANCE::kKept | sDISTANCE::kToCompute;
    return entry;
}

}  // namespace

int SearchBoxPairs(const ZrSArray<ZrgBoundingBox>& faceBoxesA, const ZrSArray<ZrgBoundingBox>& faceBoxesB, double threshold, ZrArrayOfDistances& out,
                   const ZrTArray<int>* facesA, const ZrTArray<int>* facesB, sREFINECONTEXT* refine)
{
    ZrSArray<sDISTANCE>& entries = out.GetEntries();
    entries.SetSize(0);
    const unsigned nA = facesA ? facesA->GetSize() : faceBoxesA.GetSize();
    const unsigned nB = facesB ? facesB->GetSize() : faceBoxesB.GetSize();
    entries.SetCapacity(std::min(nA * nB, kReservedCandidates));
    unsigned limit = kCandidateBatch;
    double best = refine ? refine->best : DBL_MAX;
    const ZrBoxHierarchy sideB(faceBoxesB, facesB);

    for (unsigned i = 0; i < nA; ++i) {
        if (DistanceIsInterrupted()) return -1;
        const int fa = facesA ? (*facesA)[static_cast<int>(i)] : static_cast<int>(i);
        const ZrgBoundingBox& boxA = faceBoxesA[fa];
        if (!boxA.IsValid()) continue;
        if (refine && entries.GetSize() >= limit) {
            out.SortByLowerBound();
            if (entries[0].flags & sDISTANCE::kToCompute) {
                refine->array = &out;
                refine->best = best;
                RefineCandidates(*refine);
                best = refine->best;
                threshold = best * best;
            }
            limit = entries.GetSize() + kCandidateBatch;
        }
        sideB.ForWithin(boxA, threshold, [&](int fb, const ZrgBoundingBox& boxB) {
            const double lowerBound = BoxGapLowerBound(boxA, boxB);
            if (threshold >= lowerBound) entries.Add(Candidate(lowerBound, fa, fb));
        });
    }
    out.SortByLowerBound();
    return 0;
}

int SearchPointBoxes(const ZrgVector3d& point, const ZrSArray<ZrgBoundingBox>& boxes, double threshold, ZrArrayOfDistances& out,
                     const ZrTArray<int>* faces, sREFINECONTEXT* refine)
{
    ZrSArray<sDISTANCE>& entries = out.GetEntries();
    entries.SetSize(0);
    const unsigned n = faces ? faces->GetSize() : boxes.GetSize();
    entries.SetCapacity(std::min(n, kReservedCandidates));
    unsigned limit = kCandidateBatch;
    for (unsigned i = 0; i < n; ++i) {
        if (refine && entries.GetSize() >= limit) {
            out.SortByLowerBound();
            if (entries[0].flags & sDISTANCE::kToCompute) {
                refine->array = &out;
                RefineCandidates(*refine);
            }
            if (entries.GetSize() > 0 && !(entries[0].flags & sDISTANCE::kToCompute)) {
                const double d = entries[0].distance;
                if (d * d < threshold) threshold = d * d;
            }
            limit = entries.GetSize() + kPointCandidateBatch;
        }
        const int f = faces ? (*faces)[static_cast<int>(i)] : static_cast<int>(i);
        double closest[3];
        const double lowerBound = DistancePointBox(point.Data(), boxes[f], closest);
        if (threshold >= lowerBound) {
            sDISTANCE entry = Candidate(lowerBound, 0, f);
            entry.pointB = ZrgVector3d(closest);
            entries.Add(entry);
        }
    }
    out.SortByLowerBound();
    return 0;
}
