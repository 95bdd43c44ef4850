// ZrgIntersectLineCylinder: where a line meets an infinite cylinder.
#include <cmath>

#include "zrtolm/solvers.h"

// With u the unit axis, the components of the direction and of w = p - axisPoint across the axis
// are d⊥ = d - (d·u)u and w⊥ = w - (w·u)u; the line meets the surface where |w⊥ + s·d⊥|² = r²,
// that is |d⊥|² s² + 2 (d⊥·w⊥) s + |w⊥|² - r² = 0.
int ZrgIntersectLineCylinder(const double* linePoint, const double* direction, const double* axisPoint,
                             const double* axisDirection, const double* radius, const double* tolerance,
                             ZrTArray<double>* distances)
{
    distances->SetSize(0);
    const ZrgVector3d d(direction);
    const ZrgVector3d w = ZrgVector3d(linePoint) - ZrgVector3d(axisPoint);
    ZrgVector3d u(axisDirection);
    const double r = *radius;
    const double tol = *tolerance;
    if (!IsFinite(d) || !IsFinite(w) || !IsFinite(u) || !std::isfinite(r) || !(r >= 0.0) || !(tol >= 0.0)) return 1;
    if (u.Normalize() != 0) return 1;

    const ZrgVector3d dAcross = d - u * Dot(d, u);
    const ZrgVector3d wAcross = w - u * Dot(w, u);
    const double a = SquaredLength(dAcross);
    // Parallel to the axis: |d⊥|/|d|, the sine of the angle to the axis, at most the tolerance.
    if (!(a > tol * tol * SquaredLength(d))) return 1;

    const double halfB = Dot(dAcross, wAcross);
    const double c = SquaredLength(wAcross) - r * r;
    // Tangency: the discriminant relative to its own terms within the tolerance.
    const double discriminant = halfB * halfB - a * c;
    const double discriminantScale = halfB * halfB + std::fabs(a * c);
    if (std::fabs(discriminant) <= tol * discriminantScale) {
        distances->Add(-halfB / a);
        return 0;
    }
    if (discriminant < 0.0) return 0;
    // Cancellation-free pair, as in ZrgSolveQuadratic.
    const double q = -(halfB + std::copysign(std::sqrt(discriminant), halfB));
    double s0 = q / a;
    double s1 = c / q;
    if (s0 > s1) std::swap(s0, s1);
    distances->Add(s0);
    distances->Add(s1);
    return 0;
}
