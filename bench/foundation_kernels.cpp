// Scenes for the numeric kernels: triangle pairs and points near unit triangles (random, seeded), and
// the neighbours of a closed grid mesh.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "zrmivo/distance_kernels.h"
#include "zrmivo/ray_triangle_kernels.h"

namespace {

constexpr int kPairs = 1 << 20;  // about 10^6

std::vector<double> RandomCoordinates(size_t count, unsigned seed)
{
    std::mt19937_64 engine(seed);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::vector<double> values(count);
    for (double& v : values) v = unit(engine);
    return values;
}

void TriangleTriangleRandomPairs(benchmark::State& state)
{
    const std::vector<double> c = RandomCoordinates(size_t(kPairs) * 18, 1);
    for (auto _ : state) {
        double sum = 0.0;
        for (int i = 0; i < kPairs; ++i) {
            const double* a = &c[size_t(i) * 18];
            double sA, tA, sB, tB;
            sum += SquaredDistanceTriangleTriangle(a, a + 3, a + 6, a + 9, a + 12, a + 15, 1e-12, &sA, &tA, &sB, &tB);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kPairs);
}
BENCHMARK(TriangleTriangleRandomPairs)->Unit(benchmark::kMillisecond);

void PointTriangleRandomPairs(benchmark::State& state)
{
    const std::vector<double> c = RandomCoordinates(size_t(kPairs) * 12, 2);
    std::vector<double> edges(size_t(kPairs) * 6);
    for (int i = 0; i < kPairs; ++i)
        for (int k = 0; k < 3; ++k) {
            const double* v = &c[size_t(i) * 12 + 3];
            edges[size_t(i) * 6 + k] = v[3 + k] - v[k];
            edges[size_t(i) * 6 + 3 + k] = v[6 + k] - v[k];
        }
    for (auto _ : state) {
        double sum = 0.0;
        for (int i = 0; i < kPairs; ++i) {
            const double* p = &c[size_t(i) * 12];
            const double* e = &edges[size_t(i) * 6];
            double s, t;
            sum += SquaredDistancePointTriangle(p, p + 3, p + 6, p + 9, e, e + 3, &s, &t);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kPairs);
}
BENCHMARK(PointTriangleRandomPairs)->Unit(benchmark::kMillisecond);

// A closed 512 × 1024 grid on a torus: 2^20 triangles, every edge shared by two.
void TriangleNeighboursTorusGrid(benchmark::State& state)
{
    constexpr uint32_t kRows = 512, kColumns = 1024;
    std::vector<uint32_t> words;
    words.reserve(size_t(kRows) * kColumns * 12);
    auto point = [&](uint32_t i, uint32_t j) { return 3 * ((i % kRows) * kColumns + (j % kColumns)); };
    for (uint32_t i = 0; i < kRows; ++i)
        for (uint32_t j = 0; j < kColumns; ++j) {
            const uint32_t a = point(i, j), b = point(i, j + 1), c = point(i + 1, j + 1), d = point(i + 1, j);
            for (uint32_t k : {a, b, c, a, c, d}) {
                words.push_back(k);
                words.push_back(0);
            }
        }
    const unsigned count = unsigned(words.size() / 6);
    ZrTArray<int> out;
    for (auto _ : state) {
        ComputeTriangleNeighbours(words.data(), count, out);
        benchmark::DoNotOptimize(out.GetData());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(TriangleNeighboursTorusGrid)->Unit(benchmark::kMillisecond);

}  // namespace
