// Collision-distance mode: the face pairs of two tessellated bodies that come within the safety
// distance (a band-face search), the closest of them measured on the exact faces when both bodies
// are exact and not faceted.
#include <algorithm>
#include <cfloat>

#include "distance/exact_face_distance.h"
#include "foundation/distance_progress.h"
#include "zrmivo/distance.h"
#include "zrmivo/distance_arrays.h"

int ZrDistance::ComputeCollisionDistances(ZrFaceMap*, ZrFaceMap*, int, const ZrAnyTessDataPointer*, const ZrAnyTessDataPointer*,
                                          ZrCartesianTransformation3d*, ZrCartesianTransformation3d*, int, int)
{
    return -1;
}

int ZrDistance::ComputeRealMinimumDistancesForCollision(ZrArrayOfDistances& entries, ZrFaceMap& map1, ZrFaceMap& map2, int face1, int face2,
                                                        double, bool& found, double& distance, ZrgVector3d& point1, ZrgVector3d& point2)
{
    found = false;
    distance = DBL_MAX;
    if (entries.GetNumberOfDistances() == 0) return 0;
    const double t = LinearTolerance();
    // Tessellations lie within the global error of their surfaces: a pair farther than that
    // beyond the closest tessellated pair cannot hold the exact minimum.
    const double window = entries[0].distance + m_parameters.GlobalTessError();
    for (sDISTANCE& entry : entries.GetEntries()) {
        if (DistanceIsInterrupted()) return -1;
        if (entry.distance > window) continue;
        // A face asked for is measured in place of what the search wrote for it.
        const int faceOn1 = face1 != -1 ? face1 : entry.faceA;
        const int faceOn2 = face2 != -1 ? face2 : entry.faceB;
        double d = DBL_MAX;
        ZrgVector3d q1, q2;
        const int status = ExactFaceFaceDistance(map1, map2, faceOn1, faceOn2, t, &d, &q1, &q2);
        if (status == kExactDistanceInterrupted) return -1;
        if (status != 0) continue;
        entry.flags = sDISTANCE::kExactSurface;
        entry.lowerBound = d;
        entry.pointA = q1;
        entry.pointB = q2;
        if (m_parameters.StopComputeRealIfUnderRealTolerance() && t > d) break;
    }
    entries.SortByLowerBound();
    const sDISTANCE& first = entries[0];
    if (first.flags != sDISTANCE::kExactSurface) return 0;
    found = true;
    distance = first.lowerBound;
    point1 = first.pointA;
    point2 = first.pointB;
    return 0;
}
