#pragma once
// The passes every minimum-distance search shares after its candidate search.
#include "foundation/distance_progress.h"
#include "graph_distance/candidate_search.h"
#include "graph_distance/common_boxes.h"

inline constexpr int kGridCells = 2;                // per axis, on every side
inline constexpr unsigned kIterateAllBelow = 1000;  // candidates below which the second refinement iterates

inline sREFINECONTEXT MakeRefinement(const ZrGraphDistParam& p, ZrArrayOfDistances& out, ZrRefineCallback callback, double best)
{
    sREFINECONTEXT refine;
    refine.n = out.GetNumberOfMinima();
    refine.parameters = &p;
    refine.array = &out;
    refine.callback = callback;
    refine.best = best;
    refine.iterateAll = true;
    return refine;
}

// The sub-box pass pays only while some candidates are unmeasured and at least 2N remain.
inline bool NeedsSubBoxPass(const ZrArrayOfDistances& out)
{
    return out.CountExact() != out.GetNumberOfDistances() && out.GetNumberOfDistances() >= 2 * out.GetNumberOfMinima();
}

// Each entry's lower bound := lowerBound(i) when haveSubBoxes, with an interruption poll per entry.
template <class LowerBound>
int TightenEachLowerBound(ZrArrayOfDistances& out, bool haveSubBoxes, LowerBound lowerBound)
{
    for (int i = 0; i < out.GetNumberOfDistances(); ++i) {
        if (haveSubBoxes) out[i].lowerBound = lowerBound(i);
        if (DistanceIsInterrupted()) return -1;
    }
    return 0;
}

// The final pass: every entry still unmeasured (distance DBL_MAX), in order, is measured by
// measure(entry) (0 or -1, writing into the entry) and marked exact and kept, up to the first one
// nearer than the tolerance. A failure ends the pass with -1, or with passOver leaves the entry as
// it was. afterEntry(i) runs after every entry the pass completes.
template <class Measure, class AfterEntry>
int MeasureRemaining(ZrArrayOfDistances& out, double tolerance, bool passOver, Measure measure, AfterEntry afterEntry)
{
    const int count = out.GetNumberOfDistances();
    for (int i = 0; i < count; ++i) {
        sDISTANCE& e = out[i];
        if (e.distance == DBL_MAX) {
            sDISTANCE measured = e;
            if (measure(measured) == 0) {
                measured.flags = static_cast<std::uint8_t>((e.flags & ~sDISTANCE::kToCompute) | sDISTANCE::kExact | sDISTANCE::kKept);
                e = measured;
                if (e.distance < tolerance) break;
            } else if (!passOver) {
                return -1;
            }
        }
        afterEntry(i);
    }
    return 0;
}
