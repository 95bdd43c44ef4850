// ZrgSolveQuadratic: the real roots of a quadratic without cancellation.
#include <algorithm>
#include <cmath>

#include "zrtolm/solvers.h"

// Roots of a·t² + b·t + c by the cancellation-free pair q/a and c/q, q = -(b + sign(b)·√Δ)/2
// (Numerical Recipes 5.6). The coefficients are first scaled by a power of two so that b² and 4ac
// can neither overflow nor underflow, and Δ = b² - 4ac is computed with its rounding errors
// recovered by fused multiply-adds (Kahan's discriminant), so that a nearly double root keeps the
// sign of its discriminant.
int ZrgSolveQuadratic(const double* a, const double* b, const double* c, int* count, double roots[2])
{
    *count = 0;
    if (!std::isfinite(*a) || !std::isfinite(*b) || !std::isfinite(*c)) return 1;
    const double largest = std::max({std::fabs(*a), std::fabs(*b), std::fabs(*c)});
    if (largest == 0.0) return 1;  // 0 = 0: every t is a root
    const int exponent = std::ilogb(largest);
    const double qa = std::scalbn(*a, -exponent);
    const double qb = std::scalbn(*b, -exponent);
    const double qc = std::scalbn(*c, -exponent);

    if (qa == 0.0) {  // linear: b·t + c = 0, or no root at all when b = 0 (then c != 0)
        if (qb != 0.0) {
            roots[0] = -qc / qb;
            *count = 1;
        }
        return 0;
    }

    const double bb = qb * qb;
    const double ac4 = 4.0 * qa * qc;
    const double discriminant = (bb - ac4) + (std::fma(qb, qb, -bb) - std::fma(4.0 * qa, qc, -ac4));
    if (discriminant < 0.0) return 0;
    if (discriminant == 0.0) {
        roots[0] = -qb / (2.0 * qa);
        *count = 1;
        return 0;
    }
    const double q = -0.5 * (qb + std::copysign(std::sqrt(discriminant), qb));
    // q = 0 only when b = 0 and a·c < 0 rounds Δ to zero, handled above.
    double r0 = q / qa;
    double r1 = qc / q;
    if (r0 > r1) std::swap(r0, r1);
    roots[0] = r0;
    roots[1] = r1;
    *count = 2;
    // A root beyond the double range (a tiny a beside a large b) is no root of this function.
    if (!std::isfinite(r1)) *count = 1;
    if (!std::isfinite(r0)) {
        roots[0] = roots[1];
        *count = std::isfinite(r1) ? 1 : 0;
    }
    return 0;
}
