// Triangle/triangle intersection with its common segment.
//
// Notation: A and B are the triangles, nA and nB their unit normals, dA[i] the signed distance of
// corner Ai from B's plane and dB[i] that of Bi from A's plane. Crossing triangles follow Möller,
// "A fast triangle-triangle intersection test" (1997): each triangle meets the other's plane in a
// chord of the line L = nA × nB, and the triangles share the overlap of the two chords along L. The
// chord ends are built as points on the triangles' own edges (never by projecting onto L), so every
// end lies on both triangles. Triangles in one plane are clipped against each other (Sutherland and
// Hodgman), flat triangles are taken as segments, and triangles that miss each other by at most the
// tolerance meet at the midpoint of their closest points.
#include <algorithm>
#include <cmath>
#include <limits>

#include "mesh_predicates_detail.h"
#include "zrkernel/mesh_predicates.h"
#include "zrtolm/solvers.h"

using namespace zr_mesh;

namespace {

// Distances to a plane at or below this fraction of the pair's size are rounding noise: the corner
// lies on the plane (a shared corner or edge then touches exactly).
constexpr double kPlaneNoise = 64.0 * std::numeric_limits<double>::epsilon();
// Height over longest side below which a triangle's normal is no longer reliable (the normal of a
// cross product of such edges turns by rounding): the triangle is taken as a segment.
constexpr double kMinFlatness = 1e-8;
// Sine of the angle between two planes at or below which their line of intersection is too poorly
// conditioned to use: the planes count as parallel.
constexpr double kParallelSine = 1e-6;
// Fraction of the pair's extent by which two triangles must lie apart beyond the distance asked, so
// that the rounding of the cross products and projections never proves a closer pair apart.
constexpr double kApartRounding = 1e-9;

struct Segment {
    V start;
    V end;
};

// Side of a triangle that a flat triangle is taken as: its longest side.
Segment LongestSide(const V t[3])
{
    Segment best{t[0], t[1]};
    double bestLength2 = SquaredLength(t[1] - t[0]);
    for (int i = 1; i < 3; ++i) {
        const double length2 = SquaredLength(t[(i + 1) % 3] - t[i]);
        if (length2 > bestLength2) {
            bestLength2 = length2;
            best = {t[i], t[(i + 1) % 3]};
        }
    }
    return best;
}

// Height (2 area / longest side) at most max(epsilon, kMinFlatness) · longest side, compared squared:
// |n|² <= k² · longest⁴ with |n| twice the area.
bool IsFlat(const V t[3], double epsilon)
{
    const double k = std::max(epsilon, kMinFlatness);
    const double longest2 = std::max({SquaredLength(t[1] - t[0]), SquaredLength(t[2] - t[1]), SquaredLength(t[0] - t[2])});
    return SquaredLength(Cross(t[1] - t[0], t[2] - t[0])) <= k * k * longest2 * longest2;
}

V UnitNormal(const V t[3])
{
    const V n = Cross(t[1] - t[0], t[2] - t[0]);
    return n * (1.0 / Length(n));
}

// Signed distance of p from the plane through origin with unit normal n, noise snapped to 0.
double PlaneDistance(const V& n, const V& origin, const V& p, double noise)
{
    const double d = Dot(n, p - origin);
    return std::fabs(d) <= noise ? 0.0 : d;
}

bool AllBeyond(const double d[3], double tol)
{
    return (d[0] > tol && d[1] > tol && d[2] > tol) || (d[0] < -tol && d[1] < -tol && d[2] < -tol);
}

// A convex polygon of at most kMaxCorners corners (a triangle clipped by five planes has at most 8).
struct Polygon {
    static constexpr int kMaxCorners = 12;
    V corners[kMaxCorners];
    int count = 0;
};

// Keeps the part of the polygon where Dot(normal, x - origin) + offset >= 0 (closed half-space).
void ClipPolygon(Polygon& polygon, const V& normal, const V& origin, double offset)
{
    Polygon kept;
    for (int i = 0; i < polygon.count; ++i) {
        const V& p = polygon.corners[i];
        const V& q = polygon.corners[(i + 1) % polygon.count];
        const double fp = Dot(normal, p - origin) + offset;
        const double fq = Dot(normal, q - origin) + offset;
        if (fp >= 0.0) kept.corners[kept.count++] = p;
        if ((fp >= 0.0) != (fq >= 0.0)) kept.corners[kept.count++] = p + (q - p) * (fp / (fp - fq));
    }
    polygon = kept;
}

// The two corners farthest apart (the first such pair in corner order).
Segment Diameter(const Polygon& polygon)
{
    Segment best{polygon.corners[0], polygon.corners[0]};
    double bestLength2 = 0.0;
    for (int i = 0; i < polygon.count; ++i)
        for (int j = i + 1; j < polygon.count; ++j) {
            const double length2 = SquaredLength(polygon.corners[j] - polygon.corners[i]);
            if (length2 > bestLength2) {
                bestLength2 = length2;
                best = {polygon.corners[i], polygon.corners[j]};
            }
        }
    return best;
}

// Clips the polygon by the three inner sides of the prism over triangle t (unit normal n). The sides
// are not widened: at a sharp corner a widened pair would let the clip run far past the corner.
void ClipByPrism(Polygon& polygon, const V t[3], const V& n)
{
    for (int i = 0; i < 3 && polygon.count > 0; ++i) {
        const V edge = t[(i + 1) % 3] - t[i];
        ClipPolygon(polygon, Cross(n, edge) * (1.0 / Length(edge)), t[i], 0.0);
    }
}

// Near miss: the midpoint of the closest points when they are at most tol apart.
bool MeetWithinTolerance(const V& onFirst, const V& onSecond, double squaredGap, double tol, Segment* out)
{
    if (!(squaredGap <= tol * tol)) return false;
    const V midpoint = (onFirst + onSecond) * 0.5;
    *out = {midpoint, midpoint};
    return true;
}

// Segment [s0, s1] against the triangle t (not flat).
bool IntersectSegmentTriangle(const V& s0, const V& s1, const V t[3], double tol, Segment* out)
{
    const V n = UnitNormal(t);
    const double noise = kPlaneNoise * std::max({Length(s0 - t[0]), Length(s1 - t[0]), Length(t[1] - t[0]),
                                                 Length(t[2] - t[0])});
    const double d0 = PlaneDistance(n, t[0], s0, noise);
    const double d1 = PlaneDistance(n, t[0], s1, noise);
    if ((d0 > tol && d1 > tol) || (d0 < -tol && d1 < -tol)) return false;

    if (d0 == 0.0 && d1 == 0.0) {  // in the plane: the part of the segment inside the triangle
        Polygon piece;
        piece.corners[0] = s0;
        piece.corners[1] = s1;
        piece.count = 2;
        ClipByPrism(piece, t, n);
        if (piece.count > 0) {
            *out = Diameter(piece);
            return true;
        }
    } else if ((d0 <= 0.0) != (d1 <= 0.0) || d0 == 0.0 || d1 == 0.0) {  // crosses or touches the plane
        const V crossing = d0 == 0.0 ? s0 : (d1 == 0.0 ? s1 : s0 + (s1 - s0) * (d0 / (d0 - d1)));
        Polygon point;
        point.corners[0] = crossing;
        point.count = 1;
        ClipByPrism(point, t, n);
        if (point.count > 0) {
            *out = {crossing, crossing};
            return true;
        }
    }
    if (tol == 0.0) return false;  // no near miss without a tolerance
    V onS, onT;
    const double gap = ClosestPointsSegmentTriangle(s0, s1, t, &onS, &onT);
    return MeetWithinTolerance(onS, onT, gap, tol, out);
}

// A triangle's chord on the other plane, from its corners' signed distances d: the corners on the
// plane and the crossings of the edges whose ends lie on opposite sides, as extreme points along L.
struct Chord {
    V low, high;
    double lowParameter = std::numeric_limits<double>::infinity();
    double highParameter = -std::numeric_limits<double>::infinity();

