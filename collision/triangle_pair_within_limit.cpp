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

// The box of a triangle (nine floats) grown by lim, as centre and half sizes.
inline void GrownTriangleBox(const float* t, float lim, float centre[3], float half[3])
{
    for (int k = 0; k < 3; ++k) {
        float lo = t[k], hi = t[k];
        for (int v = 1; v < 3; ++v) {
            const float c = t[3 * v + k];
            if (c < lo) lo = c;
            if (c > hi) hi = c;
        }
        centre[k] = (lo + hi) * 0.5f;
        half[k] = std::fabs(hi - centre[k]) + lim;
    }
}

// A margin on plane distances, relative to the triangles' extent: it covers the rounding of the
// normal and the dot products, so that a pair is rejected only when it truly lies beyond the limit.
constexpr double kPlaneRounding = 1e-9;

// Whether triangle q (nine doubles) lies wholly farther than lim on one side of the plane of
// triangle p: then every point of q is farther than lim from every point of p. A degenerate p
// decides nothing.
bool BeyondPlane(const double* p, const double* q, double lim)
{
    const auto larger = [](double a, double b) { return a > b ? a : b; };
    const double e0[3] = {p[3] - p[0], p[4] - p[1], p[5] - p[2]}, e1[3] = {p[6] - p[0], p[7] - p[1], p[8] - p[2]};
    const double n[3] = {e0[1] * e1[2] - e0[2] * e1[1], e0[2] * e1[0] - e0[0] * e1[2], e0[0] * e1[1] - e0[1] * e1[0]};
    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (!(length > 0.0)) return false;
    double s[3];
    double extent = 0.0;
    for (int k = 0; k < 3; ++k) extent = larger(extent, larger(std::fabs(e0[k]), std::fabs(e1[k])));
    for (int v = 0; v < 3; ++v) {
        const double d[3] = {q[3 * v] - p[0], q[3 * v + 1] - p[1], q[3 * v + 2] - p[2]};
        s[v] = n[0] * d[0] + n[1] * d[1] + n[2] * d[2];
        extent = larger(extent, larger(std::fabs(d[0]), larger(std::fabs(d[1]), std::fabs(d[2]))));
    }
    const double margin = length * (lim + kPlaneRounding * extent);
    return (s[0] > margin && s[1] > margin && s[2] > margin) || (s[0] < -margin && s[1] < -margin && s[2] < -margin);
}

// Whether the boxes of triangles p and q (nine doubles each) lie apart by more than lim on an axis,
// with room for the rounding of the differences.
bool BoxesApart(const double* p, const double* q, double lim)
{
    for (int k = 0; k < 3; ++k) {
        const double lowP = std::fmin(p[k], std::fmin(p[3 + k], p[6 + k])), highP = std::fmax(p[k], std::fmax(p[3 + k], p[6 + k]));
        const double lowQ = std::fmin(q[k], std::fmin(q[3 + k], q[6 + k])), highQ = std::fmax(q[k], std::fmax(q[3 + k], q[6 + k]));
        const double margin = lim + kPlaneRounding * (std::fabs(lowP) + std::fabs(highQ) + std::fabs(lowQ) + std::fabs(highP));
        if (lowQ - highP > margin || lowP - highQ > margin) return true;
    }
    return false;
}

}  // namespace

void TestTrianglePairWithinLimit(const float* const* triangleA, const float* const* triangleB, float lim, bool& hit, double& distance,
                                 ZrAABBTreeStats* stats)
{
    hit = false;
    float a[9], b[9];
    for (int v = 0; v < 3; ++v)
        for (int k = 0; k < 3; ++k) {
            a[3 * v + k] = triangleA[v][k];
            b[3 * v + k] = triangleB[v][k];
        }
    double da[9], db[9];
    for (int k = 0; k < 9; ++k) {
        da[k] = a[k];
        db[k] = b[k];
    }
    // Pairs whose boxes, or which across either plane, lie apart by more than the bound are farther
    // than it: the square root of the very float the squared distance is compared with. The
    // cheapest tests come first.
    const float bound2 = lim * lim;
    const double bound = std::sqrt(static_cast<double>(bound2));
    if (BoxesApart(da, db, bound) || BeyondPlane(da, db, bound) || BeyondPlane(db, da, bound)) return;
    float centre[3], half[3];
    GrownTriangleBox(a, lim, centre, half);
    if (!TriangleBoxOverlapFloat(centre, half, b)) return;
    GrownTriangleBox(b, lim, centre, half);
    if (!TriangleBoxOverlapFloat(centre, half, a)) return;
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
