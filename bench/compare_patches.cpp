// CompareZrSurfaces on a 10 x 10 grid of bicubic B-spline patches, one-face models sharing their
// edges, against the grid with one patch bulged near a corner (no peer library compares B-rep
// versions face by face). Only the bulged patch's neighbourhood takes the imprint path.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "brep_fixtures.h"
#include "zrkernel/graphic_parameters.h"
#include "zrkernel/stripe_tess_data.h"
#include "zrmivo/comparison.h"
#include "zrtolm/surface_bspline.h"

namespace {

constexpr int kGrid = 10;
constexpr double kSide = 10.0;  // patch side
constexpr int kNet = 8;         // control points per direction of a patch
constexpr double kTolerance = 0.01;
constexpr int kBulgedPatch = 4 * kGrid + 4;

// The height of the grid's surface: waves of a few periods per patch in both directions, curved
// enough for the comparison's mesh to hold about 2 000 triangles per patch.
constexpr double kWave = 2.0, kFrequency = 1.0;
double Height(double x, double y) { return kWave * std::sin(kFrequency * x) * std::cos(kFrequency * y); }

ZrgVector3d Normal(double x, double y)
{
    const double hx = kWave * kFrequency * std::cos(kFrequency * x) * std::cos(kFrequency * y);
    const double hy = -kWave * kFrequency * std::sin(kFrequency * x) * std::sin(kFrequency * y);
    const double length = std::sqrt(hx * hx + hy * hy + 1.0);
    return {-hx / length, -hy / length, 1.0 / length};
}

// The bicubic patch (i, j) of the grid (uniform clamped knots), its control points on the height
// surface; the ones on a side are computed alike by both neighbours, so the edges are shared.
// bulge moves the four inner control points next to the patch's first corner along the normal.
// A one-face model, or null.
ZrBrepModel* MakePatchModel(int i, int j, double bulge)
{
    ZrTStructArray<ZrgVector3d> net;
    for (int a = 0; a < kNet; ++a) {
        for (int b = 0; b < kNet; ++b) {
            const double x = kSide * (i + a / double(kNet - 1)), y = kSide * (j + b / double(kNet - 1));
            ZrgVector3d p(x, y, Height(x, y));
            if ((a == 1 || a == 2) && (b == 1 || b == 2)) p = p + Normal(x, y) * bulge;
            net.Add(p);
        }
    }
    ZrTArray<double> knots;
    ZrTArray<int> multiplicities;
    for (int k = 0; k <= kNet - 3; ++k) knots.Add(double(k)), multiplicities.Add(k == 0 || k == kNet - 3 ? 4 : 1);
    ZrgBSplineSurface* surface = nullptr;
    if (ZrgBSplineSurface::Create(net, kNet, kNet, ZrTArray<double>(), knots, knots, multiplicities, multiplicities, 3, 3, false, false, surface) != 0)
        return nullptr;
    const ZrPtr<ZrgSurface> held(surface);
    ZrBrepData* data = MakeBrepFaceOnSurface(*surface);
    return data ? MakeBrepModel(data) : nullptr;
}

// The triangles of model's face meshed as the comparison meshes it (its chord height, angle and
// turn steps, then triangulated in (u, v)), or -1.
int ComparisonTriangles(ZrBrepModel& model)
{
    ZrGraphicParameters parameters(500.0, 20.0, 5);
    model.Tessellate(parameters);
    ZrArrayOfTessData& made = *parameters.GetTessellations();
    ZrTArray<ZrUVRecord> uv;
    if (made.GetSize() != 1 || ZrTessellate(made[0].Get(), model.GetSurface(), 0, 0, uv, nullptr, nullptr) != 0) return -1;
    return int(made[0]->GetNbTriangles());
}

void BM_CompareBulgedPatch(benchmark::State& state)
{
    ZrSArray<ZrPtr<ZrBrepModel>> before, after;
    for (int n = 0; n < kGrid * kGrid; ++n) {
        const ZrPtr<ZrBrepModel> old(MakePatchModel(n / kGrid, n % kGrid, 0.0));
        const ZrPtr<ZrBrepModel> changed(MakePatchModel(n / kGrid, n % kGrid, n == kBulgedPatch ? 10.0 * kTolerance : 0.0));
        if (!old || !changed) {
            state.SkipWithError("a patch could not be made");
            return;
        }
        before.Add(old), after.Add(changed);
    }
    ZrSArray<ZrCompareResult> oldResults, newResults;
    for (auto _ : state) {
        // The models are tessellated afresh by every comparison: each call starts from its models.
        oldResults.SetSize(0), newResults.SetSize(0);
        if (CompareZrSurfaces(before, after, kTolerance, oldResults, newResults, nullptr, nullptr, nullptr, nullptr) != 0) {
            state.SkipWithError("comparison failed");
            return;
        }
    }
    // The bulged patch must be changed; patches not touching it must not.
    int oldChanged = 0, newChanged = 0, farChanged = 0;
    for (int n = 0; n < kGrid * kGrid; ++n) {
        const bool changed = !oldResults[n].unchanged || !newResults[n].unchanged;
        oldChanged += !oldResults[n].unchanged, newChanged += !newResults[n].unchanged;
        const int distance = std::max(std::abs(n / kGrid - kBulgedPatch / kGrid), std::abs(n % kGrid - kBulgedPatch % kGrid));
        farChanged += changed && distance > 1;
    }
    if (newResults[kBulgedPatch].unchanged || farChanged != 0) state.SkipWithError("implausible verdict: bulged patch unchanged or far patches changed");
    state.counters["patches"] = kGrid * kGrid;
    double triangles = 0.0;
    for (const ZrPtr<ZrBrepModel>& model : before) triangles += ComparisonTriangles(*model);
    state.counters["triangles/patch"] = triangles / (kGrid * kGrid);
    state.counters["old_changed"] = oldChanged;
    state.counters["new_changed"] = newChanged;
}

}  // namespace

BENCHMARK(BM_CompareBulgedPatch)->Unit(benchmark::kMillisecond);