    void Add(const V& p, const V& line)
    {
        const double u = Dot(p, line);
        if (u < lowParameter) {
            lowParameter = u;
            low = p;
        }
        if (u > highParameter) {
            highParameter = u;
            high = p;
        }
    }
    bool IsEmpty() const { return lowParameter > highParameter; }
};

Chord ChordOnPlane(const V t[3], const double d[3], const V& line)
{
    Chord chord;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        if (d[i] == 0.0) chord.Add(t[i], line);
        if ((d[i] < 0.0 && d[j] > 0.0) || (d[i] > 0.0 && d[j] < 0.0))
            chord.Add(t[i] + (t[j] - t[i]) * (d[i] / (d[i] - d[j])), line);
    }
    return chord;
}

bool IntersectProperTriangles(const V a[3], const V b[3], double tol, Segment* out)
{
    double size2 = 0.0;
    for (int i = 0; i < 3; ++i) size2 = std::max({size2, SquaredLength(a[i] - a[0]), SquaredLength(b[i] - a[0])});
    const double noise = kPlaneNoise * std::sqrt(size2);
    // B against A's plane first: most pairs that do not meet end here.
    const V nA = UnitNormal(a);
    double dA[3], dB[3];
    for (int i = 0; i < 3; ++i) dB[i] = PlaneDistance(nA, a[0], b[i], noise);
    if (AllBeyond(dB, tol)) return false;
    const V nB = UnitNormal(b);
    for (int i = 0; i < 3; ++i) dA[i] = PlaneDistance(nB, b[0], a[i], noise);
    if (AllBeyond(dA, tol)) return false;

    const V line = Cross(nA, nB);
    const bool coplanar = (dA[0] == 0.0 && dA[1] == 0.0 && dA[2] == 0.0) || (dB[0] == 0.0 && dB[1] == 0.0 && dB[2] == 0.0);
    if (coplanar || Length(line) <= kParallelSine) {
        // The part of A over B and within tol of B's plane (the slab widened by the rounding noise
        // that the corners of A in B's plane carry).
        Polygon piece;
        for (int i = 0; i < 3; ++i) piece.corners[i] = a[i];
        piece.count = 3;
        const double halfThickness = tol + noise;
        ClipPolygon(piece, nB, b[0], halfThickness);
        if (piece.count > 0) ClipPolygon(piece, nB * -1.0, b[0], halfThickness);
        ClipByPrism(piece, b, nB);
        if (piece.count > 0) {
            *out = Diameter(piece);
            return true;
        }
    } else {
        const Chord chordA = ChordOnPlane(a, dA, line);
        const Chord chordB = ChordOnPlane(b, dB, line);
        if (!chordA.IsEmpty() && !chordB.IsEmpty()) {
            // Ties take A's point.
            const bool lowFromA = chordA.lowParameter >= chordB.lowParameter;
            const bool highFromA = chordA.highParameter <= chordB.highParameter;
            const double low = lowFromA ? chordA.lowParameter : chordB.lowParameter;
            const double high = highFromA ? chordA.highParameter : chordB.highParameter;
            if (low <= high) {
                *out = {lowFromA ? chordA.low : chordB.low, highFromA ? chordA.high : chordB.high};
                return true;
            }
        }
    }
    if (tol == 0.0 || ZrTrianglesApartAlongEdgeAxes(a[0].Data(), a[1].Data(), a[2].Data(), b[0].Data(), b[1].Data(), b[2].Data(), tol))
        return false;
    V onA, onB;
    const double gap = ClosestPointsOfTriangles(a, b, &onA, &onB);
    return MeetWithinTolerance(onA, onB, gap, tol, out);
}

}  // namespace

