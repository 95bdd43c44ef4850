// The face-pair search between two arrays of per-face tessellations: through pointers to the stored
// surface tessellations the arrays are copied into when both can be (array_whole_tessellation.h),
// so over the faces prepared with them; else over grid boxes.
#include "foundation/distance_progress.h"
#include "graph_distance/array_faces.h"
#include "graph_distance/array_whole_tessellation.h"
#include "graph_distance/face_pair_search.h"
#include "zrkernel/tess_data_pointer.h"

namespace {

// Two arrays of a ZrGDPTessTess; the measurements report no triangle indices.
class ArraySides : public ZrGDGridSides<ArraySides> {
public:
    static constexpr ZrRefineCallback kCallback = RefineTessTess;
    static constexpr bool kStepBeforeFinalPass = true;

    explicit ArraySides(const ZrGDPTessTess& p)
        : ZrGDGridSides(p.tessellationA, p.matrixA, p.tessellationB, p.matrixB, p.GetTolerance()), m_p(p)
    {
    }

    int Measure(ZrGDWorkContext& context, int faceA, int faceB, sDISTANCE& e) const
    {
        return context.DistanceTessFaceFace(FaceTriangles(m_p.tessellationA, faceA), FaceTriangles(m_p.tessellationB, faceB),
                                            m_p.tessellationA->GetPoolOfPoints(), m_p.tessellationB->GetPoolOfPoints(), m_p.matrixA, m_p.matrixB,
                                            &e.distance, e.pointA.Data(), e.pointB.Data());
    }
    double LowerBound(ZrGDWorkContext& context, int faceA, int faceB) const
    {
        return context.TessFaceFaceLowerBound(FaceTriangles(m_p.tessellationA, faceA), FaceTriangles(m_p.tessellationB, faceB),
                                              m_p.tessellationA->GetPoolOfPoints(), m_p.tessellationB->GetPoolOfPoints(), m_p.matrixA, m_p.matrixB);
    }
    int SubBoxes(bool sideA, const ZrTArray<int>& faces, ZrFaceBoxRecords& records)
    {
        return sideA ? gridA.GetTessFaceSubBoxes(m_p.tessellationA, faces, m_p.matrixA, m_p.GetTolerance(), records)
                     : gridB.GetTessFaceSubBoxes(m_p.tessellationB, faces, m_p.matrixB, m_p.GetTolerance(), records);
    }

private:
    const ZrGDPTessTess& m_p;
};

bool FaceWithin(int face, const ZrArrayOfTessData& array) { return face == -1 || (face >= 0 && static_cast<unsigned>(face) < array.GetSize()); }

}  // namespace

int ZrGDPTessTess::DistanceMinimize(const ZrGDPTessTess& p, ZrArrayOfDistances& out, double maxDistance)
{
    // An array without entries has no face to measure.
    if (!p.tessellationA || !p.tessellationB || p.tessellationA->GetSize() == 0 || p.tessellationB->GetSize() == 0) return -1;
    if (out.GetNumberOfDistances() == 0 && FaceWithin(p.faceA, *p.tessellationA) && FaceWithin(p.faceB, *p.tessellationB)) {
        // Counted at once: the second copy may take the place of the first where both arrays start
        // with the same entry.
        const ZrPtr<ZrAnyTessData> wholeA(const_cast<ZrAnyTessData*>(WholeTessellationOf(*p.tessellationA)));
        const ZrPtr<ZrAnyTessData> wholeB(const_cast<ZrAnyTessData*>(WholeTessellationOf(*p.tessellationB)));
        if (wholeA && wholeB) {
            const ZrPtr<ZrAnyTessDataPointer> a(new ZrAnyTessDataPointer(wholeA, -1)), b(new ZrAnyTessDataPointer(wholeB, -1));
            const ZrGDParamMultiTess pointers(a.Get(), b.Get(), p.matrixA, p.matrixB, p.faceA, p.faceB, p.GetTolerance(), p.GetEpsilon());
            const int status = ZrGraphDistanceMultiTess::DistanceMinimize(pointers, out, maxDistance);
            // The array search reports no triangles, and makes one progress step more (before its
            // final pass): made here, at the end.
            for (sDISTANCE& e : out.GetEntries()) e.triangleA = e.triangleB = -1;
            if (status == 0 && (p.faceA == -1 || p.faceB == -1)) DistanceProgressStep();
            return status;
        }
    }
    ArraySides sides(p);
    return MinimizeFacePairs(sides, p, p.faceA, p.faceB, out, maxDistance);
}
