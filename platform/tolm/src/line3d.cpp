// ZrgLine3d: validity of a line's point and direction.
#include <cmath>

#include "zrtolm/line3d.h"

// Valid means the dimension equals kSpaceDimension, all six coordinates are finite and the
// direction is not exactly zero; its length is not checked for unity.
bool ZrgLine3d::IsValid() const
{
    const bool finite = std::isfinite(m_origin.x) && std::isfinite(m_origin.y) && std::isfinite(m_origin.z) &&
                        std::isfinite(m_direction.x) && std::isfinite(m_direction.y) && std::isfinite(m_direction.z);
    const bool hasDirection = m_direction.x != 0.0 || m_direction.y != 0.0 || m_direction.z != 0.0;
    return m_dimension == kSpaceDimension && finite && hasDirection;
}
