// Circle through three points: the intersection of two edge bisectors in the points' plane.
#include <cmath>

#include "collision/segment_near_triangle.h"
#include "zrtolm/solvers.h"

int Circumcircle(const ZrgVector3d& P0, const ZrgVector3d& P1, const ZrgVector3d& P2, ZrgVector3d& centre,
                 double& radius)
{
    // A bisector direction of squared length at most this (coincident or collinear points) has none.
    constexpr double kZeroSquaredLength = 1e-24;
    const ZrgVector3d m01 = (P0 + P1) * 0.5, m12 = (P1 + P2) * 0.5;
    const ZrgVector3d e01 = P1 - P0, e12 = P2 - P1;
    const ZrgVector3d n = Cross(e01, e12);
    ZrgVector3d b1 = Cross(e01, n), b2 = Cross(e12, n);
    if (!(Dot(b1, b1) > kZeroSquaredLength) || !(Dot(b2, b2) > kZeroSquaredLength)) return -1;
    b1.Normalize();
    b2.Normalize();
    double t1 = 0.0, t2 = 0.0;
    if (ZrgClosestPointsOfLines(m01.Data(), b1.Data(), m12.Data(), b2.Data(), &t1, &t2) != 0) return -1;
    const ZrgVector3d c = m01 + b1 * t1;
    const ZrgVector3d d0 = c - P0, d1 = c - P1, d2 = c - P2;
    double largest = Dot(d0, d0);
    if (Dot(d1, d1) > largest) largest = Dot(d1, d1);
    if (Dot(d2, d2) > largest) largest = Dot(d2, d2);
    centre = c;
    radius = std::sqrt(largest);
    return 0;
}
