// The box sweep over 10^5 boxes per list, in each of its forms, on two scenes:
// "cubes": boxes of edge 0 to 1 scattered uniformly in a cube of edge 100;
// "plate": the face boxes of a 316 x 316 grid of unit cells in a plane, each grown by 0.01, and
// the same grid moved by half a cell (every box meets a handful of the other list's).
#include <benchmark/benchmark.h>

#include <random>

#include "zrmivo/collision_boxes.h"

namespace {

constexpr unsigned kBoxesPerList = 100000;

ZrSArray<ZrgBoundingBox> Cubes(unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> corner(0.0, 100.0), edge(0.0, 1.0);
    ZrSArray<ZrgBoundingBox> boxes;
    boxes.Alloc(kBoxesPerList);
    for (unsigned i = 0; i < kBoxesPerList; ++i) {
        const ZrgVector3d low(corner(rng), corner(rng), corner(rng));
        boxes.Add(ZrgBoundingBox(low, low + ZrgVector3d(edge(rng), edge(rng), edge(rng))));
    }
    return boxes;
}

ZrSArray<ZrgBoundingBox> Plate(double shift)
{
    constexpr unsigned kSide = 316;  // 316^2 is about 10^5
    constexpr double kGrowth = 0.01;
    ZrSArray<ZrgBoundingBox> boxes;
    boxes.Alloc(kSide * kSide);
    for (unsigned i = 0; i < kSide; ++i)
        for (unsigned j = 0; j < kSide; ++j) {
            const ZrgVector3d low(i + shift - kGrowth, j + shift - kGrowth, -kGrowth);
            boxes.Add(ZrgBoundingBox(low, low + ZrgVector3d(1 + 2 * kGrowth, 1 + 2 * kGrowth, 2 * kGrowth)));
        }
    return boxes;
}

struct Scene {
    ZrSArray<ZrgBoundingBox> list1, list2;
    ZrTArray<unsigned> subset1, subset2;  // every other box
};

Scene MakeScene(bool plate)
{
    Scene scene{plate ? Plate(0.0) : Cubes(1), plate ? Plate(0.5) : Cubes(2), {}, {}};
    for (unsigned i = 0; i < scene.list1.GetSize(); i += 2) scene.subset1.Add(i);
    for (unsigned i = 0; i < scene.list2.GetSize(); i += 2) scene.subset2.Add(i);
    return scene;
}

const Scene& SceneOf(const benchmark::State& state)
{
    static const Scene cubes = MakeScene(false), plate = MakeScene(true);
    return state.range(0) ? plate : cubes;
}

void BM_PairsTwoLists(benchmark::State& state)
{
    const Scene& scene = SceneOf(state);
    ZrSArray<BoxIntersect> pairs;
    for (auto _ : state) ZrCollisionBrepBoxes::IntersectStaticObjectBox(scene.list1, scene.list2, pairs);
    state.counters["pairs"] = pairs.GetSize();
}

void BM_PairsOneList(benchmark::State& state)
{
    const Scene& scene = SceneOf(state);
    ZrSArray<BoxIntersect> pairs;
    for (auto _ : state) ZrCollisionBrepBoxes::IntersectStaticObjectBox(scene.list1, pairs);
    state.counters["pairs"] = pairs.GetSize();
}

void BM_FilterTwoLists(benchmark::State& state)
{
    const Scene& scene = SceneOf(state);
    ZrTArray<unsigned> out1, out2;
    for (auto _ : state) ZrCollisionBrepBoxes::IntersectStaticObjectBox(scene.list1, scene.list2, out1, out2);
    state.counters["kept1"] = out1.GetSize();
}

void BM_FilterSubsets(benchmark::State& state)
{
    const Scene& scene = SceneOf(state);
    ZrTArray<unsigned> out1, out2;
    for (auto _ : state) ZrCollisionBrepBoxes::IntersectStaticObjectBox(scene.list1, scene.list2, scene.subset1, scene.subset2, out1, out2);
    state.counters["kept1"] = out1.GetSize();
}

}  // namespace

BENCHMARK(BM_PairsTwoLists)->ArgName("plate")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PairsOneList)->ArgName("plate")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterTwoLists)->ArgName("plate")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterSubsets)->ArgName("plate")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
