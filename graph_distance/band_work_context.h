#pragma once
// ZrGDBandWorkContext: the band classification of the triangles of one side (the own side, a
// merged poly-brep over a pool with normals, subdivided in place) against the triangles of the
// other side (band_classify.cpp), the split of a triangle at its edge midpoints
// (band_split.cpp) and the squared point/triangle distance they use.
//
// Bands: a point lies in band 1 when its squared distance to the other side is at most
// bandMin² + tolerance, in band 2 when it is at most bandMax² + tolerance, else in band 3. Each
// point of the own pool has a state (ZrSArray<int>, index = coordinate offset / 3): 0 not
// classified yet, else its band. A point's state is set once: by the first triangle classified
// with it as a corner, or by the split that makes it. A triangle that straddles a limit is split in
// four until its pieces fall into one band or their edges are shorter than the step.
#include "foundation/pool_hasher.h"
#include "graph_distance/work_context.h"

class ZrGDBandWorkContext : public ZrGDWorkContext {
public:
    // The base's stop threshold holds the tolerance of the band limits.
    ZrGDBandWorkContext(double epsilon, double tolerance) : ZrGDWorkContext(epsilon, tolerance) {}

    // Classifies the own triangles of ownList against the other triangles of otherList (corners in
    // otherPool, boxes otherBoxes, each holding its triangle), splitting where needed, and appends
    // every own triangle and piece to band1, band2 or band3. A sample takes the nearest band that
    // some listed other triangle brings it into, whatever the list's order (boxes only prune);
    // degenerate other triangles count for nothing. welder is bound to the own pool, which
    // receives the midpoints and normals of the splits; states and triangles grow with them.
    void ClassifyBandTriangles(double bandMax, double bandMin, double step, ZrPoolHasherPoolofPoint& welder, ZrSArray<int>& states,
                               ZrSArray<ZrTriangle>& triangles, const ZrSArray<ZrTriangle>& otherTriangles, const ZrTArray<unsigned>& ownList,
                               const ZrTArray<unsigned>& otherList, const ZrSArray<ZrgBoundingBox>& otherBoxes,
                               const ZrPtr<ZrPoolOfPoints>& otherPool, ZrTArray<unsigned>& band1, ZrTArray<unsigned>& band2,
                               ZrTArray<unsigned>& band3);

    // Splits triangle (an element of triangles) at its edge midpoints, welded through welder
    // (which extends coordinates), into four pieces of its orientation: the record becomes the
    // corner piece at its first corner, and the centre piece and the corner pieces at the second
    // and third corners are appended, their indices added to next. A new midpoint takes the given
    // state (state01 for the midpoint of corners 0 and 1, ...). 0 (nothing changed) when no edge is
    // as long as the step (step2 is its square; an edge whose squared length is not finite counts
    // as short), or when the midpoint of such an edge welds onto one of its ends, so that the split
    // could not shorten it; 3 when split.
    int SplitBandTriangle(ZrTriangle& triangle, ZrSArray<ZrTriangle>& triangles, ZrTArray<float>& coordinates, ZrTArray<float>& normals,
                          ZrPoolHasher& welder, ZrTArray<unsigned>& next, float step2, ZrSArray<int>& states, int state01, int state12,
                          int state20);

    // Squared distance from point to the triangle vertex + s·edge0 + t·edge1, with the closest
    // point's (s, t) and the result left in the base's s, t and lastSquaredDistance; -1.0 (nothing
    // left) for a triangle whose determinant |a·c − b²| lies below *threshold when one is given.
    double DistancePointTriangleSquared(const double point[3], const double vertex[3], const double edge0[3], const double edge1[3],
                                        const double* threshold);
};
