#pragma once
// The entries of an array of per-face poly-breps copied into one stored surface tessellation: the
// pool's coordinates at their offsets and one face record per entry holding its triangles, corners
// in order. The search through pointers measures that tessellation as the array search measures
// the array, and takes the hierarchies kept with such a tessellation. The copy is kept with the
// array's first entry and answered again while the array holds the same pool and entries and
// none of them has counted a change since.
#include "zrkernel/tess_data_array.h"

// The kept copy of array, or made now and kept; null when an entry is missing or no poly-brep, or a
// corner addresses no point of the pool (the array search's own rules then hold).
const ZrAnyTessData* WholeTessellationOf(const ZrArrayOfTessData& array);
