#pragma once
// The scheme of the two face-pair searches (two tessellations through multi-tessellation pointers,
// two arrays of per-face tessellations): a first upper bound, the candidate search with its
// refinements, the sub-box pass, the final pass and the sort. A Sides class gives what differs:
// Measure (one face pair into an entry's distance, points and triangles), Inside (whether a face
// index lies within its side), NearestPairs (the N nearest face pairs, for the first bound),
// Search (the candidate search), TightenLowerBounds (the sub-box pass's bounds), the search's
// cache, the refinement callback and whether a progress step precedes the final pass.
// ZrGDGridSides gives the sides that work on grid boxes over their faces (the Part's own scheme);
// the sides over prepared faces work on the hierarchies kept with their tessellations.
#include <cmath>

#include "graph_distance/box_hierarchy.h"
#include "graph_distance/search_passes.h"

// The sides of a search over grid boxes: Derived gives Measure, LowerBound (of a face pair's
// squared distance, from its triangle boxes) and SubBoxes (the sub-box records of a side's faces).
template <class Derived>
class ZrGDGridSides {
public:
    template <class SideA, class SideB>
    ZrGDGridSides(const SideA& sideA, const ZrMatrix* matA, const SideB& sideB, const ZrMatrix* matB, double tolerance)
        : gridA(sideA, matA, kGridCells, kGridCells, kGridCells, tolerance), gridB(sideB, matB, kGridCells, kGridCells, kGridCells, tolerance)
    {
    }

    bool Inside(int face, bool sideA) const
    {
        const ZrSArray<ZrgBoundingBox>& boxes = (sideA ? gridA : gridB).GetFaceBoxes();
        return face == -1 || (face >= 0 && static_cast<unsigned>(face) < boxes.GetSize());
    }
    std::vector<ZrItemPair> NearestPairs(ZrGDWorkContext& context, std::size_t count, const ZrTArray<int>* listA, const ZrTArray<int>* listB)
    {
        Derived& sides = static_cast<Derived&>(*this);
        const ZrBoxHierarchy treeA(gridA.GetFaceBoxes(), listA), treeB(gridB.GetFaceBoxes(), listB);
        const auto measureBelow = [&](int fa, int fb, double bound) {
            sDISTANCE e;
            context.bound = bound;
            const bool below = sides.Measure(context, fa, fb, e) == 0 && e.distance < kNoPairDistance;
            context.bound = DBL_MAX;
            return below ? context.lastSquaredDistance : DBL_MAX;
        };
        const auto lowerBound = [&](int fa, int fb, double bound) {
            context.bound = bound;
            const double least = sides.LowerBound(context, fa, fb);
            context.bound = DBL_MAX;
            return least;
        };
        return NearestItemPairs(treeA, treeB, count, lowerBound, measureBelow);
    }
    int Search(double threshold, ZrArrayOfDistances& out, const ZrTArray<int>* listA, const ZrTArray<int>* listB, sREFINECONTEXT* refine)
    {
        return SearchBoxPairs(gridA.GetFaceBoxes(), gridB.GetFaceBoxes(), threshold, out, listA, listB, refine);
    }
    // Each entry's lower bound from the sub-boxes of its faces, worked out as far as enough.
    int TightenLowerBounds(ZrArrayOfDistances& out, double tolerance, double enough)
    {
        Derived& sides = static_cast<Derived&>(*this);
        ZrTArray<int> facesA, facesB;
        out.GetFaceIndices(true, facesA);
        out.GetFaceIndices(false, facesB);
        ZrFaceBoxRecords recordsA, recordsB;
        const bool haveSubBoxes = sides.SubBoxes(true, facesA, recordsA) == 0 && sides.SubBoxes(false, facesB, recordsB) == 0;
        return TightenEachLowerBound(out, haveSubBoxes,
                                     [&](int i) { return LowerBoundSubBoxes(recordsA[i]->boxes, recordsB[i]->boxes, tolerance, enough, cache); });
    }

    ZrGDMeasureCache cache;
    ZrGridBox gridA;
    ZrGridBox gridB;
};

template <class Sides>
int MinimizeFacePairs(Sides& sides, const ZrGraphDistParam& p, int faceA, int faceB, ZrArrayOfDistances& out, double maxDistance)
{
    const double tolerance = p.GetTolerance();
    ZrGDWorkContext context(p.GetEpsilon(), tolerance);
    context.cache = &sides.cache;
    sREFINECONTEXT refine = MakeRefinement(p, out, Sides::kCallback, maxDistance);
    refine.cache = &sides.cache;

    // One side may be restricted to its given face; both faces given measure just that pair.
    ZrTArray<int> onlyA, onlyB;
    if (faceA != -1) onlyA.Add(faceA);
    if (faceB != -1) onlyB.Add(faceB);
    const bool bothFaces = faceA != -1 && faceB != -1;
    const ZrTArray<int>* listA = faceA != -1 ? &onlyA : nullptr;
    const ZrTArray<int>* listB = faceA == -1 && faceB != -1 ? &onlyB : nullptr;

    double threshold;
    if (maxDistance >= DBL_MAX || bothFaces) {
        // The first upper bound: the farthest of the N nearest face pairs, found best first over the
        // face boxes, so that the candidate search lists at least N pairs (faces 0 when no box is
        // valid).
        int firstA = faceA != -1 ? faceA : 0;
        int firstB = faceB != -1 ? faceB : 0;
        // A given face outside its side goes straight to the measurement, which refuses it.
        if (!bothFaces && sides.Inside(faceA, true) && sides.Inside(faceB, false)) {
            const std::vector<ZrItemPair> nearest = sides.NearestPairs(context, static_cast<std::size_t>(std::max(out.GetNumberOfMinima(), 1)), listA, listB);
            if (!nearest.empty()) firstA = nearest.back().idA, firstB = nearest.back().idB;
        }
        sDISTANCE first;
        if (sides.Measure(context, firstA, firstB, first) != 0) return -1;
        if (bothFaces) {
            first.flags = sDISTANCE::kKept | sDISTANCE::kExact;
            out.GetEntries().Add(first);
            return 0;
        }
        refine.best = first.distance;
        threshold = first.distance * first.distance + tolerance;
    } else {
        threshold = maxDistance * maxDistance;
    }
    DistanceProgressStep();

    refine.iterateAll = false;
    if (sides.Search(threshold, out, listA, listB, &refine) != 0) return -1;
    DistanceProgressStep();
    if (RefineCandidates(refine) != 0) return -1;
    DistanceProgressStep();

    const int half = out.GetNumberOfDistances() / 2;
    if (NeedsSubBoxPass(out)) {
        // A pair whose bound lies beyond best² + tolerance is dropped by the next pruning whatever
        // its bound: it is worked out only as far as that.
        if (sides.TightenLowerBounds(out, tolerance, refine.best * refine.best + tolerance) != 0) return -1;
        refine.iterateAll = static_cast<unsigned>(out.GetNumberOfDistances()) < kIterateAllBelow;
        if (RefineCandidates(refine) != 0) return -1;
    }
    if (Sides::kStepBeforeFinalPass) DistanceProgressStep();

    // A pair whose measurement fails is passed over: it stays unmeasured.
    const auto measure = [&](sDISTANCE& e) { return sides.Measure(context, e.faceA, e.faceB, e); };
    MeasureRemaining(out, tolerance, true, measure, [half](int i) {
        if (i + 1 == half) DistanceProgressStep();
    });
    out.SortByDistance();
    DistanceProgressStep();
    return 0;
}
