// The band-face search: the face pairs of two tessellated objects whose triangle boxes come within
// a margin, each measured exactly over those triangles.
#include "foundation/distance_progress.h"
#include "graph_distance/band_sweeps.h"
#include "graph_distance/triangle_stock.h"
#include "graph_distance/work_context.h"
#include "zrkernel/tess_data_pointer.h"
#include "zrmivo/band_parameters.h"
#include "zrmivo/band_results.h"
#include "zrmivo/collision_boxes.h"

namespace {

// Only a tessellation pointer to a stored surface tessellation lists the triangle boxes of its
// faces and the triangles the measurement fetches.
bool ListsTriangleBoxes(const ZrMultiTessPointer* pointer)
{
    if (!pointer || pointer->Type() != 3) return false;
    const ZrAnyTessDataPointer* held = static_cast<const ZrOneAnyTessDataPointer*>(pointer)->GetPointer();
    const ZrAnyTessData* tessellation = held ? held->GetAnyTessData() : nullptr;
    return tessellation && tessellation->IsKindOf(kZrKindStoredSTessData);
}

ZrTArray<int> LocalTriangles(const ZrTriStock& stock, const ZrTArray<unsigned>& subBoxes, int face)
{
    ZrTArray<int> global;
    global.SetSize(subBoxes.GetSize());
    for (unsigned i = 0; i < subBoxes.GetSize(); ++i) global[static_cast<int>(i)] = static_cast<int>(subBoxes[static_cast<int>(i)]);
    ZrTArray<int> local;
    stock.ToLocalSubBoxIndices(global, face, local);
    return local;
}

}  // namespace

int ZrGDBandMultiTess::DistanceBandFaceMinimize(const ZrGDBandParamMultiTess& p, ZrGraphDistanceBandFaceResult& result)
{
    const ZrSArray<ZrMultiTessPointer*>& pointers = p.GetPointers(true);
    if (pointers.GetSize() != 2 || !ListsTriangleBoxes(pointers[0]) || !ListsTriangleBoxes(pointers[1])) return -1;
    ZrArrayOfDistances& entries = result.ArrayOfDistances();
    entries.GetEntries().SetSize(0);
    const ZrSArray<ZrMatrix*>& matrices = p.GetMatrices(true);
    ZrTriStock a(pointers[0], matrices[0], p.GetTolerance());
    ZrTriStock b(pointers[1], matrices[1], p.GetTolerance());
    double minimum = DBL_MAX;
    const int status = SimpleDistanceBandFaceMinimize(p, a, b, entries, minimum);
    result.SetMinimum(minimum);
    return status;
}

int ZrGDBandMultiTess::SimpleDistanceBandFaceMinimize(const ZrGDBandParamMultiTess& p, ZrTriStock& a, ZrTriStock& b,
                                                      ZrArrayOfDistances& entries, double& minimum)
{
    minimum = DBL_MAX;
    const double margin = (p.GetBandMaximum() != DBL_MAX ? p.GetBandMaximum() : p.GetBandMinimum()) + p.GetTolerance();
    if (GlobalBoxGap(a, b) > margin) return 0;
    a.ComputeFaceSubBoxes();
    if (DistanceIsInterrupted()) return 0;
    b.ComputeFaceSubBoxes();
    if (DistanceIsInterrupted()) return 0;
    const ZrMultiTessPointer* pointerA = p.GetPointers(true)[0];
    const ZrMultiTessPointer* pointerB = p.GetPointers(true)[1];
    const ZrMatrix* matrixA = a.GetMatrices()[0];
    const ZrMatrix* matrixB = b.GetMatrices()[0];

    // A's boxes grown by the margin; B's as computed.
    const ZrSArray<ZrgBoundingBox> faceBoxesA = GrownBoxes(a.GetFaceBoxes(), margin);
    a.InflateSubBoxes(margin);
    const ZrTArray<unsigned> facesB = AllIndices(b.GetFaceBoxes().GetSize());
    ZrGDWorkContext context(p.GetEpsilon(), p.GetTolerance());
    ZrTArray<unsigned> face, meetingA, meetingB, one, trianglesA, trianglesB;
    face.SetSize(1);
    one.SetSize(1);
    for (unsigned i = 0; i < faceBoxesA.GetSize(); ++i) {
        if (DistanceIsInterrupted()) return 0;
        face[0] = i;
        ZrCollisionBrepBoxes::IntersectStaticObjectBox(faceBoxesA, b.GetFaceBoxes(), face, facesB, meetingA, meetingB);
        if (meetingA.GetSize() == 0 || meetingB.GetSize() == 0) continue;
        const ZrTArray<unsigned> subBoxesA = SubBoxIndicesOf(a, meetingA);
        for (unsigned f : meetingB) {
            one[0] = f;
            ZrCollisionBrepBoxes::IntersectStaticObjectBox(a.GetSubBoxes(), b.GetSubBoxes(), subBoxesA, SubBoxIndicesOf(b, one), trianglesA,
                                                           trianglesB);
            if (trianglesA.GetSize() == 0 || trianglesB.GetSize() == 0) continue;
            sDISTANCE entry;
            if (context.DistanceStockFaceFace(pointerA, pointerB, static_cast<int>(i), static_cast<int>(f), LocalTriangles(a, trianglesA, static_cast<int>(i)),
                                              LocalTriangles(b, trianglesB, static_cast<int>(f)), matrixA, matrixB, &entry.distance,
                                              entry.pointA.Data(), entry.pointB.Data(), &entry.triangleA, &entry.triangleB) != 0 ||
                !(entry.distance < DBL_MAX))
                continue;
            entry.faceA = static_cast<int>(i);
            entry.faceB = static_cast<int>(f);
            entry.flags = sDISTANCE::kKept | sDISTANCE::kExact;
            entries.GetEntries().Add(entry);
            if (entry.distance < minimum) minimum = entry.distance;
        }
    }
    entries.SortByDistance();
    return 0;
}