bool ZrTrianglesApartAlongEdgeAxes(const double* a0, const double* a1, const double* a2, const double* b0, const double* b1,
                                   const double* b2, double distance)
{
    const V a[3] = {V(a0), V(a1), V(a2)};
    const V b[3] = {V(b0), V(b1), V(b2)};
    double extent = 0.0;
    for (int i = 0; i < 3; ++i) {
        if (!IsFinite(a[i]) || !IsFinite(b[i])) return false;
        extent = std::max({extent, Length(a[i] - a[0]), Length(b[i] - a[0])});
    }
    const double reach = distance + kApartRounding * extent;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const V n = Cross(a[(i + 1) % 3] - a[i], b[(j + 1) % 3] - b[j]);
            const double length2 = SquaredLength(n);
            if (!(length2 > 0.0)) continue;
            double lowA = Dot(n, a[0] - a[0]), highA = lowA, lowB = Dot(n, b[0] - a[0]), highB = lowB;
            for (int k = 1; k < 3; ++k) {
                lowA = std::min(lowA, Dot(n, a[k] - a[0])), highA = std::max(highA, Dot(n, a[k] - a[0]));
                lowB = std::min(lowB, Dot(n, b[k] - a[0])), highB = std::max(highB, Dot(n, b[k] - a[0]));
            }
            const double gap = std::max(lowB - highA, lowA - highB);
            if (gap > 0.0 && gap * gap > reach * reach * length2) return true;
        }
    return false;
}

