// Critical pairs of line/circle and circle/circle distances against a brute-force oracle (a dense
// grid of both parameters, its local minima refined by alternating golden-section searches), in
// random skew configurations with near-degenerate ones among them, and by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <vector>

#include "platform/kernel/src/circle_extrema.h"

namespace {

using zr_extrema::Circle;
using zr_extrema::CriticalKind;
using zr_extrema::CriticalPairs;
using zr_extrema::Line;
using V = ZrgVector3d;
constexpr double kPi = std::numbers::pi;

V Unit(const V& v) { return v * (1.0 / Length(v)); }

// A circle about normal, its x axis any direction across it.
Circle CircleAbout(const V& centre, const V& normal, double radius)
{
    const V n = Unit(normal);
    const V helper = std::fabs(n.x) < 0.9 ? V{1, 0, 0} : V{0, 1, 0};
    const V x = Unit(Cross(n, helper));
    return {centre, x, Cross(n, x), radius};
}

V OnCircle(const Circle& c, double u) { return c.centre + (c.xAxis * std::cos(u) + c.yAxis * std::sin(u)) * c.radius; }
V CircleTangent(const Circle& c, double u) { return (c.yAxis * std::cos(u) - c.xAxis * std::sin(u)) * c.radius; }

// A curve as the oracle and the checks see it: its point and derivative at a parameter, over a
// range (periodic for circles).
struct Curve {
    std::function<V(double)> point, tangent;
    double lo, hi;
    bool periodic;
};

Curve CurveOf(const Circle& c) { return {[c](double u) { return OnCircle(c, u); }, [c](double u) { return CircleTangent(c, u); }, 0.0, 2.0 * kPi, true}; }

// The line over a stretch holding every foot of the circle's points.
Curve CurveOf(const Line& line, const Circle& near)
{
    const double centreAt = Dot(near.centre - line.origin, line.direction), reach = 2.0 * near.radius + 1.0;
    return {[line](double t) { return line.origin + line.direction * t; }, [line](double) { return line.direction; }, centreAt - reach,
            centreAt + reach, false};
}

struct Minimum {
    double a, b, distance;
};

// The least of f over [x - h, x + h] by golden sections.
double GoldenMinimum(const std::function<double(double)>& f, double x, double h)
{
    const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
    double lo = x - h, hi = x + h;
    double c = hi - ratio * (hi - lo), d = lo + ratio * (hi - lo), fc = f(c), fd = f(d);
    while (hi - lo > 1e-13 * std::max(1.0, std::fabs(x))) {
        if (fc < fd) {
            hi = d, d = c, fd = fc, c = hi - ratio * (hi - lo), fc = f(c);
        } else {
            lo = c, c = d, fc = fd, d = lo + ratio * (hi - lo), fd = f(d);
        }
    }
    return 0.5 * (lo + hi);
}

// The local minima of the distance of the two curves inside their ranges.
std::vector<Minimum> OracleMinima(const Curve& first, const Curve& second)
{
    constexpr int n = 400;
    const double ha = (first.hi - first.lo) / n, hb = (second.hi - second.lo) / n;
    const auto at = [&](int i, double step, const Curve& c) { return c.lo + step * i; };
    std::vector<double> grid((n + 1) * (n + 1));
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) grid[i * (n + 1) + j] = SquaredDistance(first.point(at(i, ha, first)), second.point(at(j, hb, second)));
    const auto value = [&](int i, int j) {
        if (first.periodic) i = (i + n) % n;
        if (second.periodic) j = (j + n) % n;
        return grid[i * (n + 1) + j];
    };
    std::vector<Minimum> minima;
    for (int i = first.periodic ? 0 : 1; i < n; ++i)
        for (int j = second.periodic ? 0 : 1; j < n; ++j) {
            bool least = true;
            for (int di = -1; di <= 1 && least; ++di)
                for (int dj = -1; dj <= 1 && least; ++dj)
                    if ((di || dj) && value(i + di, j + dj) < value(i, j)) least = false;
            if (!least) continue;
            // The least over b for each a, itself least over a (exact however the two couple), taken
            // again about its result until that stays inside the windows searched.
            double a = at(i, ha, first), b = at(j, hb, second);
            for (int again = 0; again < 100; ++again) {
                const double a0 = a, b0 = b;
                const auto nearestOnSecond = [&](double x) {
                    return GoldenMinimum([&](double y) { return SquaredDistance(first.point(x), second.point(y)); }, b0, 3.0 * hb);
                };
                a = GoldenMinimum([&](double x) { return SquaredDistance(first.point(x), second.point(nearestOnSecond(x))); }, a0, 2.0 * ha);
                if (!first.periodic) a = std::clamp(a, first.lo, first.hi);
                b = nearestOnSecond(a);
                if (std::fabs(a - a0) < ha && std::fabs(b - b0) < 2.0 * hb) break;
            }
            minima.push_back({a, b, Distance(first.point(a), second.point(b))});
        }
    return minima;
}

