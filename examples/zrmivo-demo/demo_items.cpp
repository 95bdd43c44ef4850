// The triangles of a difference item, placed where its model stands.
#include "demo_items.h"

#include "zrkernel/stored_tess_data.h"
#include "zrkernel/triangle_walk.h"

// Walks the tessellation of a ZrPolyBrepModel and returns its triangles moved by the item's
// transformation; an item of another kind, or a model without tessellation, gives an empty list.
std::vector<DemoTriangle> ItemTriangles(const ZrRepresentationItem& item)
{
    std::vector<DemoTriangle> triangles;
    const auto* model = DynamicCast<const ZrPolyBrepModel>(&item, kZrKindPolyBrepModel);
    const ZrAnyTessData* tessellation = model ? model->GetTessellation() : nullptr;
    if (!tessellation) return triangles;
    const float* p = tessellation->GetPointCoordinates();
    const ZrPtr<ZrTransformation3d> transformation = item.GetTransformation();
    ZrTessTriangleWalk walk(tessellation);
    int o[3];
    while (walk.NextTriangleIndices(o) == 0) {
        DemoTriangle t;
        // The walk delivers offsets into the float array, so y and z follow at +1 and +2.
        for (int k = 0; k < 3; ++k) t[k] = transformation->TransformPoint(ZrgVector3d(p[o[k]], p[o[k] + 1], p[o[k] + 2]));
        triangles.push_back(t);
    }
    return triangles;
}
