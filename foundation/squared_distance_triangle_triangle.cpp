// Triangle/triangle distance: the least of the six segment/triangle distances of each triangle's
// sides against the other triangle (the closest pair always involves a side of one of them).
#include "foundation/distance_kernel_detail.h"

using namespace zr_distance_detail;

double SquaredDistanceTriangleTriangleEdges(const double A0[3], const double A1[3], const double A2[3],
                                            const double EA0[3], const double EA1[3], const double B0[3],
                                            const double B1[3], const double B2[3], const double EB0[3],
                                            const double EB1[3], double epsilon, double* sA, double* tA, double* sB,
                                            double* tB)
{
    // The third side of each triangle, from V0 + E0 to V0 + E1.
    const ZrgVector3d A1e = ZrgVector3d(A0) + ZrgVector3d(EA0), A2e = ZrgVector3d(A0) + ZrgVector3d(EA1);
    const ZrgVector3d B1e = ZrgVector3d(B0) + ZrgVector3d(EB0), B2e = ZrgVector3d(B0) + ZrgVector3d(EB1);

    double best = 0.0, bsA = 0.0, btA = 0.0, bsB = 0.0, btB = 0.0;
    bool found = false;
    // Candidates in a fixed order; a later one wins only when strictly smaller.
    auto consider = [&](double value, double csA, double ctA, double csB, double ctB) {
        if (!found || value < best) {
            found = true;
            best = value;
            bsA = csA;
            btA = ctA;
            bsB = csB;
            btB = ctB;
        }
    };
    double r, s, t;
    double v = SquaredDistanceSegmentTriangle(A0, A1, B0, B1, B2, epsilon, &r, &s, &t);
    consider(v, r, 0.0, s, t);
    v = SquaredDistanceSegmentTriangle(A0, A2, B0, B1, B2, epsilon, &r, &s, &t);
    consider(v, 0.0, r, s, t);
    v = SquaredDistanceSegmentTriangle(A1e.Data(), A2e.Data(), B0, B1, B2, epsilon, &r, &s, &t);
    consider(v, 1.0 - r, r, s, t);
    v = SquaredDistanceSegmentTriangle(B0, B1, A0, A1, A2, epsilon, &r, &s, &t);
    consider(v, s, t, r, 0.0);
    v = SquaredDistanceSegmentTriangle(B0, B2, A0, A1, A2, epsilon, &r, &s, &t);
    consider(v, s, t, 0.0, r);
    v = SquaredDistanceSegmentTriangle(B1e.Data(), B2e.Data(), A0, A1, A2, epsilon, &r, &s, &t);
    consider(v, s, t, 1.0 - r, r);

    *sA = bsA;
    *tA = btA;
    *sB = bsB;
    *tB = btB;
    return std::fabs(best);
}

double SquaredDistanceTriangleTriangle(const double A0[3], const double A1[3], const double A2[3], const double B0[3],
                                       const double B1[3], const double B2[3], double epsilon, double* sA, double* tA,
                                       double* sB, double* tB)
{
    // The edges live on the stack: the kernel keeps no state and is re-entrant.
    const ZrgVector3d EA0 = ZrgVector3d(A1) - ZrgVector3d(A0), EA1 = ZrgVector3d(A2) - ZrgVector3d(A0);
    const ZrgVector3d EB0 = ZrgVector3d(B1) - ZrgVector3d(B0), EB1 = ZrgVector3d(B2) - ZrgVector3d(B0);
    return SquaredDistanceTriangleTriangleEdges(A0, A1, A2, EA0.Data(), EA1.Data(), B0, B1, B2, EB0.Data(),
                                                EB1.Data(), epsilon, sA, tA, sB, tB);
}
