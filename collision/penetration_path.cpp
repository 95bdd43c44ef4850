// The penetration path: whether two closed tessellated solids clash or only touch, by how deep the
// triangles the solid intersector keeps (each solid's share of the interference volume's boundary)
// reach away from the other solid's surface.
#include <cmath>

#include "collision/collision_progress.h"
#include "collision/face_path.h"
#include "collision/penetration_path.h"
#include "collision/penetration_search.h"
#include "collision/placement_range.h"
#include "collision/points_near_triangle_set.h"
#include "zrkernel/brep_data.h"
#include "zrkernel/kinds.h"
#include "zrkernel/matrix.h"
#include "zrkernel/poly_brep_data.h"
#include "zrkernel/representation_item.h"
#include "zrkernel/stored_tess_data.h"
#include "zrkernel/tess_data_array.h"
#include "zrkernel/tess_data_pointer.h"
#include "zrkernel/transformation.h"
#include "zrmivo/collision.h"
#include "zrmivo/solid_intersect.h"

namespace {

// Two placements equal within this (per matrix element) make the same single B-rep data one body.
constexpr double kSamePlacementTolerance = 1e-6;
// The search works at a tenth of the linear tolerance (the floor of the trial distance and the
// intersector's tolerance).
constexpr double kSearchToleranceDivisor = 10.0;
// Parts whose areas are within this factor of each other are both tested against the other solid.
constexpr double kAreaRatio = 1.3;
// The interference parts are welded at this before they become one model (model units, per axis).
constexpr float kPartWeldTolerance = 1e-6f;

// Matrix of transformation unless it is the identity within tolerance; true when it is not.
bool Placement(const ZrTransformation3d* transformation, double tolerance, ZrMatrix& matrix)
{
    matrix.SetIdentity();
    if (!transformation || transformation->IsIdentity(tolerance, tolerance, tolerance)) return false;
    transformation->GetMatrix(matrix);
    return true;
}

// The objects of one computation; whatever is still held at the end of a scope is released.
struct PenetrationObjects {
    ZrMivoSolidIntersect* intersector1 = nullptr;
    ZrMivoSolidIntersect* intersector2 = nullptr;
    ZrPolyBrepData* part1 = nullptr;
    ZrPolyBrepData* part2 = nullptr;
    ~PenetrationObjects() { DeleteSolidIntersectObjects(intersector1, intersector2, part1, part2); }
};

// One side: its tessellation for the intersector and the trials, and its placement.
struct PenetrationSide {
    ZrPtr<ZrArrayOfTessData> fresh;
    bool refreshed = false;
    ZrPtr<ZrStoredSTessData> freshRecords;  // the fresh tessellation with face records
    const ZrAnyTessData* tessellation = nullptr;
    ZrMatrix matrix;
    bool placed = false;
    const ZrMatrix* Matrix() const { return placed ? &matrix : nullptr; }
};

bool RecordIsSet(const double record[12]) { return record[0] != 0.0 || record[1] != 0.0 || record[2] != 0.0; }

// Whether the pair's tessellations cross or touch at all, as the face path sees them (triangle tests, the
// first clashing pair enough, no volume). 0, or the face path's status (8 on a stop).
int TessellationsMeet(ZrCollisionBrepBrep& pair, bool& meet)
{
    ZrCollisionBrepBrep probe(pair.Arg1(), pair.Arg2());
    probe.Parameters() = pair.Parameters();
    probe.Parameters().SetCalculType(0);
    probe.Parameters().SetComputeVolume(false);
    ZrCollisionResult seen;
    const int status = probe.IntersectFaces(seen);
    meet = status == 0 && seen.IntersectExist();
    return status;
}

}  // namespace

void DeleteSolidIntersectObjects(ZrMivoSolidIntersect*& a, ZrMivoSolidIntersect*& b, ZrPolyBrepData*& part1, ZrPolyBrepData*& part2)
{
    delete a;
    delete b;
    delete part1;
    delete part2;
    a = b = nullptr;
    part1 = part2 = nullptr;
}

