// The entry point of the band search over the two groups of a band request, and its two drivers.
#include <memory>

#include "foundation/distance_progress.h"
#include "graph_distance/triangle_stock.h"
#include "zrkernel/source.h"
#include "zrkernel/stored_tess_data.h"
#include "zrmivo/band_parameters.h"
#include "zrmivo/band_results.h"

namespace {

// What the search of one side gave, freed unless handed to the result.
struct SideOutput {
    ZrPtr<ZrPolyBrepData> polyBrep;
    ZrSource* source = nullptr;
    ZrStoredSRawTessData* raw = nullptr;
    double minimum = DBL_MAX;

    SideOutput() = default;
    SideOutput(const SideOutput&) = delete;
    SideOutput& operator=(const SideOutput&) = delete;
    ~SideOutput()
    {
        delete source;
        delete raw;
    }
    bool Any() const { return raw || polyBrep; }
    // The raw tessellation is appended to the result's; without one the poly-brep goes to body.
    void HandTo(ZrGraphDistBandResult& result, ZrPtr<ZrPolyBrepData>& body)
    {
        if (raw)
            result.GetRawTessellations().Add(raw);
        else
            body = polyBrep;
        raw = nullptr;
        source = nullptr;
    }
};

ZrSArray<const ZrMultiTessPointer*> ConstPointers(const ZrSArray<ZrMultiTessPointer*>& pointers)
{
    ZrSArray<const ZrMultiTessPointer*> out;
    out.SetCapacity(pointers.GetSize());
    for (const ZrMultiTessPointer* pointer : pointers) out.Add(pointer);
    return out;
}

// Steps of 0 never end the subdivision, and a zero tolerance gives the welder no cells.
bool RefusedNumbers(const ZrGDBandParam& p) { return !(p.GetStep() > 0.0) || !(p.GetTolerance() > 0.0); }

}  // namespace

int ZrGDBandMultiTess::DistanceBandMinimize(const ZrGDBandParamMultiTess& p, ZrGraphDistBandResult& result)
{
    if (RefusedNumbers(p)) return -1;
    const bool first = p.GetPointers(true).GetSize() > 0;
    const bool second = p.GetPointers(false).GetSize() > 0;
    if (first && second) return TwoGroupsDistanceBandMinimize(p, result);
    if (first || second) return SimpleGroupDistanceBandMinimize(p, result, ConstPointers(p.GetPointers(first)), p.GetMatrices(first));
    return -1;
}

int ZrGDBandMultiTess::TwoGroupsDistanceBandMinimize(const ZrGDBandParamMultiTess& p, ZrGraphDistBandResult& result)
{
    result.GetMinimumDistances().SetSize(0);
    result.GetMinimumDistances().Add(p.GetBandMinimum());
    result.GetBodies().SetSize(0);
    result.GetBodies().SetSize(2);
    result.GetSources().SetSize(0);
    result.GetSources().SetSize(2);
    ZrTriStock a(ConstPointers(p.GetPointers(true)), p.GetMatrices(true), p.GetTolerance());
    ZrTriStock b(ConstPointers(p.GetPointers(false)), p.GetMatrices(false), p.GetTolerance());
    DistanceProgressStart(static_cast<int>(a.GetFaceBoxes().GetSize() + b.GetFaceBoxes().GetSize()));
    DistanceProgressSet(0);
    int status = 0;
    for (int side = 0; side < 2; ++side) {
        SideOutput output;
        if (SimpleDistanceBandMinimize(p, side ? b : a, side ? a : b, output.polyBrep, output.source, output.raw, output.minimum) != 0) {
            status = -1;
            continue;
        }
        if (!output.Any()) continue;
        if (DistanceIsInterrupted()) break;
        result.GetSources()[side] = output.source;
        output.HandTo(result, result.GetBodies()[side]);
    }
    return status;
}

int ZrGDBandMultiTess::SimpleGroupDistanceBandMinimize(const ZrGDBandParamMultiTess& p, ZrGraphDistBandResult& result,
                                                       const ZrSArray<const ZrMultiTessPointer*>& pointers, const ZrSArray<ZrMatrix*>& matrices)
{
    const int n = static_cast<int>(pointers.GetSize());
    const int pairs = n * (n - 1) / 2;
    result.GetBodies().SetSize(0);
    result.GetBodies().SetSize(static_cast<unsigned>(2 * pairs));
    result.GetMinimumDistances().SetCapacity(static_cast<unsigned>(pairs));
    DistanceProgressStart(pairs);
    DistanceProgressSet(0);
    int status = 0;
    int entry = 0;  // bodies 2k and 2k + 1 belong to pair k in its two directions
    // One direction: false when the host asked to stop; done tells whether it gave output.
    const auto direction = [&](ZrTriStock& own, ZrTriStock& other, double& minimum, bool& done) {
        SideOutput output;
        done = false;
        const int searched = SimpleDistanceBandMinimize(p, own, other, output.polyBrep, output.source, output.raw, output.minimum);
        minimum = output.minimum;
        ZrPtr<ZrPolyBrepData>& body = result.GetBodies()[entry++];
        if (searched != 0) {
            status = -1;
            return true;
        }
        if (!output.Any()) return true;
        if (DistanceIsInterrupted()) return false;
        result.GetSources().Add(output.source);
        output.HandTo(result, body);
        done = true;
        return true;
    };
    for (int i = 0; i + 1 < n; ++i) {
        if (DistanceIsInterrupted()) return status;
        ZrTriStock own(pointers[i], matrices[i], p.GetTolerance());
        for (int j = i + 1; j < n; ++j) {
            if (DistanceIsInterrupted()) return status;
            ZrTriStock other(pointers[j], matrices[j], p.GetTolerance());
            double minimum1 = DBL_MAX, minimum2 = DBL_MAX;
            bool done1 = false, done2 = false;
            if (!direction(own, other, minimum1, done1) || !direction(other, own, minimum2, done2)) return status;
            if (done1 && done2)
                result.GetMinimumDistances().Add(minimum1 < minimum2 ? minimum1 : minimum2);
            else
                result.GetMinimumDistances().Add(done1 ? minimum1 : minimum2);
        }
    }
    return status;
}
