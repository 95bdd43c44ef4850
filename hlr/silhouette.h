#pragma once
// The silhouette of a face: its triangles sorted into those facing the viewer (front) and those
// turned away (back), the sides where the two sets meet, and the division of the face's boundary
// edges into pieces along the front set and pieces along the back set.
//
// silhouette_sides.cpp: the front/back classification, the sides between the two sets and the
// silhouette edges; edge_division.cpp: the division of an edge and the matching of its sides.
#include "hlr/hlr_face.h"
#include "hlr/vertex_pairs.h"
#include "zrtolm/arrays.h"

class ZrHLRView;

// Whether triangle (A, B, C), projected, faces the viewer: its signed area in the view plane,
// times orientationSign, is not negative. Degenerate (area 0) and unreadable (NaN) triangles face
// the viewer.
bool FacesViewer(const ZrgVector3d& A, const ZrgVector3d& B, const ZrgVector3d& C, double orientationSign);

// 1, or -1 when matrix reverses orientation (the determinant of its upper-left 3 x 3 block is not
// positive). 1 without matrix.
double PlacementOrientationSign(const ZrMatrix* matrix);

// front[i] := whether triangle i faces the viewer once placed by matrix (when given) and
// projected by view; a triangle with a vertex that cannot be read or projected counts as front.
// Always 0.
int ClassifyTrianglesFrontBack(const ZrAnyTessData* tessellation, const ZrTArray<ZrHLRTriangle>& triangles, const ZrMatrix* matrix,
                               const ZrHLRView& view, ZrTArray<bool>& front, unsigned& frontCount, unsigned& backCount);

// Appends the three sides of triangle (a, b, c) as ordered pairs.
void AddTriangleSides(int a, int b, int c, ZrTArray<ZrHLRIndexPair>& sides);
// From the sides of a front and of a back set of triangles: front := the boundary of the front
// set, back := the boundary of the back set (each sorted, its sides used once), shared := the
// sides on both boundaries (sorted, each once).
void SidesBetweenSets(ZrTArray<ZrHLRIndexPair>& front, ZrTArray<ZrHLRIndexPair>& back, ZrTArray<ZrHLRIndexPair>& shared);

// silhouettes := new edges without faces along the sides where a front triangle meets a back one;
// frontSides, backSides := the boundaries of the two sets (sorted). 0 or the failure of
// MakeEdgesFromVertexPairs (no edge kept then).
int SilhouetteEdgesFromFrontBack(const ZrTArray<ZrHLRTriangle>& triangles, const ZrTArray<bool>& front, unsigned frontCount, unsigned backCount,
                                 ZrTArray<ZrHLREdge*>& silhouettes, ZrTArray<ZrHLRIndexPair>& backSides, ZrTArray<ZrHLRIndexPair>& frontSides);

// Divides edge along the boundary sides of the back and front sets (sorted): each segment goes to
// the set whose boundary holds its side, by index, else by the positions of its ends (segments
// claimed by neither are dropped). backPieces, frontPieces := new edges without faces: the whole
// edge on one side is left as the one piece of that side (edge itself, not a copy). 0; -1 for an
// edge of fewer than two vertices, or the failure of MakeEdgesFromVertexPairs (no piece kept).
// backPairs and frontPairs are scratch lists.
int SplitEdgesAtSilhouette(ZrHLREdge* edge, const ZrAnyTessData* tessellation, const ZrTArray<ZrHLRIndexPair>& backSides,
                           const ZrTArray<ZrHLRIndexPair>& frontSides, ZrTArray<ZrHLREdge*>& backPieces, ZrTArray<ZrHLREdge*>& frontPieces,
                           ZrTArray<ZrHLRIndexPair>& backPairs, ZrTArray<ZrHLRIndexPair>& frontPairs);

// match := the first side of sides that coincides with side: sharing one index with it and with
// its other ends at the same place, else with both ends at the places of side's. False when none
// does. Places are the tessellation's coordinates, unplaced.
bool FindCoincidentSide(const ZrAnyTessData* tessellation, const ZrHLRIndexPair& side, const ZrTArray<ZrHLRIndexPair>& sides, ZrHLRIndexPair& match);
// Whether each end of side lies at the place of an end of some side of sides.
bool SideNearSideList(const ZrAnyTessData* tessellation, const ZrHLRIndexPair& side, const ZrTArray<ZrHLRIndexPair>& sides);
