// Real roots of a trigonometric polynomial over one period by isolation: an interval is dropped
// when Taylor's expansion about its middle, with its remainder bounded through the third
// derivative (|g'''| <= sum k^3 |(ck, sk)|), keeps g away from 0; it is solved by safeguarded Newton
// steps when the same kind of bound keeps g' away from 0 (g monotone) and its ends differ in sign,
// and halved otherwise, down to a narrowest width where the root is taken as met.
#include "trig_polynomial_roots.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace zr_extrema {

namespace {

constexpr double kPeriod = 2.0 * std::numbers::pi;
// A bound of an evaluation's rounding error, relative to the sum of the terms' sizes.
constexpr double kRounding = 64.0 * DBL_EPSILON;
// Intervals (radians) below which an undecided interval is taken to hold a root of even
// multiplicity or two roots this close; the critical pairs they stand for differ by no more.
constexpr double kNarrowestInterval = 1e-10;
// Roots closer than this (radians) are one: rounding makes a root of even multiplicity a cluster
// of about this width (the square root of the evaluation's relative error), and the critical pairs
// of two such roots differ in distance by about its square.
constexpr double kSameRoot = 1e-7;
// Intervals examined at most: a few hundred suffice for degree 4 with double roots.
constexpr int kIntervalBudget = 20000;
constexpr int kNewtonSteps = 100;

TrigPolynomial WithDegree(int degree)
{
    // The coefficients are a fixed array: a product of too high a degree must not write past it.
    if (degree > TrigPolynomial::kMaxDegree)
        throw std::length_error("trigonometric polynomial beyond its highest degree");
    TrigPolynomial g;
    g.degree = degree;
    return g;
}

// Adds factor (cos ks, sin ks) parts for k possibly negative: cos(-k s) = cos ks, sin(-k s) = -sin ks.
void AddTerm(TrigPolynomial& g, int k, double cosine, double sine)
{
    if (k < 0) {
        k = -k;
        sine = -sine;
    }
    g.cosine[k] += cosine;
    if (k > 0) g.sine[k] += sine;
}

// g and its first two derivatives at s, from one sine and cosine.
struct Jet {
    double value, first, second;
};

Jet JetAt(const TrigPolynomial& g, double s)
{
    const double c1 = std::cos(s), s1 = std::sin(s);
    double ck = 1.0, sk = 0.0;
    Jet jet{g.cosine[0], 0.0, 0.0};
    for (int k = 1; k <= g.degree; ++k) {
        const double next = ck * c1 - sk * s1;
        sk = sk * c1 + ck * s1;
        ck = next;
        const double even = g.cosine[k] * ck + g.sine[k] * sk, odd = g.sine[k] * ck - g.cosine[k] * sk;
        jet.value += even;
        jet.first += k * odd;
        jet.second -= k * k * even;
    }
    return jet;
}

// A root of g in [lo, hi], whose ends g takes with opposite signs (glo at lo), g monotone there.
double RootInBracket(const TrigPolynomial& g, double lo, double hi, double glo, double valueError)
{
    double x = 0.5 * (lo + hi);
    for (int i = 0; i < kNewtonSteps; ++i) {
        const Jet jet = JetAt(g, x);
        const double gx = jet.value;
        // Within rounding of 0: one more step gives what precision the slope allows.
        if (std::fabs(gx) <= valueError) return jet.first != 0.0 ? std::clamp(x - gx / jet.first, lo, hi) : x;
        if ((gx < 0.0) == (glo < 0.0))
            lo = x;
        else
            hi = x;
        double next = x - gx / jet.first;
        if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
        if (std::fabs(next - x) <= 4.0 * DBL_EPSILON * std::max(1.0, std::fabs(x))) return next;
        x = next;
    }
    return x;
}

}  // namespace

TrigPolynomial FirstDegree(double c0, double c1, double s1)
{
    TrigPolynomial g = WithDegree(1);
    g.cosine[0] = c0;
    g.cosine[1] = c1;
    g.sine[1] = s1;
    return g;
}

TrigPolynomial operator+(const TrigPolynomial& f, const TrigPolynomial& g)
{
    TrigPolynomial sum = WithDegree(std::max(f.degree, g.degree));
    for (int k = 0; k <= TrigPolynomial::kMaxDegree; ++k) {
        sum.cosine[k] = f.cosine[k] + g.cosine[k];
        sum.sine[k] = f.sine[k] + g.sine[k];
    }
    return sum;
}

TrigPolynomial operator*(double factor, const TrigPolynomial& g)
{
    TrigPolynomial scaled = g;
    for (int k = 0; k <= TrigPolynomial::kMaxDegree; ++k) {
        scaled.cosine[k] *= factor;
        scaled.sine[k] *= factor;
    }
    return scaled;
}

TrigPolynomial operator-(const TrigPolynomial& f, const TrigPolynomial& g) { return f + (-1.0) * g; }

