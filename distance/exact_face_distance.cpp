// ExactFaceFaceDistance: the kernel's distance between two exact faces.
#include "distance/exact_face_distance.h"

#include <cfloat>

#include "distance/body_results.h"
#include "foundation/distance_progress.h"
#include "zrkernel/exact_services.h"
#include "zrmivo/io_and_progress.h"

namespace {

// The placed face of map, or null after a message to the trace function (which shows nothing).
ZrPtr<ZrFace> FaceOrTrace(const ZrFaceMap& map, int index, const char* message)
{
    ZrPtr<ZrFace> face;
    if (map.GetFace(index, face) != 0 || !face) {
        ZeroStub(message, index);
        return ZrPtr<ZrFace>();
    }
    return face;
}

}  // namespace

int ExactFaceFaceDistance(ZrFaceMap& map1, ZrFaceMap& map2, int face1, int face2, double tolerance, double* distance, ZrgVector3d* point1,
                          ZrgVector3d* point2)
{
    *distance = DBL_MAX;
    const ZrPtr<ZrFace> first = FaceOrTrace(map1, face1, "unable to compute Brep for Face %d of solid 1 \n");
    if (!first) return -1;
    if (DistanceIsInterrupted()) return kExactDistanceInterrupted;
    const ZrPtr<ZrFace> second = FaceOrTrace(map2, face2, "unable to compute Brep for Face %d of solid 2\n");
    if (!second) return -1;
    if (DistanceIsInterrupted()) return kExactDistanceInterrupted;

    ZrSArray<ZrgVector3d> points;
    if (ZrComputeFaceFaceDistance(first, second, tolerance, points) != 0) return -1;
    if (DistanceIsInterrupted()) return kExactDistanceInterrupted;
    if (points.GetSize() == 0) return -1;
    double best = DBL_MAX;
    TakeNearestPointPair(points, tolerance, best, *point1, *point2);
    *distance = best;
    return 0;
}
