// Points near a triangle set: the point pass, the triangle pass with its edge-gap checks, and the
// subdivision of triangles whose corners have three different nearest covering triangles. A point
// lies within d of the covering set when some covering triangle is closer than d; the points closer
// than d to one triangle form a convex region, so a tested triangle whose corners share their nearest
// triangle is covered, and only edges and triangles across different nearest triangles need work.
#include "collision/points_near_triangle_set.h"

#include <cmath>

#include "collision/segment_near_triangle.h"
#include "zrmivo/distance_kernels.h"
#include "zrkernel/poly_brep_data.h"

namespace {

// The search margin of the prefilters, as a multiple of d: larger than d, so that they stay
// conservative against the rounding of the circle and box tests.
constexpr double kMarginFactor = 1.1;
// A segment shorter than this has no gap.
constexpr double kShortestGapSegment = 1e-12;
// Depth bounds of the two recursions. A gap is narrowed at every level and settles long before the
// first bound; reaching it is reported as a failure. The second is the number of halvings of a tested
// triangle's edges, beyond which a sub-triangle is settled as one smaller than the tolerance is.
constexpr int kMaxGapDepth = 64;
constexpr int kMaxSubdivisionDepth = 24;
// Tested points at most (the limit of the nearest-triangle entries).
constexpr unsigned kMaxTestedPoints = 0xFFFFFFF;

// Record: the uncovered point, then the corners of its nearest candidate when there is one.
void Report(const ZrCoveringTriangleSet& set, const ZrgVector3d& p, int candidate, double record[12])
{
    record[0] = p.x;
    record[1] = p.y;
    record[2] = p.z;
    if (candidate < 0) return;
    const sINDEXEDTRIANGLE& t = set.triangles[candidate];
    for (int i = 0; i < 3; ++i) {
        record[3 + 3 * i] = t.corner[i].x;
        record[4 + 3 * i] = t.corner[i].y;
        record[5 + 3 * i] = t.corner[i].z;
    }
}

int IndexOf(const ZrCoveringTriangleSet& set, const sINDEXEDTRIANGLE* t) { return static_cast<int>(t - set.triangles.GetData()); }

void CornerDoubles(const sINDEXEDTRIANGLE& t, double out[9])
{
    for (int i = 0; i < 3; ++i) {
        out[3 * i] = t.corner[i].x;
        out[3 * i + 1] = t.corner[i].y;
        out[3 * i + 2] = t.corner[i].z;
    }
}

struct Search {
    const ZrCoveringTriangleSet& set;
    double tolerance;
    double d;
    double margin;
    bool& flag;
    double* record;

