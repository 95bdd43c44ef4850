// Closest points of points, segments and triangles, for the near-miss answers of the predicates.
// Two convex simplices that do not intersect have their closest points at a vertex of one against
// the other, or on two edges; the candidates are taken in a fixed order and a later one wins only
// when strictly closer.
#include <limits>

#include "mesh_predicates_detail.h"

namespace zr_mesh {

namespace {

double Clamp01(double v) { return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v); }

// Keeps the candidate pair when strictly closer than the best so far.
void Consider(const V& p, const V& q, double* best, V* onP, V* onQ)
{
    const double d2 = SquaredLength(p - q);
    if (d2 < *best) {
        *best = d2;
        *onP = p;
        *onQ = q;
    }
}

}  // namespace

// Voronoi regions of the triangle, Ericson, Real-Time Collision Detection 5.1.5.
V ClosestPointOnTriangle(const V& p, const V t[3])
{
    const V ab = t[1] - t[0], ac = t[2] - t[0], ap = p - t[0];
    const double d1 = Dot(ab, ap), d2 = Dot(ac, ap);
    if (d1 <= 0.0 && d2 <= 0.0) return t[0];
    const V bp = p - t[1];
    const double d3 = Dot(ab, bp), d4 = Dot(ac, bp);
    if (d3 >= 0.0 && d4 <= d3) return t[1];
    const double vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0 && d1 >= 0.0 && d3 <= 0.0) return t[0] + ab * (d1 / (d1 - d3));
    const V cp = p - t[2];
    const double d5 = Dot(ab, cp), d6 = Dot(ac, cp);
    if (d6 >= 0.0 && d5 <= d6) return t[2];
    const double vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0 && d2 >= 0.0 && d6 <= 0.0) return t[0] + ac * (d2 / (d2 - d6));
    const double va = d3 * d6 - d5 * d4;
    if (va <= 0.0 && d4 - d3 >= 0.0 && d5 - d6 >= 0.0)
        return t[1] + (t[2] - t[1]) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const double denominator = 1.0 / (va + vb + vc);
    return t[0] + ab * (vb * denominator) + ac * (vc * denominator);
}

// Ericson 5.1.9: the lines' parameters, each clamped to its segment and the other re-projected.
double ClosestPointsOfSegments(const V& p0, const V& p1, const V& q0, const V& q1, V* onP, V* onQ)
{
    const V d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
    const double a = SquaredLength(d1), e = SquaredLength(d2), f = Dot(d2, r);
    double s = 0.0, t = 0.0;
    if (a == 0.0 && e == 0.0) {
        // two points
    } else if (a == 0.0) {
        t = Clamp01(f / e);
    } else {
        const double c = Dot(d1, r);
        if (e == 0.0) {
            s = Clamp01(-c / a);
        } else {
            const double b = Dot(d1, d2);
            const double denominator = SquaredLength(Cross(d1, d2));  // a·e - b², without cancellation
            s = denominator > 0.0 ? Clamp01((b * f - c * e) / denominator) : 0.0;
            t = (b * s + f) / e;
            if (t < 0.0) {
                t = 0.0;
                s = Clamp01(-c / a);
            } else if (t > 1.0) {
                t = 1.0;
                s = Clamp01((b - c) / a);
            }
        }
    }
    *onP = p0 + d1 * s;
    *onQ = q0 + d2 * t;
    return SquaredLength(*onP - *onQ);
}

double ClosestPointsSegmentTriangle(const V& s0, const V& s1, const V t[3], V* onS, V* onT)
{
    double best = std::numeric_limits<double>::infinity();
    Consider(s0, ClosestPointOnTriangle(s0, t), &best, onS, onT);
    Consider(s1, ClosestPointOnTriangle(s1, t), &best, onS, onT);
    for (int i = 0; i < 3; ++i) {
        V p, q;
        ClosestPointsOfSegments(s0, s1, t[i], t[(i + 1) % 3], &p, &q);
        Consider(p, q, &best, onS, onT);
    }
    return best;
}

double ClosestPointsOfTriangles(const V a[3], const V b[3], V* onA, V* onB)
{
    double best = ClosestPointsSegmentTriangle(a[0], a[1], b, onA, onB);
    for (int i = 1; i < 3; ++i) {
        V p, q;
        ClosestPointsSegmentTriangle(a[i], a[(i + 1) % 3], b, &p, &q);
        Consider(p, q, &best, onA, onB);
    }
    for (int i = 0; i < 3; ++i) Consider(ClosestPointOnTriangle(b[i], a), b[i], &best, onA, onB);
    return best;
}

}  // namespace zr_mesh
