// Swept interval of a segment near a triangle: each convex piece of the neighbourhood (corner balls,
// edge cylinders, face prism) is met in one interval, found among the sub-intervals between the
// segment's crossings of the piece's surfaces by the first midpoint that lies inside the piece.
#include "collision/segment_near_triangle.h"

#include <cmath>

#include "zrtolm/arrays.h"
#include "zrtolm/solvers.h"

namespace {

// Tolerance of the edge piece: lengths below this make the segment parallel to the edge; also the
// cylinder solver's tolerance on the sine between segment and edge (and on its tangency).
constexpr double kEdgeParallelLength = 1e-12;

// Sorted list of at most 7 breakpoints (small: insertion sort, safe for any double).
struct Breakpoints {
    double values[8];
    int count = 0;

    void Add(double t) { values[count++] = t; }
    void Sort()
    {
        for (int i = 1; i < count; ++i) {
            const double v = values[i];
            int j = i;
            for (; j > 0 && CompareDoubles(&values[j - 1], &v) > 0; --j) values[j] = values[j - 1];
            values[j] = v;
        }
    }
};

ZrgVector3d Corner(const double triangle[9], int i) { return ZrgVector3d(triangle + 3 * i); }

ZrgVector3d Normalized(ZrgVector3d v)
{
    v.Normalize();
    return v;
}

ZrgVector3d PointAt(const ZrgVector3d& A, const ZrgVector3d& d, double t) { return A + d * t; }

// Parameters t at which A + t·d crosses the sphere of radius r about centre: the real roots of
// |d|² t² − 2 (d·w) t + |w|² − r² with w = centre − A, ascending. 0, or the solver's non-zero status
// for a coefficient that is not finite.
int SphereCrossings(const ZrgVector3d& centre, const ZrgVector3d& A, const ZrgVector3d& d, double r, int& count,
                    double roots[2])
{
    const ZrgVector3d w = centre - A;
    const double a = Dot(d, d), b = -2.0 * Dot(d, w), c = Dot(w, w) - r * r;
    count = 0;
    // A segment of zero length on the sphere itself makes every t a root: it crosses nothing.
    if (a == 0.0 && b == 0.0 && c == 0.0) return 0;
    return ZrgSolveQuadratic(&a, &b, &c, &count, roots);
}

// 0 with point + s·direction on the plane; non-zero when the line runs parallel to it (or the normal is zero).
int LinePlane(const ZrgVector3d& point, const ZrgVector3d& direction, const ZrgVector3d& planePoint,
              const ZrgVector3d& normal, double& s)
{
    return ZrgIntersectLinePlane(point.Data(), direction.Data(), planePoint.Data(), normal.Data(), &s);
}

}  // namespace

int CompareDoubles(const void* a, const void* b)
{
    const double x = *static_cast<const double*>(a);
    const double y = *static_cast<const double*>(b);
    if (x == y) return 0;
    return x < y ? -1 : 1;
}

bool PointInTriangleSameSide(const double corners[9], const ZrgVector3d& P)
{
    const ZrgVector3d V0 = Corner(corners, 0), V1 = Corner(corners, 1), V2 = Corner(corners, 2);
    const ZrgVector3d c0 = Cross(V1 - V0, P - V0);
    const ZrgVector3d c1 = Cross(V2 - V1, P - V1);
    const ZrgVector3d c2 = Cross(V0 - V2, P - V2);
    return Dot(c0, c1) >= 0.0 && Dot(c0, c2) >= 0.0 && Dot(c1, c2) >= 0.0;
}

