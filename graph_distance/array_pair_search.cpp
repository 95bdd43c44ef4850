// The face-pair search between two arrays of per-face tessellations.
#include "graph_distance/array_faces.h"
#include "graph_distance/face_pair_search.h"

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

}  // namespace

int ZrGDPTessTess::DistanceMinimize(const ZrGDPTessTess& p, ZrArrayOfDistances& out, double maxDistance)
{
    // An array without entries has no face to measure.
    if (!p.tessellationA || !p.tessellationB || p.tessellationA->GetSize() == 0 || p.tessellationB->GetSize() == 0) return -1;
    ArraySides sides(p);
    return MinimizeFacePairs(sides, p, p.faceA, p.faceB, out, maxDistance);
}
