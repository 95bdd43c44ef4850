// ZrTessellateFace: the fine tessellation of one face of a B-rep item; ZrTessellate.
#include <cmath>

#include "zrkernel/brep_data.h"
#include "zrkernel/exact_services.h"
#include "zrkernel/representation_item.h"

namespace {

// Angle (degrees) of a fine face tessellation: the chord height decides.
constexpr double kFineAngleDegrees = 40.0;

}  // namespace

int ZrTessellateFace(const ZrRepresentationItem* item, int face, double chordHeight, ZrPtr<ZrAnyTessDataPointer>& out)
{
    out = nullptr;
    if (!item || !item->IsKindOf(kZrKindBrepModel) || !std::isfinite(chordHeight) || !(chordHeight > 0.0)) return -1;
    ZrPtr<ZrFace> entity;
    if (static_cast<const ZrBrepModel*>(item)->GetFace(face, entity) != 0) return -1;
    ZrGraphicParameters parameters(chordHeight, kFineAngleDegrees, 0);
    if (entity->Tessellate(parameters) != 0 || parameters.GetTessellations()->GetSize() != 1) return -1;
    out = new ZrAnyTessDataPointer((*parameters.GetTessellations())[0], -1);
    return 0;
}

int ZrTessellate(ZrAnyTessData* tessellation, const ZrFace* face, int index, int flag1, int flag2, int flag3, int flag4)
{
    (void)index, (void)flag1, (void)flag2, (void)flag3, (void)flag4;
    return tessellation && face ? 0 : -1;
}
