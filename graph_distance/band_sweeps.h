#pragma once
// The box steps the band searches share: the gap between two stocks, grown copies of box lists,
// index lists for the sweeps of Collision detection and the sub-boxes of listed faces.
#include "graph_distance/common_boxes.h"

// The length of the gap between the global boxes of a and b (per axis the separation, 0 where
// they overlap).
double GlobalBoxGap(const ZrCommonBoxes& a, const ZrCommonBoxes& b);

// A copy of boxes, each grown by margin on all six sides.
ZrSArray<ZrgBoundingBox> GrownBoxes(const ZrSArray<ZrgBoundingBox>& boxes, double margin);

// 0, 1, ..., count - 1.
ZrTArray<unsigned> AllIndices(unsigned count);

// The sub-box indices of the listed faces of boxes, face after face.
ZrTArray<unsigned> SubBoxIndicesOf(const ZrCommonBoxes& boxes, const ZrTArray<unsigned>& faces);