// cos j cos k = (cos(j-k) + cos(j+k)) / 2, sin j sin k = (cos(j-k) - cos(j+k)) / 2,
// cos j sin k = (sin(j+k) - sin(j-k)) / 2, sin j cos k = (sin(j+k) + sin(j-k)) / 2.
TrigPolynomial operator*(const TrigPolynomial& f, const TrigPolynomial& g)
{
    TrigPolynomial product = WithDegree(f.degree + g.degree);
    for (int j = 0; j <= f.degree; ++j)
        for (int k = 0; k <= g.degree; ++k) {
            const double cc = f.cosine[j] * g.cosine[k], ss = f.sine[j] * g.sine[k];
            const double cs = f.cosine[j] * g.sine[k], sc = f.sine[j] * g.cosine[k];
            AddTerm(product, j - k, 0.5 * (cc + ss), 0.5 * (sc - cs));
            AddTerm(product, j + k, 0.5 * (cc - ss), 0.5 * (sc + cs));
        }
    return product;
}

TrigPolynomial Derivative(const TrigPolynomial& g)
{
    TrigPolynomial slope = WithDegree(g.degree);
    for (int k = 1; k <= g.degree; ++k) {
        slope.cosine[k] = k * g.sine[k];
        slope.sine[k] = -k * g.cosine[k];
    }
    return slope;
}

double Evaluate(const TrigPolynomial& g, double s) { return JetAt(g, s).value; }

double CoefficientBound(const TrigPolynomial& g, int order)
{
    double bound = order == 0 ? std::fabs(g.cosine[0]) : 0.0;
    for (int k = 1; k <= g.degree; ++k) {
        double power = 1.0;
        for (int i = 0; i < order; ++i) power *= k;
        bound += power * std::sqrt(g.cosine[k] * g.cosine[k] + g.sine[k] * g.sine[k]);
    }
    return bound;
}

TrigRoots RootsOverPeriod(const TrigPolynomial& g)
{
    TrigRoots found;
    if (CoefficientBound(g, 0) == 0.0) return found;
    const double third = CoefficientBound(g, 3);
    const double valueError = kRounding * CoefficientBound(g, 0), slopeError = kRounding * CoefficientBound(g, 1);
    const double curvatureError = kRounding * CoefficientBound(g, 2);
    struct Interval {
        double lo, hi, glo, ghi;
    };
    struct Narrow {
        double lo, hi, at, size;  // size: |g(at)|
    };
    std::vector<Interval> pending;
    std::vector<Narrow> narrow;
    const int pieces = 2 * (g.degree + 1);
    double lo = 0.0, glo = Evaluate(g, lo);
    for (int i = 1; i <= pieces; ++i) {
        const double hi = kPeriod * i / pieces, ghi = i == pieces ? Evaluate(g, 0.0) : Evaluate(g, hi);
        pending.push_back({lo, hi, glo, ghi});
        lo = hi;
        glo = ghi;
    }
    std::vector<double> roots;
    for (int budget = kIntervalBudget; !pending.empty(); --budget) {
        if (budget == 0) {
            found.settled = false;
            break;
        }
        const Interval interval = pending.back();
        pending.pop_back();
        const double m = 0.5 * (interval.lo + interval.hi), w = 0.5 * (interval.hi - interval.lo);
        const Jet jet = JetAt(g, m);
        const double gm = jet.value, slope = std::fabs(jet.first) + slopeError, bend = std::fabs(jet.second) + curvatureError;
        // Over the interval |g| >= |g(m)| - |g'(m)| w - |g''(m)| w^2 / 2 - max|g'''| w^3 / 6, and
        // |g'| >= |g'(m)| - |g''(m)| w - max|g'''| w^2 / 2.
        if (std::fabs(gm) - valueError > (slope + (bend / 2.0 + third * w / 6.0) * w) * w) continue;
        if (std::fabs(jet.first) - slopeError > (bend + third * w / 2.0) * w) {
            if (interval.glo == 0.0)
                roots.push_back(interval.lo);
            else if (interval.ghi == 0.0)
                roots.push_back(interval.hi);
            else if ((interval.glo < 0.0) != (interval.ghi < 0.0))
                roots.push_back(RootInBracket(g, interval.lo, interval.hi, interval.glo, valueError));
            continue;
        }
        if (2.0 * w < kNarrowestInterval) {
            narrow.push_back({interval.lo, interval.hi, m, std::fabs(gm)});
            continue;
        }
        pending.push_back({interval.lo, m, interval.glo, gm});
        pending.push_back({m, interval.hi, gm, interval.ghi});
    }
    // Each run of touching narrow intervals is one root, where |g| is least.
    std::sort(narrow.begin(), narrow.end(), [](const Narrow& a, const Narrow& b) { return a.lo < b.lo; });
    for (std::size_t i = 0; i < narrow.size();) {
        Narrow least = narrow[i];
        double end = narrow[i].hi;
        for (++i; i < narrow.size() && narrow[i].lo <= end + kNarrowestInterval; ++i) {
            end = std::max(end, narrow[i].hi);
            if (narrow[i].size < least.size) least = narrow[i];
        }
        roots.push_back(least.at);
    }
    for (double& root : roots)
        if (root >= kPeriod) root -= kPeriod;
    std::sort(roots.begin(), roots.end());
    for (const double root : roots)
        if (found.roots.empty() || root - found.roots.back() > kSameRoot) found.roots.push_back(root);
    if (found.roots.size() > 1 && found.roots.front() + kPeriod - found.roots.back() <= kSameRoot) found.roots.pop_back();
    return found;
}

}  // namespace zr_extrema
