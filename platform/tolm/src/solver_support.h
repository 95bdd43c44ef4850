/*
 * Small inline helpers that test three-component vectors for finite values, square their length
 * and write them to plain arrays, for solvers to share.
 */
#pragma once
// Private helpers of the solvers.
#include <cmath>

#include "zrtolm/vector3d.h"

namespace zr_solvers {

inline bool IsFinite(const double* v) { return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]); }
inline bool IsFinite(const ZrgVector3d& v) { return IsFinite(v.Data()); }
inline double SquaredLength(const ZrgVector3d& v) { return Dot(v, v); }
inline void Store(const ZrgVector3d& v, double* out)
{
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

}  // namespace zr_solvers
