#pragma once
// Independent reference distances for the kernel tests: exact minimisation in long double by
// enumerating the closest features (interiors solved directly, boundaries reduced to point/segment).
#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace distance_oracle {

using Real = long double;
using P3 = std::array<double, 3>;

inline Real Dot(const P3& a, const P3& b) { return (Real)a[0] * b[0] + (Real)a[1] * b[1] + (Real)a[2] * b[2]; }
inline P3 Sub(const P3& a, const P3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
inline P3 Lerp(const P3& a, const P3& b, double t)
{
    return {a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]), a[2] + t * (b[2] - a[2])};
}
inline Real Dist2(const P3& a, const P3& b)
{
    Real s = 0;
    for (int k = 0; k < 3; ++k) s += ((Real)a[k] - b[k]) * ((Real)a[k] - b[k]);
    return s;
}

inline Real PointSegment(const P3& p, const P3& a, const P3& b)
{
    Real len2 = 0, proj = 0;
    for (int k = 0; k < 3; ++k) {
        len2 += ((Real)b[k] - a[k]) * ((Real)b[k] - a[k]);
        proj += ((Real)p[k] - a[k]) * ((Real)b[k] - a[k]);
    }
    Real u = len2 > 0 ? std::clamp(proj / len2, (Real)0, (Real)1) : 0;
    Real s = 0;
    for (int k = 0; k < 3; ++k) {
        Real q = a[k] + u * ((Real)b[k] - a[k]);
        s += (p[k] - q) * (p[k] - q);
    }
    return s;
}

inline Real SegmentSegment(const P3& p0, const P3& p1, const P3& q0, const P3& q1)
{
    Real best = std::min({PointSegment(p0, q0, q1), PointSegment(p1, q0, q1), PointSegment(q0, p0, p1),
                          PointSegment(q1, p0, p1)});
    // Interior critical point of the two lines.
    Real a = 0, b = 0, c = 0, d = 0, e = 0;
    for (int k = 0; k < 3; ++k) {
        Real u = (Real)p1[k] - p0[k], v = (Real)q1[k] - q0[k], w = (Real)p0[k] - q0[k];
        a += u * u; b += u * v; c += v * v; d += u * w; e += v * w;
    }
    Real det = a * c - b * b;
    if (det > 1e-30L * a * c) {
        Real s = (b * e - c * d) / det, t = (a * e - b * d) / det;
        if (s >= 0 && s <= 1 && t >= 0 && t <= 1) {
            Real sum = 0;
            for (int k = 0; k < 3; ++k) {
                Real x = p0[k] + s * ((Real)p1[k] - p0[k]) - (q0[k] + t * ((Real)q1[k] - q0[k]));
                sum += x * x;
            }
            best = std::min(best, sum);
        }
    }
    return best;
}

// Barycentric (s, t) of the foot of p on the triangle's plane; false for a degenerate triangle.
inline bool PlaneFoot(const P3& p, const P3& v0, const P3& v1, const P3& v2, Real& s, Real& t, Real& height2)
{
    Real a = 0, b = 0, c = 0, d = 0, e = 0;
    for (int k = 0; k < 3; ++k) {
        Real e0 = (Real)v1[k] - v0[k], e1 = (Real)v2[k] - v0[k], w = (Real)p[k] - v0[k];
        a += e0 * e0; b += e0 * e1; c += e1 * e1; d += e0 * w; e += e1 * w;
    }
    Real det = a * c - b * b;
    if (!(det > 1e-24L * a * c) || det == 0) return false;
    s = (c * d - b * e) / det;
    t = (a * e - b * d) / det;
    height2 = 0;
    for (int k = 0; k < 3; ++k) {
        Real q = v0[k] + s * ((Real)v1[k] - v0[k]) + t * ((Real)v2[k] - v0[k]);
        height2 += (p[k] - q) * (p[k] - q);
    }
    return true;
}

inline Real PointTriangle(const P3& p, const P3& v0, const P3& v1, const P3& v2)
{
    Real s, t, h2;
    if (PlaneFoot(p, v0, v1, v2, s, t, h2) && s >= 0 && t >= 0 && s + t <= 1) return h2;
    return std::min({PointSegment(p, v0, v1), PointSegment(p, v1, v2), PointSegment(p, v2, v0)});
}