    int SegmentGap(const ZrgVector3d& P, const ZrgVector3d& Q, const sINDEXEDTRIANGLE* Ta, const sINDEXEDTRIANGLE* Tb, int depth);
    int Subdivide(const ZrgVector3d c[3], const sNEARESTTRIANGLE e[3], int depth);
    int Corners(const ZrgVector3d c[3], const sNEARESTTRIANGLE e[3], bool subTriangle, int depth);
};

int Search::SegmentGap(const ZrgVector3d& P, const ZrgVector3d& Q, const sINDEXEDTRIANGLE* Ta, const sINDEXEDTRIANGLE* Tb, int depth)
{
    const ZrgVector3d PQ = Q - P;
    if (Length(PQ) < kShortestGapSegment) {
        flag = false;
        return 0;
    }
    if (depth > kMaxGapDepth) return -1;
    double a[9], b[9];
    CornerDoubles(*Ta, a);
    CornerDoubles(*Tb, b);
    // Both ends closer than d to one of the triangles: the segment lies in that triangle's convex
    // neighbourhood (the intervals below would be the whole segment).
    if (std::sqrt(SquaredDistanceTrianglePoint(a, Q.Data())) < d || std::sqrt(SquaredDistanceTrianglePoint(b, P.Data())) < d) {
        flag = false;
        return 0;
    }
    ZrgInterval Ia, Ib;
    if (SegmentNearTriangleInterval(a, P, Q, d, Ia) != 0 || SegmentNearTriangleInterval(b, P, Q, d, Ib) != 0) return -1;
    if (Ia.end >= Ib.start) {
        flag = false;
        return 0;
    }
    const ZrgVector3d G1 = P + PQ * Ia.end;
    const ZrgVector3d G2 = P + PQ * Ib.start;
    const sNEARESTTRIANGLE W1 = NearestCoveringTriangle(set, G1, d, d, IndexOf(set, Ta));
    const sNEARESTTRIANGLE W2 = NearestCoveringTriangle(set, G2, d, d, IndexOf(set, Tb));
    if (!W1.triangle || !W2.triangle) {
        flag = true;
        if (!W2.triangle) {
            Report(set, G2, W2.index, record);
        } else {
            Report(set, G1, W1.index, record);
        }
        return 0;
    }
    if (W1.triangle == W2.triangle) {
        flag = false;
        return 0;
    }
    return SegmentGap(G1, G2, W1.triangle, W2.triangle, depth + 1);
}

// A triangle (or sub-triangle) with its corner entries. Shared nearest triangles settle it, two
// shared ones leave the two edges to the odd corner, three different ones are subdivided (a
// sub-triangle first gets the size and corner-ball tests).
int Search::Corners(const ZrgVector3d c[3], const sNEARESTTRIANGLE e[3], bool subTriangle, int depth)
{
    const sINDEXEDTRIANGLE* T[3] = {e[0].triangle, e[1].triangle, e[2].triangle};
    if (!T[0] || !T[1] || !T[2]) return -1;
    if (T[0] == T[1] && T[1] == T[2]) return 0;
    if (T[0] == T[1] || T[0] == T[2] || T[1] == T[2]) {
        // S1 before S2 in corner order; O is the odd corner.
        const int odd = T[1] == T[2] ? 0 : (T[0] == T[2] ? 1 : 2);
        const int s1 = odd == 0 ? 1 : 0;
        const int s2 = odd == 2 ? 1 : 2;
        int status = SegmentGap(c[s1], c[odd], T[s1], T[odd], 0);
        if (status == 0 && !flag) status = SegmentGap(c[s2], c[odd], T[s1], T[odd], 0);
        return status;
    }
    if (subTriangle) {
        if (Length(c[0] - c[1]) < tolerance && Length(c[0] - c[2]) < tolerance && Length(c[1] - c[2]) < tolerance) return 0;
        if (depth >= kMaxSubdivisionDepth) return 0;
        for (const sINDEXEDTRIANGLE* t : T)
            for (const ZrgVector3d& X : t->corner)
                if (Length(X - c[0]) < d && Length(X - c[1]) < d && Length(X - c[2]) < d) return 0;
    }
    return Subdivide(c, e, depth);
}

int Search::Subdivide(const ZrgVector3d c[3], const sNEARESTTRIANGLE e[3], int depth)
{
    const ZrgVector3d m01 = (c[0] + c[1]) * 0.5, m02 = (c[0] + c[2]) * 0.5, m12 = (c[1] + c[2]) * 0.5;
    const ZrgVector3d* mids[3] = {&m01, &m02, &m12};
    sNEARESTTRIANGLE em[3];
    for (int i = 0; i < 3; ++i) {
        em[i] = NearestCoveringTriangle(set, *mids[i], d, margin, -1);
        if (!em[i].triangle) {
            flag = true;
            Report(set, *mids[i], em[i].index, record);
            return 0;
        }
    }
    const ZrgVector3d subCorners[4][3] = {{c[0], m01, m02}, {m02, m01, m12}, {m01, c[1], m12}, {m02, m12, c[2]}};
    const sNEARESTTRIANGLE subEntries[4][3] = {{e[0], em[0], em[1]}, {em[1], em[0], em[2]}, {em[0], e[1], em[2]}, {em[1], em[2], e[2]}};
    for (int k = 0; k < 4; ++k) {
        const int status = Corners(subCorners[k], subEntries[k], true, depth + 1);
        if (status != 0) return -1;
        if (flag) return 0;
    }
    return 0;
}

}  // namespace

