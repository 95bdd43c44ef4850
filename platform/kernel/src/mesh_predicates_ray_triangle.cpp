// ZrIntersectRayTriangle: a ray against a triangle (Moller-Trumbore).
#include <cmath>

#include "mesh_predicates_detail.h"
#include "zrkernel/mesh_predicates.h"

using namespace zr_mesh;

// Möller and Trumbore, "Fast, minimum storage ray/triangle intersection" (1997), without the test
// t >= 0: the whole line counts. The barycentric tests are closed, so the edges and corners belong to
// the triangle; the hit is taken as a + u·e1 + v·e2 so that it is a point of the triangle.
bool ZrIntersectRayTriangle(const double* origin, const double* direction, const double* a, const double* b,
                            const double* c, double epsilon, double* hit)
{
    const V o(origin), d(direction), va(a);
    const V e1 = V(b) - va;
    const V e2 = V(c) - va;
    if (!IsFinite(o) || !IsFinite(d) || !IsFinite(va) || !IsFinite(e1) || !IsFinite(e2)) return false;

    const V pvec = Cross(d, e2);
    const double det = Dot(e1, pvec);  // = d·(e2 × e1): |d| |n| times the sine of line to plane
    // Parallel or degenerate: det² <= epsilon² |d|² |n|², compared squared to spare a square root.
    const double scale2 = SquaredLength(d) * SquaredLength(Cross(e1, e2));
    if (!(det * det > epsilon * epsilon * scale2) || scale2 == 0.0) return false;

    const double inverse = 1.0 / det;
    const V tvec = o - va;
    const double u = Dot(tvec, pvec) * inverse;
    if (!(u >= 0.0 && u <= 1.0)) return false;
    const V qvec = Cross(tvec, e1);
    const double v = Dot(d, qvec) * inverse;
    if (!(v >= 0.0 && u + v <= 1.0)) return false;
    (va + e1 * u + e2 * v).CopyTo(hit);
    return true;
}
