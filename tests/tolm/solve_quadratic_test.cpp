// Quadratic roots against hand-derived values and their residuals.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "zrtolm/solvers.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(SolveQuadratic, RootsSatisfyTheEquation)
{
    struct Case { double a, b, c; int count; double r0, r1; };
    const Case cases[] = {
        {1, -3, 2, 2, 1, 2},
        {2, 0, -8, 2, -2, 2},    // b = 0
        {1, -2, 1, 1, 1, 0},     // double root, once
        {1, 0, 1, 0, 0, 0},      // no real root
        {0, 2, -6, 1, 3, 0},     // a = 0: linear
        {0, 0, 5, 0, 0, 0},      // a = b = 0, c != 0: none
        {1, -1e8, 1, 2, 1e-8, 1e8},  // cancellation-prone small root
        {1e-300, 1e-300, -2e-300, 2, -2, 1},  // scaled, no underflow
        {1e300, -3e300, 2e300, 2, 1, 2},      // scaled, no overflow
    };
    for (const Case& c : cases) {
        int count = -1;
        double roots[2] = {0, 0};
        ASSERT_EQ(ZrgSolveQuadratic(&c.a, &c.b, &c.c, &count, roots), 0);
        ASSERT_EQ(count, c.count) << c.a << " " << c.b << " " << c.c;
        if (count >= 1) { EXPECT_NEAR(roots[0], c.r0, 1e-15 * std::fabs(c.r0) + 1e-300); }
        if (count == 2) { EXPECT_NEAR(roots[1], c.r1, 1e-15 * std::fabs(c.r1)); }
    }
    const double zero = 0.0, nan = kNaN;
    int count = -1;
    double roots[2];
    EXPECT_NE(ZrgSolveQuadratic(&zero, &zero, &zero, &count, roots), 0);  // every t
    EXPECT_EQ(count, 0);
    EXPECT_NE(ZrgSolveQuadratic(&nan, &zero, &zero, &count, roots), 0);
}

TEST(SolveQuadratic, RandomRootsHaveSmallResidual)
{
    std::mt19937_64 rng(3);
    std::uniform_real_distribution<double> u(-10, 10);
    for (int i = 0; i < 5000; ++i) {
        const double a = i % 10 == 0 ? 0.0 : u(rng), b = i % 7 == 0 ? 0.0 : u(rng), c = u(rng);
        int count;
        double roots[2];
        ASSERT_EQ(ZrgSolveQuadratic(&a, &b, &c, &count, roots), 0);
        ASSERT_EQ(count > 0, a == 0.0 ? b != 0.0 : b * b - 4 * a * c >= 0.0);
        for (int k = 0; k < count; ++k) {
            const double t = roots[k];
            const double scale = std::fabs(a) * t * t + std::fabs(b * t) + std::fabs(c);
            ASSERT_LE(std::fabs((a * t + b) * t + c), 1e-13 * scale);
        }
        if (count == 2) { ASSERT_LE(roots[0], roots[1]); }
    }
}

}  // namespace
