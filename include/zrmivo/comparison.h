#pragma once
// Comparison of two versions of a model. CompareZrSurfaces tells, model by model, whether the new
// version of a list of surface models equals the old within a tolerance. CompareTessellations tells whether two triangle meshes (an
// old and a new tessellation of one part) describe the same surface within a tolerance, and which
// faces differ. ZrCompareResult is the per-model answer of the comparison of B-rep models.
#include "zrkernel/representation_item.h"
#include "zrkernel/set.h"
#include "zrkernel/status.h"
#include "zrmivo/export.h"
#include "zrtolm/arrays.h"
#include "zrtolm/vector3d.h"

// True when the model was found unchanged on the other version.
struct ZrCompareResult {
    bool unchanged = false;
};

// Measures, for the centroid of every triangle of mesh A, the distance to the nearest triangle of
// mesh B, and, when every centroid of A lies within its tolerance, the same from B to A. A mesh is
// a point array and three point numbers per triangle (triangle t at 3t, 3t + 1, 3t + 2); triangles
// with a side shorter than 1e-6 are never the nearest, but their own centroids are measured.
//   tolerance: the largest distance of a centroid that is not a difference (the mesh's units);
//     tolerancesA/B, when given, hold one tolerance per triangle of their mesh instead.
//   identical: true when every measured centroid lies within its tolerance.
//   maxDistance (may be null): the largest centroid distance met in the passes that ran.
//   markers (may be null): receives, per centroid too far, a set "Points trop eloignes (tol face =
//     %f)" with the centroid and its nearest point on the other mesh, and the two points of the
//     largest distance, "Point 1 distance maxi (dist=%f)" and "Point 2 distance maxi (dist=%f)"; the
//     sets own the new items, the caller the markers set.
//   faceIdsA/B (may be null): one face id per triangle; changedA/B (may be null) receive, once each,
//     the face ids of the triangles too far (appended after what they hold).
// Returns 0. A point number outside its point array, or a tolerance or face-id array shorter than
// its mesh's triangle count, throws ZrStrongAssertFailed before any output is written.
ZRMIVO_API enum_ZrStatus CompareTessellations(const ZrTStructArray<ZrgVector3d>& pointsA, const ZrTStructArray<ZrgVector3d>& pointsB,
                                              const ZrTArray<unsigned>& indicesA, const ZrTArray<unsigned>& indicesB, double tolerance, bool& identical,
                                              const ZrSArray<double>* tolerancesA, const ZrSArray<double>* tolerancesB, double* maxDistance,
                                              ZrSet* markers, const ZrTArray<unsigned>* faceIdsA, const ZrTArray<unsigned>* faceIdsB,
                                              ZrTArray<unsigned>* changedA, ZrTArray<unsigned>* changedB);

// Compares the one-face surface models of oldModels with those of newModels (the same part before
// and after a change; each model's face 0 in the common frame: its coordinates times its unit,
// then its transformation).
//   tolerance: the distance below which two surfaces count as the same (common frame).
//   oldResults, newResults: one entry per model, true when it was found unchanged; written only
//     when every node was compared.
//   sets (may be null): receives three new sets (reference count 0, the caller owns them): 1 the
//     found parts of the new models (white), 2 the old parts not found (magenta), 3 the new parts
//     not found (blue).
//   cancel (may be null): asked before each model; true stops the comparison.
//   progress (may be null): called after each model with the fraction done, 0 to 1.
//   set (may be null): receives every difference item, named "Old Face no 3 Group 0" (the version,
//     the model's position in the sweep, the region), but only when sets is null.
// Returns 0; -1 for an empty list or old models whose box has no extent; 300 when cancelled; or
// the status of a model's box query. A null model or one without B-rep data throws
// ZrStrongAssertFailed. Not re-entrant: the host serialises calls.
ZRMIVO_API enum_ZrStatus CompareZrSurfaces(const ZrSArray<ZrPtr<ZrBrepModel>>& oldModels, const ZrSArray<ZrPtr<ZrBrepModel>>& newModels,
                                           double tolerance, ZrSArray<ZrCompareResult>& oldResults, ZrSArray<ZrCompareResult>& newResults,
                                           ZrSArray<ZrSet*>* sets, bool (*cancel)(), void (*progress)(double), ZrSet* set);
