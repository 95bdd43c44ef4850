// Triangle/box overlap by separating axes in single precision (Akenine-Möller, "Fast 3D Triangle-Box
// Overlap Testing", 2001): the nine edge × box-axis axes, the three box axes, then the triangle's plane.
// Touching counts as overlap: only a strict gap separates.
#include <cmath>

#include "zrmivo/ray_triangle_kernels.h"
#include "zrtolm/vector3d.h"

namespace {

// The float form of the vector helpers: the test runs in single precision throughout.
Vector3df LoadF(const float* p) { return {p[0], p[1], p[2]}; }

// Projections p and q of the triangle (the third corner projects onto one of them) against radius rad.
bool Separated(float p, float q, float rad)
{
    const float lo = p < q ? p : q;
    const float hi = p < q ? q : p;
    return lo > rad || hi < -rad;
}

bool SeparatedOnBoxAxis(float a, float b, float c, float half)
{
    float lo = a, hi = a;
    if (b < lo) lo = b;
    if (b > hi) hi = b;
    if (c < lo) lo = c;
    if (c > hi) hi = c;
    return lo > half || hi < -half;
}

}  // namespace

bool PlaneBoxOverlapFloat(const float normal[3], const float point[3], const float halfSize[3])
{
    float vmin[3], vmax[3];
    for (int q = 0; q < 3; ++q) {
        const float v = point[q];
        if (normal[q] > 0.0f) {
            vmin[q] = -halfSize[q] - v;
            vmax[q] = halfSize[q] - v;
        } else {
            vmin[q] = halfSize[q] - v;
            vmax[q] = -halfSize[q] - v;
        }
    }
    if (normal[0] * vmin[0] + normal[1] * vmin[1] + normal[2] * vmin[2] > 0.0f) return false;
    return normal[0] * vmax[0] + normal[1] * vmax[1] + normal[2] * vmax[2] >= 0.0f;
}

bool TriangleBoxOverlapFloat(const float centre[3], const float halfSize[3], const float triangle[9])
{
    const Vector3df c = LoadF(centre);
    const Vector3df v0 = LoadF(triangle) - c, v1 = LoadF(triangle + 3) - c, v2 = LoadF(triangle + 6) - c;
    const Vector3df e0 = v1 - v0, e1 = v2 - v1, e2 = v0 - v2;
    const float hx = halfSize[0], hy = halfSize[1], hz = halfSize[2];

    // Axis edge × x: projection a·v.y − b·v.z with (a, b) = (e.z, e.y).
    auto axisX = [&](const Vector3df& e, const Vector3df& p, const Vector3df& q) {
        return Separated(e.z * p.y - e.y * p.z, e.z * q.y - e.y * q.z, std::fabs(e.z) * hy + std::fabs(e.y) * hz);
    };
    // Axis edge × y: projection −a·v.x + b·v.z with (a, b) = (e.z, e.x).
    auto axisY = [&](const Vector3df& e, const Vector3df& p, const Vector3df& q) {
        return Separated(-e.z * p.x + e.x * p.z, -e.z * q.x + e.x * q.z, std::fabs(e.z) * hx + std::fabs(e.x) * hz);
    };
    // Axis edge × z: projection a·v.x − b·v.y with (a, b) = (e.y, e.x).
    auto axisZ = [&](const Vector3df& e, const Vector3df& p, const Vector3df& q) {
        return Separated(e.y * p.x - e.x * p.y, e.y * q.x - e.x * q.y, std::fabs(e.y) * hx + std::fabs(e.x) * hy);
    };
    // Each axis is projected on the two corners that the edge does not make equal.
    if (axisX(e0, v0, v2) || axisY(e0, v0, v2) || axisZ(e0, v1, v2)) return false;
    if (axisX(e1, v0, v2) || axisY(e1, v0, v2) || axisZ(e1, v0, v1)) return false;
    if (axisX(e2, v0, v1) || axisY(e2, v0, v1) || axisZ(e2, v1, v2)) return false;

    if (SeparatedOnBoxAxis(v0.x, v1.x, v2.x, hx) || SeparatedOnBoxAxis(v0.y, v1.y, v2.y, hy) ||
        SeparatedOnBoxAxis(v0.z, v1.z, v2.z, hz))
        return false;

    const Vector3df n = Cross(e0, e1);
    const float normal[3] = {n.x, n.y, n.z};
    const float point[3] = {v0.x, v0.y, v0.z};
    return PlaneBoxOverlapFloat(normal, point, halfSize);
}
