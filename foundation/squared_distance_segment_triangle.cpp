// Segment/triangle distance: the unconstrained minimiser by cofactors, then the candidate sub-problems
// (triangle edges against the segment, segment ends against the triangle) that its region selects
// (Eberly, "Distance Between Line Segment and Triangle in 3D", Geometric Tools).
#include "foundation/distance_kernel_detail.h"

using namespace zr_distance_detail;

namespace {

// A cofactor determinant of magnitude below this is replaced by it (its sign is not kept).
constexpr double kTinyDeterminant = 1e-200;

struct FoundationPolicy {
    static constexpr bool kZeroSegmentByCandidates = true;
    const double* V0;
    const double* V1;
    const double* V2;
    const double* E0;
    const double* E1;

    // The point kernel's value; for a degenerate triangle also the parameters of the point of its
    // longest side that gave it.
    double PointDistance(const double* point, double& s, double& t) const
    {
        bool degenerate = false;
        return PointTriangleSquaredDistance(point, V0, V1, V2, E0, E1, s, t, degenerate);
    }
    bool AdjustDeterminant(double& det) const
    {
        if (std::fabs(det) < kTinyDeterminant) det = kTinyDeterminant;
        return true;
    }
};

}  // namespace

double SquaredDistanceSegmentTriangle(const double P0[3], const double P1[3], const double V0[3], const double V1[3],
                                      const double V2[3], double epsilon, double* r, double* s, double* t)
{
    const ZrgVector3d D = ZrgVector3d(P1) - ZrgVector3d(P0);
    const ZrgVector3d E0 = ZrgVector3d(V1) - ZrgVector3d(V0);
    const ZrgVector3d E1 = ZrgVector3d(V2) - ZrgVector3d(V0);
    const SegmentTriangleInput in = {P0, P1, D.Data(), P1, V0, V1, V2, E0.Data(), E1.Data(), epsilon};
    const FoundationPolicy policy = {V0, V1, V2, E0.Data(), E1.Data()};
    double value = 0.0, pr = 0.0, ps = 0.0, pt = 0.0;
    SegmentTriangleSearch(in, policy, value, pr, ps, pt);
    *r = pr;
    *s = ps;
    *t = pt;
    return value;
}