int SegmentNearVerticesIntervals(const double triangle[9], const ZrgVector3d& A, const ZrgVector3d& B, const double& r,
                                 bool flags[3], ZrgInterval intervals[3])
{
    const ZrgVector3d d = B - A;
    const double r2 = r * r;
    for (int i = 0; i < 3; ++i) {
        flags[i] = false;
        const ZrgVector3d Vi = Corner(triangle, i);
        double roots[2];
        int count = 0;
        const int status = SphereCrossings(Vi, A, d, r, count, roots);
        if (status != 0) return status;
        Breakpoints list;
        for (int k = 0; k < count; ++k) list.Add(roots[k]);
        list.Add(0.0);
        list.Add(1.0);
        list.Sort();
        for (int k = 0; k + 1 < list.count; ++k) {
            const double lo = list.values[k], hi = list.values[k + 1];
            if (!(lo >= 0.0 && hi <= 1.0)) continue;
            const ZrgVector3d X = PointAt(A, d, (lo + hi) / 2.0);
            const ZrgVector3d off = X - Vi;
            if (Dot(off, off) < r2) {  // strict: touching the ball from outside is not near
                flags[i] = true;
                intervals[i] = ZrgInterval(lo, hi);
                break;
            }
        }
    }
    return 0;
}

int SegmentNearEdgeInterval(const ZrgVector3d& E0, const ZrgVector3d& E1, const ZrgVector3d& A, const ZrgVector3d& B,
                            const double& r, ZrgInterval& interval, bool& flag)
{
    flag = false;
    const ZrgVector3d d = B - A;
    const double L = Length(d);
    const ZrgVector3d M = (A + B) * 0.5;
    const ZrgVector3d e = E1 - E0;
    const ZrgVector3d eHat = Normalized(e);
    const ZrgVector3d dHat = Normalized(d);
    // A and B projected onto the plane through E0 perpendicular to the edge.
    const ZrgVector3d APerp = A - eHat * Dot(A - E0, eHat);
    const ZrgVector3d BPerp = B - eHat * Dot(B - E0, eHat);

    const double toMid = Length(M - E0);
    const bool parallel = (std::fabs(Length(A - E0) - toMid) < kEdgeParallelLength &&
                           std::fabs(Length(B - E0) - toMid) < kEdgeParallelLength) ||
                          Length(BPerp - APerp) < kEdgeParallelLength;

    // Crossings of the cylinder and of the two end planes, as segment parameters strictly inside (0, 1).
    Breakpoints list;
    auto addInside = [&](double t) {
        if (t > 0.0 && t < 1.0) list.Add(t);
    };
    if (!parallel && SquaredLength(eHat) == 0.0) {
        // An edge without length is the ball about its point: the cylinder has no axis.
        double roots[2];
        int count = 0;
        if (SphereCrossings(E0, A, d, r, count, roots) == 0)
            for (int k = 0; k < count; ++k) addInside(roots[k]);
    } else if (!parallel) {
        ZrTArray<double> distances;
        const double tolerance = kEdgeParallelLength;
        ZrgIntersectLineCylinder(APerp.Data(), dHat.Data(), E0.Data(), eHat.Data(), &r, &tolerance, &distances);
        for (const double s : distances) addInside(s / L);
    }
    const ZrgVector3d* endPlanes[2] = {&E0, &E1};
    for (const ZrgVector3d* planePoint : endPlanes) {
        double s = 0.0;
        if (LinePlane(A, dHat, *planePoint, eHat, s) == 0) addInside(s / L);
    }
    list.Add(0.0);
    list.Add(1.0);
    list.Sort();

    const double r2 = r * r;
    const double e2 = Dot(e, e);
    for (int k = 0; k + 1 < list.count; ++k) {
        const double t0 = list.values[k], t1 = list.values[k + 1];
        const ZrgVector3d Q = PointAt(A, d, (t0 + t1) / 2.0);
        const ZrgVector3d X = E0 + eHat * Dot(Q - E0, eHat);  // foot of Q on the edge's line
        const ZrgVector3d off = Q - X;
        const ZrgVector3d along = X - E0;
        // Not strict: a segment at distance exactly r from the edge is near it.
        if (Dot(off, off) <= r2 && Dot(along, along) <= e2 && Dot(along, e) >= 0.0) {
            interval = ZrgInterval(t0, t1);
            flag = true;
            break;
        }
    }
    return 0;
}

