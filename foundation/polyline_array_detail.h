#pragma once
// What the operations of ZrArrayOfPolyLines share: the closeness of two points and the null check.
#include "zrmivo/polyline_arrays.h"

namespace zr_polyline_array_detail {

// The precision is compared with the squared distance, strictly: a zero precision makes no two
// points close, and a NaN coordinate is close to nothing.
inline bool ArePointsClose(const ZrgVector3d& a, const ZrgVector3d& b, double precision)
{
    const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz < precision;
}

// Throws ZrStrongAssertFailed when an element is null.
inline void RequireNoNull(const ZrSArray<ZrPtr<ZrgPolyLine>>& polyLines)
{
    for (const ZrPtr<ZrgPolyLine>& line : polyLines)
        if (!line) ThrowStrongAssertFailed();
}

}  // namespace zr_polyline_array_detail
