#pragma once
// The one service the distance test's face-couple refinement needs from exact B-rep geometry: a finer
// tessellation of one face of an item.
#include "zrkernel/tess_data_pointer.h"

class ZrRepresentationItem;

// A tessellation of face (the B-rep model's face number) of item with the given chord height (a
// length in the item's own coordinates), for the refinement of a face pair.
// - 0 with fine set: a new pointer (face index -1) on a tessellation in the item's own coordinates
//   whose first face record is that face; it is a calculated surface tessellation (kind 1000218), so
//   that trees can place it under a matrix. The caller keeps it (the tree cache records it).
// - 0 with fine null: no finer tessellation can be made; the caller tests the face on its own
//   tessellation.
// - -1: failure (the item is not an exact B-rep model, the face does not exist, its tessellation
//   failed or did not give exactly one face); the refinement fails.
int TessellateFaceFinely(const ZrRepresentationItem* item, unsigned face, double chordHeight, ZrPtr<ZrAnyTessDataPointer>& fine);

// What the refinement calls: TessellateFaceFinely, or the function a test installed in its place.
using ZrFineFaceTessellator = int (*)(const ZrRepresentationItem* item, unsigned face, double chordHeight,
                                      ZrPtr<ZrAnyTessDataPointer>& fine);
int TessellateFaceForRefinement(const ZrRepresentationItem* item, unsigned face, double chordHeight, ZrPtr<ZrAnyTessDataPointer>& fine);
// Test seam: installs tessellator (null restores TessellateFaceFinely) and returns the one it replaces.
ZrFineFaceTessellator SetFineFaceTessellatorForTesting(ZrFineFaceTessellator tessellator);
