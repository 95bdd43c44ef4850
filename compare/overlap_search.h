#pragma once
// Settling the edges around a node before it is decided: every node of a walked tree whose box
// overlaps the query box is a candidate, and each pending sample of its edges is looked for on the
// search tree's version: on an edge (1), inside a surface but on no edge (2, recorded on the node
// that holds it) or nowhere (0). Verdicts roll up from samples to edges, faces and nodes.
#include "compare/compare_records.h"

// overlap_search.cpp
// Resolves the pending samples of the candidates below walked that overlap box (common frame),
// against the version of search with tolerance (common frame). A candidate that cannot be built
// is excluded and skipped. 0, or the first non-zero status of a sample, a mapping or a search.
int FindOverlappingNodes(CompareNodeTree* search, CompareNodeTree* walked, const ZrgBoundingBox& box, const double* tolerance);

// group_samples.cpp
// Sample k of group on node: from the middle of the edge to its end, then from just before the
// middle back to its start, over max(stripe points, 10) positions; position (when given) receives
// the one used. With 10 stripe points or more p is that stripe point, else the curve's point at
// the position's share of its interval evaluated with precision tolerance / 2 (model frame) times
// the unit; an edge without curve (a pole) takes its stripe points. p is in node's scaled model
// frame. 0; -1 for an excluded node or an edge without points; or the evaluation's status.
int SampleGroupPoint(const CompareModelNode& node, const CompareGroup& group, int k, double p[3], double tolerance, int* position);
// One sample of group has left the pending state: the counts go down, and the last sample decides
// the edge (its node becomes changed at an edge state 0), the last edge its face (a face state
// other than 1 clears the node's allFacesSame) and counts the node's pending faces down. 0.
int ResolveGroupSample(CompareGroup& group);
// Drops from node's imposedGroups every entry exactly the same edge as an earlier one, keeping the
// order of the others. 0.
int RemoveDuplicateCandidates(CompareModelNode& node);
