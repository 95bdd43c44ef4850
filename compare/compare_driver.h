#pragma once
// The steps of CompareZrSurfaces: one node per model and version, a box tree per version, a sweep
// of all nodes along the longest axis of the old version's box, and for each node the overlap
// search, the region tessellation and the decision.
#include <memory>

#include "compare/compare_records.h"
#include "zrmivo/comparison.h"

// compare_nodes.cpp
// One node per model into nodes (empty on entry; the caller owns the nodes until a tree takes
// them): its periodic directions, its placement and scale and its box in the common frame. 0; -1
// for an empty list or a non-empty nodes; or the status of the model's box query. A null model, a
// model without B-rep data or a transformation holder without transformation throws
// ZrStrongAssertFailed.
int BuildCompareModelNode(const ZrSArray<ZrPtr<ZrBrepModel>>& models, ZrSArray<CompareModelNode*>& nodes);
// The box tree over nodes (at least one) below *root (created when null), which takes ownership of
// the nodes. Each inner node splits at the mean of the box centres on the axis whose split is
// nearest to halves; a split that leaves one side empty deals the nodes alternately. 0.
int BuildCompareNodeTree(const ZrSArray<CompareModelNode*>& nodes, std::unique_ptr<CompareNodeTree>& root);

// compare_sweep.cpp
// Compares every node of both versions in the order of their box maxima on the longest axis of the
// old root's box (a stable sort: equal maxima keep old before new, each in list order); a node
// whose comparison fails is excluded. 0; -1 when that box has no positive extent; 300 when the
// cancel callback answers true before a node.
int SweepCompareNodes(const ZrSArray<CompareModelNode*>& oldNodes, const ZrSArray<CompareModelNode*>& newNodes, CompareNodeTree* oldRoot,
                      CompareNodeTree* newRoot, double tolerance);
// The overlap search of node in both directions, its region tessellation (up to three passes) and
// its decision. 0 when the node was decided; non-zero excludes it.
int CompareOneNode(CompareModelNode* node, CompareNodeTree* oldRoot, CompareNodeTree* newRoot, double tolerance);
// Calls the progress callback with progress index / (node count - 1), then advances the index by step.
void ReportCompareProgress(int step);
// results := one entry per node, true for an unchanged node. 0.
int StoreCompareResults(const ZrSArray<CompareModelNode*>& nodes, ZrSArray<ZrCompareResult>& results);