int PointsNearTriangleSet(const ZrTStructArray<ZrgVector3d>& points, const ZrTStructArray<ZrgVector3d>& trianglePoints,
                          const ZrTArray<int>& pointTriangles, const ZrTArray<int>& triangles, ZrPolyBrepData* part,
                          const double& tolerance, const double& distance, bool& flag, double record[12])
{
    flag = false;
    const double d = distance;
    const double m = kMarginFactor * d;
    if (points.GetSize() > kMaxTestedPoints) ThrowStrongAssertFailed();

    const unsigned testedCount = pointTriangles.GetSize() / 3;
    ZrSArray<sINDEXEDTRIANGLE> tested;
    tested.Alloc(testedCount);
    for (unsigned k = 0; k < testedCount; ++k) {
        sINDEXEDTRIANGLE t;
        for (int i = 0; i < 3; ++i) {
            t.vertex[i] = pointTriangles[static_cast<int>(3 * k + i)];
            t.corner[i] = points[t.vertex[i]];
        }
        tested.Add(t);
    }

    // The part's box; without a part, the box of the tested points.
    ZrgBoundingBox partBox;
    if (part) {
        part->ComputeBoundingBox(partBox, nullptr);
    } else {
        for (unsigned i = 0; i < points.GetSize(); ++i) partBox.AddPoint(points[static_cast<int>(i)]);
    }
    partBox.min = partBox.min - ZrgVector3d(m, m, m);
    partBox.max = partBox.max + ZrgVector3d(m, m, m);
    const ZrgVector3d centre = (partBox.min + partBox.max) * 0.5;
    const double radius = Length(partBox.max - centre) + m;

    ZrCoveringTriangleSet set;
    SelectCoveringTriangles(trianglePoints, triangles, partBox, centre, radius, m, set);

    ZrTArray<sNEARESTTRIANGLE> entries;
    entries.SetCapacity(points.GetSize());
    for (unsigned i = 0; i < points.GetSize(); ++i) {
        const sNEARESTTRIANGLE entry = NearestCoveringTriangle(set, points[static_cast<int>(i)], d, m, -1);
        if (!entry.triangle) {
            flag = true;
            Report(set, points[static_cast<int>(i)], entry.index, record);
            return 0;
        }
        entries.Add(entry);
    }

    Search search{set, tolerance, d, m, flag, record};
    for (unsigned k = 0; k < testedCount; ++k) {
        const sINDEXEDTRIANGLE& t = tested[static_cast<int>(k)];
        const sNEARESTTRIANGLE e[3] = {entries[t.vertex[0]], entries[t.vertex[1]], entries[t.vertex[2]]};
        if (search.Corners(t.corner, e, false, 0) != 0) return -1;
        if (flag) return 0;
    }
    return 0;
}

int CheckSegmentGap(const double& tolerance, const double& distance, const ZrgVector3d& start, const ZrgVector3d& end,
                    const sINDEXEDTRIANGLE* startTriangle, const sINDEXEDTRIANGLE* endTriangle, const ZrCoveringTriangleSet& set,
                    bool& flag, double record[12])
{
    Search search{set, tolerance, distance, kMarginFactor * distance, flag, record};
    return search.SegmentGap(start, end, startTriangle, endTriangle, 0);
}

int CheckSubdividedTriangle(const double corners[9], const sNEARESTTRIANGLE entries[3], const ZrCoveringTriangleSet& set,
                            const double& tolerance, const double& distance, bool& flag, double record[12])
{
    Search search{set, tolerance, distance, kMarginFactor * distance, flag, record};
    const ZrgVector3d c[3] = {ZrgVector3d(corners), ZrgVector3d(corners + 3), ZrgVector3d(corners + 6)};
    return search.Subdivide(c, entries, 0);
}
