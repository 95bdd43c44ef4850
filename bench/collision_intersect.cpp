// ZrCollision::Intersect between two icospheres of 20 480 triangles each (radius 1), in three
// scenes: "overlap" (centres 1.5 apart: a 0.5 r overlap), "gap" (centres 2.01 apart: a 0.01 r gap,
// so the boxes meet but the bodies do not) and the overlap again in calcul type 0 (the first
// clashing face pair ends the run). Each runs in box mode (the defaults), exact mode and with curves.
#include <benchmark/benchmark.h>

#include "tess_fixtures.h"
#include "zrmivo/collision.h"

namespace {

constexpr int kLevel = 5;  // 20 * 4^5 = 20 480 triangles

struct Scene {
    ZrTestSolid first = MakeIcospherePolyBrep({0, 0, 0}, 1.0, kLevel);
    ZrTestSolid overlap = MakeIcospherePolyBrep({1.5, 0, 0}, 1.0, kLevel);
    ZrTestSolid gap = MakeIcospherePolyBrep({2.01, 0, 0}, 1.0, kLevel);
};

const Scene& TheScene()
{
    static const Scene scene;
    return scene;
}

void Run(benchmark::State& state, bool gap, int calculType, int precisionType)
{
    const Scene& scene = TheScene();
    const ZrTestSolid& second = gap ? scene.gap : scene.overlap;
    const ZrCollisionParameters params(calculType, precisionType, 2, 0.001, nullptr, nullptr, scene.first.tessellation, second.tessellation,
                                       false, nullptr, nullptr, nullptr, false, false);
    int type = -1;
    for (auto _ : state) {
        ZrCollisionResult result;
        benchmark::DoNotOptimize(ZrCollision::Intersect(*scene.first.item, *second.item, params, result));
        type = result.SolutionType();
    }
    state.counters["solution_type"] = type;
}

void BM_Overlap(benchmark::State& state) { Run(state, false, 1, static_cast<int>(state.range(0))); }
void BM_Gap(benchmark::State& state) { Run(state, true, 1, static_cast<int>(state.range(0))); }
void BM_OverlapExact(benchmark::State& state) { Run(state, false, 2, 1); }
void BM_GapExact(benchmark::State& state) { Run(state, true, 2, 1); }
void BM_OverlapFirstPair(benchmark::State& state) { Run(state, false, 0, 1); }
void BM_GapFirstPair(benchmark::State& state) { Run(state, true, 0, 1); }

// Argument: precision type (1 box mode, 0 exact with curves).
BENCHMARK(BM_Overlap)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Gap)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OverlapExact)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GapExact)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OverlapFirstPair)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GapFirstPair)->Unit(benchmark::kMillisecond);

}  // namespace
