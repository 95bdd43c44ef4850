// The finer tessellation of one exact B-rep face, for the face-couple refinement of the distance test.
#include "collision/fine_face_tessellation.h"

#include "zrkernel/representation_item.h"

namespace {

ZrFineFaceTessellator g_tessellator = nullptr;

}  // namespace

int TessellateFaceFinely(const ZrRepresentationItem* item, unsigned face, double chordHeight, ZrPtr<ZrAnyTessDataPointer>& fine)
{
    (void)face;
    (void)chordHeight;
    fine = nullptr;
    if (!item || !item->IsKindOf(kZrKindBrepModel)) return -1;
    // The kernel has no exact faces to tessellate yet: no fine tessellation, so the pair is tested on
    // the coarse triangles of the face.
    return 0;
}

int TessellateFaceForRefinement(const ZrRepresentationItem* item, unsigned face, double chordHeight, ZrPtr<ZrAnyTessDataPointer>& fine)
{
    return (g_tessellator ? g_tessellator : TessellateFaceFinely)(item, face, chordHeight, fine);
}

ZrFineFaceTessellator SetFineFaceTessellatorForTesting(ZrFineFaceTessellator tessellator)
{
    const ZrFineFaceTessellator previous = g_tessellator;
    g_tessellator = tessellator;
    return previous;
}
