// Collision-distance mode: the face pairs of two tessellated bodies that come within the safety
// distance (a band-face search), the closest of them measured on the exact faces when both bodies
// are exact and not faceted.
#include <cfloat>
#include <cmath>

#include "distance/body_placement.h"
#include "distance/body_results.h"
#include "distance/exact_face_distance.h"
#include "foundation/distance_progress.h"
#include "zrkernel/tess_data_pointer.h"
#include "zrmivo/distance.h"
#include "zrmivo/band_parameters.h"
#include "zrmivo/distance_arrays.h"
#include "zrmivo/distance_result.h"

namespace {

// A new copy of the transformation's 4 x 4 for the band parameter (which owns it), or null.
ZrMatrix* NewMatrixOf(const ZrCartesianTransformation3d* transformation)
{
    if (!transformation) return nullptr;
    auto* matrix = new ZrMatrix;
    transformation->GetMatrix(*matrix);
    return matrix;
}

// A distance that no two points of the two tessellations exceed: the diagonal of the union of
// their placed boxes. Infinite when a box cannot be had.
double CoveringDistance(const ZrAnyTessDataPointer& pointer1, const ZrMatrix* matrix1, const ZrAnyTessDataPointer& pointer2,
                        const ZrMatrix* matrix2)
{
    ZrgBoundingBox box1, box2;
    if (pointer1.ComputeFaceBoxes(&box1, nullptr, matrix1) != 0 || pointer2.ComputeFaceBoxes(&box2, nullptr, matrix2) != 0 || !box1.IsValid() ||
        !box2.IsValid())
        return DBL_MAX;
    box1.Add(box2);
    const ZrgVector3d diagonal = box1.max - box1.min;
    const double length = std::sqrt(Dot(diagonal, diagonal));
    return std::isfinite(length) ? length : DBL_MAX;
}

}  // namespace

int ZrDistance::ComputeCollisionDistances(ZrFaceMap* map1, ZrFaceMap* map2, int, const ZrAnyTessDataPointer* pointer1,
                                          const ZrAnyTessDataPointer* pointer2, ZrCartesianTransformation3d* transformation1,
                                          ZrCartesianTransformation3d* transformation2, int face1, int face2)
{
    if (!pointer1 || !pointer2) return -1;
    ZrMatrix* matrix1 = NewMatrixOf(transformation1);
    ZrMatrix* matrix2 = NewMatrixOf(transformation2);
    // Without a safety distance every face pair counts: the window spans both bodies (a finite
    // margin, since the search grows boxes by it).
    double safety = m_parameters.SafetyDistance();
    if (!(safety > 0.0)) safety = CoveringDistance(*pointer1, matrix1, *pointer2, matrix2);
    ZrGDBandParamMultiTess band(m_parameters.ContactLimit(), safety, 0.0, m_parameters.GlobalTessError(),
                                SearchEpsilon(transformation1, transformation2));
    band.AddAnyTessDataPointer(true, pointer1, matrix1);
    band.AddAnyTessDataPointer(true, pointer2, matrix2);
    if (!(safety < DBL_MAX)) return -1;

    const ZrPtr<ZrCollisionDistanceResult> record(new ZrCollisionDistanceResult);
    // A search the host stopped keeps what it had found: no answer to trust.
    if (ZrGDBandMultiTess::DistanceBandFaceMinimize(band, *record) != 0 || DistanceIsInterrupted()) return -1;

    // The search keeps the face pairs whose triangle boxes come within the safety distance on
    // each axis; a pair farther apart than that (and the tessellation error) does not come that
    // close. The entries are sorted by distance.
    ZrArrayOfDistances& entries = record->ArrayOfDistances();
    ZrSArray<sDISTANCE>& list = entries.GetEntries();
    unsigned within = 0;
    while (within < list.GetSize() && !(list[within].distance > safety + m_parameters.GlobalTessError())) ++within;
    list.SetSize(within);

    bool found = false;
    double distance = DBL_MAX;
    ZrgVector3d point1, point2;
    const bool exact = map1 && map2 && map1->GetBrepData() && map2->GetBrepData() && !map1->GetBrepData()->IsFaceted() &&
                       !map2->GetBrepData()->IsFaceted();
    if (exact) {
        if (ComputeRealMinimumDistancesForCollision(entries, *map1, *map2, face1, face2, 0.0, found, distance, point1, point2) != 0) return -1;
    } else if (entries.GetNumberOfDistances() > 0) {
        // Faceted or tessellated bodies: the closest tessellated pair is the answer.
        found = true;
        distance = entries[0].distance;
        point1 = entries[0].pointA;
        point2 = entries[0].pointB;
    }
    if (found) AppendResultOnSecondFirst(m_results, distance, point1, point2, m_parameters.Swap12()).SetCollisionResult(record);
    DistanceProgressStep();
    return 0;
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