// Each pair lies on both curves at its parameters and is critical; the least pair is the oracle's
// least minimum, and (where strict) each oracle minimum is one of the pairs.
void ExpectCriticalPairs(const CriticalPairs& found, const Curve& first, const Curve& second, double size, bool everyMinimum)
{
    ASSERT_EQ(found.kind, CriticalKind::kIsolated);
    ASSERT_FALSE(found.pairs.empty());
    double least = HUGE_VAL;
    for (const zr_extrema::CriticalPair& pair : found.pairs) {
        EXPECT_LT(Distance(pair.onFirst, first.point(pair.first)), 1e-12 * size);
        EXPECT_LT(Distance(pair.onSecond, second.point(pair.second)), 1e-12 * size);
        const V between = pair.onFirst - pair.onSecond;
        EXPECT_LT(std::fabs(Dot(between, first.tangent(pair.first))), 1e-9 * size * size);
        EXPECT_LT(std::fabs(Dot(between, second.tangent(pair.second))), 1e-9 * size * size);
        least = std::min(least, Distance(pair.onFirst, pair.onSecond));
    }
    const std::vector<Minimum> minima = OracleMinima(first, second);
    ASSERT_FALSE(minima.empty());
    double oracleLeast = HUGE_VAL;
    for (const Minimum& m : minima) oracleLeast = std::min(oracleLeast, m.distance);
    EXPECT_NEAR(least, oracleLeast, 1e-9 * size);
    if (!everyMinimum) return;
    for (const Minimum& m : minima) {
        const bool met = std::any_of(found.pairs.begin(), found.pairs.end(), [&](const zr_extrema::CriticalPair& pair) {
            return std::fabs(Distance(pair.onFirst, pair.onSecond) - m.distance) < 1e-9 * size &&
                   Distance(pair.onFirst, first.point(m.a)) < 1e-5 * size && Distance(pair.onSecond, second.point(m.b)) < 1e-5 * size;
        });
        EXPECT_TRUE(met) << "oracle minimum " << m.distance << " at " << m.a << ", " << m.b;
    }
}

TEST(CircleExtrema, ByHand)
{
    // The unit circle about z, and the unit circle about y centred at (3, 0, 0): 1 between
    // (1, 0, 0) and (2, 0, 0); the farthest pair (-1, 0, 0), (4, 0, 0) is critical too.
    const Circle flat = CircleAbout({0, 0, 0}, {0, 0, 1}, 1.0), upright = CircleAbout({3, 0, 0}, {0, 1, 0}, 1.0);
    const CriticalPairs circles = zr_extrema::CircleCircleCriticalPairs(flat, upright);
    ASSERT_EQ(circles.kind, CriticalKind::kIsolated);
    const auto hasPair = [](const CriticalPairs& found, const V& p, const V& q) {
        return std::any_of(found.pairs.begin(), found.pairs.end(),
                           [&](const zr_extrema::CriticalPair& pair) { return Distance(pair.onFirst, p) < 1e-12 && Distance(pair.onSecond, q) < 1e-12; });
    };
    EXPECT_TRUE(hasPair(circles, {1, 0, 0}, {2, 0, 0}));
    EXPECT_TRUE(hasPair(circles, {-1, 0, 0}, {4, 0, 0}));
    // The line x = 3, z = 0.5 along y against the unit circle about z: from (3, 0, 0.5) to (1, 0, 0)
    // and to (-1, 0, 0).
    const CriticalPairs line = zr_extrema::LineCircleCriticalPairs({{3, -5, 0.5}, {0, 1, 0}}, flat);
    ASSERT_EQ(line.kind, CriticalKind::kIsolated);
    EXPECT_TRUE(hasPair(line, {3, 0, 0.5}, {1, 0, 0}));
    EXPECT_TRUE(hasPair(line, {3, 0, 0.5}, {-1, 0, 0}));
    for (const zr_extrema::CriticalPair& pair : line.pairs)
        if (Distance(pair.onFirst, {3, 0, 0.5}) < 1e-12) {
            EXPECT_NEAR(pair.first, 5.0, 1e-12);
        }
}

