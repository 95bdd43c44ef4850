// Whether a parameter or an interval lies inside a curve's interval.
#include "properties/interval_containment.h"

#include <cmath>

namespace {

// The widening of an interval relative to the size of its ends (a parameter tolerance).
constexpr double kRelativeParameterTolerance = 1e-12;

}  // namespace

bool ContainsParameter(const ZrgInterval& outer, double t, bool strict, double tol)
{
    if (outer.end < outer.start) return false;
    if (strict) return outer.start - tol < t && t < outer.end + tol;
    return outer.start - tol <= t && t <= outer.end + tol;
}

bool ContainsInterval(const ZrgInterval& outer, const ZrgInterval& inner, bool strict)
{
    const double tol = (std::fabs(outer.start) + std::fabs(outer.end) + 1.0) * kRelativeParameterTolerance;
    if (!ContainsParameter(outer, inner.start, false, tol) || !ContainsParameter(outer, inner.end, false, tol)) return false;
    return !strict || ContainsParameter(outer, inner.start, true, tol) || ContainsParameter(outer, inner.end, true, tol);
}
