#pragma once
// Where an infinite line meets an axis-aligned box: the local form of the geometry kernel's
// line/box test that the box tree needs.
#include "zrtolm/bounding_box.h"
#include "zrtolm/vector3d.h"

// The part of the line origin + t * direction that lies in a closed box, as the interval
// [entry, exit] of t (in units of the direction's length; the direction need not be unit).
struct ZrLineBoxCrossing {
    bool meets = false;  // the line touches or crosses the box; entry and exit are set only then
    double entry = 0.0;  // -infinity when the line runs inside the box's slabs on every axis
    double exit = 0.0;   // +infinity in the same case
};

// Crossing of the line through origin along direction with box. An invalid (empty) box, or a
// NaN or infinite component of the origin or the direction, gives no crossing. A zero direction
// is a point: it meets the box when the origin lies in it, with entry -infinity and exit +infinity.
ZrLineBoxCrossing IntersectLineWithBox(const ZrgVector3d& origin, const ZrgVector3d& direction, const ZrgBoundingBox& box);
