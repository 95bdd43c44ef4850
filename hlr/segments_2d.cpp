// Two segments in the view plane: where they cross, touch end to end or share a stretch; and the
// foot of a point on a line.
#include <algorithm>

#include "hlr/crossings.h"

namespace {

// Relative tolerance on squared sines: below it two directions are parallel, or a point lies on
// the first segment's line.
constexpr double kParallelSquaredSine = 1e-12;
// A direction of squared length below this (a squared view-space length) has no line.
constexpr double kZeroSquaredLength = 1e-24;

double Dot2(const double a[2], const double b[2]) { return a[0] * b[0] + a[1] * b[1]; }

}  // namespace

bool IntersectSegments2D(const double p0[2], const double d0[2], const double p1[2], const double d1[2], int& kind, double parameters[2])
{
    kind = kZrSegmentsApart;
    const double w[2] = {p1[0] - p0[0], p1[1] - p0[1]};
    const double c = d1[0] * d0[1] - d0[0] * d1[1];
    const double L0 = Dot2(d0, d0);
    if (c * c > kParallelSquaredSine * L0 * Dot2(d1, d1)) {
        const double s = (w[1] * d1[0] - d1[1] * w[0]) / c;
        const double t = (d0[0] * w[1] - w[0] * d0[1]) / c;
        if (!(s >= 0.0 && s <= 1.0 && t >= 0.0 && t <= 1.0)) return false;
        kind = kZrSegmentsCross;
        parameters[0] = s;
        parameters[1] = t;
        return true;
    }
    // Parallel: only a second segment on the first one's line can meet it.
    const double offLine = d0[0] * w[1] - w[0] * d0[1];
    if (offLine * offLine > kParallelSquaredSine * L0 * Dot2(w, w)) return false;
    // The second segment's ends along the first, in units of L0.
    const double a = Dot2(d0, w);
    const double b = a + Dot2(d0, d1);
    const double lo = std::min(a, b), hi = std::max(a, b);
    if (hi < 0.0 || lo > L0) return false;
    if (hi <= 0.0 || lo >= L0) {
        // Touching at the first segment's start or end: t is that point's place on the second.
        const double s = hi <= 0.0 ? 0.0 : 1.0;
        const double X[2] = {p0[0] + s * d0[0], p0[1] + s * d0[1]};
        double t = 0.0;
        ProjectPointOnLine2D(p1, d1, X, t);
        kind = kZrSegmentsCross;
        parameters[0] = s;
        parameters[1] = std::clamp(t, 0.0, 1.0);
        return true;
    }
    kind = kZrSegmentsOverlap;
    parameters[0] = std::max(lo, 0.0) / L0;
    parameters[1] = std::min(hi, L0) / L0;
    return true;
}

int ProjectPointOnLine2D(const double p0[2], const double d[2], const double p[2], double& t)
{
    const double dd = Dot2(d, d);
    if (dd < kZeroSquaredLength) return -1;
    const double v[2] = {p[0] - p0[0], p[1] - p0[1]};
    t = Dot2(v, d) / dd;
    return 0;
}
