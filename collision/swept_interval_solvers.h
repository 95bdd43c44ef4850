#pragma once
// Small line solvers of the swept-interval kernels: quadratic roots, a line against an infinite
// cylinder or a plane, and the closest points of two lines.
#include <cmath>

#include "zrtolm/vector3d.h"

namespace zr_swept_detail {

// Real roots of a·t² + b·t + c = 0 (a linear equation when a is 0), ascending. 0 with count 0, 1 or 2;
// -1 for a non-finite coefficient.
inline int SolveQuadratic(double a, double b, double c, int& count, double roots[2])
{
    count = 0;
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) return -1;
    if (a == 0.0) {
        if (b != 0.0) roots[count++] = -c / b;
        return 0;
    }
    const double disc = b * b - 4.0 * a * c;
    if (disc < 0.0) return 0;
    if (disc == 0.0) {
        roots[count++] = -b / (2.0 * a);
        return 0;
    }
    // The root away from cancellation first, the other from the product of the roots.
    const double q = -0.5 * (b + std::copysign(std::sqrt(disc), b));
    const double r0 = q / a;
    const double r1 = q != 0.0 ? c / q : -r0;
    roots[0] = r0 < r1 ? r0 : r1;
    roots[1] = r0 < r1 ? r1 : r0;
    count = 2;
    return 0;
}

// Distances s along the unit direction u at which the line p + s·u meets the infinite cylinder of the
// given radius around the axis through axisPoint with unit direction axis. Gives the count (0 to 2);
// a line within tolerance (a sine) of the axis direction meets it nowhere.
inline int IntersectLineCylinder(const ZrgVector3d& p, const ZrgVector3d& u, const ZrgVector3d& axisPoint,
                                 const ZrgVector3d& axis, double radius, double tolerance, double distances[2])
{
    const ZrgVector3d w = p - axisPoint;
    const ZrgVector3d wPerp = w - axis * Dot(w, axis);
    const ZrgVector3d uPerp = u - axis * Dot(u, axis);
    const double a = Dot(uPerp, uPerp);
    if (!(a > tolerance * tolerance)) return 0;
    int count = 0;
    if (SolveQuadratic(a, 2.0 * Dot(wPerp, uPerp), Dot(wPerp, wPerp) - radius * radius, count, distances) != 0) return 0;
    return count;
}

// 0 with point + s·direction on the plane; -1 when the line is parallel to it (or the normal is zero).
inline int IntersectLinePlane(const ZrgVector3d& point, const ZrgVector3d& direction, const ZrgVector3d& planePoint,
                              const ZrgVector3d& normal, double& s)
{
    const double denominator = Dot(direction, normal);
    if (denominator == 0.0 || !std::isfinite(denominator)) return -1;
    s = Dot(planePoint - point, normal) / denominator;
    return 0;
}

// 0 with P1 + t1·D1 and P2 + t2·D2 the closest points of the two lines; -1 when they are parallel.
inline int ClosestPointsOfLines(const ZrgVector3d& P1, const ZrgVector3d& D1, const ZrgVector3d& P2,
                                const ZrgVector3d& D2, double& t1, double& t2)
{
    // |a·c − b²| at most this fraction of a·c (a squared sine) counts as parallel.
    constexpr double kParallelSquaredSine = 1e-24;
    const double a = Dot(D1, D1), b = Dot(D1, D2), c = Dot(D2, D2);
    const ZrgVector3d w = P1 - P2;
    const double d = Dot(D1, w), e = Dot(D2, w);
    const double det = a * c - b * b;
    if (!(std::fabs(det) > kParallelSquaredSine * a * c)) return -1;
    t1 = (b * e - c * d) / det;
    t2 = (a * e - b * d) / det;
    return 0;
}

}  // namespace zr_swept_detail
