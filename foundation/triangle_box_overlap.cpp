// Triangle/box overlap by separating axes in single precision (Akenine-Möller, "Fast 3D Triangle-Box
// Overlap Testing", 2001): the nine edge × box-axis axes, the three box axes, then the triangle's plane.
// Touching counts as overlap: only a strict gap separates.
#include <cmath>

#include "zrmivo/ray_triangle_kernels.h"

namespace {

struct Vec3f {
    float x, y, z;
};

Vec3f SubF(const float* a, const float* b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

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
    const Vec3f v0 = SubF(triangle, centre), v1 = SubF(triangle + 3, centre), v2 = SubF(triangle + 6, centre);
    const Vec3f e0 = {v1.x - v0.x, v1.y - v0.y, v1.z - v0.z};
    const Vec3f e1 = {v2.x - v1.x, v2.y - v1.y, v2.z - v1.z};
    const Vec3f e2 = {v0.x - v2.x, v0.y - v2.y, v0.z - v2.z};
    const float hx = halfSize[0], hy = halfSize[1], hz = halfSize[2];

    // Axis edge × x: projection a·v.y − b·v.z with (a, b) = (e.z, e.y).
    auto axisX = [&](const Vec3f& e, const Vec3f& p, const Vec3f& q) {
        return Separated(e.z * p.y - e.y * p.z, e.z * q.y - e.y * q.z, std::fabs(e.z) * hy + std::fabs(e.y) * hz);
    };
    // Axis edge × y: projection −a·v.x + b·v.z with (a, b) = (e.z, e.x).
    auto axisY = [&](const Vec3f& e, const Vec3f& p, const Vec3f& q) {
        return Separated(-e.z * p.x + e.x * p.z, -e.z * q.x + e.x * q.z, std::fabs(e.z) * hx + std::fabs(e.x) * hz);
    };
    // Axis edge × z: projection a·v.x − b·v.y with (a, b) = (e.y, e.x).
    auto axisZ = [&](const Vec3f& e, const Vec3f& p, const Vec3f& q) {
        return Separated(e.y * p.x - e.x * p.y, e.y * q.x - e.x * q.y, std::fabs(e.y) * hx + std::fabs(e.x) * hy);
    };
    // Each axis is projected on the two corners that the edge does not make equal.
    if (axisX(e0, v0, v2) || axisY(e0, v0, v2) || axisZ(e0, v1, v2)) return false;
    if (axisX(e1, v0, v2) || axisY(e1, v0, v2) || axisZ(e1, v0, v1)) return false;
    if (axisX(e2, v0, v1) || axisY(e2, v0, v1) || axisZ(e2, v1, v2)) return false;

    if (SeparatedOnBoxAxis(v0.x, v1.x, v2.x, hx) || SeparatedOnBoxAxis(v0.y, v1.y, v2.y, hy) ||
        SeparatedOnBoxAxis(v0.z, v1.z, v2.z, hz))
        return false;

    const float normal[3] = {e0.y * e1.z - e0.z * e1.y, e0.z * e1.x - e0.x * e1.z, e0.x * e1.y - e0.y * e1.x};
    const float point[3] = {v0.x, v0.y, v0.z};
    return PlaneBoxOverlapFloat(normal, point, halfSize);
}
