// CompareTessellations: every centroid of mesh A measured on mesh B and, when all of them lie
// within their tolerances, every centroid of B on A.
#include "compare/mesh_comparison.h"

#include <cmath>
#include <cwchar>
#include <limits>

#include "zrmivo/comparison.h"

namespace {

// "%f" of the largest double takes 316 characters.
constexpr std::size_t kNameCapacity = 400;

// A new point item at p, named name, added to set.
void AddNamedPoint(ZrSet& set, const ZrgVector3d& p, const wchar_t* name)
{
    ZrPoint* point = new ZrPoint(new ZrgVector3d(p));
    point->SetName(name);
    set.Add(point);
}

// format (one %f) written with value.
void FormatName(wchar_t (&name)[kNameCapacity], const wchar_t* format, double value) { std::swprintf(name, kNameCapacity, format, value); }

void MarkTooFar(ZrSet& markers, double tolerance, const ZrgVector3d& centroid, const ZrgVector3d& nearest)
{
    wchar_t name[kNameCapacity];
    FormatName(name, L"Points trop eloignes (tol face = %f)", tolerance);
    ZrSet* set = new ZrSet;
    set->SetName(name);
    AddNamedPoint(*set, centroid, L"Point");
    AddNamedPoint(*set, nearest, L"Point sur l'autre tessellation");
    markers.Add(set);
}

double RecordDistance(const MaximumRecord& record)
{
    const ZrgVector3d d = record.point1 - record.point2;
    return std::sqrt(Dot(d, d));
}

// An array given for a mesh must hold at least one entry per triangle.
template <class Array>
void CheckPerTriangle(const Array* array, const MeshArrays& mesh)
{
    if (array && array->GetSize() < mesh.TriangleCount()) ThrowStrongAssertFailed();
}

}  // namespace

int CheckTessellationPoints(const PreparedMesh& tested, const PreparedMesh& other, double tolerance, const ZrSArray<double>* tolerances,
                            const ZrTArray<unsigned>* faceIds, PassOutputs& outputs)
{
    for (unsigned t = 0; t < tested.mesh.TriangleCount(); ++t) {
        const double triangleTolerance = tolerances ? (*tolerances)[static_cast<int>(t)] : tolerance;
        const ZrgVector3d& centroid = tested.centroids.GetData()[t];
        double best = std::numeric_limits<double>::max();
        ZrgVector3d nearest;
        FindNearestTriangle(centroid, other, other.root, best, nearest);

        if (best > triangleTolerance * triangleTolerance) {
            outputs.identical = false;
            if (outputs.changed && faceIds) {
                const unsigned id = (*faceIds)[static_cast<int>(t)];
                if (outputs.changedIds->insert(id).second) outputs.changed->Add(id);
            }
            if (outputs.markers) MarkTooFar(*outputs.markers, triangleTolerance, centroid, nearest);
        }
        if (best > outputs.maximum.squaredDistance) outputs.maximum = {best, centroid, nearest};
    }
    return 0;
}

enum_ZrStatus CompareTessellations(const ZrTStructArray<ZrgVector3d>& pointsA, const ZrTStructArray<ZrgVector3d>& pointsB,
                                   const ZrTArray<unsigned>& indicesA, const ZrTArray<unsigned>& indicesB, double tolerance, bool& identical,
                                   const ZrSArray<double>* tolerancesA, const ZrSArray<double>* tolerancesB, double* maxDistance, ZrSet* markers,
                                   const ZrTArray<unsigned>* faceIdsA, const ZrTArray<unsigned>* faceIdsB, ZrTArray<unsigned>* changedA,
                                   ZrTArray<unsigned>* changedB)
{
    PreparedMesh a(MeshArrays{pointsA, indicesA}), b(MeshArrays{pointsB, indicesB});
    // Every check that can fail comes before the first output.
    BuildTriangleBoxes(a.mesh, a.boxes, a.centroids);
    BuildTriangleBoxes(b.mesh, b.boxes, b.centroids);
    CheckPerTriangle(tolerancesA, a.mesh), CheckPerTriangle(faceIdsA, a.mesh);
    CheckPerTriangle(tolerancesB, b.mesh), CheckPerTriangle(faceIdsB, b.mesh);

    identical = true;
    MaximumRecord maximum;
    BuildTriangleBoxTree(b);
    std::unordered_set<unsigned> idsA(changedA ? changedA->begin() : nullptr, changedA ? changedA->end() : nullptr);
    PassOutputs fromA{identical, maximum, markers, changedA, &idsA};
    CheckTessellationPoints(a, b, tolerance, tolerancesA, faceIdsA, fromA);

    // The way back runs only when A lies on B; A's tree is built for it alone.
    if (identical) {
        BuildTriangleBoxTree(a);
        std::unordered_set<unsigned> idsB(changedB ? changedB->begin() : nullptr, changedB ? changedB->end() : nullptr);
        PassOutputs fromB{identical, maximum, markers, changedB, &idsB};
        CheckTessellationPoints(b, a, tolerance, tolerancesB, faceIdsB, fromB);
    }

    const double distance = RecordDistance(maximum);
    if (maxDistance) *maxDistance = distance;
    if (markers) {
        wchar_t name[kNameCapacity];
        FormatName(name, L"Point 1 distance maxi (dist=%f)", distance);
        AddNamedPoint(*markers, maximum.point1, name);
        FormatName(name, L"Point 2 distance maxi (dist=%f)", distance);
        AddNamedPoint(*markers, maximum.point2, name);
    }
    return ZrStatusSuccess;
}
