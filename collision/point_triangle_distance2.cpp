// Point/triangle distance by the region method of Eberly ("Distance Between Point and Triangle in 3D",
// Geometric Tools), applied as it stands for every non-zero determinant.
#include "collision/triangle_distance2.h"

#include "foundation/distance_kernel_detail.h"

using namespace zr_distance_detail;

double PointTriangleDistance2(const double* P, const double* V0, const double*, const double*, const double* E0,
                              const double* E1, double, double* s, double* t)
{
    const PointTriangleForm q = MakePointTriangleForm(P, V0, E0, E1);
    const double det = Determinant(q);
    double ps, pt;
    // Collinear corners (det exactly 0, where region 0 would divide by zero): the triangle's longest
    // side, its corners rebuilt from the caller's edges.
    if (det == 0.0) {
        const ZrgVector3d V1 = ZrgVector3d(V0) + ZrgVector3d(E0);
        const ZrgVector3d V2 = ZrgVector3d(V0) + ZrgVector3d(E1);
        const double value = LongestSideSquaredDistance(P, V0, V1.Data(), V2.Data(), q.a, q.c, ps, pt);
        *s = ps;
        *t = pt;
        return value;
    }
    const double value = PointTriangleRegions(q, det, ps, pt);
    *s = ps;
    *t = pt;
    return std::fabs(value);
}