int ZrCollisionBrepBrep::IntersectPenetration(ZrCollisionResult& result)
{
    const ZrAnyTessDataPointer* pointer1 = GetAnyTessDataArg1();
    const ZrAnyTessDataPointer* pointer2 = GetAnyTessDataArg2();
    result.Init();
    int count = 0;
    if (!pointer1 || !pointer2 || !pointer1->GetTessData(&count) || !pointer2->GetTessData(&count)) return -1;
    SetFaceMode(true);

    const double tolerance = LinearTolerance();
    const ZrPtr<ZrTransformation3d> transformation1 = GetMatrixArg1();
    const ZrPtr<ZrTransformation3d> transformation2 = GetMatrixArg2();
    ZrMatrix matrix1, matrix2;
    Placement(transformation1, tolerance, matrix1);
    Placement(transformation2, tolerance, matrix2);

    // One closed exact solid under equal placements: a clash without further work.
    const ZrMemoryManageableObject* data1 = GetSingleBrepData(Arg1());
    const ZrBrepData* brep1 = DynamicCast<const ZrBrepData>(data1, kZrKindBrepData);
    if (brep1 && data1 == GetSingleBrepData(Arg2()) && brep1->IsSolid() && matrix1.IsEqual(matrix2, kSamePlacementTolerance)) {
        result.SetIntersectExist(true);
        result.SetSolutionType(SolutionClash);
        if (pointer1->GetAnyTessData() && Parameters().ComputeVolume())
            SetResultPolyBrepModel(pointer1->GetAnyTessData(), transformation1, result);
        return 0;
    }

    const bool wantValue = Parameters().GetClashValueMustBeCompute();
    bool clash = false;
    double point1[12] = {}, point2[12] = {};
    double clashValue = 0.0;
    PenetrationObjects objects;
    const int status = ComputePenetrationDepth(Parameters().GetPenetrationLimit(), tolerance / kSearchToleranceDivisor,
                                               Parameters().GetChordHeigth(), Parameters().Distances(), clash, objects.part1, objects.part2,
                                               point1, point2, wantValue ? &clashValue : nullptr);
    if (status != 0) return status == CollisionInterrupted ? CollisionInterrupted : -1;
    if (wantValue) result.SetClashValue(clashValue);
    if (!clash) {
        // Without an interference part the solids do not interpenetrate: they touch, or they do not
        // meet at all, and then nothing was found (type 0, exists false).
        if (!objects.part1) {
            bool meet = true;
            if (TessellationsMeet(*this, meet) == CollisionInterrupted) {
                result.Init();
                return CollisionInterrupted;
            }
            if (!meet) return 0;
        }
        result.SetIntersectExist(true);
        result.SetSolutionType(SolutionTouch);
        return 0;
    }
    result.SetIntersectExist(true);
    result.SetSolutionType(SolutionClash);
    const bool modelWanted = (Arg1() && Arg1()->IsKindOf(kZrKindBodyModel)) ||
                             (Arg2() && Arg2()->IsKindOf(kZrKindBodyModel));
    if (objects.part1 && objects.part2 && modelWanted) {
        MergeCoincidentPoints(objects.part1, objects.part2, kPartWeldTolerance);
        ZrRepresentationItem* created = nullptr;
        if (ZrRepresentationItem::Create(objects.part1, kZrKindCreatePolyBrep, created) == 0) {
            const ZrPtr<ZrRepresentationItem> item(created);
            objects.part1 = nullptr;  // the model holds it now
            if (ZrPolyBrepModel* model = DynamicCast<ZrPolyBrepModel>(created, kZrKindPolyBrepModel))
                result.SetPolyBrep(ZrPtr<ZrPolyBrepModel>(model));
        }
    }
    for (const double* record : {point1, point2})
        if (RecordIsSet(record))
            result.AddPointResult(ZrPtr<ZrRepresentationItem>(new ZrPoint(new ZrgVector3d(record[0], record[1], record[2]))));
    return 0;
}

