#pragma once
// Private to the kernel's closed-form extrema: trigonometric polynomials of low degree and their
// real roots over one period (trig_polynomial_roots.cpp).
#include <array>
#include <vector>

namespace zr_extrema {

// g(s) = c0 + sum over k = 1..degree of (ck cos ks + sk sin ks).
struct TrigPolynomial {
    static constexpr int kMaxDegree = 4;
    int degree = 0;
    std::array<double, kMaxDegree + 1> cosine{}, sine{};  // sine[0] stays 0
};

// c0 + c1 cos s + s1 sin s.
TrigPolynomial FirstDegree(double c0, double c1, double s1);
TrigPolynomial operator+(const TrigPolynomial& f, const TrigPolynomial& g);
TrigPolynomial operator-(const TrigPolynomial& f, const TrigPolynomial& g);
TrigPolynomial operator*(double factor, const TrigPolynomial& g);
// The product; the two degrees sum to at most kMaxDegree.
TrigPolynomial operator*(const TrigPolynomial& f, const TrigPolynomial& g);
TrigPolynomial Derivative(const TrigPolynomial& g);
double Evaluate(const TrigPolynomial& g, double s);
// sum over k of k^order |(ck, sk)| (k^0 = 1 for the constant): a bound of |g^(order)| everywhere.
double CoefficientBound(const TrigPolynomial& g, int order);

struct TrigRoots {
    bool settled = true;        // false: the isolation ran out of its budget (roots may be missing)
    std::vector<double> roots;  // in [0, 2 pi), increasing, each once
};

// The real roots of g over one period, simple ones to the last bits; a root of even multiplicity
// (or two roots closer than the isolation's narrowest interval) comes once, to that width. A g
// whose coefficients are all 0 has none.
TrigRoots RootsOverPeriod(const TrigPolynomial& g);

}  // namespace zr_extrema
