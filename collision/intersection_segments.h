#pragma once
// The intersection segments that the face path collects, one per crossing triangle pair, and their
// conversion into the result's curve items.
#include "zrtolm/arrays.h"

class ZrCollisionResult;

// One piece of an intersection curve: two placed points (model units).
struct ZrIntersectionSegment {
    double start[3];
    double end[3];
};
using ZrIntersectionSegments = ZrTArray<ZrIntersectionSegment>;

// Appends the segments to the result's curve results as polyline items: chained into polylines
// where their ends meet within tolerance (two or more segments), else one two-point item per
// segment in collection order. Returns the number of items appended.
unsigned AddIntersectionCurves(const ZrIntersectionSegments& segments, double tolerance, ZrCollisionResult& result);