TEST(CircleExtrema, CommonAxesGiveWholeCircles)
{
    const Circle low = CircleAbout({1, 2, 3}, {1, 1, 0}, 1.0), high = CircleAbout(V{1, 2, 3} + Unit({1, 1, 0}) * 2.0, {-1, -1, 0}, 0.5);
    EXPECT_EQ(zr_extrema::CircleCircleCriticalPairs(low, high).kind, CriticalKind::kWholeCircles);
    EXPECT_EQ(zr_extrema::CircleCircleCriticalPairs(low, low).kind, CriticalKind::kWholeCircles);
    EXPECT_EQ(zr_extrema::LineCircleCriticalPairs({{0, 1, 3}, Unit({1, 1, 0})}, low).kind, CriticalKind::kWholeCircles);
}

// Seeded random points, directions and circles in [-2, 2]^3.
class RandomShapes {
public:
    explicit RandomShapes(unsigned seed) : m_random(seed) {}
    double Coordinate() { return m_coordinate(m_random); }
    V Point()
    {
        const double x = Coordinate(), y = Coordinate();
        return {x, y, Coordinate()};
    }
    V Direction() { return Unit(Point()); }
    Circle AnyCircle()
    {
        const V centre = Point(), normal = Direction();
        return CircleAbout(centre, normal, m_radius(m_random));
    }

private:
    std::mt19937 m_random;
    std::uniform_real_distribution<double> m_coordinate{-2.0, 2.0}, m_radius{0.3, 2.5};
};

TEST(CircleExtrema, RandomSkewCirclesAgainstTheOracle)
{
    RandomShapes random(1228);
    for (int trial = 0; trial < 60; ++trial) {
        SCOPED_TRACE(trial);
        const Circle second = random.AnyCircle();
        const V n = Cross(second.xAxis, second.yAxis);
        Circle first = random.AnyCircle();
        bool strict = true;
        switch (trial % 6) {
        case 1:  // nearly on a common axis
            first = CircleAbout(second.centre + n * 1.5 + second.xAxis * 1e-3, n + second.yAxis * 1e-3, 0.5 * second.radius);
            strict = false;
            break;
        case 2: {  // passing within 1e-5 of the second circle's axis
            const V through = second.centre + n * 0.7 + second.xAxis * 1e-5, normal = random.Direction();
            const V toCentre = Unit(Cross(normal, Cross(n, normal)));
            first = CircleAbout(through - toCentre * first.radius, normal, first.radius);
            strict = false;
            break;
        }
        case 3: {  // meeting it
            const V meet = OnCircle(second, 1.0), normal = random.Direction();
            first = CircleAbout(meet - Unit(Cross(normal, random.Direction())) * first.radius, normal, first.radius);
            break;
        }
        case 4:  // in the same plane
            first = CircleAbout(second.centre + second.xAxis * random.Coordinate() + second.yAxis * random.Coordinate(), n, first.radius);
            break;
        case 5:  // the same centre, another plane
            first = CircleAbout(second.centre, random.Direction(), first.radius);
            break;
        default:
            break;
        }
        const double size = Length(first.centre - second.centre) + first.radius + second.radius;
        ExpectCriticalPairs(zr_extrema::CircleCircleCriticalPairs(first, second), CurveOf(first), CurveOf(second), size, strict);
    }
}

TEST(CircleExtrema, RandomSkewLinesAgainstTheOracle)
{
    RandomShapes random(2812);
    for (int trial = 0; trial < 60; ++trial) {
        SCOPED_TRACE(trial);
        const Circle circle = random.AnyCircle();
        const V n = Cross(circle.xAxis, circle.yAxis);
        const V origin = random.Point();
        Line line{origin, random.Direction()};
        bool strict = true;
        switch (trial % 5) {
        case 1:  // nearly the axis
            line = {circle.centre + circle.xAxis * 1e-3, Unit(n + circle.yAxis * 1e-3)};
            strict = false;
            break;
        case 2:  // in the circle's plane, crossing it
            line = {circle.centre + circle.xAxis * (0.5 * circle.radius), Unit(circle.xAxis + circle.yAxis * 2.0)};
            break;
        case 3:  // through the centre
            line.origin = circle.centre - line.direction * 0.8;
            break;
        case 4:  // along the axis, off it
            line = {circle.centre + circle.yAxis * (1.7 * circle.radius), n};
            break;
        default:
            break;
        }
        const double size = Length(line.origin - circle.centre) + circle.radius;
        ExpectCriticalPairs(zr_extrema::LineCircleCriticalPairs(line, circle), CurveOf(line, circle), CurveOf(circle), size, strict);
    }
}

}  // namespace
