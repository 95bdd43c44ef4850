#pragma once
// Branch and bound over face boxes: the candidate searches list the face pairs whose boxes lie
// within a threshold (each with the squared box gap as lower bound), the refinement measures the
// candidates with the smallest lower bounds exactly, lowers the bound and prunes what can no longer
// compete, and the sub-box bounds tighten the lower bounds between refinements.
//
// Units: lower bounds, thresholds and early exits are squared lengths; refine.best is a plain
// length; the tolerance is compared with squared values unsquared.
//
// candidate_search.cpp: SearchBoxPairs, SearchPointBoxes.
// sub_box_bounds.cpp: LowerBoundSubBoxes, LowerBoundPointSubBoxes.
// refine_candidates.cpp: RefineCandidates and the five callbacks.
#include "foundation/distance_progress.h"
#include "graph_distance/work_context.h"
#include "zrmivo/distance_arrays.h"
#include "zrmivo/graph_distance_parameters.h"

// The candidate list is refined every kCandidateBatch new candidates of a pair search
// (kPointCandidateBatch in a point search), and reserved at most kReservedCandidates up front.
inline constexpr unsigned kCandidateBatch = 25000;
inline constexpr unsigned kPointCandidateBatch = 5000;
inline constexpr unsigned kReservedCandidates = 5000;

// Measures (some of) the entries of array, lowers *best and prunes; 0 or -1.
using ZrRefineCallback = int (*)(int n, ZrGDWorkContext* context, const ZrGraphDistParam* parameters, ZrArrayOfDistances* array, double* best,
                                 bool iterateAll);

// The state of one search's refinement. Owns nothing.
struct sREFINECONTEXT {
    int n = 1;                                   // the number of minima wanted
    const ZrGraphDistParam* parameters = nullptr;  // the search's parameters, of the callback's kind
    ZrArrayOfDistances* array = nullptr;         // the candidates being refined
    ZrRefineCallback callback = nullptr;
    double best = DBL_MAX;  // the best distance known so far (plain length)
    bool iterateAll = false;  // false: each pass measures at most the first candidate
    ZrGDMeasureCache* cache = nullptr;  // the search's placed faces and measured pairs, or null
};

// Every face pair (fa, fb) with valid boxes whose squared gap is at most threshold, into out
// (emptied first) as a new candidate (lower bound the squared gap, flags kept and to compute),
// sorted by lower bound. facesA, facesB restrict the sides to the listed faces (null: all). With
// refine, the list is sorted and refined whenever it reaches another batch, which lowers the
// threshold. 0, or -1 when interrupted (out then holds what was found, unsorted).
int SearchBoxPairs(const ZrSArray<ZrgBoundingBox>& faceBoxesA, const ZrSArray<ZrgBoundingBox>& faceBoxesB, double threshold, ZrArrayOfDistances& out,
                   const ZrTArray<int>* facesA, const ZrTArray<int>* facesB, sREFINECONTEXT* refine);
// A new candidate of the box searches: (lowerBound, DBL_MAX, faceA, faceB, kept and to compute).
sDISTANCE BoxCandidate(double lowerBound, int faceA, int faceB);

// The scheme of SearchBoxPairs over any source of boxes: for i from 0 to nA - 1, with fa =
// faceA(i), a face whose box is not valid (validA(fa) false) is passed over; otherwise, once the
// list has reached the next batch, it is sorted and refined (which lowers the threshold), and then
// forNear(fa, threshold, add) calls add(fb, lowerBound) for each face of B whose box lies within
// the threshold of fa's. nB is the number of faces of B.
template <class FaceA, class ValidA, class ForNear>
int SearchFacePairs(unsigned nA, unsigned nB, FaceA faceA, ValidA validA, ForNear forNear, double threshold, ZrArrayOfDistances& out,
                    sREFINECONTEXT* refine);

// The same with side A a point: candidates (lower bound, face A 0, face B f, point B the nearest
// point of box f). Boxes are not tested for validity. Returns 0.
int SearchPointBoxes(const ZrgVector3d& point, const ZrSArray<ZrgBoundingBox>& boxes, double threshold, ZrArrayOfDistances& out,
                     const ZrTArray<int>* faces, sREFINECONTEXT* refine);

// The smallest squared gap between a box of A and a box of B, returned as soon as one is at most
// tolerance (in list order, A outer); DBL_MAX when either list is empty.
double LowerBoundSubBoxes(const ZrSArray<ZrgBoundingBox>& boxesA, const ZrSArray<ZrgBoundingBox>& boxesB, double tolerance);
// The same, worked out only as far as needed: a bound beyond enough is answered by the least double
// above enough (the pair then cannot survive a pruning at enough). The lists' hierarchies are kept
// in cache.
double LowerBoundSubBoxes(const ZrSArray<ZrgBoundingBox>& boxesA, const ZrSArray<ZrgBoundingBox>& boxesB, double tolerance, double enough,
                          ZrGDMeasureCache& cache);
// The same from a point; -1.0 when interrupted.
double LowerBoundPointSubBoxes(const ZrgVector3d& point, const ZrSArray<ZrgBoundingBox>& boxes, double tolerance);

// Runs refine's callback once, or while it changes the list when iterateAll. 0 without measuring
// when the list holds at most N entries; -1 when interrupted, without parameters or array, or when
// a measurement fails.
int RefineCandidates(sREFINECONTEXT& refine);

// The callbacks, one per search kind: pointer pair, polyline against pointer, array pair, point
// against pointer, point against array.
int RefineMultiMulti(int n, ZrGDWorkContext* context, const ZrGraphDistParam* parameters, ZrArrayOfDistances* array, double* best, bool iterateAll);
int RefineCurveMulti(int n, ZrGDWorkContext* context, const ZrGraphDistParam* parameters, ZrArrayOfDistances* array, double* best, bool iterateAll);
int RefineTessTess(int n, ZrGDWorkContext* context, const ZrGraphDistParam* parameters, ZrArrayOfDistances* array, double* best, bool iterateAll);
int RefinePointMulti(int n, ZrGDWorkContext* context, const ZrGraphDistParam* parameters, ZrArrayOfDistances* array, double* best, bool iterateAll);
int RefinePointTess(int n, ZrGDWorkContext* context, const ZrGraphDistParam* parameters, ZrArrayOfDistances* array, double* best, bool iterateAll);

template <class FaceA, class ValidA, class ForNear>
int SearchFacePairs(unsigned nA, unsigned nB, FaceA faceA, ValidA validA, ForNear forNear, double threshold, ZrArrayOfDistances& out,
                    sREFINECONTEXT* refine)
{
    ZrSArray<sDISTANCE>& entries = out.GetEntries();
    entries.SetSize(0);
    entries.SetCapacity(std::min(nA * nB, kReservedCandidates));
    unsigned limit = kCandidateBatch;
    double best = refine ? refine->best : DBL_MAX;
    for (unsigned i = 0; i < nA; ++i) {
        if (DistanceIsInterrupted()) return -1;
        const int fa = faceA(i);
        if (!validA(fa)) continue;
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
        forNear(fa, threshold, [&](int fb, double lowerBound) { entries.Add(BoxCandidate(lowerBound, fa, fb)); });
    }
    out.SortByLowerBound();
    return 0;
}
