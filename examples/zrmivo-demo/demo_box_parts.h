#pragma once
// Boxes the demo's collision sections build: their tessellations, items and tessellation pointers.
#include "zrkernel/representation_item.h"
#include "zrkernel/stored_tess_data.h"
#include "zrkernel/tess_data_pointer.h"
#include "zrtolm/bounding_box.h"

// The faces of the box [low, high] added to a stored tessellation: six faces of two triangles,
// oriented outward.
template <class Tessellation>
void AddBoxFaces(Tessellation& tessellation, const ZrgVector3d& low, const ZrgVector3d& high)
{
    int corner[8];
    for (int c = 0; c < 8; ++c)
        corner[c] = tessellation.AddPoint(static_cast<float>(c & 1 ? high.x : low.x), static_cast<float>(c & 2 ? high.y : low.y),
                                          static_cast<float>(c & 4 ? high.z : low.z));
    const int quads[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    for (const auto& q : quads) {
        tessellation.BeginFace();
        tessellation.AddTriangle(corner[q[0]], corner[q[1]], corner[q[2]]);
        tessellation.AddTriangle(corner[q[0]], corner[q[2]], corner[q[3]]);
    }
}

// A box part: its solid-face tessellation, the polygonal item made from it and a pointer to all of
// its faces, as a host hands them to the collision code.
struct DemoBoxPart {
    ZrgBoundingBox box;
    ZrPtr<ZrStoredSTessData> tessellation;
    ZrPtr<ZrRepresentationItem> item;
    ZrPtr<ZrAnyTessDataPointer> pointer;
};

inline DemoBoxPart MakeDemoBoxPart(const ZrgVector3d& low, const ZrgVector3d& high)
{
    DemoBoxPart part;
    part.box = ZrgBoundingBox(low, high);
    part.tessellation = new ZrStoredSTessData;
    AddBoxFaces(*part.tessellation, low, high);
    ZrRepresentationItem* item = nullptr;
    ZrRepresentationItem::CreateByKind(part.tessellation, kZrKindCreatePolyBrep, item);
    part.item = item;
    part.pointer = new ZrAnyTessDataPointer(ZrPtr<ZrAnyTessData>(part.tessellation.Get()), -1);
    return part;
}
