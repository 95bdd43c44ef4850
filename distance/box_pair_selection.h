#pragma once
// The face preselection of the curve/B-rep distance by boxes: which faces of a B-rep's
// tessellation array the exact curve/face distance measures. Set 1 is the curve's single box,
// set 2 the faces' boxes (world frame); a pair is (index in set 1, face index).
#include "zrkernel/tess_data_array.h"
#include "zrkernel/transformation.h"
#include "zrtolm/arrays.h"
#include "zrtolm/bounding_box.h"

// The pairs of the nearest boxes: when the two unions differ in size by less than a factor 10,
// the box/box gaps (DistanceSelectBoxPairsAll); else the gaps of each present face's vertices
// (placed by transformation2, null: none) to union1, up to the tenth change of value. A single
// box in set 2 gives the pair (0, 0). 0; -1 without tessellation2 (beyond that single box).
int DistanceSelectBoxPairs(int N, const ZrSArray<ZrgBoundingBox>& boxes1, const ZrgBoundingBox& union1, const ZrSArray<ZrgBoundingBox>& boxes2,
                           const ZrgBoundingBox& union2, const ZrArrayOfTessData* tessellation2, const ZrTransformation3d* transformation2,
                           ZrTArray<int>& pairs);

// The pairs of valid boxes in ascending squared gap, up to the N-th change of value (the record
// that reaches it still taken). Returns 0.
int DistanceSelectBoxPairsAll(int N, const ZrSArray<ZrgBoundingBox>& boxes1, const ZrSArray<ZrgBoundingBox>& boxes2, ZrTArray<int>& pairs);

// The smallest squared distance from a vertex of the face tessellation (an entry of an array of
// tessellations, its points placed by transformation when given) to box; 9e+99 without vertex.
double DistanceFaceTessToBox(const ZrAnyTessData* face, const ZrgBoundingBox& box, const ZrTransformation3d* transformation);

// Replaces box by the box of its eight corners mapped by transformation (an empty box too: its
// crossed corners make a valid box). Returns 0.
int TransformBoxByTransformation(ZrgBoundingBox& box, const ZrTransformation3d& transformation);
