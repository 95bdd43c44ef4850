#pragma once
// Segment/segment distance: region method of Eberly ("Distance Between Two Line Segments in 3D",
// Geometric Tools) on the form a·s² + 2b·s·t + c·t² + 2d·s + 2e·t + f over [0, 1]², with the
// parallel case handled apart from the determinant.
// Inline so that the segment/triangle search can fold it into its candidates.
#include <cmath>

namespace zr_distance_detail {

struct SegmentPairForm {
    double a, b, c, d, e, f;
};

// The four sides of [0, 1]²: one parameter fixed at 0 or 1, the other the minimiser clamped to [0, 1].
inline double SideT0(const SegmentPairForm& q, double& s, double& t)
{
    t = 0.0;
    if (q.d >= 0.0) { s = 0.0; return q.f; }
    if (-q.d >= q.a) { s = 1.0; return q.a + 2.0 * q.d + q.f; }
    s = -q.d / q.a;
    return q.d * s + q.f;
}

inline double SideT1(const SegmentPairForm& q, double& s, double& t)
{
    t = 1.0;
    const double m = q.b + q.d;
    if (m >= 0.0) { s = 0.0; return q.c + 2.0 * q.e + q.f; }
    if (-m >= q.a) { s = 1.0; return q.a + q.c + q.f + 2.0 * (q.e + m); }
    s = -m / q.a;
    return m * s + q.c + 2.0 * q.e + q.f;
}

inline double SideS0(const SegmentPairForm& q, double& s, double& t)
{
    s = 0.0;
    if (q.e >= 0.0) { t = 0.0; return q.f; }
    if (-q.e >= q.c) { t = 1.0; return q.c + 2.0 * q.e + q.f; }
    t = -q.e / q.c;
    return q.e * t + q.f;
}

inline double SideS1(const SegmentPairForm& q, double& s, double& t)
{
    s = 1.0;
    const double m = q.b + q.e;
    if (m >= 0.0) { t = 0.0; return q.a + 2.0 * q.d + q.f; }
    if (-m >= q.c) { t = 1.0; return q.a + q.c + q.f + 2.0 * (q.d + m); }
    t = -m / q.c;
    return m * t + q.a + 2.0 * q.d + q.f;
}

inline double NonParallel(const SegmentPairForm& q, double det, double& s, double& t)
{
    const double sp = q.b * q.e - q.c * q.d;
    const double tp = q.b * q.d - q.a * q.e;
    if (sp >= 0.0) {
        if (sp <= det) {
            if (tp >= 0.0) {
                if (tp <= det) {  // interior
                    s = sp / det;
                    t = tp / det;
                    return s * (q.a * s + q.b * t + 2.0 * q.d) + t * (q.b * s + q.c * t + 2.0 * q.e) + q.f;
                }
                return SideT1(q, s, t);
            }
            return SideT0(q, s, t);
        }
        if (tp >= 0.0) {
            if (tp <= det) return SideS1(q, s, t);
            // corner (1, 1): the side t = 1 when its minimiser does not pass s = 1, else the side s = 1
            const double m = q.b + q.d;
            if (-m <= q.a) {
                t = 1.0;
                if (m >= 0.0) { s = 0.0; return q.c + 2.0 * q.e + q.f; }
                s = -m / q.a;
                return m * s + q.c + 2.0 * q.e + q.f;
            }
            return SideS1(q, s, t);
        }
        // corner (1, 0)
        if (-q.d < q.a) return SideT0(q, s, t);
        return SideS1(q, s, t);
    }
    if (tp >= 0.0) {
        if (tp <= det) return SideS0(q, s, t);
        // corner (0, 1)
        if (q.b + q.d < 0.0) return SideT1(q, s, t);
        return SideS0(q, s, t);
    }
    // corner (0, 0)
    if (q.d < 0.0) return SideT0(q, s, t);
    return SideS0(q, s, t);
}

inline double Parallel(const SegmentPairForm& q, double& s, double& t)
{
    const double a = q.a, b = q.b, c = q.c, d = q.d, e = q.e, f = q.f;
    if (b > 0.0) {  // directions at an obtuse angle
        if (d >= 0.0) { s = 0.0; t = 0.0; return f; }
        if (-d <= a) { s = -d / a; t = 0.0; return d * s + f; }
        s = 1.0;
        const double m = a + d;
        if (-m >= b) { t = 1.0; return a + c + f + 2.0 * (b + d + e); }
        t = -m / b;
        return a + 2.0 * d + f + t * (c * t + 2.0 * (b + e));
    }
    // acute angle, or one zero direction
    if (-d >= a) { s = 1.0; t = 0.0; return a + 2.0 * d + f; }
    if (d <= 0.0) { s = -d / a; t = 0.0; return d * s + f; }
    s = 0.0;
    if (d >= -b) { t = 1.0; return c + 2.0 * e + f; }
    t = -d / b;
    return f + t * (2.0 * e + c * t);
}


inline double SegmentSegment(const double P0[3], const double P1[3], const double Q0[3], const double Q1[3],
                             double parallelThreshold, double& s, double& t)
{
    auto sub = [](const double* a, const double* b, double* out) {
        for (int k = 0; k < 3; ++k) out[k] = a[k] - b[k];
    };
    auto dot = [](const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
    double D0[3], D1[3], W[3];
    sub(P1, P0, D0);
    sub(Q1, Q0, D1);
    sub(P0, Q0, W);
    const SegmentPairForm q = {dot(D0, D0), -dot(D0, D1), dot(D1, D1), dot(D0, W), -dot(D1, W), dot(W, W)};
    const double det = std::fabs(q.a * q.c - q.b * q.b);
    const double value = det >= parallelThreshold ? NonParallel(q, det, s, t) : Parallel(q, s, t);
    return std::fabs(value);
}

}  // namespace zr_distance_detail
