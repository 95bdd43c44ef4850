#pragma once
// A float vertex widened to doubles and placed by an optional matrix (row vector times matrix).
#include "zrkernel/matrix.h"
#include "zrtolm/bounding_box.h"
#include "zrtolm/vector3d.h"

inline ZrgVector3d PlaceVertex(const float* p, const ZrMatrix* matrix)
{
    const double in[3] = {p[0], p[1], p[2]};
    ZrgVector3d out(in);
    if (matrix) matrix->TransformPoint(in, out.Data());
    return out;
}

// Grows box by the vertex at offset among count coordinates, placed by matrix; false (box
// unchanged) for an offset that addresses no point or a point that is not finite.
inline bool AddVertexToBox(const float* coordinates, unsigned count, int offset, const ZrMatrix* matrix, ZrgBoundingBox& box)
{
    if (offset < 0 || static_cast<unsigned>(offset) + 3 > count) return false;
    const ZrgVector3d p = PlaceVertex(coordinates + offset, matrix);
    if (!IsFinite(p)) return false;
    box.AddPoint(p);
    return true;
}
