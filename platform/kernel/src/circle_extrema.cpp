// Critical pairs of line/circle and circle/circle distances (after Eberly, "Distance to Circles in
// 3D"): the parameter of one curve is eliminated in closed form and the other's critical values
// are the roots of a trigonometric polynomial.
//
// Line a + t d against the circle c(u): for each u the nearest line point is the foot of c(u), so
// the critical u are those of delta(u)^2 = |c(u) - a|^2 - ((c(u) - a).d)^2, of degree 2 in u.
//
// Circle p(s) against the circle of centre C, axis n, radius R: for each s the critical points of
// the second circle are the nearest and the farthest, C -+ R w/|w| with w the part of p(s) - C
// across n, at squared distances P - -+2 R sqrt(Q) + R^2 where P = |p - C|^2 (degree 1 in s) and
// Q = |w|^2 = P - ((p - C).n)^2 (degree 2). Their derivatives vanish where P' sqrt(Q) = +-R Q',
// that is where F = P'^2 Q - R^2 Q'^2 = 0, of degree 4 in s: at most 8 roots, each with the second
// circle's point whose sign it satisfies.
#include "circle_extrema.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "trig_polynomial_roots.h"

namespace zr_extrema {

namespace {

// Polynomials whose coefficients are all below this fraction of their size for curves in general
// position stand for the pairs' whole circles (a relative size: the tilt of the line or of the
// second circle's axis from a common axis, squared for circles, below about 1e-6).
constexpr double kCollapsed = 1e-12;
// Where both P' sqrt(Q) and R Q' are below this fraction of their size (ra L^2), the root serves
// the nearest and the farthest point of the second circle alike: both vanish together where F has
// a double root (circles in one plane, or symmetric about one), which rounding places only to
// about 1e-7.
constexpr double kBothBranches = 1e-6;
constexpr int kPolishSteps = 3;
// Pairs whose points are this close (relative to the curves' size) are one.
constexpr double kSamePoint = 1e-12;

double Angle(double y, double x)
{
    const double angle = std::atan2(y, x);
    return angle < 0.0 ? angle + 2.0 * std::numbers::pi : angle;
}

ZrgVector3d PointOn(const Circle& circle, double u)
{
    return circle.centre + (circle.xAxis * std::cos(u) + circle.yAxis * std::sin(u)) * circle.radius;
}

// The point of a circle at u, the point less the centre, and the derivative, from one sine and cosine.
struct CircleJet {
    ZrgVector3d point, radial, tangent;
};

CircleJet JetOf(const Circle& circle, double u)
{
    const double c = std::cos(u) * circle.radius, s = std::sin(u) * circle.radius;
    const ZrgVector3d radial = circle.xAxis * c + circle.yAxis * s;
    return {circle.centre + radial, radial, circle.yAxis * c - circle.xAxis * s};
}

// Newton steps on the gradient of |p(s) - c(u)|^2 / 2 from (s, u), each kept only where it makes
// the gradient smaller: the roots of F carry its squaring's rounding.
void Polish(const Circle& first, const Circle& second, CriticalPair& pair)
{
    struct Local {
        ZrgVector3d onFirst, onSecond;
        double g[2], jacobian[2][2];
    };
    const auto at = [&](double s, double u) {
        const CircleJet p = JetOf(first, s), c = JetOf(second, u);
        const ZrgVector3d between = p.point - c.point;
        return Local{p.point,
                     c.point,
                     {Dot(between, p.tangent), -Dot(between, c.tangent)},
                     {{Dot(p.tangent, p.tangent) - Dot(between, p.radial), -Dot(c.tangent, p.tangent)},
                      {-Dot(p.tangent, c.tangent), Dot(c.tangent, c.tangent) + Dot(between, c.radial)}}};
    };
    const double period = 2.0 * std::numbers::pi;
    double s = pair.first, u = pair.second;
    Local here = at(s, u);
    for (int step = 0; step < kPolishSteps; ++step) {
        const double(&j)[2][2] = here.jacobian;
        const double det = j[0][0] * j[1][1] - j[0][1] * j[1][0];
        if (!(std::fabs(det) > 0.0)) return;
        const double ds = (-here.g[0] * j[1][1] + here.g[1] * j[0][1]) / det;
        const double du = (-here.g[1] * j[0][0] + here.g[0] * j[1][0]) / det;
        const Local next = at(s + ds, u + du);
        if (!(std::hypot(next.g[0], next.g[1]) < std::hypot(here.g[0], here.g[1]))) return;
        s += ds;
        u += du;
        here = next;
        pair.first = s - period * std::floor(s / period);
        pair.second = u - period * std::floor(u / period);
        pair.onFirst = here.onFirst;
        pair.onSecond = here.onSecond;
    }
}

}  // namespace

CriticalPairs LineCircleCriticalPairs(const Line& line, const Circle& circle)
{
    CriticalPairs found;
    const ZrgVector3d d = line.direction;
    // The line taken from the foot of the circle's centre, h the centre's offset across the line.
    const double footAt = Dot(circle.centre - line.origin, d);
    const ZrgVector3d foot = line.origin + d * footAt, h = circle.centre - foot;
    const double r = circle.radius;
    const TrigPolynomial along = FirstDegree(0.0, r * Dot(circle.xAxis, d), r * Dot(circle.yAxis, d));
    const TrigPolynomial squared = FirstDegree(Dot(h, h) + r * r, 2.0 * r * Dot(h, circle.xAxis), 2.0 * r * Dot(h, circle.yAxis)) - along * along;
    const TrigPolynomial slope = Derivative(squared);
    // Degenerate: the line is the circle's axis.
    if (CoefficientBound(slope, 0) <= kCollapsed * r * (Length(h) + r)) {
        found.kind = CriticalKind::kWholeCircles;
        return found;
    }
    const TrigRoots roots = RootsOverPeriod(slope);
    if (!roots.settled) found.kind = CriticalKind::kUnsettled;
    for (const double u : roots.roots) {
        const double t = Evaluate(along, u);
        found.pairs.push_back({footAt + t, u, foot + d * t, PointOn(circle, u)});
    }
    return found;
}

CriticalPairs CircleCircleCriticalPairs(const Circle& first, const Circle& second)
{
    CriticalPairs found;
    const ZrgVector3d n = Cross(second.xAxis, second.yAxis), v = first.centre - second.centre;
    const double ra = first.radius, big = second.radius;
    const TrigPolynomial height = FirstDegree(Dot(v, n), ra * Dot(first.xAxis, n), ra * Dot(first.yAxis, n));
    const TrigPolynomial p = FirstDegree(Dot(v, v) + ra * ra, 2.0 * ra * Dot(v, first.xAxis), 2.0 * ra * Dot(v, first.yAxis));
    const TrigPolynomial q = p - height * height;
    const TrigPolynomial dp = Derivative(p), dq = Derivative(q);
    const TrigPolynomial f = dp * dp * q - (big * big) * (dq * dq);
    const double size = Length(v) + ra + big, scale = ra * size * size;
    // Degenerate: the circles share an axis.
    if (CoefficientBound(f, 0) <= kCollapsed * scale * scale) {
        found.kind = CriticalKind::kWholeCircles;
        return found;
    }
    const TrigRoots roots = RootsOverPeriod(f);
    if (!roots.settled) found.kind = CriticalKind::kUnsettled;
    for (const double s : roots.roots) {
        const ZrgVector3d onFirst = PointOn(first, s), w = onFirst - second.centre;
        const ZrgVector3d across = w - n * Dot(w, n);
        const double rho = Length(across);
        // On the second circle's axis every point of it is as far: any one stands for them.
        const double u = rho > 0.0 ? Angle(Dot(across, second.yAxis), Dot(across, second.xAxis)) : 0.0;
        const double lhs = Evaluate(dp, s) * rho, rhs = big * Evaluate(dq, s);
        const double nearResidual = std::fabs(lhs - rhs), farResidual = std::fabs(lhs + rhs);
        const bool both = std::fabs(lhs) + std::fabs(rhs) <= kBothBranches * scale;
        for (const bool nearest : {true, false}) {
            if (!both && (nearest ? nearResidual > farResidual : farResidual > nearResidual)) continue;
            const double at = nearest ? u : (u < std::numbers::pi ? u + std::numbers::pi : u - std::numbers::pi);
            CriticalPair pair{s, at, onFirst, PointOn(second, at)};
            Polish(first, second, pair);
            // Roots of a cluster may polish to one pair.
            const bool known = std::any_of(found.pairs.begin(), found.pairs.end(), [&](const CriticalPair& other) {
                return Distance(other.onFirst, pair.onFirst) <= kSamePoint * size && Distance(other.onSecond, pair.onSecond) <= kSamePoint * size;
            });
            if (!known) found.pairs.push_back(pair);
        }
    }
    return found;
}

}  // namespace zr_extrema
