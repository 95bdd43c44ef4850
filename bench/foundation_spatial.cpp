// Spatial helpers of the foundation on named scenes: the point welder on a million points, the box
// tree over the triangles of a UV sphere with classification rays, and the pointer map.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "foundation/box_tree_node.h"
#include "foundation/map_ptr_to_ptr.h"
#include "foundation/pool_hasher.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// --- Scenes -----------------------------------------------------------------------------------

// A 1000 × 1000 plate of quads as a triangle soup: six vertex copies per quad, about a million
// points whose coincident copies weld into about 250 000 distinct ones.
ZrTArray<float> PlateSoup()
{
    constexpr int kQuads = 408;  // 408² quads × 6 corners ≈ 10^6 points
    constexpr float kStep = 0.01f;
    ZrTArray<float> coordinates;
    auto corner = [&](int i, int j) {
        coordinates.Add(i * kStep);
        coordinates.Add(j * kStep);
        coordinates.Add(0.001f * std::sin(0.1f * i) * std::cos(0.1f * j));
    };
    for (int i = 0; i < kQuads; ++i)
        for (int j = 0; j < kQuads; ++j) {
            corner(i, j), corner(i + 1, j), corner(i + 1, j + 1);
            corner(i, j), corner(i + 1, j + 1), corner(i, j + 1);
        }
    return coordinates;
}

// Points scattered in a cube, about one per welding cell.
std::vector<float> ScatteredPoints(int count)
{
    std::mt19937 random(5);
    std::uniform_real_distribution<float> place(-50.0f, 50.0f);
    std::vector<float> points(3 * static_cast<std::size_t>(count));
    for (float& c : points) c = place(random);
    return points;
}

// The triangles of a unit UV sphere: their boxes and centroids.
struct TriangleScene {
    ZrSArray<ZrgBoundingBox> boxes;
    ZrTArray<ZrgVector3d> centres;
    ZrgBoundingBox bounds;
};

TriangleScene UvSphere(int rings, int segments)
{
    TriangleScene scene;
    auto point = [&](int r, int s) {
        const double theta = kPi * r / rings;
        const double phi = 2.0 * kPi * s / segments;
        return ZrgVector3d(std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta));
    };
    auto triangle = [&](const ZrgVector3d& a, const ZrgVector3d& b, const ZrgVector3d& c) {
        ZrgBoundingBox box;
        box.AddPoint(a);
        box.AddPoint(b);
        box.AddPoint(c);
        scene.boxes.Add(box);
        scene.centres.Add((a + b + c) * (1.0 / 3.0));
        scene.bounds.Add(box);
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            triangle(point(r, s), point(r + 1, s), point(r + 1, s + 1));
            triangle(point(r, s), point(r + 1, s + 1), point(r, s + 1));
        }
    return scene;
}

const TriangleScene& SphereOf100kTriangles()
{
    static const TriangleScene scene = UvSphere(224, 224);  // 100 352 triangles
    return scene;
}

std::unique_ptr<ZrBoxTreeNode> BuildTree(const TriangleScene& scene)
{
    auto root = std::make_unique<ZrBoxTreeNode>();
    root->Items()->SetSize(scene.boxes.GetSize());
    for (unsigned i = 0; i < scene.boxes.GetSize(); ++i) root->Items()->GetData()[i] = static_cast<int>(i);
    root->Box() = scene.bounds;
    root->Split(scene.boxes, scene.centres);
    return root;
}

// --- Welder -------------------------------------------------------------------------------------

void BM_WeldPlateSoup(benchmark::State& state)
{
    ZrTArray<float> coordinates = PlateSoup();
    unsigned cells = 0;
    for (auto _ : state) {
        ZrTArray<int> mapping;
        const ZrPoolHasher hasher(&coordinates, 1e-4f, &mapping);
        cells = hasher.GetCellCount();
        benchmark::DoNotOptimize(mapping.GetData());
    }
    state.counters["points"] = coordinates.GetSize() / 3;
    state.counters["cells"] = cells;
    state.SetItemsProcessed(state.iterations() * (coordinates.GetSize() / 3));
}
BENCHMARK(BM_WeldPlateSoup)->Unit(benchmark::kMillisecond);

