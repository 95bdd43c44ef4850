// Roots of trigonometric polynomials: products of factors sin(s - r) (roots r and r + pi), and on
// random polynomials every sign change of a dense sampling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "platform/kernel/src/trig_polynomial_roots.h"

namespace {

using zr_extrema::TrigPolynomial;
constexpr double kPi = std::numbers::pi;

// The product of sin(s - r) over rs, times factor.
TrigPolynomial ProductOfSines(const std::vector<double>& rs, double factor = 1.0)
{
    TrigPolynomial g;
    g.cosine[0] = factor;
    for (const double r : rs) g = g * zr_extrema::FirstDegree(0.0, -std::sin(r), std::cos(r));
    return g;
}

// The distance of a and b on the circle of angles.
double AngleGap(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), 2.0 * kPi);
    return std::min(d, 2.0 * kPi - d);
}

TEST(TrigPolynomialRoots, ProductsOfSinesGiveTheirRootsOnce)
{
    struct Case {
        const char* name;
        std::vector<double> factors;
        double tolerance;
    };
    const Case cases[] = {
        {"four apart", {0.3, 1.1, 2.0, 2.9}, 1e-13},
        {"a root at 0 and one just short of the period", {0.0, kPi - 1e-3}, 1e-13},
        {"two roots 1e-6 apart", {1.0, 1.0 + 1e-6, 2.5}, 1e-9},
        {"a double root", {0.7, 0.7, 2.0}, 2e-7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> wanted;
        for (const double r : c.factors)
            for (const double root : {r, r + kPi})
                if (std::none_of(wanted.begin(), wanted.end(), [&](double w) { return AngleGap(w, root) < 1e-9; })) wanted.push_back(root);
        const zr_extrema::TrigRoots found = zr_extrema::RootsOverPeriod(ProductOfSines(c.factors, 3.5));
        EXPECT_TRUE(found.settled);
        ASSERT_EQ(found.roots.size(), wanted.size());
        for (const double w : wanted) {
            const auto nearest = std::min_element(found.roots.begin(), found.roots.end(),
                                                  [&](double a, double b) { return AngleGap(a, w) < AngleGap(b, w); });
            EXPECT_LT(AngleGap(*nearest, w), c.tolerance) << w;
        }
        for (const double root : found.roots) {
            EXPECT_GE(root, 0.0);
            EXPECT_LT(root, 2.0 * kPi);
        }
    }
}

TEST(TrigPolynomialRoots, NoneWithoutASignChange)
{
    EXPECT_TRUE(zr_extrema::RootsOverPeriod(zr_extrema::FirstDegree(2.0, 1.0, 1.0)).roots.empty());
    EXPECT_TRUE(zr_extrema::RootsOverPeriod(TrigPolynomial{}).roots.empty());
    // 1.000001 + cos 2s comes within 1e-6 of 0 twice without reaching it.
    TrigPolynomial nearMiss;
    nearMiss.degree = 2;
    nearMiss.cosine = {1.000001, 0.0, 1.0, 0.0, 0.0};
    EXPECT_TRUE(zr_extrema::RootsOverPeriod(nearMiss).roots.empty());
}

TEST(TrigPolynomialRoots, EverySignChangeOfRandomPolynomials)
{
    std::mt19937 random(20261228);
    std::uniform_real_distribution<double> coefficient(-1.0, 1.0);
    constexpr int kSamples = 20000;
    for (int trial = 0; trial < 200; ++trial) {
        TrigPolynomial g;
        g.degree = 1 + trial % TrigPolynomial::kMaxDegree;
        for (int k = 0; k <= g.degree; ++k) {
            g.cosine[k] = coefficient(random);
            if (k > 0) g.sine[k] = coefficient(random);
        }
        const zr_extrema::TrigRoots found = zr_extrema::RootsOverPeriod(g);
        EXPECT_TRUE(found.settled);
        for (const double root : found.roots) EXPECT_LT(std::fabs(zr_extrema::Evaluate(g, root)), 1e-12);
        for (int i = 0; i < kSamples; ++i) {
            const double a = 2.0 * kPi * i / kSamples, b = 2.0 * kPi * (i + 1) / kSamples;
            if ((zr_extrema::Evaluate(g, a) < 0.0) == (zr_extrema::Evaluate(g, b) < 0.0)) continue;
            EXPECT_TRUE(std::any_of(found.roots.begin(), found.roots.end(), [&](double r) { return AngleGap(r, 0.5 * (a + b)) <= b - a; }))
                << "trial " << trial << ", a sign change at " << a;
        }
    }
}

}  // namespace
