// Box trees over triangles and the distance-limited collision test, on named scenes:
// "plate": a plate of 200 x 200 cells (80 000 triangles), for building;
// "spheres 0.01" / "spheres 0.5": two icospheres of 81 920 triangles, radius 1, whose surfaces lie
// 0.01 and 0.5 apart, tested at a clearance distance of 0.3 and a clash distance of 0.1.
#include <benchmark/benchmark.h>

#include "tess_fixtures.h"
#include "zrmivo/aabb_tree.h"
#include "zrmivo/collision.h"
#include "zrmivo/collision_param_and_result.h"

namespace {

constexpr double kClearance = 0.3;
constexpr double kClash = 0.1;

const ZrPtr<ZrAnyTessDataPointer>& Plate()
{
    static const ZrPtr<ZrAnyTessDataPointer> plate(
        new ZrAnyTessDataPointer(MakeTess(MakePlateMesh({0, 0, 0}, 1.0, 200), ZrTestTessForm::Raw), -1));
    return plate;
}

const ZrPtr<ZrAnyTessDataPointer>& Sphere()
{
    static const ZrPtr<ZrAnyTessDataPointer> sphere(
        new ZrAnyTessDataPointer(MakeTess(MakeIcosphereMesh({0, 0, 0}, 1.0, 6), ZrTestTessForm::Raw), -1));
    return sphere;
}

// Flat build: one pass over the triangles into the root.
void BM_BuildFlat(benchmark::State& state)
{
    const ZrMatrix* matrix = nullptr;
    ZrMatrix placement;
    if (state.range(0)) matrix = &placement;
    Plate();  // the scene is made outside the timing
    for (auto _ : state) {
        BVTree<CAABBoxTree> tree;
        benchmark::DoNotOptimize(tree.Init(Plate(), matrix));
    }
    state.counters["triangles"] = 80000;
}
BENCHMARK(BM_BuildFlat)->Arg(0)->Arg(1)->ArgNames({"placed"})->Unit(benchmark::kMillisecond);

// Build and split down to one triangle per leaf, by a walk against a plate that covers it.
void BM_BuildAndSplitFully(benchmark::State& state)
{
    ZrMatrix above;
    above(3, 2) = 0.001;
    Plate();
    for (auto _ : state) {
        BVTree<CAABBoxTree> tree, cover;
        tree.Init(Plate(), nullptr);
        cover.Init(Plate(), &above);
        CCollisionParamAndResult record(0.0, 0.0, 0.0, 0.0, 0.0, false, false, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        record.SetLimitDist(0.002f);  // reach every pair of the plates, test triangles only within 0.002
        SetCurrentCollisionParamAndResult(&record);
        benchmark::DoNotOptimize(tree.Intersect(&cover));
        state.counters["splits"] = static_cast<double>(record.GetStats().splits);
        state.counters["nodePairs"] = static_cast<double>(record.GetStats().nodePairs);
        state.counters["distanceTests"] = static_cast<double>(record.GetStats().distanceTests);
    }
    SetCurrentCollisionParamAndResult(nullptr);
}
BENCHMARK(BM_BuildAndSplitFully)->Unit(benchmark::kMillisecond);

struct SpherePair {
    BVTree<CAABBoxTree> first, second;
};

// Two spheres whose surfaces lie gap apart along x; built and split once, as a host keeps them.
SpherePair& Spheres(double gap)
{
    static SpherePair near, far;
    SpherePair& pair = gap < 0.1 ? near : far;
    if (!pair.first.GetRoot()) {
        ZrMatrix move;
        move(3, 0) = 2.0 + gap;
        pair.first.Init(Sphere(), nullptr);
        pair.second.Init(Sphere(), &move);
    }
    return pair;
}

void BM_IsCollisionAtDistances(benchmark::State& state)
{
    const double gap = state.range(0) / 100.0;
    SpherePair& pair = Spheres(gap);
    ZrAABBTreeStats stats;
    int type = -1;
    for (auto _ : state) {
        CCollisionParamAndResult record(kClearance, kClash, 0.0, 0.0, 0.0, false, false, nullptr, nullptr, nullptr, nullptr, Sphere(), Sphere(),
                                        nullptr);
        benchmark::DoNotOptimize(
            ZrCollision::IsCollisionAtDistances(Sphere(), Sphere(), nullptr, nullptr, &pair.first, &pair.second, &record));
        stats = record.GetStats();
        type = record.GetCollisionType();
    }
    state.counters["type"] = type;
    state.counters["nodePairs"] = static_cast<double>(stats.nodePairs);
    state.counters["distanceTests"] = static_cast<double>(stats.distanceTests);
    state.counters["hits"] = static_cast<double>(stats.hits);
}
BENCHMARK(BM_IsCollisionAtDistances)->Arg(1)->Arg(50)->ArgNames({"gap_x100"})->Unit(benchmark::kMicrosecond);

}  // namespace
