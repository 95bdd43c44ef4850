#pragma once
// Containment of one axis-aligned box in another.
#include "zrtolm/bounding_box.h"

// Whether other lies inside box (bounds included) on x, y and z, box being valid on each; with
// strict, other must also lie strictly inside on some side of some axis (its minimum above box's
// minimum or its maximum below box's maximum). The axes are tested in order and the first that
// fails ends the test.
bool BoxContainsBox(const ZrgBoundingBox& box, const ZrgBoundingBox& other, bool strict);
