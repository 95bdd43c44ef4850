// SearchBoxPairs and SearchPointBoxes: the candidate face pairs of the branch and bound.
#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/distance_progress.h"
#include "graph_distance/box_gap.h"
#include "graph_distance/box_hierarchy.h"
#include "graph_distance/candidate_search.h"

sDISTANCE BoxCandidate(double lowerBound, int faceA, int faceB)
{
    sDISTANCE entry;
    entry.lowerBound = lowerBound;
    entry.faceA = faceA;
    entry.faceB = faceB;
    entry.flags = sDISTANCE::kKept | sDISTANCE::kToCompute;
    return entry;
}

int SearchBoxPairs(const ZrSArray<ZrgBoundingBox>& faceBoxesA, const ZrSArray<ZrgBoundingBox>& faceBoxesB, double threshold, ZrArrayOfDistances& out,
                   const ZrTArray<int>* facesA, const ZrTArray<int>* facesB, sREFINECONTEXT* refine)
{
    const unsigned nA = facesA ? facesA->GetSize() : faceBoxesA.GetSize();
    const unsigned nB = facesB ? facesB->GetSize() : faceBoxesB.GetSize();
    const ZrBoxHierarchy sideB(faceBoxesB, facesB);
    return SearchFacePairs(
        nA, nB, [&](unsigned i) { return facesA ? (*facesA)[static_cast<int>(i)] : static_cast<int>(i); },
        [&](int fa) { return faceBoxesA[fa].IsValid(); },
        [&](int fa, double limit, auto add) {
            const ZrgBoundingBox& boxA = faceBoxesA[fa];
            sideB.ForWithin(boxA, limit, [&](int fb, const ZrgBoundingBox& boxB) {
                const double lowerBound = BoxGapLowerBound(boxA, boxB);
                if (limit >= lowerBound) add(fb, lowerBound);
            });
        },
        threshold, out, refine);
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
            sDISTANCE entry = BoxCandidate(lowerBound, 0, f);
            entry.pointB = ZrgVector3d(closest);
            entries.Add(entry);
        }
    }
    out.SortByLowerBound();
    return 0;
}
