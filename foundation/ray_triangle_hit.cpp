// Ray/triangle hit of tessellation triangles: an origin on the triangle first, then the hit of the
// ray's line with the triangle's plane, located on the triangle when it lies ahead of the origin.
#include <cmath>

#include "zrkernel/matrix.h"
#include "zrkernel/mesh_predicates.h"
#include "zrmivo/distance_kernels.h"
#include "zrmivo/ray_triangle_kernels.h"
#include "zrtolm/solvers.h"

namespace {

// A normal, or a hit offset from the origin, of squared length at most this counts as zero.
constexpr double kZeroSquaredLength = 1e-24;
// The line counts as parallel to the plane when the sine of their angle is at most this.
constexpr double kLinePlaneEpsilon = 1e-12;
// Tolerance (a length) of the location of a hit point found on the plane.
constexpr double kHitLocationTolerance = 1e-12;
// Relative room for rounding in the box and plane prefilters of the origin test.
constexpr double kReachRounding = 1e-9;

ZrgVector3d ReadCorner(const float* coordinates, uint32_t offset, const ZrMatrix* matrix)
{
    const double x = coordinates[offset], y = coordinates[offset + 1], z = coordinates[offset + 2];
    if (!matrix) return {x, y, z};
    const double* m = matrix->Data();
    return {m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
            m[2] * x + m[6] * y + m[10] * z + m[14]};
}

// The vector divided by its length, or the zero vector when its squared length is at most
// kZeroSquaredLength.
ZrgVector3d UnitOrZero(const ZrgVector3d& v)
{
    const double length2 = SquaredLength(v);
    if (!(length2 > kZeroSquaredLength)) return {};
    const double length = std::sqrt(length2);
    return {v.x / length, v.y / length, v.z / length};
}

// Whether P may lie within tolerance of the triangle V with unit normal N (zero for a degenerate
// one): false only when its box or its plane lies farther, with room for rounding.
bool WithinReach(const double P[3], const ZrgVector3d (&V)[3], const ZrgVector3d& N, double tolerance)
{
    const double reach = tolerance * (1.0 + kReachRounding) + kReachRounding * (std::fabs(P[0]) + std::fabs(P[1]) + std::fabs(P[2]));
    for (int a = 0; a < 3; ++a) {
        const double low = std::fmin(V[0].Data()[a], std::fmin(V[1].Data()[a], V[2].Data()[a]));
        const double high = std::fmax(V[0].Data()[a], std::fmax(V[1].Data()[a], V[2].Data()[a]));
        if (P[a] < low - reach || P[a] > high + reach) return false;
    }
    const double height = N.x * (P[0] - V[0].x) + N.y * (P[1] - V[0].y) + N.z * (P[2] - V[0].z);
    return !(std::fabs(height) > reach);
}

// Shared by both record layouts; parameter may be null.
void HitCorners(const double P[3], const double D[3], const ZrgVector3d (&V)[3], double tolerance, unsigned char* code,
                double* parameter)
{
    const ZrgVector3d N = UnitOrZero(Cross(V[1] - V[0], V[2] - V[0]));

    // Origin on the triangle within the tolerance. Its distance is at least its distance from the
    // triangle's box and from its plane: an origin farther than the tolerance from either needs no
    // exact distance.
    const double corners[9] = {V[0].x, V[0].y, V[0].z, V[1].x, V[1].y, V[1].z, V[2].x, V[2].y, V[2].z};
    if (WithinReach(P, V, N, tolerance) && tolerance * tolerance > SquaredDistanceTrianglePoint(corners, P)) {
        unsigned char location = kLocationOutside;
        int index = 0;
        LocatePointOnTriangle(V[0].Data(), V[1].Data(), V[2].Data(), N.Data(), P, tolerance, &location, &index);
        if (location != kLocationOutside) {
            *code = kRayOriginOnTriangle;
            if (parameter) *parameter = 0.0;
            return;
        }
    }

    // Line P + λ·D against the plane through V0 with normal N.
    ZrgVector3d H;
    if (!ZrIntersectLinePlane(P, D, V[0].Data(), N.Data(), kLinePlaneEpsilon, H.Data())) {
        *code = kLocationOutside;
        return;
    }
    if (parameter) ZrgParameterOnLine(P, D, H.Data(), parameter);

    // Ahead when D·w ≥ 0, w the unit offset of the hit (zero for a hit at the origin).
    if (!(Dot(ZrgVector3d(D), UnitOrZero(H - ZrgVector3d(P))) >= 0.0)) {
        *code = kLocationOutside;
        return;
    }
    int index = 0;
    LocatePointOnTriangle(V[0].Data(), V[1].Data(), V[2].Data(), N.Data(), H.Data(), kHitLocationTolerance, code,
                          &index);
}

}  // namespace

void RayTriangleHit(const double P[3], const double D[3], const uint32_t triangle[6], const float* poolCoordinates,
                    const ZrMatrix* matrix, double tolerance, unsigned char* code, double* parameter)
{
    const ZrgVector3d V[3] = {ReadCorner(poolCoordinates, triangle[0], matrix), ReadCorner(poolCoordinates, triangle[2], matrix),
                              ReadCorner(poolCoordinates, triangle[4], matrix)};
    HitCorners(P, D, V, tolerance, code, parameter);
}

void RayTriangleHit2(const double P[3], const double D[3], const uint32_t triangle[3], const float* poolCoordinates,
                     const ZrMatrix* matrix, double tolerance, unsigned char* code)
{
    const ZrgVector3d V[3] = {ReadCorner(poolCoordinates, triangle[0], matrix), ReadCorner(poolCoordinates, triangle[1], matrix),
                              ReadCorner(poolCoordinates, triangle[2], matrix)};
    HitCorners(P, D, V, tolerance, code, nullptr);
}
