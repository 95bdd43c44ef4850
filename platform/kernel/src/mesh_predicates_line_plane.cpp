#include <cmath>

#include "mesh_predicates_detail.h"
#include "zrkernel/mesh_predicates.h"

using namespace zr_mesh;

// Hit = p + t·d with t = n·(q - p) / n·d; the parallel test is on the sine |n·d| / (|n| |d|).
bool ZrIntersectLinePlane(const double* linePoint, const double* direction, const double* planePoint,
                          const double* normal, double epsilon, double* hit)
{
    const V p(linePoint), d(direction), q(planePoint), n(normal);
    if (!IsFinite(p) || !IsFinite(d) || !IsFinite(q) || !IsFinite(n)) return false;
    const double dn = Dot(d, n);
    const double scale = std::sqrt(SquaredLength(d) * SquaredLength(n));
    if (!(std::fabs(dn) > epsilon * scale) || scale == 0.0) return false;
    const V result = p + d * (Dot(n, q - p) / dn);
    if (!IsFinite(result)) return false;
    Store(result, hit);
    return true;
}
