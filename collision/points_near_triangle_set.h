#pragma once
// Whether a tested triangle set lies within a distance d of a covering triangle set: the predicate of
// the penetration search. Points first (each needs a covering triangle closer than d), then tested
// triangles whose corners have different nearest covering triangles: their edges are checked for a
// gap, and triangles with three different nearest triangles are subdivided at their edge midpoints.
// The covering set is searched exhaustively in triangle order (a grid only narrows the candidates,
// never changes the answer), so ties go to the lower triangle index.
#include <vector>

#include "zrtolm/arrays.h"
#include "zrtolm/bounding_box.h"
#include "zrtolm/vector3d.h"

class ZrPolyBrepData;

// One triangle of either set: corner indices into the point array it came from, and the corners.
struct sINDEXEDTRIANGLE {
    int vertex[3] = {-1, -1, -1};
    ZrgVector3d corner[3];
};

// Nearest covering triangle of one point: distance and triangle when closer than d (else -1.0 and
// null); index of the nearest candidate whatever its distance (-1 when no triangle passed the filters).
struct sNEARESTTRIANGLE {
    double distance = -1.0;
    int index = -1;
    const sINDEXEDTRIANGLE* triangle = nullptr;
};

// The covering triangles that can reach the tested set, with their circumscribed circles (radius
// -1.0 when the corners have none; the centre is then never read) and corner boxes, index t naming
// the same triangle in each array. The grid lists, per cell, the triangles whose box grown by the
// search margin meets the cell, in ascending order.
struct ZrCoveringTriangleSet {
    ZrSArray<sINDEXEDTRIANGLE> triangles;
    ZrTStructArray<ZrgVector3d> centres;
    ZrTArray<double> radii;
    ZrTStructArray<ZrgBoundingBox> boxes;

    ZrgVector3d gridOrigin;
    double cellSize = 0.0;
    int cells[3] = {0, 0, 0};           // 0 on every axis: no grid, every triangle is a candidate
    std::vector<unsigned> cellStarts;   // cell c lists cellTriangles[cellStarts[c] .. cellStarts[c + 1])
    std::vector<int> cellTriangles;
};

// Tested set: points with triangles as point-index triples (pointTriangles); covering set:
// trianglePoints with triangles. part (the tested set's data) gives the box that preselects the
// covering triangles. tolerance: the edge length below which a triangle is not subdivided; distance: d.
// 0 with flag telling whether some point lies farther than d from every covering triangle (record
// then holds it in doubles 0..2, and in 3..11 the corners of the covering triangle nearest to it when
// there is a candidate); -1 when a gap check failed or ran too deep. Index errors throw
// ZrStrongAssertFailed. Nothing of the inputs changes.
int PointsNearTriangleSet(const ZrTStructArray<ZrgVector3d>& points, const ZrTStructArray<ZrgVector3d>& trianglePoints,
                          const ZrTArray<int>& pointTriangles, const ZrTArray<int>& triangles, ZrPolyBrepData* part,
                          const double& tolerance, const double& distance, bool& flag, double record[12]);

// Whether the segment start-end, whose ends are closer than d to startTriangle and endTriangle (both in
// set), leaves a gap farther than d from every covering triangle. 0 (flag, record as above) or -1.
int CheckSegmentGap(const double& tolerance, const double& distance, const ZrgVector3d& start, const ZrgVector3d& end,
                    const sINDEXEDTRIANGLE* startTriangle, const sINDEXEDTRIANGLE* endTriangle, const ZrCoveringTriangleSet& set,
                    bool& flag, double record[12]);

// Whether the triangle of corners (nine doubles), each closer than d to the triangle of its entry,
// lies within d of the covering set, by subdivision at its edge midpoints. 0 (flag, record) or -1.
int CheckSubdividedTriangle(const double corners[9], const sNEARESTTRIANGLE entries[3], const ZrCoveringTriangleSet& set,
                            const double& tolerance, const double& distance, bool& flag, double record[12]);

// The covering triangles of trianglePoints/triangles that may come within margin of a tested set
// contained in the sphere (centre, radius) and in partBox (already grown by margin), with their
// search grid. Exposed for tests.
void SelectCoveringTriangles(const ZrTStructArray<ZrgVector3d>& trianglePoints, const ZrTArray<int>& triangles,
                             const ZrgBoundingBox& partBox, const ZrgVector3d& centre, double radius, double margin,
                             ZrCoveringTriangleSet& set);

// The nearest covering triangle of p among those whose circle and box, grown by margin, reach p,
// skipping index excluded (-1: none); closer than distance counts as covering.
sNEARESTTRIANGLE NearestCoveringTriangle(const ZrCoveringTriangleSet& set, const ZrgVector3d& p, double distance, double margin,
                                         int excluded);
