// How each stage grows: two crossing tori (major radius 1, minor 0.4) of N and 2N triangles, and of
// N triangles split into F and 2F faces, timed in one run; each benchmark reports the medians at
// both sizes (milliseconds) and their ratio, which stays near 2 for a stage whose cost follows its
// input. Stages: the clash (calcul type 0), every clashing pair with its curves, the interference
// volume, the clearance (placing the moved torus's tree and the distance-limited walk), curve
// chaining of S and 2S shuffled segments (S from 4 000 to 256 000), and Intersect with box sets on a container of 327 680
// triangles (the closed-solid answer kept with its tessellation; the first call against later ones).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

#include "bench_scenes.h"
#include "zrmivo/aabb_tree.h"
#include "zrmivo/collision.h"
#include "zrmivo/collision_boxes.h"
#include "zrmivo/collision_param_and_result.h"
#include "zrtolm/curve.h"
#include "zrtolm/polyline.h"

namespace {

constexpr int kAcross = 100;        // around the tube
constexpr int kAround = 250;        // around the axis: N = 2 x 250 x 100 = 50 000 triangles
constexpr int kFaces = 500;         // F
constexpr double kTolerance = 1e-6;
constexpr int kRepeats = 5;

// Two crossing tori: the second turned a little and moved, so that the tubes cut each other.
struct TorusPair {
    ZrTestSolid first, second;
    ZrMatrix placement;

    TorusPair(int around, int faces, double gap)
    {
        const ZrTestMesh mesh = MakeTorusMesh({0, 0, 0}, 1.0, 0.4, around, kAcross, faces);
        first = MakeTestSolid(ZrPtr<ZrAnyTessData>(MakeRawTess(mesh, false)));
        MakeRotation({1, 0.3, 0}, 0.3)->GetMatrix(placement);
        // gap 0: the tubes cross; else the second torus lies beside the first, gap apart.
        placement(3, 0) = gap > 0.0 ? 2.8 + gap : 0.35;
        placement(3, 1) = gap > 0.0 ? 0.0 : 0.2;
        const ZrCartesianTransformation3d transformation(placement);
        second = MakeTestSolid(ZrPtr<ZrAnyTessData>(MakeRawTess(mesh, false)), &transformation);
        Query(0, 1, false);  // the one-time preparation of both tessellations
    }

    int Query(int calculType, int precisionType, bool volume) const
    {
        const ZrCollisionParameters params(calculType, precisionType, 2, kTolerance, nullptr, nullptr, first.tessellation,
                                           second.tessellation, false, nullptr, nullptr, nullptr, volume, false);
        ZrCollisionResult result;
        ZrCollision::Intersect(*first.item, *second.item, params, result);
        return result.SolutionType();
    }
};

double MedianMs(const std::function<void()>& run)
{
    std::vector<double> times;
    for (int k = 0; k < kRepeats; ++k) times.push_back(SecondsOf(run));
    return Median(times) * 1e3;
}

void Report(benchmark::State& state, double small, double large)
{
    state.counters["small_ms"] = small;
    state.counters["large_ms"] = large;
    state.counters["ratio"] = large / small;
}

// The stage on the torus pair of N triangles against 2N (byFaces false) or F faces against 2F.
void Grow(benchmark::State& state, bool byFaces, double gap, const std::function<void(const TorusPair&)>& stage)
{
    for (auto _ : state) {
        const TorusPair small(kAround, byFaces ? kFaces : 1, gap);
        const TorusPair large(byFaces ? kAround : 2 * kAround, byFaces ? 2 * kFaces : 1, gap);
        Report(state, MedianMs([&] { stage(small); }), MedianMs([&] { stage(large); }));
    }
}

void Stages(benchmark::State& state, int stage)
{
    const bool byFaces = state.range(0) != 0;
    switch (stage) {
    case 0: Grow(state, byFaces, 0.0, [](const TorusPair& p) { benchmark::DoNotOptimize(p.Query(0, 1, false)); }); break;
    case 1: Grow(state, byFaces, 0.0, [](const TorusPair& p) { benchmark::DoNotOptimize(p.Query(1, 0, false)); }); break;
    case 2: Grow(state, byFaces, 0.0, [](const TorusPair& p) { benchmark::DoNotOptimize(p.Query(1, 1, true)); }); break;
    default:
        Grow(state, byFaces, 0.05, [](const TorusPair& p) {
            BVTree<CAABBoxTree> still, moved;
            still.Init(p.first.tessellation, nullptr);
            moved.Init(p.second.tessellation, &p.placement);
            CCollisionParamAndResult record(0.1, 0.0, 0.0, 0.0, 0.0, false, false, nullptr, nullptr, nullptr, nullptr, p.first.tessellation,
                                            p.second.tessellation, nullptr);
            benchmark::DoNotOptimize(ZrCollision::IsCollisionAtDistances(p.first.tessellation, p.second.tessellation, nullptr, nullptr,
                                                                         &still, &moved, &record));
            SetCurrentCollisionParamAndResult(nullptr);
        });
    }
}

void BM_Clash(benchmark::State& state) { Stages(state, 0); }
void BM_PairsWithCurves(benchmark::State& state) { Stages(state, 1); }
void BM_Volume(benchmark::State& state) { Stages(state, 2); }
void BM_Clearance(benchmark::State& state) { Stages(state, 3); }
// Argument: 0 doubles the triangles (one face), 1 the faces (N triangles).
BENCHMARK(BM_Clash)->Arg(0)->Arg(1)->ArgNames({"faces"})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PairsWithCurves)->Arg(0)->Arg(1)->ArgNames({"faces"})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Volume)->Arg(0)->Arg(1)->ArgNames({"faces"})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Clearance)->Arg(0)->Arg(1)->ArgNames({"faces"})->Iterations(1)->Unit(benchmark::kMillisecond);