bool ZrIntersectTriangles(const double* a0, const double* a1, const double* a2, const double* b0, const double* b1,
                          const double* b2, double epsilon, double tolerance, double* start, double* end)
{
    const V a[3] = {V(a0), V(a1), V(a2)};
    const V b[3] = {V(b0), V(b1), V(b2)};
    for (int i = 0; i < 3; ++i)
        if (!IsFinite(a[i]) || !IsFinite(b[i])) return false;
    const double tol = tolerance > 0.0 && std::isfinite(tolerance) ? tolerance : 0.0;
    const double flatness = epsilon > 0.0 ? epsilon : 0.0;
    // Boxes farther apart than the tolerance on some axis: no meeting, at the cost of a few compares.
    for (int axis = 0; axis < 3; ++axis) {
        const double aLow = std::min({a[0].Data()[axis], a[1].Data()[axis], a[2].Data()[axis]});
        const double aHigh = std::max({a[0].Data()[axis], a[1].Data()[axis], a[2].Data()[axis]});
        const double bLow = std::min({b[0].Data()[axis], b[1].Data()[axis], b[2].Data()[axis]});
        const double bHigh = std::max({b[0].Data()[axis], b[1].Data()[axis], b[2].Data()[axis]});
        if (bLow - aHigh > tol || aLow - bHigh > tol) return false;
    }

    Segment common;
    bool met = false;
    const bool flatA = IsFlat(a, flatness);
    const bool flatB = IsFlat(b, flatness);
    if (flatA && flatB) {
        const Segment sa = LongestSide(a);
        const Segment sb = LongestSide(b);
        ZrTStructArray<ZrgVector3d> points;
        ZrgIntersectSegments(sa.start.Data(), sa.end.Data(), sb.start.Data(), sb.end.Data(), &tol, &points);
        met = points.GetSize() > 0;
        if (met) common = {points[0], points[points.GetSize() - 1]};
    } else if (flatA) {
        const Segment sa = LongestSide(a);
        met = IntersectSegmentTriangle(sa.start, sa.end, b, tol, &common);
    } else if (flatB) {
        const Segment sb = LongestSide(b);
        met = IntersectSegmentTriangle(sb.start, sb.end, a, tol, &common);
    } else {
        met = IntersectProperTriangles(a, b, tol, &common);
    }
    if (!met) return false;
    common.start.CopyTo(start);
    common.end.CopyTo(end);
    return true;
}
