#pragma once
// Deciding a node on its working tessellation: every triangle's centroid, taken on the node's own
// surface, must lie on the other version's surfaces. The verdict is then smoothed region by region
// by area and turned into difference geometry: per region one coloured polygonal item of the
// triangles not found (old nodes magenta, new blue) and, for new nodes, one of those found (white),
// handed to the category sets or, without them, named to the caller's set.
//
// The working tessellation is the first entry of an array: poly-brep data whose pool is in the
// node's scaled model frame. Parameters: one (u, v) per pool point. Regions: one number (from 1)
// per triangle; an empty array stands for one region 0 holding all triangles. Triangle flags: 2
// found, 0 not found.
#include <cstdint>

#include "compare/compare_records.h"

// The root of the node tree that holds node (null for a node outside any tree).
CompareNodeTree* NodeTreeRoot(const CompareModelNode& node);

// node_decision.cpp
// Sets node unchanged, then changed at the first centroid not found in otherRoot's version within
// tolerance (common frame); a first centroid that finds the whole node the same ends the tests.
// With regions from the first tessellation pass the vote smooths the flags; then the report. 0, -1
// when a search fails, or the status of an evaluation, a mapping or the report. A tessellation
// array without an entry throws ZrStrongAssertFailed.
int DecideNodeState(CompareModelNode& node, CompareNodeTree* otherRoot, double tolerance, const ZrPtr<ZrArrayOfTessData>& tessellation,
                    const ZrTArray<ZrUVRecord>* params, const ZrTArray<int>& regions, CompareNodeTree* oldRoot, CompareNodeTree* newRoot,
                    bool firstPassSucceeded);
// Per region, the share of its area found: below 40 % every triangle becomes not found, above 60 %
// found, in between each keeps its flag; a region without area becomes not found. 0 (nothing done
// for an excluded node or empty regions); -1 when regions does not have one entry per triangle. A
// region number below 1 throws ZrStrongAssertFailed.
int VoteRegionStates(const CompareModelNode& node, const ZrPtr<ZrArrayOfTessData>& tessellation, const ZrTArray<int>& regions,
                     ZrTArray<std::uint8_t>& flags);

// compare_report.cpp
// The difference geometry of node by region and category (see above), in the model's frame with
// its transformation. Nothing for an excluded node, or when there is no set to receive it. 0.
int WriteCompareReport(const CompareModelNode& node, const ZrPtr<ZrArrayOfTessData>& tessellation, const ZrTArray<std::uint8_t>& flags,
                       const ZrTArray<int>& regions, CompareNodeTree* oldRoot, CompareNodeTree* newRoot);

// The poly-brep data of the working tessellation (first entry) of tessellation; ZrStrongAssertFailed
// without one or without a pool.
const ZrPolyBrepData& WorkingPolyBrep(const ZrPtr<ZrArrayOfTessData>& tessellation);
