#include <cmath>

#include "solver_support.h"
#include "zrtolm/solvers.h"

using zr_solvers::IsFinite;
using zr_solvers::SquaredLength;

// s = n·(q - p) / n·d, refused when the line runs parallel to the plane.
int ZrgIntersectLinePlane(const double* linePoint, const double* direction, const double* planePoint,
                          const double* normal, double* s)
{
    // Sine of the angle between line and plane at or below which the line counts as parallel.
    constexpr double kParallelSine = 1e-12;

    const ZrgVector3d d(direction);
    const ZrgVector3d n(normal);
    const double dn = Dot(d, n);
    const double scale = std::sqrt(SquaredLength(d) * SquaredLength(n));
    if (!(std::fabs(dn) > kParallelSine * scale) || !std::isfinite(scale)) return 1;
    const ZrgVector3d w = ZrgVector3d(planePoint) - ZrgVector3d(linePoint);
    if (!IsFinite(w)) return 1;
    *s = Dot(n, w) / dn;
    return 0;
}
