// BodyPlacement: an argument's placement and the searches' epsilon under it.
#include "distance/body_placement.h"

#include <algorithm>
#include <cmath>

#include "distance/placed_points.h"

bool BodyPlacement::Take(const ZrPtr<ZrTransformation3d>& transformation, double tolerance)
{
    // Holding the counted reference keeps the object behind the raw pointer m_cartesian alive.
    m_held = transformation;
    m_cartesian = AsCartesian(transformation);
    if (!m_cartesian) return false;
    m_moving = !m_cartesian->IsIdentity(tolerance, tolerance, tolerance);
    // m_matrix stays unfilled here, which is harmless because Matrix() returns null unless
    // m_moving is set.
    if (!m_moving) return true;
    m_cartesian->GetMatrix(m_matrix);
    const double* entries = m_matrix.Data();
    return std::all_of(entries, entries + 16, [](double e) { return std::isfinite(e); });
}

double SearchEpsilon(const ZrCartesianTransformation3d* moving1, const ZrCartesianTransformation3d* moving2)
{
    const bool shrinks = (moving1 && moving1->GetScaleFactor() < 1.0) || (moving2 && moving2->GetScaleFactor() < 1.0);
    if (!shrinks) return kSearchEpsilon;
    // With a first factor of 0.5 and no second placement, 1e-12 becomes 5e-13.
    return kSearchEpsilon * (moving2 ? moving2 : moving1)->GetScaleFactor();
}
