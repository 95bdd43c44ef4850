// The finer tessellation of one exact B-rep face, for the face-couple refinement of the distance test.
#include "collision/fine_face_tessellation.h"

#include "zrkernel/exact_services.h"
#include "zrkernel/representation_item.h"

namespace {

ZrFineFaceTessellator g_tessellator = nullptr;

}  // namespace

int TessellateFaceFinely(const ZrRepresentationItem* item, unsigned face, double chordHeight, ZrPtr<ZrAnyTessDataPointer>& fine)
{
    fine = nullptr;
    if (!item || !item->IsKindOf(kZrKindBrepModel)) return -1;
    return ZrTessellateFace(item, static_cast<int>(face), chordHeight, fine);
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
