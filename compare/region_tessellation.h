#pragma once
// The tessellation a node is decided on, with a region number per triangle where the edges of the
// other version cut its face apart. A node with no foreign edge crossing it and no foreign sample
// inside it keeps its own tessellation and point parameters.
#include "compare/compare_records.h"

// One pass of the region tessellation of node: tessellation receives the tessellation array (a
// counted reference), *params the parameter array of its points, regions one region number per
// triangle (passes 1 and 2: extendEnds pulls loose imposed ends onto the boundary; pass 3:
// coarseWelding welds at the comparison tolerance and numbers no regions). A node with imposed
// edges or interior samples is, for now, decided on its own tessellation as a whole. 0; -1 for a
// node that is or becomes excluded; or the status of its build.
int TessellateNodeRegions(CompareModelNode* node, ZrPtr<ZrArrayOfTessData>& tessellation, ZrTArray<ZrUVRecord>** params, ZrTArray<int>* regions,
                          double tolerance, bool extendEnds, bool coarseWelding);
