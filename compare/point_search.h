#pragma once
// Does a point of one version lie on the other version, and where? The searches walk the other
// version's node tree, build each candidate node on first contact and skip excluded nodes.
// Points passed in are in the common frame; a node's tessellation and boxes are in its scaled
// model frame, its surface and curves in its model frame, where the tolerance is divided by the
// unit.
#include "compare/compare_records.h"

// point_search_edges.cpp
// The first edge of the tree's version whose curve passes within tolerance of point (found, with
// the curve parameter of the foot), or, with ownGroup and same (given together), the edge that is
// exactly ownGroup (same = true, no projection). An edge without curve (a degenerate edge) is never
// a hit. found stays as it was when nothing is found. 0, or the status of a build, of the inverse
// mapping or of a curve projection.
int FindPointOnEdges(const double point[3], CompareNodeTree* tree, double tolerance, CompareGroup*& found, double& curveParameter,
                     CompareGroup* ownGroup, bool* same);
// The group of one of node's faces whose stripe holds the triangle feature at point (a vertex:
// vertexB = -1, or the edge vertexA-vertexB, as coordinate offsets): group and true; else group
// null and false.
bool FindGroupOfBoundaryFeature(CompareModelNode& node, const double point[3], int vertexA, int vertexB, CompareGroup*& group);

// nearest_node_triangle.cpp
// Branch and bound for the triangle of node's working tessellation nearest to point (scaled model
// frame) closer than radius: radius becomes its distance, triangle its number and closest (when
// given) its closest point. With the feature outputs (given together), onFeature tells whether that
// point is on a corner or a side of the triangle: a corner as vertexA (vertexB = -1), a side as its
// two corners (coordinate offsets); -1 for none. Degenerate triangles are never the nearest. 0.
int FindNearestNodeTriangle(const double point[3], const TriangleBoxTree& tree, const CompareModelNode& node, double& radius, int& triangle,
                            double closest[3], bool* onFeature, int* vertexA, int* vertexB);

// point_search_surfaces.cpp
// The first node of the tree's version whose surface carries point within tolerance (found, else
// left as it was), with the (u, v) of the point there (uv: in, the point's parameters on the
// current node; overwritten by the projection) and the point found (common frame). With allSame, a
// fully resolved node whose faces are all the same as those of the current node and whose surface
// is exactly the current node's sets *allSame and is found at once. withFeatures lets a point
// across the normal beyond tolerance but within the limit be rejected when its nearest feature
// lies on a boundary polyline whose chord deviation is smaller. 0, or the status of a build, a
// mapping or a normalisation (-1 for a zero normal).
int FindPointOnNodeSurfaces(const double point[3], CompareNodeTree* tree, double tolerance, CompareModelNode*& found, ZrUVRecord& uv,
                            double foundPoint[3], bool* allSame, bool withFeatures);
// Projects point (common frame) onto node's surface, first locally from the centroid parameters of
// triangle, then globally: found with the foot's (u, v) and the foot (common frame) when one lies
// closer than tolerance (any foot with acceptAny). 0, or the status of the inverse mapping or of
// the global projection.
int ProjectPointNearTriangle(const double point[3], const CompareModelNode& node, int triangle, double tolerance, ZrUVRecord& uv,
                             double projected[3], bool& found, bool acceptAny);

// Shared by the searches: point lies in box widened by margin on every side (bounds included; an
// empty box holds nothing).
bool IsPointInWidenedBox(const double point[3], const ZrgBoundingBox& box, double margin);
