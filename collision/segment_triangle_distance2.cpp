// Segment/triangle distance of the collision code: the cofactor solution and candidate table of
// SquaredDistanceSegmentTriangle (Eberly, "Distance Between Line Segment and Triangle in 3D") on the
// caller's direction and edges, giving up on an exactly vanishing determinant.
#include <cfloat>

#include "collision/triangle_distance2.h"
#include "foundation/distance_kernel_detail.h"

using namespace zr_distance_detail;

namespace {

struct CollisionPolicy {
    // A segment of zero length reaches the zero determinant and gives up.
    static constexpr bool kZeroSegmentByCandidates = false;
    const double* V0;
    const double* V1;
    const double* V2;
    const double* E0;
    const double* E1;
    double epsilon;

    double PointDistance(const double* point, double& s, double& t) const
    {
        return PointTriangleDistance2(point, V0, V1, V2, E0, E1, epsilon, &s, &t);
    }
    // Any non-zero determinant, however small, is divided by.
    bool AdjustDeterminant(double& det) const { return det != 0.0; }
};

}  // namespace

double SegmentTriangleDistance2(const double* P0, const double* P1, const double* D, const double* V0, const double* V1,
                                const double* V2, const double* E0, const double* E1, double epsilon, double* r,
                                double* s, double* t)
{
    const ZrgVector3d end = ZrgVector3d(P0) + ZrgVector3d(D);
    const SegmentTriangleInput in = {P0, P1, D, end.Data(), V0, V1, V2, E0, E1, epsilon};
    const CollisionPolicy policy = {V0, V1, V2, E0, E1, epsilon};
    double value = 0.0, pr = 0.0, ps = 0.0, pt = 0.0;
    if (!SegmentTriangleSearch(in, policy, value, pr, ps, pt)) return DBL_MAX;
    *r = pr;
    *s = ps;
    *t = pt;
    return value;
}
