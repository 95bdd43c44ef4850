#pragma once
// A float vertex widened to doubles and placed by an optional matrix (row vector times matrix).
#include <cmath>

#include "zrkernel/matrix.h"
#include "zrtolm/vector3d.h"

inline ZrgVector3d PlaceVertex(const float* p, const ZrMatrix* matrix)
{
    const double in[3] = {p[0], p[1], p[2]};
    ZrgVector3d out(in);
    if (matrix) matrix->TransformPoint(in, out.Data());
    return out;
}

inline bool IsFinitePoint(const ZrgVector3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
