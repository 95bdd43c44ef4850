// TrianglePairBounds: lower and upper bounds of a triangle pair's squared distance.
#include "graph_distance/triangle_pair_bound.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "graph_distance/kernel_slack.h"

namespace {

constexpr double kEpsilon = 2.220446049250313e-16;  // the spacing of doubles at 1
// Below this squared sine two edges count as parallel: their lines' closest points are not known
// well enough, and the bound falls back on their ends.
constexpr double kParallelSine2 = 1e-6;
// Sides of a point against an edge count as inside down to this fraction of their scale.
constexpr double kRelativeMargin = 1e-9;

double Dot(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

struct Vec {
    double v[3];
    operator const double*() const { return v; }
};

Vec Sub(const double* a, const double* b) { return {{a[0] - b[0], a[1] - b[1], a[2] - b[2]}}; }
Vec Cross(const double* a, const double* b) { return {{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]}}; }

// Squared distance from p to the segment from q along v (|v|² = c): the foot clamped to it.
double PointSegment(const double* p, const double* q, const double* v, double c)
{
    const Vec w = Sub(p, q);
    const double t = c > 0.0 ? std::clamp(Dot(w, v) / c, 0.0, 1.0) : 0.0;
    const double d[3] = {w.v[0] - t * v[0], w.v[1] - t * v[1], w.v[2] - t * v[2]};
    return Dot(d, d);
}

// Bounds of the squared distance of segments p0p1 and q0q1. Their least distance is at an end of
// one of them (the four end-to-segment distances, which also bound it from above) or between
// interior points, where it is the distance of their lines. For the lower bound the lines' closest
// points count as interior when they lie in the segments up to their rounding, for the upper bound
// only when they lie in them as computed. Nearly parallel segments keep the end distances, less
// their sideways drift over the segments' length for the lower bound.
ZrTrianglePairBounds SegmentsBounds(const double* p0, const double* p1, const double* q0, const double* q1)
{
    const Vec u = Sub(p1, p0), v = Sub(q1, q0), w = Sub(p0, q0);
    const double a = Dot(u, u), b = Dot(u, v), c = Dot(v, v), d = Dot(u, w), e = Dot(v, w);
    const double ends = std::min({PointSegment(p0, q0, v, c), PointSegment(p1, q0, v, c), PointSegment(q0, p0, u, a), PointSegment(q1, p0, u, a)});
    const double denominator = a * c - b * b;
    const double sine2 = a > 0.0 && c > 0.0 ? std::max(denominator, 0.0) / (a * c) : 0.0;
    if (sine2 > kParallelSine2) {
        const double s = (b * e - c * d) / denominator;
        const double t = (a * e - b * d) / denominator;
        // The parameters' rounding: the terms of their numerators over the denominator's size.
        const double reach = std::sqrt(Dot(w, w));
        const double ds = 16.0 * kEpsilon * (reach / std::sqrt(a) + 1.0) / sine2;
        const double dt = 16.0 * kEpsilon * (reach / std::sqrt(c) + 1.0) / sine2;
        if (s < -ds || s > 1.0 + ds || t < -dt || t > 1.0 + dt) return {ends, ends};
        const Vec n = Cross(u, v);
        const double k = Dot(w, n);
        const double lines = std::min(ends, k * k / Dot(n, n));
        const bool interior = s >= 0.0 && s <= 1.0 && t >= 0.0 && t <= 1.0;
        return {lines, interior ? lines : ends};
    }
    const double drift = (std::sqrt(a) + std::sqrt(c)) * std::sqrt(sine2);
    const double r = std::sqrt(ends) - drift;
    return {r > 0.0 ? r * r : 0.0, ends};
}

// Bounds of the squared distance from p to triangle t (normal n = (t1 - t0) x (t2 - t0)) from the
// plane of t: its squared distance to the plane when its foot lies in the triangle (for the lower
// bound with room for rounding on the edges, for the upper bound as computed); else DBL_MAX.
ZrTrianglePairBounds VertexFace(const double* p, const double* const t[3], const double* n)
{
    const double nn = Dot(n, n);
    bool inside = true;
    for (int k = 0; k < 3; ++k) {
        const Vec edge = Sub(t[(k + 1) % 3], t[k]);
        const Vec r = Sub(p, t[k]);
        const double side = Dot(Cross(edge, r), n);
        if (side < -kRelativeMargin * std::sqrt(Dot(edge, edge) * Dot(r, r) * nn)) return {DBL_MAX, DBL_MAX};
        inside = inside && side >= 0.0;
    }
    const double h = Dot(n, Sub(p, t[0]));
    const double plane = h * h / nn;
    return {plane, inside ? plane : DBL_MAX};
}

// Whether the plane of t (normal n) leaves every corner of other on one side, each height beyond
// what rounding can make of it (the errors of n, of the differences and of the products).
bool Separates(const double* const t[3], const double* n, const double* const other[3], double scale)
{
    const double nLength = std::sqrt(Dot(n, n));
    int above = 0, below = 0;
    for (int j = 0; j < 3; ++j) {
        const Vec r = Sub(other[j], t[0]);
        const double h = Dot(n, r);
        const double rounding = kRelativeMargin * (std::fabs(n[0] * r.v[0]) + std::fabs(n[1] * r.v[1]) + std::fabs(n[2] * r.v[2]) +
                                                     nLength * (scale + std::sqrt(Dot(r, r))));
        above += h > rounding;
        below += h < -rounding;
    }
    return above == 3 || below == 3;
}

}  // namespace

ZrTrianglePairBounds TrianglePairBounds(const double* const a[3], const double* const b[3])
{
    const Vec nA = Cross(Sub(a[1], a[0]), Sub(a[2], a[0]));
    const Vec nB = Cross(Sub(b[1], b[0]), Sub(b[2], b[0]));
    double scale = 0.0, edge2 = 0.0;
    for (int k = 0; k < 3; ++k) {
        for (int i = 0; i < 3; ++i) scale = std::max({scale, std::fabs(a[k][i]), std::fabs(b[k][i])});
        edge2 = std::max({edge2, Dot(Sub(a[(k + 1) % 3], a[k]), Sub(a[(k + 1) % 3], a[k])), Dot(Sub(b[(k + 1) % 3], b[k]), Sub(b[(k + 1) % 3], b[k]))});
    }
    // Triangles that may meet have distance 0 as far as this bound knows.
    if (!Separates(a, nA, b, scale) && !Separates(b, nB, a, scale)) return {0.0, DBL_MAX};
    ZrTrianglePairBounds least{DBL_MAX, DBL_MAX};
    const auto take = [&](const ZrTrianglePairBounds& b) {
        least.lower = std::min(least.lower, b.lower);
        least.upper = std::min(least.upper, b.upper);
    };
    for (int k = 0; k < 3; ++k) take(VertexFace(a[k], b, nB)), take(VertexFace(b[k], a, nA));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) take(SegmentsBounds(a[i], a[(i + 1) % 3], b[j], b[(j + 1) % 3]));
    const double reach = std::sqrt(least.upper) + std::sqrt(edge2);
    const double margin = KernelRoundingMargin(reach, scale);
    return {least.lower > margin ? least.lower - margin : 0.0, least.upper + margin};
}