// True when the segment meets the triangle's interior or boundary (non-degenerate, not parallel).
inline bool SegmentCrossesTriangle(const P3& p0, const P3& p1, const P3& v0, const P3& v1, const P3& v2)
{
    Real n[3], e0[3], e1[3];
    for (int k = 0; k < 3; ++k) { e0[k] = (Real)v1[k] - v0[k]; e1[k] = (Real)v2[k] - v0[k]; }
    n[0] = e0[1] * e1[2] - e0[2] * e1[1];
    n[1] = e0[2] * e1[0] - e0[0] * e1[2];
    n[2] = e0[0] * e1[1] - e0[1] * e1[0];
    Real h0 = 0, h1 = 0;
    for (int k = 0; k < 3; ++k) { h0 += n[k] * ((Real)p0[k] - v0[k]); h1 += n[k] * ((Real)p1[k] - v0[k]); }
    if (h0 == h1 || (h0 > 0 && h1 > 0) || (h0 < 0 && h1 < 0)) return false;
    Real u = h0 / (h0 - h1);
    P3 x;
    for (int k = 0; k < 3; ++k) x[k] = (double)(p0[k] + u * ((Real)p1[k] - p0[k]));
    Real s, t, h2;
    return PlaneFoot(x, v0, v1, v2, s, t, h2) && s >= -1e-12L && t >= -1e-12L && s + t <= 1 + 1e-12L;
}

inline Real SegmentTriangle(const P3& p0, const P3& p1, const P3& v0, const P3& v1, const P3& v2)
{
    if (SegmentCrossesTriangle(p0, p1, v0, v1, v2)) return 0;
    return std::min({PointTriangle(p0, v0, v1, v2), PointTriangle(p1, v0, v1, v2), SegmentSegment(p0, p1, v0, v1),
                     SegmentSegment(p0, p1, v1, v2), SegmentSegment(p0, p1, v2, v0)});
}

inline Real TriangleTriangle(const P3& a0, const P3& a1, const P3& a2, const P3& b0, const P3& b1, const P3& b2)
{
    return std::min({SegmentTriangle(a0, a1, b0, b1, b2), SegmentTriangle(a1, a2, b0, b1, b2),
                     SegmentTriangle(a2, a0, b0, b1, b2), SegmentTriangle(b0, b1, a0, a1, a2),
                     SegmentTriangle(b1, b2, a0, a1, a2), SegmentTriangle(b2, b0, a0, a1, a2)});
}

// Seeded random points in [-1, 1]³.
struct RandomPoints {
    std::mt19937_64 engine;
    std::uniform_real_distribution<double> unit{-1.0, 1.0};
    explicit RandomPoints(unsigned seed) : engine(seed) {}
    double Scalar() { return unit(engine); }
    P3 Point() { return {unit(engine), unit(engine), unit(engine)}; }
};

// Reported squared distance against the reference: relative 1e-9, absolute 1e-12 near zero.
inline bool Agrees(double got, Real want) { return std::fabs((Real)got - want) <= 1e-9L * want + 1e-12L; }

}  // namespace distance_oracle

namespace distance_oracle {

inline P3 OnTriangle(const P3& v0, const P3& v1, const P3& v2, double s, double t)
{
    return {v0[0] + s * (v1[0] - v0[0]) + t * (v2[0] - v0[0]), v0[1] + s * (v1[1] - v0[1]) + t * (v2[1] - v0[1]),
            v0[2] + s * (v1[2] - v0[2]) + t * (v2[2] - v0[2])};
}

// Parameters on a triangle: inside up to rounding.
inline bool InTriangle(double s, double t)
{
    constexpr double kSlack = 1e-9;
    return s >= -kSlack && t >= -kSlack && s + t <= 1 + kSlack;
}

inline bool InUnit(double r) { return r >= -1e-12 && r <= 1 + 1e-12; }

}  // namespace distance_oracle
