// CompareZrSurfaces on a real part split into one-face models, against itself with three faces
// moved clear of the part (no peer library compares B-rep versions face by face).
#include <benchmark/benchmark.h>

#include <cmath>

#include "brep_fixtures.h"
#include "face_models.h"
#include "zrmivo/comparison.h"

namespace {

void BM_CompareSplitPart(benchmark::State& state, const char* name)
{
    const ZrPtr<ZrBrepData> part(LoadSampleBrep(name));
    if (!part) {
        state.SkipWithError("occt-misc's sample parts are not installed");
        return;
    }
    const ZrgVector3d extent = part->GetBox().max - part->GetBox().min;
    const double clear = 2.0 * std::sqrt(Dot(extent, extent));
    const auto oldFaces = SplitIntoFaceData(*part), newFaces = SplitIntoFaceData(*part);
    const unsigned n = unsigned(oldFaces.size());
    ZrSArray<ZrPtr<ZrBrepModel>> before, after;
    for (unsigned i = 0; i < n; ++i) {
        before.Add(ZrPtr<ZrBrepModel>(new ZrBrepModel(oldFaces[i])));
        ZrPtr<ZrBrepModel> model(new ZrBrepModel(newFaces[i]));
        if (i == 1 || i == n / 2 || i == n - 1) {
            ZrgAxis2Placement placement;
            placement.SetOrigin({0.0, 0.0, clear});
            const double scale[3] = {1.0, 1.0, 1.0};
            model->SetTransformation(new ZrCartesianTransformation3d(placement, scale));
        }
        after.Add(model);
    }
    int changed = 0;
    for (auto _ : state) {
        // The models are tessellated afresh by every comparison: each call starts from its models.
        ZrSArray<ZrCompareResult> oldResults, newResults;
        if (CompareZrSurfaces(before, after, 0.01, oldResults, newResults, nullptr, nullptr, nullptr, nullptr) != 0) {
            state.SkipWithError("comparison failed");
            return;
        }
        changed = 0;
        for (const ZrCompareResult& r : newResults) changed += !r.unchanged;
    }
    state.counters["faces"] = n;
    state.counters["changed"] = changed;
}

}  // namespace

BENCHMARK_CAPTURE(BM_CompareSplitPart, PumpNut, "Pump_Nut.brep")->Unit(benchmark::kMillisecond);
