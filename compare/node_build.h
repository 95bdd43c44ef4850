#pragma once
// The lazy build of a comparison node: the model tessellated with the comparison's parameters (one
// working tessellation, triangulated in (u, v)), the node tolerance and box, one CompareFace per
// shell face with one CompareGroup per edge, and the triangle box tree. The first search that
// reaches a node builds it; later calls do nothing.
#include "compare/compare_records.h"

// node_build.cpp
// 0 when the node is built, was built before or is excluded (a model whose tessellation gives no
// or several tessellations, a failed triangulation or an exception during it, face and stripe
// counts that disagree, a failed triangle tree: state 4); -1 without B-rep data or unless it has
// exactly one shell (data whose faces lie in no shell count them as one); else the non-zero status
// of the model's status check or of the tessellation box. Needs the comparison's tessellation
// parameters (TheCompareState().graphicParameters), whose chord height it restores.
int BuildNodeFacesAndGroups(CompareModelNode* node);
// Widens box and the boxes of every ancestor of leaf (null: none) to contain box. 0.
int ExtendNodeTreeBoxes(const ZrgBoundingBox& box, CompareNodeTree* leaf);

// node_triangle_tree.cpp
// Rebuilds node's triangleTree over the triangles of its working tessellation. 0, or the status of
// a triangle's box (a corner that addresses no point or is not finite). A node without working
// tessellation throws ZrStrongAssertFailed.
int BuildNodeTriangleTree(CompareModelNode* node);
// Splits tree over the triangles of node's working tessellation, boxes by triangle number. 0.
int SplitTriangleBoxTree(TriangleBoxTree* tree, const ZrSArray<ZrgBoundingBox>& boxes, CompareModelNode* node);
