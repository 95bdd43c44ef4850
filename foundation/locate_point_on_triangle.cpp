// Location of a point on a triangle: vertices first, then edges, then a same-side test of the three
// edge cross products.
#include <cmath>

#include "foundation/distance_kernel_detail.h"
#include "zrmivo/ray_triangle_kernels.h"

using namespace zr_distance_detail;

namespace {

// A normal or direction of squared length at most this counts as zero.
constexpr double kZeroSquaredLength = 1e-24;

// Foot of P on the plane through origin with normal n; false (nothing written) for a zero normal.
bool ProjectPointOnPlane(const double origin[3], const Vec3& n, const double P[3], Vec3& foot)
{
    const double n2 = Dot(n, n);
    if (!(n2 > kZeroSquaredLength)) return false;
    const double h = Dot(Sub(P, origin), n) / n2;
    foot = {P[0] - h * n.x, P[1] - h * n.y, P[2] - h * n.z};
    return true;
}

// Distance of P from the line origin + λ·direction (from origin itself when the direction is zero).
double DistanceFromLine(const double origin[3], const Vec3& direction, const Vec3& P)
{
    const Vec3 w = Sub(P.Data(), origin);
    const double d2 = Dot(direction, direction);
    if (!(d2 > kZeroSquaredLength)) return std::sqrt(Dot(w, w));
    const double u = Dot(w, direction) / d2;
    const Vec3 offset = {w.x - u * direction.x, w.y - u * direction.y, w.z - u * direction.z};
    return std::sqrt(Dot(offset, offset));
}

}  // namespace

void LocatePointOnTriangle(const double V0[3], const double V1[3], const double V2[3], const double N[3],
                           const double P[3], double tolerance, unsigned char* code, int* index)
{
    Vec3 Q = Load(P);
    ProjectPointOnPlane(V0, Load(N), P, Q);
    const double* V[3] = {V0, V1, V2};
    const double tol2 = tolerance * tolerance;
    Vec3 E[3], QV[3];
    double dist2[3];
    for (int i = 0; i < 3; ++i) {
        E[i] = Sub(V[(i + 1) % 3], V[i]);
        QV[i] = Sub(Q.Data(), V[i]);
        dist2[i] = Dot(QV[i], QV[i]);
    }
    // Vertices before edges, each in the order 0, 1, 2.
    for (int i = 0; i < 3; ++i) {
        if (dist2[i] <= tol2) {
            *code = kLocationOnVertex;
            *index = i;
            return;
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (DistanceFromLine(V[i], E[i], Q) < tolerance && Dot(QV[i], E[i]) >= 0.0 && dist2[i] <= Dot(E[i], E[i])) {
            *code = kLocationOnEdge;
            *index = i;
            return;
        }
    }
    const Vec3 c0 = Cross(E[0], QV[0]), c1 = Cross(E[1], QV[1]), c2 = Cross(E[2], QV[2]);
    const bool inside = Dot(c1, c0) >= 0.0 && Dot(c2, c0) >= 0.0 && Dot(c2, c1) >= 0.0;
    *code = inside ? kLocationInside : kLocationOutside;
}
