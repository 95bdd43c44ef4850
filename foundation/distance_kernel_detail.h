#pragma once
// Shared inner steps of the distance kernels (foundation/ and collision/): the point/triangle region
// method and the segment/triangle candidate search, on points of three doubles.
// Expressions keep the operand order of the published methods: results are fixed to the last bit.
#include <cfloat>
#include <cmath>

#include "foundation/segment_segment_detail.h"
#include "zrmivo/distance_kernels.h"
#include "zrtolm/vector3d.h"

namespace zr_distance_detail {

// The quadratic form |V0 + s·E0 + t·E1 − P|² = a·s² + 2b·s·t + c·t² + 2d·s + 2e·t + f, with W = V0 − P.
struct PointTriangleForm {
    double a, b, c, d, e, f;
};

inline PointTriangleForm MakePointTriangleForm(const double P[3], const double V0[3], const double E0[3],
                                               const double E1[3])
{
    const ZrgVector3d edge0(E0);
    const ZrgVector3d edge1(E1);
    const ZrgVector3d w = ZrgVector3d(V0) - ZrgVector3d(P);
    return {Dot(edge0, edge0), Dot(edge0, edge1), Dot(edge1, edge1), Dot(edge0, w), Dot(edge1, w), Dot(w, w)};
}

inline double Determinant(const PointTriangleForm& q) { return std::fabs(q.a * q.c - q.b * q.b); }

// Region method of Eberly ("Distance Between Point and Triangle in 3D", Geometric Tools): the sign of
// (s', t') = (b·e − c·d, b·d − a·e) against 0 and det selects the interior (region 0), an edge or a
// vertex. Writes the minimiser (s, t) and returns the form's value there (not yet made absolute).
// Divides by det only in region 0, so det must not be 0 there.
inline double PointTriangleRegions(const PointTriangleForm& q, double det, double& s, double& t)
{
    const double a = q.a, b = q.b, c = q.c, d = q.d, e = q.e, f = q.f;
    auto form = [&](double ps, double pt) { return ps * (a * ps + b * pt + 2.0 * d) + pt * (b * ps + c * pt + 2.0 * e) + f; };
    // Edge t = 0 (s free), clamped to [0, 1].
    auto onEdgeT0 = [&]() {
        t = 0.0;
        if (d >= 0.0) { s = 0.0; return f; }
        if (-d >= a) { s = 1.0; return a + 2.0 * d + f; }
        s = -d / a;
        return d * s + f;
    };
    // Edge s = 0 (t free), clamped to [0, 1].
    auto onEdgeS0 = [&]() {
        s = 0.0;
        if (e >= 0.0) { t = 0.0; return f; }
        if (-e >= c) { t = 1.0; return c + 2.0 * e + f; }
        t = -e / c;
        return e * t + f;
    };
    double sp = b * e - c * d;
    double tp = b * d - a * e;
    if (sp + tp <= det) {
        if (sp < 0.0) {
            if (tp < 0.0) return d < 0.0 ? onEdgeT0() : onEdgeS0();  // region 4
            return onEdgeS0();                                        // region 3
        }
        if (tp < 0.0) return onEdgeT0();  // region 5
        s = sp / det;                     // region 0
        t = tp / det;
        return form(s, t);
    }
    const double q2 = a - 2.0 * b + c;  // second derivative along the edge s + t = 1
    if (sp < 0.0) {                     // region 2
        const double m0 = b + d, m1 = c + e;
        if (m1 > m0) {
            const double n = m1 - m0;
            if (n >= q2) { s = 1.0; t = 0.0; return a + 2.0 * d + f; }
            s = n / q2;
            t = 1.0 - s;
            return form(s, t);
        }
        s = 0.0;
        if (m1 <= 0.0) { t = 1.0; return c + 2.0 * e + f; }
        if (e >= 0.0) { t = 0.0; return f; }
        t = -e / c;
        return e * t + f;
    }
    if (tp < 0.0) {  // region 6
        const double m0 = b + e, m1 = a + d;
        if (m1 > m0) {
            const double n = m1 - m0;
            if (n >= q2) { t = 1.0; s = 0.0; return c + 2.0 * e + f; }
            t = n / q2;
            s = 1.0 - t;
            return form(s, t);
        }
        t = 0.0;
        if (m1 <= 0.0) { s = 1.0; return a + 2.0 * d + f; }
        if (d >= 0.0) { s = 0.0; return f; }
        s = -d / a;
        return d * s + f;
    }
    const double n = c + e - b - d;  // region 1
    if (n <= 0.0) { s = 0.0; t = 1.0; return c + 2.0 * e + f; }
    if (n >= q2) { s = 1.0; t = 0.0; return a + 2.0 * d + f; }
    s = n / q2;
    t = 1.0 - s;
    return form(s, t);
}

// A triangle with collinear corners, measured against its longest side: the foot of P on that side
// when it falls on the side, else the nearest corner. Gives the squared distance and (s, t) of the
// closest point found. Ties between side lengths fall to V1V2, except that V0V1 is taken when V0V1 and
// V0V2 tie above V1V2: then V1 and V2 coincide, and the side V1V2 would be a single point.
inline double LongestSideSquaredDistance(const double P[3], const double V0[3], const double V1[3], const double V2[3],
                                         double a, double c, double& s, double& t)
{
    const ZrgVector3d p(P);
    const double side12 = SquaredDistance(ZrgVector3d(V1), ZrgVector3d(V2));
    const double* start = V1;
    const double* end = V2;
    int side = 2;
    if (a >= c && a > side12) { start = V0; end = V1; side = 0; }
    else if (c > a && c > side12) { start = V0; end = V2; side = 1; }
    // Projection of P on [start, end]: accepted when the foot lies on the side (a point's own side of
    // zero length has no foot).
    const ZrgVector3d dir = ZrgVector3d(end) - ZrgVector3d(start);
    const double length2 = SquaredLength(dir);
    const double u = Dot(p - ZrgVector3d(start), dir) / length2;
    if (length2 > 0.0 && u >= 0.0 && u <= 1.0) {
        const ZrgVector3d foot = ZrgVector3d(start) + dir * u;
        if (side == 0) { s = u; t = 0.0; }
        else if (side == 1) { s = 0.0; t = u; }
        else { s = 1.0 - u; t = u; }
        return SquaredDistance(p, foot);
    }
    // Nearest corner; ties keep the earlier corner.
    double best = SquaredDistance(p, ZrgVector3d(V0));
    s = 0.0;
    t = 0.0;
    const double d1 = SquaredDistance(p, ZrgVector3d(V1));
    if (d1 < best) { best = d1; s = 1.0; t = 0.0; }
    const double d2 = SquaredDistance(p, ZrgVector3d(V2));
    if (d2 < best) { best = d2; s = 0.0; t = 1.0; }
    return best;
}

// |a·c − b²| below this (a product of two squared lengths) marks a triangle with collinear corners.
inline constexpr double kDegenerateDeterminant = 1e-24;

// |E0 × E1|² below this fraction of |E0|²·|E1|² (the squared sine of the corner angle at V0) marks a
// sliver: a·c − b² then loses all its digits to cancellation and the region choice rests on rounding.
inline constexpr double kSliverSquaredSine = 1e-10;

inline bool IsSliver(const double E0[3], const double E1[3], const PointTriangleForm& q)
{
    return SquaredLength(Cross(ZrgVector3d(E0), ZrgVector3d(E1))) < kSliverSquaredSine * q.a * q.c;
}

// A sliver lies within its width of its sides: the region answer (a distance to some point of the
// triangle, so never below the true one) is replaced by a side's distance only when that is strictly
// smaller. The sides are measured directly, without the quadratic form's cancellation.
inline double SidesSquaredDistance(const double P[3], const double V0[3], const double V1[3], const double V2[3], double best,
                                   double& s, double& t)
{
    const double* starts[3] = {V0, V0, V1};
    const double* ends[3] = {V1, V2, V2};
    for (int side = 0; side < 3; ++side) {
        const ZrgVector3d start(starts[side]);
        const ZrgVector3d dir = ZrgVector3d(ends[side]) - start;
        const double length2 = SquaredLength(dir);
        double u = length2 > 0.0 ? Dot(ZrgVector3d(P) - start, dir) / length2 : 0.0;
        u = u < 0.0 ? 0.0 : (u > 1.0 ? 1.0 : u);
        const double value = SquaredDistance(ZrgVector3d(P), start + dir * u);
        if (value < best) {
            best = value;
            if (side == 0) { s = u; t = 0.0; }
            else if (side == 1) { s = 0.0; t = u; }
            else { s = 1.0 - u; t = u; }
        }
    }
    return best;
}

// Point/triangle distance with (s, t) of the closest point found, also for a degenerate triangle
// (then measured against its longest side, and degenerate is set).
inline double PointTriangleSquaredDistance(const double P[3], const double V0[3], const double V1[3], const double V2[3],
                                           const double E0[3], const double E1[3], double& s, double& t,
                                           bool& degenerate)
{
    const PointTriangleForm q = MakePointTriangleForm(P, V0, E0, E1);
    const double det = Determinant(q);
    degenerate = det < kDegenerateDeterminant;
    if (degenerate) return LongestSideSquaredDistance(P, V0, V1, V2, q.a, q.c, s, t);
    const double value = std::fabs(PointTriangleRegions(q, det, s, t));
    if (!IsSliver(E0, E1, q)) return value;
    return SidesSquaredDistance(P, V0, V1, V2, value, s, t);
}

// Inputs of the segment/triangle search: the segment P0 + r·D with its end points, the point of the
// "end" candidate, and the triangle V0 + s·E0 + t·E1 with the corners its edge candidates use.
struct SegmentTriangleInput {
    const double* P0;
    const double* P1;
    const double* D;
    const double* endPoint;
    const double* V0;
    const double* V1;
    const double* V2;
    const double* E0;
    const double* E1;
    double epsilon;
};

enum Candidate : unsigned char { kEdge0, kEdge1, kEdge2, kStart, kEnd, kNone };

// Candidate lists by triangle region T0..T6 of the unconstrained (s, t) and by r < 0, 0 ≤ r ≤ 1, r > 1.
// T0 with 0 ≤ r ≤ 1 is the crossing and has no list.
inline constexpr Candidate kCandidates[7][3][3] = {
    {{kStart, kNone, kNone}, {kNone, kNone, kNone}, {kEnd, kNone, kNone}},
    {{kEdge2, kStart, kNone}, {kEdge2, kNone, kNone}, {kEdge2, kEnd, kNone}},
    {{kEdge1, kEdge2, kStart}, {kEdge1, kEdge2, kNone}, {kEdge1, kEdge2, kEnd}},
    {{kEdge1, kStart, kNone}, {kEdge1, kNone, kNone}, {kEdge1, kEnd, kNone}},
    {{kEdge1, kEdge0, kStart}, {kEdge1, kEdge0, kNone}, {kEdge1, kEdge0, kEnd}},
    {{kEdge0, kStart, kNone}, {kEdge0, kNone, kNone}, {kEdge0, kEnd, kNone}},
    {{kEdge0, kEdge2, kStart}, {kEdge0, kEdge2, kNone}, {kEdge0, kEdge2, kEnd}},
};

inline int TriangleRegion(double s, double t)
{
    if (s >= 0.0 && t >= 0.0) return s + t <= 1.0 ? 0 : 1;
    if (s < 0.0) {
        if (s + t > 1.0) return 2;
        return t >= 0.0 ? 3 : 4;
    }
    return s + t <= 1.0 ? 5 : 6;
}

// Segment/triangle distance by the cofactor solution of the unconstrained minimiser and the candidate
// table above (Eberly, "Distance Between Line Segment and Triangle in 3D"). Policy supplies
// PointDistance(point, s, t) for the start and end candidates, AdjustDeterminant(det) for a vanishing
// determinant (false: give up) and kZeroSegmentByCandidates. Returns false (nothing written) when the
// policy gives up.
template <class Policy>
inline bool SegmentTriangleSearch(const SegmentTriangleInput& in, const Policy& policy, double& value, double& r,
                                  double& s, double& t)
{
    const ZrgVector3d D(in.D);
    const ZrgVector3d E0(in.E0);
    const ZrgVector3d E1(in.E1);
    const ZrgVector3d W = ZrgVector3d(in.V0) - ZrgVector3d(in.P0);
    const ZrgVector3d N = Cross(E0, E1);

    bool found = false;
    // Later candidates replace the best only when strictly smaller: on a tie the earlier one stays.
    auto consider = [&](Candidate which) {
        double cv = 0.0, cr = 0.0, cs = 0.0, ct = 0.0, u = 0.0;
        switch (which) {
        case kEdge0:
            cv = SegmentSegment(in.P0, in.P1, in.V0, in.V1, in.epsilon, cr, u);
            cs = u;
            break;
        case kEdge1:
            cv = SegmentSegment(in.P0, in.P1, in.V0, in.V2, in.epsilon, cr, u);
            ct = u;
            break;
        case kEdge2: {
            const ZrgVector3d corner1 = ZrgVector3d(in.V0) + E0;
            const ZrgVector3d corner2 = ZrgVector3d(in.V0) + E1;
            cv = SegmentSegment(in.P0, in.P1, corner1.Data(), corner2.Data(), in.epsilon, cr, u);
            cs = 1.0 - u;
            ct = u;
            break;
        }
        case kStart:
            cv = policy.PointDistance(in.P0, cs, ct);
            cr = 0.0;
            break;
        case kEnd:
            cv = policy.PointDistance(in.endPoint, cs, ct);
            cr = 1.0;
            break;
        case kNone:
            return;
        }
        if (!found || cv < value) {
            found = true;
            value = cv;
            r = cr;
            s = cs;
            t = ct;
        }
    };

    // Parallel: (N·D)² < epsilon·|D|²·|N|², epsilon bounding the squared sine of the angle between the
    // segment and the plane. A zero segment or a zero normal makes both sides 0: not parallel.
    const double nd = Dot(N, D);
    const double dd = Dot(D, D), nn = Dot(N, N);
    // A triangle with exactly collinear corners (or, when the policy says so, a segment of zero
    // length) would reach the cofactor solution with a zero determinant, whose (r, s, t) can claim a
    // crossing far from the triangle: the candidates give the exact minimum instead. A sliver's
    // determinant is all rounding, so it takes the candidates too (they are within its width of the
    // true minimum).
    const bool sliver = dd > 0.0 && nn < kSliverSquaredSine * Dot(E0, E0) * Dot(E1, E1);
    const bool degenerate = (nn == 0.0 && dd > 0.0) || sliver || (dd == 0.0 && Policy::kZeroSegmentByCandidates);
    if (nd * nd < in.epsilon * dd * nn || degenerate) {
        constexpr Candidate kParallelCandidates[5] = {kEdge0, kEdge1, kEdge2, kStart, kEnd};
        for (Candidate which : kParallelCandidates) consider(which);
        return true;
    }

    const double A00 = Dot(D, D), A01 = -Dot(D, E0), A02 = -Dot(D, E1);
    const double A11 = Dot(E0, E0), A12 = Dot(E0, E1), A22 = Dot(E1, E1);
    const double B0 = -Dot(W, D), B1 = Dot(W, E0), B2 = Dot(W, E1);
    const double Cof00 = A11 * A22 - A12 * A12, Cof01 = A02 * A12 - A01 * A22, Cof02 = A01 * A12 - A02 * A11;
    const double Cof11 = A00 * A22 - A02 * A02, Cof12 = A02 * A01 - A00 * A12, Cof22 = A00 * A11 - A01 * A01;
    double det = A00 * Cof00 + A01 * Cof01 + A02 * Cof02;
    if (!policy.AdjustDeterminant(det)) return false;
    const double R0 = -B0 / det, R1 = -B1 / det, R2 = -B2 / det;
    const double ur = Cof00 * R0 + Cof01 * R1 + Cof02 * R2;
    const double us = Cof01 * R0 + Cof11 * R1 + Cof12 * R2;
    const double ut = Cof02 * R0 + Cof12 * R1 + Cof22 * R2;

    const int region = TriangleRegion(us, ut);
    const int rClass = ur < 0.0 ? 0 : (ur <= 1.0 ? 1 : 2);
    if (region == 0 && rClass == 1) {  // the segment crosses the triangle
        value = 0.0;
        r = ur;
        s = us;
        t = ut;
        return true;
    }
    for (Candidate which : kCandidates[region][rClass]) consider(which);
    return true;
}

}  // namespace zr_distance_detail
