#pragma once
// Independent references for the mesh predicate tests: exact point/triangle distance by projection
// and edges, a separating-axis measure for two triangles, and a sampled upper bound of their distance.
#include <algorithm>
#include <cmath>

#include "zrtolm/vector3d.h"

namespace mesh_oracle {

using V = ZrgVector3d;

inline double PointSegmentDistance(const V& p, const V& a, const V& b)
{
    const V d = b - a;
    const double d2 = Dot(d, d);
    const double t = d2 > 0.0 ? std::clamp(Dot(p - a, d) / d2, 0.0, 1.0) : 0.0;
    return Length(p - (a + d * t));
}

// Distance from p to the closed triangle t: its height when the foot falls inside (same side of
// all three edges), else the nearest edge.
inline double PointTriangleDistance(const V& p, const V t[3])
{
    const V n = Cross(t[1] - t[0], t[2] - t[0]);
    const double n2 = Dot(n, n);
    double best = std::min({PointSegmentDistance(p, t[0], t[1]), PointSegmentDistance(p, t[1], t[2]),
                            PointSegmentDistance(p, t[2], t[0])});
    if (n2 > 0.0) {
        const V foot = p - n * (Dot(p - t[0], n) / n2);
        bool inside = true;
        for (int i = 0; i < 3; ++i) inside = inside && Dot(Cross(t[(i + 1) % 3] - t[i], foot - t[i]), n) >= 0.0;
        if (inside) best = std::min(best, std::fabs(Dot(p - t[0], n)) / std::sqrt(n2));
    }
    return best;
}

// Largest separation of the two triangles' projections over the separating axes of two triangles
// (both normals, the nine edge cross products, and the in-plane edge normals): positive when they
// are apart, and then a lower bound of their distance; negative when they overlap on every axis.
// For triangles in one plane only the in-plane edge normals decide (along the normal both project
// to one value).
inline double SeparatingAxisGap(const V a[3], const V b[3], bool inPlaneOnly = false)
{
    V axes[17];
    int count = 0;
    const V nA = Cross(a[1] - a[0], a[2] - a[0]);
    const V nB = Cross(b[1] - b[0], b[2] - b[0]);
    if (!inPlaneOnly) {
        axes[count++] = nA;
        axes[count++] = nB;
    }
    for (int i = 0; i < 3; ++i) {
        const V ea = a[(i + 1) % 3] - a[i];
        const V eb = b[(i + 1) % 3] - b[i];
        if (!inPlaneOnly)
            for (int j = 0; j < 3; ++j) axes[count++] = Cross(ea, b[(j + 1) % 3] - b[j]);
        axes[count++] = Cross(nA, ea);
        axes[count++] = Cross(nB, eb);
    }
    double best = -1e300;
    for (int k = 0; k < count; ++k) {
        const double length = Length(axes[k]);
        if (length < 1e-9) continue;
        const V u = axes[k] * (1.0 / length);
        double aLow = 1e300, aHigh = -1e300, bLow = 1e300, bHigh = -1e300;
        for (int i = 0; i < 3; ++i) {
            aLow = std::min(aLow, Dot(a[i], u));
            aHigh = std::max(aHigh, Dot(a[i], u));
            bLow = std::min(bLow, Dot(b[i], u));
            bHigh = std::max(bHigh, Dot(b[i], u));
        }
        best = std::max(best, std::max(bLow - aHigh, aLow - bHigh));
    }
    return best;
}

// Upper bound of the distance of two triangles: sampled points of each against the other.
inline double SampledDistance(const V a[3], const V b[3], int steps = 12)
{
    double best = 1e300;
    for (int side = 0; side < 2; ++side) {
        const V* s = side == 0 ? a : b;
        const V* t = side == 0 ? b : a;
        for (int i = 0; i <= steps; ++i)
            for (int j = 0; i + j <= steps; ++j) {
                const V p = s[0] + (s[1] - s[0]) * (double(i) / steps) + (s[2] - s[0]) * (double(j) / steps);
                best = std::min(best, PointTriangleDistance(p, t));
            }
    }
    return best;
}

}  // namespace mesh_oracle
