// Two B-reps: the closest face pairs of their tessellations first, then the exact distance of
// those faces in order of coarse distance, stopped by the tolerance rules below.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>

#include "distance/body_placement.h"
#include "distance/body_results.h"
#include "distance/exact_face_distance.h"
#include "foundation/distance_progress.h"
#include "zrkernel/face_map.h"
#include "zrkernel/source.h"
#include "zrkernel/stored_tess_data.h"
#include "zrmivo/band_results.h"
#include "zrmivo/distance.h"
#include "zrmivo/distance_arrays.h"
#include "zrmivo/graph_distance_parameters.h"

namespace {

// How many closest face pairs the coarse stage keeps, and the refinement measures at most.
constexpr int kCandidates = 5;
// Progress range with both faces given, and otherwise.
constexpr int kStepsOneFacePair = 2;
constexpr int kStepsAllFaces = 6;

// The options of a face map placed by a special frame: the second scale as the first, and the
// flag that the placement must be evaluated.
ZrEvalOptions SpecialFrameOptions()
{
    ZrEvalOptions options;
    options.field9 = options.field8;
    options.field17 = 1;
    return options;
}

// The band search hands its raw tessellations and sources to its caller; the results keep only
// the coloured bodies, so they go with the band result.
class BandOutputRelease {
public:
    explicit BandOutputRelease(ZrGraphDistBandResult& bands) : m_bands(bands) {}
    ~BandOutputRelease()
    {
        for (ZrStoredSRawTessData* raw : m_bands.GetRawTessellations()) delete raw;
        for (ZrSource* source : m_bands.GetSources()) delete source;
    }
    BandOutputRelease(const BandOutputRelease&) = delete;
    BandOutputRelease& operator=(const BandOutputRelease&) = delete;

private:
    ZrGraphDistBandResult& m_bands;
};

// A coloured polygonal item of a band body, or null for a side without one.
ZrPtr<ZrRepresentationItem> BandItem(const ZrPtr<ZrPolyBrepData>& body)
{
    ZrRepresentationItem* item = nullptr;
    if (body) ZrRepresentationItem::Create(body.Get(), kZrKindCreateColouredPolyBrep, item);
    return ZrPtr<ZrRepresentationItem>(item);
}

// One result per pair of bodies (first object's body, second's): the pair's band minimum, no
// points, the two coloured items.
void AppendBandResults(const ZrGraphDistBandResult& bands, ZrSArray<ZrDistanceResult>& results)
{
    const ZrSArray<ZrPtr<ZrPolyBrepData>>& bodies = bands.GetBodies();
    for (unsigned i = 0; i + 1 < bodies.GetSize(); i += 2) {
        ZrDistanceResult result(bands.GetMinimumDistances()[i / 2]);
        result.SetBandResult1(BandItem(bodies[i]));
        result.SetBandResult2(BandItem(bodies[i + 1]));
        results.Add(result);
    }
}

}  // namespace

int ZrDistanceBrepBrep::Calculate()
{
    if (!m_arg1.GetBrepData() || !m_arg2.GetBrepData()) return -1;
    return CalculateForAnalytics();
}

int ZrDistanceBrepBrep::CalculateForAnalytics()
{
    m_results.SetSize(0);
    const double t = LinearTolerance();
    BodyPlacement placement1, placement2;
    if (!placement1.Take(GetMatrixArg1(), t) || !placement2.Take(GetMatrixArg2(), t)) return -1;

    const ZrArrayOfTessData *array1 = GetTessDataArg1(), *array2 = GetTessDataArg2();
    const ZrAnyTessDataPointer *pointer1 = GetAnyTessDataArg1(), *pointer2 = GetAnyTessDataArg2();
    // Two inputs of any kind (but not a single array or pointer alone) go on.
    if (!((array1 || array2 || (pointer1 && pointer2)) && (pointer1 || pointer2 || (array1 && array2)))) return -1;
    const int face1 = m_parameters.FaceIndex1(), face2 = m_parameters.FaceIndex2();
    const bool collision = m_parameters.CheckCollisionDistances();
    if (!m_parameters.CheckDistanceBand() && !collision) {
        DistanceProgressStart(face1 != -1 && face2 != -1 ? kStepsOneFacePair : kStepsAllFaces);
        DistanceProgressSet(0);
    }

    const ZrEvalOptions options = SpecialFrameOptions();
    const auto faceMap = [&](const ZrBrepModel& item, const BodyPlacement& placement) {
        ZrCartesianTransformation3d* moving = placement.Moving();
        auto map = std::make_unique<ZrFaceMap>(&item, moving, t, moving && moving->HasSpecialFrame() ? &options : nullptr);
        map->m_modelUnit = m_parameters.GetUnitModel();
        map->m_modelScale = m_parameters.GetScaleModel();
        return map;
    };
    const std::unique_ptr<ZrFaceMap> map1 = faceMap(m_arg1, placement1), map2 = faceMap(m_arg2, placement2);

    const int status = collision ? ComputeCollisionDistances(map1.get(), map2.get(), m_parameters.PrecisionType(), pointer1, pointer2,
                                                             placement1.Moving(), placement2.Moving(), face1, face2)
                                 : ComputeDistanceBrepBrep(*map1, *map2, m_parameters.PrecisionType(), t, array1, array2, pointer1, pointer2,
                                                           placement1.Moving(), placement2.Moving(), face1, face2);
    DistanceProgressEnd();
    return status;
}

