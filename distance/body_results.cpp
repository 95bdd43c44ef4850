// The results of body distances: point pairs appended, clearance marked.
#include "distance/body_results.h"

#include <cmath>

#include "distance/placed_points.h"

ZrDistanceResult& AppendResultOnSecondFirst(ZrSArray<ZrDistanceResult>& results, double distance, const ZrgVector3d& onFirst,
                                            const ZrgVector3d& onSecond, bool swap12)
{
    const ZrPtr<ZrRepresentationItem> first = NewPointItem(onFirst), second = NewPointItem(onSecond);
    // Add's index is kept so that the caller can still mark the stored result; use the returned
    // reference before appending again.
    const unsigned index = swap12 ? results.Add(ZrDistanceResult(distance, first, second)) : results.Add(ZrDistanceResult(distance, second, first));
    return results[index];
}

void AppendPointBodyResult(ZrSArray<ZrDistanceResult>& results, double distance, const ZrgVector3d& point, const ZrgVector3d& onBody,
                           const ZrRepresentationItem& body, bool swap12)
{
    const ZrPtr<ZrRepresentationItem> bodyItem = NewPointItem(onBody, &body), pointItem = NewPointItem(point);
    if (swap12) {
        results.Add(ZrDistanceResult(distance, bodyItem, pointItem));
    } else {
        results.Add(ZrDistanceResult(distance, pointItem, bodyItem));
    }
}

void MarkClearance(ZrDistanceResult& result, const ZrDistanceParameters& params)
{
    double limit = 0.0;
    // The comparison is strict, so a distance equal to the limit respects the clearance. Without a
    // limit the flag is left untouched.
    if (params.ClearanceLimit(limit) && limit > result.Result()) result.SetClearanceNotRespected(true);
}

bool TakeNearestPointPair(const ZrSArray<ZrgVector3d>& points, double stopAt, double& best, ZrgVector3d& a, ZrgVector3d& b)
{
    bool improved = false;
    // Writing k + 1 on the left avoids unsigned wraparound when points is empty. Five points give
    // the pairs at 0 and 2.
    for (unsigned k = 0; k + 1 < points.GetSize(); k += 2) {
        const ZrgVector3d d = points[k + 1] - points[k];
        const double length = std::sqrt(Dot(d, d));
        // On a tie the earlier pair stays, and a and b keep the caller's values if no pair beats
        // best.
        if (length < best) {
            best = length;
            a = points[k];
            b = points[k + 1];
            improved = true;
        }
        // Tested even when this pair did not improve best, so a best already at or below stopAt on
        // entry ends the walk after one pair.
        if (stopAt >= best) break;
    }
    return improved;
}
