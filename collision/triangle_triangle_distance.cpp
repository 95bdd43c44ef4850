// TriangleTriangleDistance: the distance of two triangles from the collision code's own kernels.
#include <cmath>
#include <limits>

#include "collision/triangle_distance2.h"
#include "collision/triangle_pair.h"

namespace {

// Where a segment's closest point lands in the triangle parameters of the triangle it is an edge of.
enum class Edge { First, Second, Third };

struct Candidate {
    double distance2 = std::numeric_limits<double>::max();
    double sA = 0.0, tA = 0.0, sB = 0.0, tB = 0.0;
};

// The distance of edge `edge` of triangle (P0, P0 + E0, P0 + E1) to triangle (V0, V1, V2). mine and
// other receive the parameters on the edge's triangle and on the other triangle.
double EdgeAgainstTriangle(Edge edge, const double* P0, const double* E0, const double* E1, const double* V0, const double* V1,
                           const double* V2, const double* F0, const double* F1, double epsilon, double mine[2], double other[2])
{
    double start[3], end[3], direction[3];
    for (int i = 0; i < 3; ++i) {
        switch (edge) {
        case Edge::First:
            start[i] = P0[i], end[i] = P0[i] + E0[i], direction[i] = E0[i];
            break;
        case Edge::Second:
            start[i] = P0[i], end[i] = P0[i] + E1[i], direction[i] = E1[i];
            break;
        case Edge::Third:
            start[i] = P0[i] + E0[i], end[i] = P0[i] + E1[i], direction[i] = E1[i] - E0[i];
            break;
        }
    }
    double r = 0.0, s = 0.0, t = 0.0;
    const double d2 = SegmentTriangleDistance2(start, end, direction, V0, V1, V2, F0, F1, epsilon, &r, &s, &t);
    switch (edge) {
    case Edge::First:
        mine[0] = r, mine[1] = 0.0;
        break;
    case Edge::Second:
        mine[0] = 0.0, mine[1] = r;
        break;
    case Edge::Third:
        mine[0] = 1.0 - r, mine[1] = r;
        break;
    }
    other[0] = s, other[1] = t;
    return d2;
}

}  // namespace

// The edges of A against B, then the edges of B against A; a later candidate wins only when its
// squared distance is strictly smaller, so ties keep the earlier one.
double TriangleTriangleDistance(const double* A0, const double* A1, const double* A2, const double* EA0, const double* EA1,
                                const double* B0, const double* B1, const double* B2, const double* EB0, const double* EB1,
                                double epsilon, double* sA, double* tA, double* sB, double* tB)
{
    Candidate best;
    for (Edge edge : {Edge::First, Edge::Second, Edge::Third}) {
        double a[2], b[2];
        const double d2 = EdgeAgainstTriangle(edge, A0, EA0, EA1, B0, B1, B2, EB0, EB1, epsilon, a, b);
        if (d2 < best.distance2) best = {d2, a[0], a[1], b[0], b[1]};
    }
    for (Edge edge : {Edge::First, Edge::Second, Edge::Third}) {
        double a[2], b[2];
        const double d2 = EdgeAgainstTriangle(edge, B0, EB0, EB1, A0, A1, A2, EA0, EA1, epsilon, b, a);
        if (d2 < best.distance2) best = {d2, a[0], a[1], b[0], b[1]};
    }
    *sA = best.sA, *tA = best.tA, *sB = best.sB, *tB = best.tB;
    return std::fabs(best.distance2);
}
