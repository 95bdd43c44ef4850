// Point/triangle distance: region method of Eberly ("Distance Between Point and Triangle in 3D",
// Geometric Tools); a triangle with collinear corners is measured against its longest side.
#include "foundation/distance_kernel_detail.h"

using namespace zr_distance_detail;

namespace {

// A degenerate triangle leaves the caller's parameters untouched.
double PointTriangle(const double P[3], const double V0[3], const double V1[3], const double V2[3], const double E0[3],
                     const double E1[3], double* s, double* t)
{
    double ps, pt;
    bool degenerate = false;
    const double value = PointTriangleSquaredDistance(P, V0, V1, V2, E0, E1, ps, pt, degenerate);
    if (!degenerate) {
        *s = ps;
        *t = pt;
    }
    return value;
}

}  // namespace

double SquaredDistancePointTriangle(const double P[3], const double V0[3], const double V1[3], const double V2[3],
                                    const double E0[3], const double E1[3], double* s, double* t)
{
    return PointTriangle(P, V0, V1, V2, E0, E1, s, t);
}

double SquaredDistanceTrianglePoint(const double triangle[9], const double P[3])
{
    const double* V0 = triangle;
    const double* V1 = triangle + 3;
    const double* V2 = triangle + 6;
    const ZrgVector3d E0 = ZrgVector3d(V1) - ZrgVector3d(V0);
    const ZrgVector3d E1 = ZrgVector3d(V2) - ZrgVector3d(V0);
    double s, t;
    return PointTriangle(P, V0, V1, V2, E0.Data(), E1.Data(), &s, &t);
}
