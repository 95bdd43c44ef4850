// PointOnTriangleEdgeLine: whether a point lies on the line of a triangle's edge.
#include <cmath>

#include "collision/triangle_pair.h"
#include "zrtolm/vector3d.h"

namespace {

ZrgVector3d UnitFromTo(const double* from, const double* to)
{
    ZrgVector3d v = ZrgVector3d(to) - ZrgVector3d(from);
    v.Normalize();
    return v;
}

// |cos| of the angle between two unit vectors within epsilon of 1: the vectors are collinear.
bool Collinear(const ZrgVector3d& u, const ZrgVector3d& v, double epsilon)
{
    const double c = std::fabs(Dot(u, v));
    return c >= 1.0 - epsilon && c <= 1.0 + epsilon;
}

}  // namespace

// Q lies on the line of an edge when the direction from the edge's first vertex to Q is collinear
// with the edge. A Q at V0 has no direction from V0 and fails the first two tests.
int PointOnTriangleEdgeLine(const double* V0, const double* V1, const double* V2, const double* Q, double epsilon, int* edge)
{
    const ZrgVector3d q0 = UnitFromTo(V0, Q), q1 = UnitFromTo(V1, Q);
    if (Collinear(q0, UnitFromTo(V0, V1), epsilon)) {
        *edge = 1;
        return kOnEdgeLine;
    }
    if (Collinear(q0, UnitFromTo(V0, V2), epsilon)) {
        *edge = 2;
        return kOnEdgeLine;
    }
    if (Collinear(q1, UnitFromTo(V1, V2), epsilon)) {
        *edge = 3;
        return kOnEdgeLine;
    }
    return kOffEdgeLines;
}