int SegmentNearFaceInterval(const double triangle[9], const ZrgVector3d& A, const ZrgVector3d& B, const double& r,
                            ZrgInterval& interval, bool& flag)
{
    flag = false;
    const ZrgVector3d d = B - A;
    const ZrgVector3d V[3] = {Corner(triangle, 0), Corner(triangle, 1), Corner(triangle, 2)};
    const ZrgVector3d nHat = Normalized(Cross(V[1] - V[0], V[2] - V[0]));
    const ZrgVector3d h = nHat * r;
    double upper[9], lower[9];
    for (int i = 0; i < 3; ++i) {
        const ZrgVector3d up = V[i] + h, down = V[i] - h;
        for (int k = 0; k < 3; ++k) {
            upper[3 * i + k] = up.Data()[k];
            lower[3 * i + k] = down.Data()[k];
        }
    }
    const ZrgVector3d H = (V[0] + h) - (V[0] - h);  // thickness of the prism

    Breakpoints list;
    // The two caps.
    const double* caps[2] = {upper, lower};
    for (const double* cap : caps) {
        double s = 0.0;
        if (LinePlane(A, d, Corner(cap, 0), h, s) == 0 && s > 0.0 && s < 1.0 &&
            PointInTriangleSameSide(cap, PointAt(A, d, s)))
            list.Add(s);
    }
    // The three sides, each taken at its first lower corner: V0V1 at V0, V0V2 at V0, V1V2 at V1.
    constexpr int kSides[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    const double H2 = Dot(H, H);
    for (const auto& side : kSides) {
        const ZrgVector3d W = Corner(lower, side[0]);
        const ZrgVector3d E = Corner(lower, side[1]) - W;
        double s = 0.0;
        if (LinePlane(A, d, W, Normalized(Cross(E, H)), s) != 0 || !(s > 0.0 && s < 1.0)) continue;
        const ZrgVector3d XW = PointAt(A, d, s) - W;
        const double alongEdge = Dot(XW, E) / Dot(E, E);
        const double acrossThickness = Dot(XW, H) / H2;
        if (alongEdge > 0.0 && alongEdge < 1.0 && acrossThickness > 0.0 && acrossThickness < 1.0) list.Add(s);
    }
    list.Add(0.0);
    list.Add(1.0);
    list.Sort();

    const ZrgVector3d unitNormal = Normalized(h);
    for (int k = 0; k + 1 < list.count; ++k) {
        const double t0 = list.values[k], t1 = list.values[k + 1];
        const ZrgVector3d Q = PointAt(A, d, (t0 + t1) / 2.0);
        const double eta = Dot(Q - V[0], unitNormal);
        // Strict: a segment touching a cap from outside is not near the face.
        if (std::fabs(eta) < r && PointInTriangleSameSide(triangle, Q - unitNormal * eta)) {
            interval = ZrgInterval(t0, t1);
            flag = true;
            break;
        }
    }
    return 0;
}

int SegmentNearTriangleInterval(const double triangle[9], const ZrgVector3d& A, const ZrgVector3d& B, const double& r,
                                ZrgInterval& out)
{
    bool flags[7];
    ZrgInterval pieces[7];
    if (SegmentNearVerticesIntervals(triangle, A, B, r, flags, pieces) != 0) return -1;
    const ZrgVector3d V0 = Corner(triangle, 0), V1 = Corner(triangle, 1), V2 = Corner(triangle, 2);
    SegmentNearEdgeInterval(V0, V1, A, B, r, pieces[3], flags[3]);
    SegmentNearEdgeInterval(V1, V2, A, B, r, pieces[4], flags[4]);
    SegmentNearEdgeInterval(V0, V2, A, B, r, pieces[5], flags[5]);
    SegmentNearFaceInterval(triangle, A, B, r, pieces[6], flags[6]);

    // Corners, edges V0V1, V1V2, V0V2, then the face: the first flagged piece is copied, the others united.
    bool any = false;
    ZrgInterval hull;
    for (int i = 0; i < 7; ++i) {
        if (!flags[i]) continue;
        if (!any) hull = pieces[i];
        else hull.Unite(pieces[i]);
        any = true;
    }
    if (!any) return -1;
    out = hull;
    return 0;
}
