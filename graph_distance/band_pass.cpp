#include "graph_distance/band_pass.h"

#include "foundation/distance_progress.h"
#include "graph_distance/band_sweeps.h"
#include "graph_distance/band_work_context.h"
#include "zrmivo/collision_boxes.h"

bool ClassifyBandSide(const ZrGraphDistParam& search, const ZrGDBandParam& band, const ZrTriStock& own, ZrPolyBrepData& ownData,
                      const ZrTriStock& other, const ZrPolyBrepData& otherData, bool pollInterruption, ZrSArray<int>& states,
                      ZrBandLists& lists)
{
    ZrPtr<ZrPoolOfPoints> ownPool(ownData.GetPool());
    const ZrPtr<ZrPoolOfPoints> otherPool(otherData.GetPool());
    if (!ownPool || !otherPool) ThrowStrongAssertFailed();
    ZrPoolHasherPoolofPoint welder(ownPool, static_cast<float>(search.GetTolerance()), nullptr);
    states.SetSize(0);
    states.SetSize(ownPool->GetNbPoints());

    const double bandMax = band.GetBandMaximum();
    const ZrSArray<ZrgBoundingBox> ownFaceBoxes = GrownBoxes(own.GetFaceBoxes(), bandMax);
    const ZrSArray<ZrgBoundingBox> ownSubBoxes = GrownBoxes(own.GetSubBoxes(), bandMax);
    const ZrTArray<unsigned> otherFaces = AllIndices(other.GetFaceBoxes().GetSize());
    ZrGDBandWorkContext context(search.GetEpsilon(), search.GetTolerance());
    ZrTArray<unsigned> face, ownFaces, meetingFaces, ownTriangles, otherTriangles;
    face.SetSize(1);
    for (unsigned i = 0; i < ownFaceBoxes.GetSize(); ++i) {
        if (pollInterruption && DistanceIsInterrupted()) return false;
        face[0] = i;
        ZrCollisionBrepBoxes::IntersectStaticObjectBox(ownFaceBoxes, other.GetFaceBoxes(), face, otherFaces, ownFaces, meetingFaces);
        if (ownFaces.GetSize() > 0 && meetingFaces.GetSize() > 0) {
            ZrCollisionBrepBoxes::IntersectStaticObjectBox(ownSubBoxes, other.GetSubBoxes(), SubBoxIndicesOf(own, ownFaces),
                                                           SubBoxIndicesOf(other, meetingFaces), ownTriangles, otherTriangles);
            if (ownTriangles.GetSize() > 0 && otherTriangles.GetSize() > 0)
                context.ClassifyBandTriangles(bandMax, band.GetBandMinimum(), band.GetStep(), welder, states, ownData.GetTriangles(),
                                              otherData.GetTriangles(), ownTriangles, otherTriangles, other.GetSubBoxes(), otherPool, lists.band1,
                                              lists.band2, lists.band3);
        }
        DistanceProgressStep();
    }
    return true;
}
