// BuildFaceEntityBoxes: the grown box of every triangle of a face.
#include <memory>

#include "graph_distance/triangle_stock.h"

void BuildFaceEntityBoxes(const ZrSArray<ZrTriangle>& triangles, const ZrPtr<ZrPoolOfPoints>& pool, const ZrMatrix* matrix, double margin,
                          sFACETRIANGLESBOXES*& out)
{
    auto record = std::make_unique<sFACETRIANGLESBOXES>();
    record->boxes.SetSize(triangles.GetSize());
    const ZrgVector3d grow(margin, margin, margin);
    for (unsigned i = 0; i < triangles.GetSize(); ++i) {
        ZrgBoundingBox box;
        if (ZrTriangleBasedEntity::ComputeBoundingBox(triangles[static_cast<int>(i)], pool, box, matrix) == 0 && box.IsValid())
            record->boxes[static_cast<int>(i)] = ZrgBoundingBox(box.min - grow, box.max + grow);
    }
    out = record.release();
}
