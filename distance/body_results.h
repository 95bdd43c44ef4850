#pragma once
// Results of the pairs with a body second: the closest points of the pair's first and second
// argument as new point items (world coordinates, no placement), with Result1 on the caller's
// second item, and the walk over the point pairs that the exact services hand back.
#include "zrmivo/distance.h"

// Appends (distance, point on the second argument, point on the first) without swap12, else
// (distance, point on the first, point on the second), and returns the result appended.
ZrDistanceResult& AppendResultOnSecondFirst(ZrSArray<ZrDistanceResult>& results, double distance, const ZrgVector3d& onFirst,
                                            const ZrgVector3d& onSecond, bool swap12);

// Appends the result of a point pair: (distance, point, point on the body) without swap12, else
// (distance, point on the body, point), so that Result1 lies on the caller's first item. The point
// on the body carries body's placement, the other none.
void AppendPointBodyResult(ZrSArray<ZrDistanceResult>& results, double distance, const ZrgVector3d& point, const ZrgVector3d& onBody,
                           const ZrRepresentationItem& body, bool swap12);

// Marks result as not respecting the clearance when the check is on and its limit lies above the
// distance.
void MarkClearance(ZrDistanceResult& result, const ZrDistanceParameters& params);

// Walks points in consecutive pairs (a, b), in order, an odd last point left out: a pair whose
// distance lies strictly below best becomes the best. The walk ends after a pair that leaves best
// at or below stopAt (a negative stopAt walks them all). True when some pair became the best.
bool TakeNearestPointPair(const ZrSArray<ZrgVector3d>& points, double stopAt, double& best, ZrgVector3d& a, ZrgVector3d& b);