int ZrCollisionBrepBrep::ComputePenetrationDepth(const double& penetrationLimit, const double& tolerance, const double& chordHeight,
                                                 const ZrSArray<sDISTANCE>* distances, bool& clash, ZrPolyBrepData*& part1,
                                                 ZrPolyBrepData*& part2, double point1[12], double point2[12], double* clashValue)
{
    clash = false;
    if (clashValue) *clashValue = 0.0;
    part1 = part2 = nullptr;
    // A limit that is not a finite distance gives no search.
    if (!std::isfinite(penetrationLimit) || penetrationLimit < 0.0) return -1;

    PenetrationSide sides[2];
    const ZrAnyTessDataPointer* pointers[2] = {GetAnyTessDataArg1(), GetAnyTessDataArg2()};
    if (PrepareSolidTessellations(Arg1(), Arg2(), pointers[0], pointers[1], chordHeight, penetrationLimit, tolerance, sides[0].fresh,
                                  sides[1].fresh, sides[0].refreshed, sides[1].refreshed) != 0)
        return -1;
    const double linearTolerance = LinearTolerance();
    sides[0].placed = Placement(GetMatrixArg1(), linearTolerance, sides[0].matrix);
    sides[1].placed = Placement(GetMatrixArg2(), linearTolerance, sides[1].matrix);

    PenetrationObjects objects;
    ZrMivoSolidIntersect** intersectors[2] = {&objects.intersector1, &objects.intersector2};
    for (int k = 0; k < 2; ++k) {
        PenetrationSide& side = sides[k];
        if (side.refreshed) {
            // The intersector classifies only against a tessellation with face records.
            if (!side.fresh || MakeFaceRecordTessellation(*side.fresh, side.freshRecords) != 0) return -1;
            side.tessellation = side.freshRecords;
        } else {
            side.tessellation = pointers[k] ? pointers[k]->GetAnyTessData() : nullptr;
        }
        // A placement that is not finite, or that carries the solid beyond the range of its coordinates,
        // gives no penetration to measure.
        ZrgBoundingBox ownBox;
        if (side.tessellation) side.tessellation->ComputeBox(ownBox, nullptr);
        if (!IsWorkablePlacement(side.Matrix(), ownBox)) return -1;
        if (ZrMivoSolidIntersect::Create(side.tessellation, side.Matrix(), distances, *intersectors[k]) != 0) return -1;
    }
    bool fullContact = false;
    if (ZrMivoSolidIntersect::Intersect(objects.intersector1, objects.intersector2, tolerance, fullContact) != 0) return -1;
    if (objects.intersector1->CreateOrAddToPolyBrepData(objects.part1) != 0 || !objects.part1 ||
        objects.intersector2->CreateOrAddToPolyBrepData(objects.part2) != 0 || !objects.part2)
        return 0;  // no interference part: the solids do not interpenetrate
    if (!objects.part1->GetPool() || !objects.part2->GetPool()) return -1;

    ZrTrialArrays parts[2];
    if (BuildPartArrays(*objects.part1, parts[0]) != 0 || BuildPartArrays(*objects.part2, parts[1]) != 0) return -1;
    const double area1 = TrianglesArea(parts[0]), area2 = TrianglesArea(parts[1]);
    // Test A: part 2 against solid 1; test B: part 1 against solid 2. A part much smaller than the
    // other is not tested.
    const bool testA = area1 <= kAreaRatio * area2;
    const bool testB = area2 <= kAreaRatio * area1;
    ZrTrialArrays solids[2];
    for (int k = 0; k < 2; ++k)
        if ((k == 0 ? testA : testB) && BuildTrialArrays(*sides[k].tessellation, sides[k].Matrix(), solids[k]) != 0) return -1;

    ZrPolyBrepData* partData[2] = {objects.part1, objects.part2};
    const ZrPenetrationTrial trial = [&](double distance, bool& flag) -> int {
        flag = false;
        if (CollisionIsInterrupted()) return CollisionInterrupted;
        if (testA && PointsNearTriangleSet(parts[1].points, solids[0].points, parts[1].triangles, solids[0].triangles, partData[1],
                                           tolerance, distance, flag, point2) != 0)
            return -1;
        if (testB && !flag &&
            PointsNearTriangleSet(parts[0].points, solids[1].points, parts[0].triangles, solids[1].triangles, partData[0], tolerance,
                                  distance, flag, point1) != 0)
            return -1;
        return 0;
    };
    // The outcome is the deepest flagged trial against the limit whether or not the depth is asked
    // for: the flag of the last trial alone tells only on which side the bisection happened to end.
    double deepest = 0.0;
    if (const int status = RunPenetrationSearch(penetrationLimit, tolerance, trial, deepest, clash); status != 0) {
        clash = false;
        return status == CollisionInterrupted ? CollisionInterrupted : -1;
    }
    if (clashValue) *clashValue = deepest;
    part1 = objects.part1;
    part2 = objects.part2;
    objects.part1 = objects.part2 = nullptr;
    return 0;
}
