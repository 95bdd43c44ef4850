// ZrgAxis2Placement::Set: a placement from an origin and axis vectors, checked.
#include <cmath>

#include "geometry_checks.h"
#include "zrtolm/axis2_placement.h"

namespace {

// Squared sine of the angle between the two directions below which they span no plane.
constexpr double kParallelSquaredSine = 1e-24;

}  // namespace

// Gram-Schmidt: X = first / |first|, Y = the rejection of second from X, made unit, Z = X × Y.
int ZrgAxis2Placement::Set(const ZrgVector3d& origin, const ZrgVector3d& first, const ZrgVector3d& second, int unused)
{
    (void)unused;
    if (!IsFinite(origin) || !IsFinite(first) || !IsFinite(second)) return -1;
    const double firstLength2 = Dot(first, first), secondLength2 = Dot(second, second);
    if (!(firstLength2 > 0.0) || !(secondLength2 > 0.0) || !std::isfinite(firstLength2 * secondLength2)) return -1;
    const ZrgVector3d x = first * (1.0 / std::sqrt(firstLength2));
    const ZrgVector3d rejection = second - x * Dot(second, x);
    const double rejection2 = Dot(rejection, rejection);
    if (rejection2 <= kParallelSquaredSine * secondLength2) return -1;
    const ZrgVector3d y = rejection * (1.0 / std::sqrt(rejection2));
    m_origin = origin;
    m_axis3 = x;
    m_axis2 = y;
    m_axis1 = Cross(x, y);
    return 0;
}
