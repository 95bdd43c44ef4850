// ZrgAxis2Placement::Invert: the placement of the inverse motion.
#include <cmath>

#include "geometry_checks.h"
#include "zrtolm/axis2_placement.h"

namespace {

// A frame whose axes span less volume than this (relative to their lengths) has no inverse.
constexpr double kSingularVolume = 1e-24;

}  // namespace

// With the axes as the columns of A = [x y z], a point is p = o + A l, so l = A^-1 p - A^-1 o. The
// rows of A^-1 are (y × z, z × x, x × y) / det A (the adjugate); the inverse's axes are the
// columns of A^-1, which for an orthonormal frame are the rows of A.
int ZrgAxis2Placement::Invert()
{
    const ZrgVector3d& x = m_axis3;
    const ZrgVector3d& y = m_axis2;
    const ZrgVector3d& z = m_axis1;
    const ZrgVector3d yz = Cross(y, z), zx = Cross(z, x), xy = Cross(x, y);
    const double det = Dot(x, yz);
    const double scale = Dot(x, x) * Dot(y, y) * Dot(z, z);
    if (!std::isfinite(det) || !std::isfinite(scale) || !IsFinite(m_origin) || det * det <= kSingularVolume * scale) return -1;
    const ZrgVector3d rows[3] = {yz * (1.0 / det), zx * (1.0 / det), xy * (1.0 / det)};
    const ZrgVector3d newX(rows[0].x, rows[1].x, rows[2].x);
    const ZrgVector3d newY(rows[0].y, rows[1].y, rows[2].y);
    const ZrgVector3d newZ(rows[0].z, rows[1].z, rows[2].z);
    m_origin = ZrgVector3d(-Dot(rows[0], m_origin), -Dot(rows[1], m_origin), -Dot(rows[2], m_origin));
    m_axis3 = newX;
    m_axis2 = newY;
    m_axis1 = newZ;
    return 0;
}
