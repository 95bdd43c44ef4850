// ZrFacetedSolid: the bounding box of a faceted solid.
#include "zrkernel/geometric_items.h"

int ZrFacetedSolid::ComputeBox(ZrgBoundingBox& box, int flags) const
{
    if (ZrBrepModel::ComputeBox(box, flags) == 0) return 0;
    const ZrAnyTessData* polygons = m_polyBrepData ? static_cast<const ZrAnyTessData*>(m_polyBrepData.Get()) : m_tessellation.Get();
    ZrgBoundingBox polygonBox;
    if (!polygons || polygons->ComputeBox(polygonBox, nullptr) != 0 || !polygonBox.IsValid()) return -1;
    box = polygonBox;
    return 0;
}
