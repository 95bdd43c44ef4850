// Hidden-line views, whole runs of a map (Initialise, inputs, Calculate, GetHLRPolyLines):
// - "Icosphere": a sphere of 20 faces (20·4^level triangles), each with its boundary edges from
//   its triangles, and 400 short wires around and inside it, seen from (1, 2, 3).
// - "RawPlate": one raw face of n x n cells (2n² triangles) whose 4n boundary sides are chained
//   into one edge, seen from above; the chaining dominates.
// - "UvSphereCalculate": Calculate alone on a UV sphere of 128 x 64 cells in 32 faces with 200
//   wire segments around and inside it.
// "lines" is the number of visible polylines delivered.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "bench_scenes.h"
#include "zrkernel/tess_data_pointer.h"
#include "zrkernel/tessellation_attribute.h"
#include "zrmivo/hlr_map.h"

namespace {

ZrPtr<ZrRepresentationItem> SurfaceItem(ZrAnyTessData* tessellation)
{
    ZrPtr<ZrRepresentationItem> item(new ZrPolyBrepModel(tessellation));
    ZrAttachTessellationAttribute(item, new ZrAnyTessDataPointer(ZrPtr<ZrAnyTessData>(tessellation), -1));
    return item;
}

// One whole run; the number of visible polylines.
unsigned RunView(const ZrMatrix& view, const ZrRepresentationItem& surface, const std::vector<ZrPtr<ZrStoredWTessData>>& wires)
{
    ZrHLRMap map;
    map.Initialise(view, ZrMatrix(), 1.0, 1.0);
    map.AddRepItemS(&surface, ZrTArray<int>());
    for (std::size_t k = 0; k < wires.size(); ++k) map.AddPolylineW(wires[k], nullptr, static_cast<int>(k));
    map.Calculate();
    ZrTArray<ZrgPolyLine*> lines;
    map.GetHLRPolyLines(lines, nullptr);
    for (ZrgPolyLine* line : lines) ZrPtr<ZrgPolyLine> release(line);
    return lines.GetSize();
}

void BM_HLRMapIcosphere(benchmark::State& state)
{
    const ZrPtr<ZrRepresentationItem> sphere = SurfaceItem(MakeStoredTess(MakeIcosphereMesh({0, 0, 0}, 1.0, static_cast<int>(state.range(0))), false));
    std::vector<ZrPtr<ZrStoredWTessData>> wires;
    std::mt19937 random(3);
    std::uniform_real_distribution<double> coordinate(-1.5, 1.5);
    for (int k = 0; k < 400; ++k) {
        const ZrgVector3d a(coordinate(random), coordinate(random), coordinate(random));
        wires.push_back(MakePolylineTess({a, a + ZrgVector3d(0.05, 0.02, 0.01)}));
    }
    const ZrMatrix view = OrthographicViewFrom({1, 2, 3});
    unsigned lines = 0;
    for (auto _ : state) lines = RunView(view, *sphere, wires);
    state.counters["lines"] = lines;
    state.counters["triangles"] = 20.0 * std::pow(4.0, static_cast<double>(state.range(0)));
}
BENCHMARK(BM_HLRMapIcosphere)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_HLRMapRawPlate(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const ZrPtr<ZrRepresentationItem> plate = SurfaceItem(MakeRawTess(MakePlateMesh({0, 0, 0}, 1.0, n), false));
    unsigned lines = 0;
    for (auto _ : state) lines = RunView(ZrMatrix(), *plate, {});
    state.counters["lines"] = lines;
    state.counters["boundary sides"] = 4.0 * n;
}
BENCHMARK(BM_HLRMapRawPlate)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

// A UV sphere of 128 columns around and 64 rows from pole to pole (16 128 triangles, fans at the
// poles) in 32 faces of 16 x 16 cells, points shared so that faces share their edges.
ZrTestMesh MakeUvSphereMesh()
{
    constexpr int kAround = 128, kRows = 64, kCellsPerFace = 16;
    constexpr double kPi = 3.14159265358979323846;
    ZrTestMesh mesh;
    const auto point = [&](int r, int c) {
        if (r == 0) return 0;
        if (r == kRows) return 1;
        return 2 + (r - 1) * kAround + c % kAround;
    };
    mesh.points.push_back({0, 0, 1});
    mesh.points.push_back({0, 0, -1});
    for (int r = 1; r < kRows; ++r)
        for (int c = 0; c < kAround; ++c) {
            const double theta = kPi * r / kRows, phi = 2 * kPi * c / kAround;
            mesh.points.push_back({std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)});
        }
    mesh.faces.resize((kRows / kCellsPerFace) * (kAround / kCellsPerFace));
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kAround; ++c) {
            auto& face = mesh.faces[static_cast<std::size_t>((r / kCellsPerFace) * (kAround / kCellsPerFace) + c / kCellsPerFace)];
            // Down the meridian, then east: counter-clockwise seen from outside.
            if (r > 0) face.push_back({point(r, c), point(r + 1, c), point(r, c + 1)});
            if (r + 1 < kRows) face.push_back({point(r + 1, c), point(r + 1, c + 1), point(r, c + 1)});
        }
    return mesh;
}

// Calculate alone (the map is filled outside the timing).
void BM_HLRMapUvSphereCalculate(benchmark::State& state)
{
    const ZrPtr<ZrRepresentationItem> sphere = SurfaceItem(MakeStoredTess(MakeUvSphereMesh(), false));
    std::vector<ZrPtr<ZrStoredWTessData>> wires;
    std::mt19937 random(5);
    std::uniform_real_distribution<double> coordinate(-1.5, 1.5);
    for (int k = 0; k < 200; ++k) {
        const ZrgVector3d a(coordinate(random), coordinate(random), coordinate(random));
        wires.push_back(MakePolylineTess({a, a + ZrgVector3d(0.3, -0.2, 0.1)}));
    }
    const ZrMatrix view = OrthographicViewFrom({1, 2, 3});
    for (auto _ : state) {
        ZrHLRMap map;
        map.Initialise(view, ZrMatrix(), 1.0, 1.0);
        map.AddRepItemS(sphere, ZrTArray<int>());
        for (std::size_t k = 0; k < wires.size(); ++k) map.AddPolylineW(wires[k], nullptr, static_cast<int>(k));
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(map.Calculate());
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["triangles"] = 2.0 * 128 * 63;
}
BENCHMARK(BM_HLRMapUvSphereCalculate)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
