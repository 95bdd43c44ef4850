#pragma once
// Whether a tessellation's face records fit its arrays: for every record the sum of its triangle
// counts (a negative count adds nothing, as the kernel sums them), taken in 64 bits, is a number of
// triangles an int holds, and its span of the index array (four ints a triangle from the record's
// first int) lies within the array. A record that does not fit makes every walk over it run past
// the arrays (a count of INT_MAX: 2^31 steps) or, when its counts sum past 2^32, read its
// neighbour's triangles as its own. True for a tessellation without records.
// The answer is kept with the tessellation (dropped when it changes, and taken again when a record's
// first index, triangle count or counts' array differ from what it was taken from), so later calls
// cost one look at each record instead of a walk over every count.
class ZrAnyTessData;

bool FaceRecordCountsFit(const ZrAnyTessData& tessellation);