// The pieces of a random walk of count steps, shuffled and every other one reversed.
ZrSArray<ZrPtr<ZrgCurve>> Pieces(unsigned count)
{
    std::mt19937 random(7);
    std::normal_distribution<double> step(0.0, 0.01);
    std::vector<ZrgVector3d> walk{{0, 0, 0}};
    for (unsigned k = 0; k < count; ++k) walk.push_back(walk.back() + ZrgVector3d(step(random), step(random), step(random)));
    std::vector<unsigned> order(count);
    for (unsigned k = 0; k < count; ++k) order[k] = k;
    std::shuffle(order.begin(), order.end(), random);
    ZrSArray<ZrPtr<ZrgCurve>> pieces;
    for (const unsigned k : order) {
        ZrgCurve* piece = nullptr;
        ZrgPolyLine::CreateSegment(k % 2 ? walk[k] : walk[k + 1], k % 2 ? walk[k + 1] : walk[k], 3, piece);
        pieces.Add(ZrPtr<ZrgCurve>(piece));
    }
    return pieces;
}

// Argument: S; reports S against 2S. The steps from 4 000 to 256 000 show where the working set
// leaves each cache level.
void BM_ChainCurves(benchmark::State& state)
{
    const unsigned count = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        const ZrSArray<ZrPtr<ZrgCurve>> small = Pieces(count), large = Pieces(2 * count);
        const double tolerance = 1e-9;
        Report(state, MedianMs([&] {
                   ZrSArray<ZrPtr<ZrgCurve>> chained;
                   ZrgChainCurves(small, tolerance, chained);
               }),
               MedianMs([&] {
                   ZrSArray<ZrPtr<ZrgCurve>> chained;
                   ZrgChainCurves(large, tolerance, chained);
               }));
    }
}
BENCHMARK(BM_ChainCurves)->Arg(4000)->Arg(8000)->Arg(16000)->Arg(32000)->Arg(64000)->Arg(128000)->Arg(256000)->ArgNames({"segments"})->Iterations(1)->Unit(benchmark::kMillisecond);

// A cube inside an icosphere of 327 680 triangles, both box sets given: the inclusion test asks
// whether both are closed solids; the first call answers it, later ones find it kept.
void BM_BoxSetsOnALargeContainer(benchmark::State& state)
{
    for (auto _ : state) {
        const ZrTestSolid container = MakeIcospherePolyBrep({0, 0, 0}, 1.0, 7), inner = MakeCubePolyBrep({-0.1, -0.1, -0.1}, 0.2);
        ZrCollisionBrepBoxes boxesContainer, boxesInner;
        boxesContainer.Init(container.item, container.tessellation, 1e-6, kTolerance);
        boxesInner.Init(inner.item, inner.tessellation, 1e-6, kTolerance);
        const ZrCollisionParameters params(1, 1, 2, kTolerance, nullptr, nullptr, inner.tessellation, container.tessellation, false, nullptr,
                                           &boxesInner, &boxesContainer, false, false);
        const auto query = [&] {
            ZrCollisionResult result;
            ZrCollision::Intersect(*inner.item, *container.item, params, result);
        };
        const double first = SecondsOf(query) * 1e3;
        state.counters["first_ms"] = first;
        state.counters["later_ms"] = MedianMs(query);
    }
}
BENCHMARK(BM_BoxSetsOnALargeContainer)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
