// Location of a point on a triangle: vertices first, then edges, then a same-side test of the three
// edge cross products.
#include "zrmivo/ray_triangle_kernels.h"
#include "zrtolm/solvers.h"

void LocatePointOnTriangle(const double V0[3], const double V1[3], const double V2[3], const double N[3],
                           const double P[3], double tolerance, unsigned char* code, int* index)
{
    // The point projected on the triangle's plane; the point itself when the normal gives none.
    ZrgVector3d Q(P);
    ZrgProjectPointOnPlane(V0, N, P, Q.Data());
    const double* V[3] = {V0, V1, V2};
    const double tol2 = tolerance * tolerance;
    ZrgVector3d E[3], QV[3];
    double dist2[3];
    for (int i = 0; i < 3; ++i) {
        E[i] = ZrgVector3d(V[(i + 1) % 3]) - ZrgVector3d(V[i]);
        QV[i] = Q - ZrgVector3d(V[i]);
        dist2[i] = SquaredLength(QV[i]);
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
        // Distance from the edge's line (from its start when the edge has no length).
        double fromLine = 0.0;
        ZrgProjectPointOnEdge(V[i], E[i].Data(), Q.Data(), &fromLine);
        if (fromLine < tolerance && Dot(QV[i], E[i]) >= 0.0 && dist2[i] <= SquaredLength(E[i])) {
            *code = kLocationOnEdge;
            *index = i;
            return;
        }
    }
    const ZrgVector3d c0 = Cross(E[0], QV[0]), c1 = Cross(E[1], QV[1]), c2 = Cross(E[2], QV[2]);
    const bool inside = Dot(c1, c0) >= 0.0 && Dot(c2, c0) >= 0.0 && Dot(c2, c1) >= 0.0;
    *code = inside ? kLocationInside : kLocationOutside;
}
