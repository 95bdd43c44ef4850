// ZrgClosestPointsOfLines: the parameters of the closest points of two lines.
#include <cmath>

#include "zrtolm/solvers.h"

// With n = d1 × d2 and w = p2 - p1, the closest points satisfy t1 = (w × d2)·n / |n|² and
// t2 = (w × d1)·n / |n|² (both connecting-vector conditions solved by Cramer's rule). |n|² is
// formed from the cross product rather than as |d1|²|d2|² - (d1·d2)², which cancels for nearly
// parallel lines.
int ZrgClosestPointsOfLines(const double* p1, const double* d1, const double* p2, const double* d2, double* t1,
                            double* t2)
{
    // Sine of the angle between the lines at or below which they count as parallel.
    constexpr double kParallelSine = 1e-12;

    const ZrgVector3d u(d1);
    const ZrgVector3d v(d2);
    const ZrgVector3d w = ZrgVector3d(p2) - ZrgVector3d(p1);
    const ZrgVector3d n = Cross(u, v);
    const double n2 = SquaredLength(n);
    const double u2 = SquaredLength(u);
    const double v2 = SquaredLength(v);
    const bool finite = IsFinite(u) && IsFinite(v) && IsFinite(w) && std::isfinite(n2);
    if (!finite || !(n2 > kParallelSine * kParallelSine * u2 * v2)) {
        *t1 = 0.0;
        *t2 = (finite && v2 > 0.0) ? -Dot(w, v) / v2 : 0.0;
        return 1;
    }
    *t1 = Dot(Cross(w, v), n) / n2;
    *t2 = Dot(Cross(w, u), n) / n2;
    return 0;
}
