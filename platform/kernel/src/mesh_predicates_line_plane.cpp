// Where a line meets a plane, as a point: the geometry kernel's line/plane solver, then the point.
#include "zrkernel/mesh_predicates.h"
#include "zrtolm/solvers.h"

bool ZrIntersectLinePlane(const double* linePoint, const double* direction, const double* planePoint,
                          const double* normal, double epsilon, double* hit)
{
    double s = 0.0;
    if (ZrgIntersectLinePlane(linePoint, direction, planePoint, normal, epsilon, &s) != 0) return false;
    const ZrgVector3d result = ZrgVector3d(linePoint) + ZrgVector3d(direction) * s;
    if (!IsFinite(result)) return false;
    result.CopyTo(hit);
    return true;
}
