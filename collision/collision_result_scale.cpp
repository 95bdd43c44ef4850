// Scaling a result's curves and body by the inverse of a factor, with the kernel's transformations.
#include "zrkernel/representation_item.h"
#include "zrkernel/transformation.h"
#include "zrmivo/collision_result.h"

namespace {

// The uniform scale 1/s about the origin.
ZrTransformation3d InverseScale(double s)
{
    ZrTransformation3d scale;
    scale.SetScale(1.0 / s);
    return scale;
}

}  // namespace

void ZrCollisionResult::ScaleCurve(double s)
{
    if (s == 0.0) return;
    const ZrTransformation3d scale = InverseScale(s);
    for (const ZrCollisionItemPtr& curve : m_curveResults)
        if (curve) curve->ApplyTransformation(scale);
}

void ZrCollisionResult::ScalePolyBrep(double s)
{
    if (s == 0.0) return;
    if (m_polyBrep) m_polyBrep->ApplyTransformation(InverseScale(s));
}
