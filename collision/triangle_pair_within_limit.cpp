// The triangle-pair test of the distance walks: the plane and box prefilters, then the exact
// distance in double.
#include <cmath>

#include "collision/distance_walk.h"
#include "zrkernel/mesh_predicates.h"
#include "zrmivo/distance_kernels.h"
#include "zrmivo/ray_triangle_kernels.h"

namespace {

// Parallel threshold of the triangle distance kernel (a squared sine).
constexpr double kTriangleDistanceEpsilon = 1e-12;

// A margin on plane distances, relative to the triangles' extent: it covers the rounding of the
// normal and the dot products, so that a pair is rejected only when it truly lies beyond the limit.
constexpr double kPlaneRounding = 1e-9;

double Larger(double a, double b) { return a > b ? a : b; }

// Whether triangle q lies wholly farther than lim on one side of the plane of triangle p: then every
// point of q is farther than lim from every point of p. A degenerate p decides nothing.
bool BeyondPlane(const ZrLimitTestTriangle& p, const ZrLimitTestTriangle& q, double lim)
{
    if (!(p.normalLength > 0.0)) return false;
    const double* p0 = p.exact;
    const double* n = p.normal;
    double s[3];
    double extent = p.edgeExtent;
    for (int v = 0; v < 3; ++v) {
        const double* c = q.exact + 3 * v;
        const double d[3] = {c[0] - p0[0], c[1] - p0[1], c[2] - p0[2]};
        s[v] = n[0] * d[0] + n[1] * d[1] + n[2] * d[2];
        extent = Larger(extent, Larger(std::fabs(d[0]), Larger(std::fabs(d[1]), std::fabs(d[2]))));
    }
    const double margin = p.normalLength * (lim + kPlaneRounding * extent);
    return (s[0] > margin && s[1] > margin && s[2] > margin) || (s[0] < -margin && s[1] < -margin && s[2] < -margin);
}

// Whether the boxes of triangles p and q lie apart by more than lim on an axis, with room for the
// rounding of the differences.
bool BoxesApart(const ZrLimitTestTriangle& p, const ZrLimitTestTriangle& q, double lim)
{
    for (int k = 0; k < 3; ++k) {
        const double margin = lim + kPlaneRounding * (std::fabs(p.low[k]) + std::fabs(q.high[k]) + std::fabs(q.low[k]) + std::fabs(p.high[k]));
        if (q.low[k] - p.high[k] > margin || p.low[k] - q.high[k] > margin) return true;
    }
    return false;
}

// Whether the float box of t grown by lim overlaps the triangle other.
bool GrownBoxMeets(const ZrLimitTestTriangle& t, float lim, const ZrLimitTestTriangle& other)
{
    const float half[3] = {t.boxHalf[0] + lim, t.boxHalf[1] + lim, t.boxHalf[2] + lim};
    return TriangleBoxOverlapFloat(t.boxCentre, half, other.corners);
}

}  // namespace

ZrLimitTestTriangle::ZrLimitTestTriangle(const float* const* vertices)
{
    for (int v = 0; v < 3; ++v)
        for (int k = 0; k < 3; ++k) {
            corners[3 * v + k] = vertices[v][k];
            exact[3 * v + k] = corners[3 * v + k];
        }
    // As std::fmin and std::fmax (a NaN is passed over), without their calls.
    const auto lower = [](double a, double b) { return a < b || b != b ? a : b; };
    const auto higher = [](double a, double b) { return a > b || b != b ? a : b; };
    const double* p = exact;
    for (int k = 0; k < 3; ++k) {
        low[k] = lower(p[k], lower(p[3 + k], p[6 + k]));
        high[k] = higher(p[k], higher(p[3 + k], p[6 + k]));
    }
    const double e0[3] = {p[3] - p[0], p[4] - p[1], p[5] - p[2]}, e1[3] = {p[6] - p[0], p[7] - p[1], p[8] - p[2]};
    normal[0] = e0[1] * e1[2] - e0[2] * e1[1];
    normal[1] = e0[2] * e1[0] - e0[0] * e1[2];
    normal[2] = e0[0] * e1[1] - e0[1] * e1[0];
    normalLength = std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
    edgeExtent = 0.0;
    for (int k = 0; k < 3; ++k) edgeExtent = Larger(edgeExtent, Larger(std::fabs(e0[k]), std::fabs(e1[k])));
    const float* t = corners;
    for (int k = 0; k < 3; ++k) {
        float lo = t[k], hi = t[k];
        for (int v = 1; v < 3; ++v) {
            const float c = t[3 * v + k];
            if (c < lo) lo = c;
            if (c > hi) hi = c;
        }
        boxCentre[k] = (lo + hi) * 0.5f;
        boxHalf[k] = std::fabs(hi - boxCentre[k]);
    }
}

void TestTrianglePairWithinLimit(const ZrLimitTestTriangle& a, const ZrLimitTestTriangle& b, float lim, bool& hit, double& distance,
                                 ZrAABBTreeStats* stats)
{
    hit = false;
    // Pairs whose boxes, or which across either plane, lie apart by more than the bound are farther
    // than it: the square root of the very float the squared distance is compared with. The
    // cheapest tests come first.
    const float bound2 = lim * lim;
    const double bound = std::sqrt(static_cast<double>(bound2));
    if (BoxesApart(a, b, bound) || BeyondPlane(a, b, bound) || BeyondPlane(b, a, bound)) return;
    if (!GrownBoxMeets(a, lim, b) || !GrownBoxMeets(b, lim, a)) return;
    const double* da = a.exact;
    const double* db = b.exact;
    if (ZrTrianglesApartAlongEdgeAxes(da, da + 3, da + 6, db, db + 3, db + 6, bound)) return;
    if (stats) ++stats->distanceTests;
    double sA, tA, sB, tB;
    const double d2 = SquaredDistanceTriangleTriangle(da, da + 3, da + 6, db, db + 3, db + 6, kTriangleDistanceEpsilon, &sA, &tA, &sB, &tB);
    distance = d2;
    if (bound2 >= d2) {  // the bound squared in float, as the margin is a float
        distance = std::sqrt(d2);
        hit = true;
    }
}
