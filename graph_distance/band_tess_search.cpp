// The band search between two arrays of per-face tessellations: both merged poly-breps are split
// and styled in place, each against the other's unsplit triangles.
#include "foundation/distance_progress.h"
#include "graph_distance/band_output.h"
#include "graph_distance/band_pass.h"
#include "graph_distance/band_sweeps.h"
#include "zrmivo/band_results.h"

namespace {

// The side's styles from its band lists; a side without triangles is no body.
void FinishSide(ZrBandLists& lists, const ZrGDBandParam& band, ZrPtr<ZrPolyBrepData>& body, ZrSource*& source)
{
    BuildBandSource(lists.band1, lists.band2, lists.band3, band, body, source);
    if (body->GetTriangles().GetSize() == 0) body = nullptr;
}

}  // namespace

int ZrGDPTessTess::DistanceBandMinimize(const ZrGDPTessTess& p, const ZrGDBandParam& band, ZrGraphDistBandResult& result)
{
    // A step of 0 never ends the subdivision, and a zero tolerance gives the welder no cells.
    if (!(band.GetStep() > 0.0) || !(p.GetTolerance() > 0.0)) return -1;
    const auto faces = [](const ZrArrayOfTessData* array) { return array ? static_cast<int>(array->GetSize()) : 0; };
    DistanceProgressStart(faces(p.tessellationA) + faces(p.tessellationB));
    DistanceProgressSet(0);
    ZrTriStock a(p.tessellationA, p.matrixA, p.GetTolerance());
    ZrTriStock b(p.tessellationB, p.matrixB, p.GetTolerance());
    if (GlobalBoxGap(a, b) > band.GetBandMaximum()) return 0;

    ZrSArray<ZrPtr<ZrPolyBrepData>>& bodies = result.GetBodies();
    bodies.SetSize(0);
    bodies.SetSize(2);
    result.GetSources().SetSize(0);
    result.GetSources().SetSize(2);
    result.GetMinimumDistances().SetSize(0);
    result.GetMinimumDistances().Add(band.GetBandMinimum());
    if (a.MergeTessToPolyBrepData() != 0 || b.MergeTessToPolyBrepData() != 0) return -1;
    bodies[0] = a.GetPolyBrepData();
    bodies[1] = b.GetPolyBrepData();
    // The second pass measures side B against side A's triangles as they were merged.
    ZrPolyBrepData* copy = nullptr;
    if (bodies[0]->Copy(copy) != 0) return -1;
    if (!copy) ThrowStrongAssertFailed();
    const ZrPtr<ZrPolyBrepData> unsplitA(copy);

    ZrSArray<int> states;
    ZrBandLists lists;
    ClassifyBandSide(p, band, a, *bodies[0], b, *bodies[1], false, states, lists);
    FinishSide(lists, band, bodies[0], result.GetSources()[0]);
    DistanceProgressStep();
    lists = ZrBandLists();
    ClassifyBandSide(p, band, b, *bodies[1], a, *unsplitA, false, states, lists);
    FinishSide(lists, band, bodies[1], result.GetSources()[1]);
    return 0;
}
