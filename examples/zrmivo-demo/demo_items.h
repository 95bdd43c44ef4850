#pragma once
// The triangles of a difference item that the comparison hands back, where its model stands.
#include <array>
#include <vector>

#include "zrkernel/representation_item.h"
#include "zrtolm/vector3d.h"

using DemoTriangle = std::array<ZrgVector3d, 3>;

// The triangles of an item's tessellation, placed by the item's transformation; none for an item
// without tessellation.
std::vector<DemoTriangle> ItemTriangles(const ZrRepresentationItem& item);
