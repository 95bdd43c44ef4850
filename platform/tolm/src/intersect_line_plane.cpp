// Where a line meets a plane: s = n·(q - p) / n·d, refused when the line runs parallel to the plane.
#include <cmath>

#include "zrtolm/solvers.h"

int ZrgIntersectLinePlane(const double* linePoint, const double* direction, const double* planePoint,
                          const double* normal, double parallelSine, double* s)
{
    const ZrgVector3d d(direction);
    const ZrgVector3d n(normal);
    const double dn = Dot(d, n);
    const double scale = std::sqrt(SquaredLength(d) * SquaredLength(n));
    if (!(std::fabs(dn) > parallelSine * scale) || !std::isfinite(scale)) return 1;
    const ZrgVector3d w = ZrgVector3d(planePoint) - ZrgVector3d(linePoint);
    if (!IsFinite(w)) return 1;
    *s = Dot(n, w) / dn;
    return 0;
}

int ZrgIntersectLinePlane(const double* linePoint, const double* direction, const double* planePoint,
                          const double* normal, double* s)
{
    // Sine of the angle between line and plane at or below which the line counts as parallel.
    constexpr double kParallelSine = 1e-12;
    return ZrgIntersectLinePlane(linePoint, direction, planePoint, normal, kParallelSine, s);
}
