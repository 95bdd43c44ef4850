// Point items placed by their transformations, and new point items for results.
#include "distance/placed_points.h"

#include <cmath>

ZrCartesianTransformation3d* AsCartesian(const ZrPtr<ZrTransformation3d>& transformation)
{
    return DynamicCast<ZrCartesianTransformation3d>(transformation.Get(), kZrKindCartesianTransformation);
}

bool PlacedPoint(const ZrPoint& item, const ZrTransformation3d& transformation, double tolerance, ZrgVector3d& out)
{
    if (!item.GetPoint()) return false;
    out = *item.GetPoint();
    if (!transformation.IsIdentity(tolerance, tolerance, tolerance)) transformation.TransformPoints(&out, 1);
    return std::isfinite(out.x) && std::isfinite(out.y) && std::isfinite(out.z);
}

ZrPtr<ZrRepresentationItem> NewPointItem(const ZrgVector3d& point, const ZrRepresentationItem* placedLike)
{
    ZrPtr<ZrRepresentationItem> item(new ZrPoint(new ZrgVector3d(point)));
    if (placedLike) item->SetTransformation(*placedLike);
    return item;
}
