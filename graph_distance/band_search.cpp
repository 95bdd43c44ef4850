// The band search of one side against another: the own side's copy classified, subdivided and
// coloured.
#include "foundation/distance_progress.h"
#include "graph_distance/band_output.h"
#include "graph_distance/band_pass.h"
#include "graph_distance/band_sweeps.h"
#include "zrmivo/band_parameters.h"

int ZrGDBandMultiTess::SimpleDistanceBandMinimize(const ZrGDBandParamMultiTess& p, ZrTriStock& own, ZrTriStock& other,
                                                  ZrPtr<ZrPolyBrepData>& polyBrep, ZrSource*& source, ZrStoredSRawTessData*& raw,
                                                  double& minimum)
{
    polyBrep = nullptr;
    raw = nullptr;
    minimum = DBL_MAX;
    // A side without faces colours nothing and is coloured by nothing.
    if (!own.GetGlobalBox().IsValid() || !other.GetGlobalBox().IsValid()) return 0;
    if (GlobalBoxGap(own, other) > p.GetBandMaximum()) return 0;
    // The merged poly-breps are not changed by a search (the own side's copy is what gets split),
    // so a stock merged by an earlier direction or pair is used as it is.
    if (own.MergeToPolyBrepData(false) != 0) return -1;
    if (DistanceIsInterrupted()) return 0;
    if (other.MergeToPolyBrepData(false) != 0) return -1;
    if (DistanceIsInterrupted()) return 0;
    const ZrPtr<ZrPolyBrepData> ownData = own.GetPolyBrepData();
    const ZrPtr<ZrPolyBrepData> otherData = other.GetPolyBrepData();
    if (!ownData || !otherData) ThrowStrongAssertFailed();
    ZrPolyBrepData* copy = nullptr;
    if (ownData->Copy(copy) != 0 || !copy) return -1;
    polyBrep = copy;

    ZrSArray<int> states;
    ZrBandLists lists;
    // An interruption leaves the partly subdivided copy in polyBrep, and nothing else.
    if (!ClassifyBandSide(p, p, own, *polyBrep, other, *otherData, true, states, lists)) return 0;
    // A side wholly beyond the band maximum is not coloured.
    if (lists.Coloured()) {
        BuildBandSource(lists.band1, lists.band2, lists.band3, p, polyBrep, source);
        BuildBandColours(polyBrep, raw, p, states);
    }
    polyBrep = nullptr;
    return 0;
}