void BM_AddScatteredPoints(benchmark::State& state)
{
    const std::vector<float> points = ScatteredPoints(1000000);
    for (auto _ : state) {
        ZrTArray<float> coordinates;
        ZrPoolHasher hasher(&coordinates, 0.1f, nullptr);
        bool isNew = false;
        for (std::size_t i = 0; i < points.size(); i += 3) benchmark::DoNotOptimize(hasher.AddPoint(&points[i], isNew));
        state.counters["cells"] = hasher.GetCellCount();
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_AddScatteredPoints)->Unit(benchmark::kMillisecond);

void BM_FindInPlateSoup(benchmark::State& state)
{
    ZrTArray<float> coordinates = PlateSoup();
    const ZrPoolHasher hasher(&coordinates, 1e-4f, nullptr);
    const unsigned count = coordinates.GetSize();
    for (auto _ : state) {
        for (unsigned i = 0; i < count; i += 3) {
            const float* p = coordinates.GetData() + i;
            benchmark::DoNotOptimize(hasher.Find(p[0], p[1], p[2]));
        }
    }
    state.SetItemsProcessed(state.iterations() * (count / 3));
}
BENCHMARK(BM_FindInPlateSoup)->Unit(benchmark::kMillisecond);

// --- Box tree -----------------------------------------------------------------------------------

void BM_BuildTreeOverSphere(benchmark::State& state)
{
    const TriangleScene& scene = SphereOf100kTriangles();
    for (auto _ : state) benchmark::DoNotOptimize(BuildTree(scene).get());
    state.SetItemsProcessed(state.iterations() * scene.boxes.GetSize());
}
BENCHMARK(BM_BuildTreeOverSphere)->Unit(benchmark::kMillisecond);

// 10^4 classification rays from points inside the sphere, as the solid intersector casts them.
void BM_RaysThroughSphereTree(benchmark::State& state)
{
    const TriangleScene& scene = SphereOf100kTriangles();
    const auto tree = BuildTree(scene);
    std::mt19937 random(17);
    std::uniform_real_distribution<double> place(-0.5, 0.5);
    std::normal_distribution<double> heading;
    std::vector<std::pair<ZrgVector3d, ZrgVector3d>> rays;
    for (int i = 0; i < 10000; ++i)
        rays.push_back({{place(random), place(random), place(random)}, {heading(random), heading(random), heading(random)}});
    const double tolerance = 1e-6;
    ZrBoxTreeStats stats;
    long long items = 0;
    ZrSArray<ZrBoxTreeNode*> leaves;
    ZrTArray<int> found;
    for (auto _ : state) {
        stats = {};
        items = 0;
        for (const auto& [origin, direction] : rays) {
            leaves.SetSize(0);
            tree->CollectLeavesOnLine(origin, direction, true, &tolerance, leaves, &stats);
            CollectTreeItems(leaves, found);
            items += found.GetSize();
        }
    }
    state.counters["nodes/ray"] = double(stats.nodesVisited) / rays.size();
    state.counters["leaves/ray"] = double(stats.leavesHit) / rays.size();
    state.counters["items/ray"] = double(items) / rays.size();
    state.SetItemsProcessed(state.iterations() * rays.size());
}
BENCHMARK(BM_RaysThroughSphereTree)->Unit(benchmark::kMillisecond);

// --- Pointer map --------------------------------------------------------------------------------

// Keys spaced like heap objects of 48 bytes; the argument is the key count, the default table.
void BM_MapFillAndLookup(benchmark::State& state)
{
    const auto count = static_cast<std::uintptr_t>(state.range(0));
    for (auto _ : state) {
        ZrMapPtrToPtr map(10);
        for (std::uintptr_t k = 0; k < count; ++k) map[reinterpret_cast<void*>(0x10000 + 48 * k)] = reinterpret_cast<void*>(k);
        void* value = nullptr;
        for (std::uintptr_t k = 0; k < count; ++k) benchmark::DoNotOptimize(map.Lookup(reinterpret_cast<void*>(0x10000 + 48 * k), value));
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_MapFillAndLookup)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A million keys in a table sized for them.
void BM_MapMillionKeysLargeTable(benchmark::State& state)
{
    constexpr std::uintptr_t kCount = 1000000;
    for (auto _ : state) {
        ZrMapPtrToPtr map(10);
        map.InitHashTable(1000003, true);
        for (std::uintptr_t k = 0; k < kCount; ++k) map[reinterpret_cast<void*>(0x10000 + 48 * k)] = reinterpret_cast<void*>(k);
        ZrSArray<void*> keys;
        map.GetKeys(keys);
        benchmark::DoNotOptimize(keys.GetData());
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_MapMillionKeysLargeTable)->Unit(benchmark::kMillisecond);

}  // namespace
