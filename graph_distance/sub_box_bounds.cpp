// Lower bounds of the distance between sub-box lists and from a point.
#include <cmath>

#include "foundation/distance_progress.h"
#include "graph_distance/box_hierarchy.h"
#include "graph_distance/measure_cache.h"
#include "graph_distance/box_gap.h"
#include "graph_distance/candidate_search.h"
#include "graph_distance/common_boxes.h"

double LowerBoundSubBoxes(const ZrSArray<ZrgBoundingBox>& boxesA, const ZrSArray<ZrgBoundingBox>& boxesB, double tolerance)
{
    if (boxesA.GetSize() == 0) return DBL_MAX;
    double best = DBL_MAX;
    // A box of A no nearer to the union of B than the best cannot give a smaller gap (the union
    // bounds the gaps only between valid boxes).
    bool allValid = true;
    for (const ZrgBoundingBox& b : boxesB) allValid = allValid && b.IsValid();
    ZrgBoundingBox allB;
    if (allValid) UnionOfBoxes(boxesB, &allB);
    for (const ZrgBoundingBox& a : boxesA) {
        if (allValid && a.IsValid() && BoxGapLowerBound(a, allB) >= best) continue;
        for (const ZrgBoundingBox& b : boxesB) {
            const double gap = BoxGapLowerBound(a, b);
            if (gap < best) {
                best = gap;
                if (tolerance >= gap) return gap;
            }
        }
    }
    return best;
}

double LowerBoundSubBoxes(const ZrSArray<ZrgBoundingBox>& boxesA, const ZrSArray<ZrgBoundingBox>& boxesB, double tolerance, double enough,
                          ZrGDMeasureCache& cache)
{
    const ZrBoxHierarchy* treeA = cache.BoxTree(boxesA);
    const ZrBoxHierarchy* treeB = cache.BoxTree(boxesB);
    if (!treeA || !treeB) return LowerBoundSubBoxes(boxesA, boxesB, tolerance);
    // The least gap up to enough (node gaps bound their pairs' gaps from below, also as formed).
    double least = enough;
    bool found = false;
    ForNearItemPairs(
        *treeA, *treeB, [&](double gap) { return std::sqrt(gap) * std::sqrt(gap) <= least; },
        [&](int, int, const ZrgBoundingBox& a, const ZrgBoundingBox& b) {
            const double gap = BoxGapLowerBound(a, b);
            if (gap <= least) least = gap, found = true;
        });
    if (!found) return std::nextafter(enough, DBL_MAX);
    // Within the tolerance the first such gap in list order is the answer.
    return least <= tolerance ? LowerBoundSubBoxes(boxesA, boxesB, tolerance) : least;
}

double LowerBoundPointSubBoxes(const ZrgVector3d& point, const ZrSArray<ZrgBoundingBox>& boxes, double tolerance)
{
    if (DistanceIsInterrupted()) return -1.0;
    double best = DBL_MAX;
    for (const ZrgBoundingBox& box : boxes) {
        double closest[3];
        const double gap = DistancePointBox(point.Data(), box, closest);
        if (gap < best) {
            best = gap;
            if (tolerance >= gap) return gap;
        }
    }
    return best;
}