int ZrDistanceBrepBrep::ComputeDistanceBrepBrep(ZrFaceMap& map1, ZrFaceMap& map2, int precisionType, double tolerance,
                                                const ZrArrayOfTessData* array1, const ZrArrayOfTessData* array2,
                                                const ZrAnyTessDataPointer* pointer1, const ZrAnyTessDataPointer* pointer2,
                                                ZrCartesianTransformation3d* transformation1, ZrCartesianTransformation3d* transformation2, int face1,
                                                int face2)
{
    ZrArrayOfDistances candidates(kCandidates);
    double limit = 0.0;
    const bool clearance = m_parameters.ClearanceLimit(limit);
    const double maxDistance = clearance ? limit : DBL_MAX;
    const bool band = m_parameters.CheckDistanceBand();
    if (band && (face1 != -1 || face2 != -1)) return -1;

    if (!band && precisionType != 0 && map1.m_nbFaces == 1 && map2.m_nbFaces == 1) {
        // One face on each side: that pair is the only candidate, no tessellation needed.
        sDISTANCE only;
        only.faceA = only.faceB = 0;
        only.flags = sDISTANCE::kKept | sDISTANCE::kToCompute;
        candidates.GetEntries().Add(only);
    } else {
        const double epsilon = SearchEpsilon(transformation1, transformation2);
        ZrMatrix matrix1, matrix2;
        if (transformation1) transformation1->GetMatrix(matrix1);
        if (transformation2) transformation2->GetMatrix(matrix2);
        ZrMatrix* m1 = transformation1 ? &matrix1 : nullptr;
        ZrMatrix* m2 = transformation2 ? &matrix2 : nullptr;
        ZrGraphDistBandResult bands;
        const BandOutputRelease release(bands);
        int status = 0;
        if (array1 && array2) {
            ZrGDPTessTess p;
            p.SetTolerance(tolerance);
            p.SetEpsilon(epsilon);
            p.tessellationA = array1;
            p.tessellationB = array2;
            p.matrixA = m1;
            p.matrixB = m2;
            p.faceA = face1;
            p.faceB = face2;
            status = band ? ZrGDPTessTess::DistanceBandMinimize(p, m_parameters.DistanceBandParam(), bands)
                          : ZrGDPTessTess::DistanceMinimize(p, candidates, maxDistance);
        } else if (pointer1 && pointer2) {
            // Also in band mode, where its candidates are not used: bands come from two arrays.
            const ZrGDParamMultiTess p(pointer1, pointer2, m1, m2, face1, face2, tolerance, epsilon);
            status = ZrGraphDistanceMultiTess::DistanceMinimize(p, candidates, maxDistance);
        }
        if (status != 0) return -1;
        if (band) {
            AppendBandResults(bands, m_results);
            DistanceProgressStep();
            return 0;
        }
    }

    bool found = false;
    double distance = DBL_MAX;
    ZrgVector3d point1, point2;
    if (candidates.GetNumberOfDistances() > 0) {
        if (precisionType == 0) {
            found = true;
            distance = candidates[0].distance;
            point1 = candidates[0].pointA;
            point2 = candidates[0].pointB;
        } else if (ComputeBestRealMinimumDistance(candidates, map1, map2, face1, face2, tolerance, found, distance, point1, point2) != 0) {
            return -1;
        }
    }
    if (found) MarkClearance(AppendResultOnSecondFirst(m_results, distance, point1, point2, m_parameters.Swap12()), m_parameters);
    DistanceProgressStep();
    return 0;
}

int ZrDistanceBrepBrep::ComputeBestRealMinimumDistance(const ZrArrayOfDistances& candidates, ZrFaceMap& map1, ZrFaceMap& map2, int face1,
                                                       int face2, double tolerance, bool& found, double& distance, ZrgVector3d& point1,
                                                       ZrgVector3d& point2)
{
    found = false;
    distance = DBL_MAX;
    const int n = std::min(candidates.GetNumberOfDistances(), candidates.GetNumberOfMinima());
    const int half = n / 2;
    for (int i = 0; i < n; ++i) {
        if (DistanceIsInterrupted()) return -1;
        // A face asked for is measured in place of what the search wrote for it.
        const int faceOn1 = face1 != -1 ? face1 : candidates[i].faceA;
        const int faceOn2 = face2 != -1 ? face2 : candidates[i].faceB;
        double d = DBL_MAX;
        ZrgVector3d q1, q2;
        const int status = ExactFaceFaceDistance(map1, map2, faceOn1, faceOn2, tolerance, &d, &q1, &q2);
        if (status == kExactDistanceInterrupted) return -1;
        if (status != 0) continue;
        if (d < distance) {
            found = true;
            distance = d;
            point1 = q1;
            point2 = q2;
            if (distance <= tolerance) return 0;
        }
        if (i == half) DistanceProgressStep();
        // Coarse distances, not exact ones: a next candidate farther than twice the tolerance
        // cannot come closer than this one.
        if (i + 1 < n && std::fabs(candidates[i + 1].distance - candidates[i].distance) > 2.0 * tolerance) return 0;
    }
    return 0;
}
