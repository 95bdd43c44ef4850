// The comparison of two triangle meshes (CompareTessellations) beside CGAL's Hausdorff distances on
// the same meshes (points rounded to float on both sides):
// - CGAL's elephant.off (5 558 triangles) measured on refined_elephant.off (88 928), tolerance 0 so
//   that one pass runs: every centroid of the elephant is measured. CGAL's approximate Hausdorff
//   distance (its default sampling of the elephant) and its bounded-error one (error 1e-4) from the
//   elephant to the refined one. Our maximum must equal CGAL's exact maximum over the same centroids
//   (max_distance_to_triangle_mesh) within 1e-9 relative and, the centroids being points of the
//   elephant, stay at or below the bounded value + 1e-4. Target: our time below the approximate
//   one's (ratio = ours / approximate, below 1).
// - Two tessellations of one torus of 80 000 triangles each (200 x 200 and 250 x 160 cells), close
//   enough for the tolerance that both passes run, beside CGAL's approximate distances both ways.
// Each side's fastest of five runs is kept; counters in milliseconds.
#include <benchmark/benchmark.h>

// The kernel first: the distance header names CGAL::midpoint of the kernel's points.
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/distance.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bench_scenes.h"
#include "compare/mesh_comparison.h"
#include "peer_models.h"
#include "zrmivo/comparison.h"

namespace PMP = CGAL::Polygon_mesh_processing;

namespace {

constexpr int kRuns = 5;
constexpr double kBoundedError = 1e-4;
constexpr double kAgreement = 1e-9;  // relative, between our maximum and CGAL's over the same centroids
constexpr double kTorusTolerance = 0.01;

// Rounds mesh's points to what the library would store (floats); mesh.
const ZrTestMesh& RoundToFloats(ZrTestMesh& mesh)
{
    for (ZrgVector3d& p : mesh.points) p = {float(p.x), float(p.y), float(p.z)};
    return mesh;
}

// A mesh as CompareTessellations takes it.
struct Arrays {
    explicit Arrays(const ZrTestMesh& mesh)
    {
        for (const ZrgVector3d& p : mesh.points) points.Add(p);
        for (const auto& face : mesh.faces)
            for (const auto& t : face)
                for (int k = 0; k < 3; ++k) indices.Add(static_cast<unsigned>(t[k]));
    }
    ZrTStructArray<ZrgVector3d> points;
    ZrTArray<unsigned> indices;
};

struct Pair {
    // Both sides see the same rounded points: ours are made first (members in this order) and round a and b.
    Pair(ZrTestMesh a, ZrTestMesh b) : ourA(RoundToFloats(a)), ourB(RoundToFloats(b)), cgalA(MakeCgalMesh(a, nullptr)), cgalB(MakeCgalMesh(b, nullptr)) {}
    Arrays ourA, ourB;
    CgalMesh cgalA, cgalB;
};

struct Comparison {
    bool identical = false;
    double maximum = 0.0;
};

Comparison Compare(const Pair& pair, double tolerance)
{
    Comparison out;
    CompareTessellations(pair.ourA.points, pair.ourB.points, pair.ourA.indices, pair.ourB.indices, tolerance, out.identical, nullptr, nullptr,
                         &out.maximum, nullptr, nullptr, nullptr, nullptr, nullptr);
    return out;
}

template <class Query>
double FastestSeconds(Query query)
{
    double best = 1e300;
    for (int run = 0; run < kRuns; ++run) best = std::min(best, SecondsOf([&] { benchmark::DoNotOptimize(query()); }));
    return best;
}

// CGAL's largest distance from the centroids of a's triangles to b.
double CgalCentroidMaximum(const Arrays& a, const CgalMesh& b)
{
    std::vector<CgalKernel::Point_3> centroids;
    const MeshArrays mesh{a.points, a.indices};
    for (unsigned t = 0; t < mesh.TriangleCount(); ++t) {
        const ZrgVector3d c = MeanOfThree(mesh.Corner(t, 0), mesh.Corner(t, 1), mesh.Corner(t, 2));
        centroids.emplace_back(c.x, c.y, c.z);
    }
    return PMP::max_distance_to_triangle_mesh<CGAL::Sequential_tag>(centroids, b);
}

void BM_ElephantBesideCgalHausdorff(benchmark::State& state)
{
    static const Pair pair(ReadOffMesh(ZR_BENCH_MESHES "/elephant.off"), ReadOffMesh(ZR_BENCH_MESHES "/refined_elephant.off"));
    if (pair.ourA.indices.GetSize() == 0 || pair.ourB.indices.GetSize() == 0) return state.SkipWithError("sample meshes missing");
    double ours = 0.0, approximate = 0.0, bounded = 0.0, boundedValue = 0.0, approximateValue = 0.0;
    Comparison result;
    for (auto _ : state) {
        result = Compare(pair, 0.0);
        ours = FastestSeconds([&] { return Compare(pair, 0.0).maximum; });
        approximate = FastestSeconds([&] { return approximateValue = PMP::approximate_Hausdorff_distance<CGAL::Sequential_tag>(pair.cgalA, pair.cgalB); });
        bounded = FastestSeconds(
            [&] { return boundedValue = PMP::bounded_error_Hausdorff_distance<CGAL::Sequential_tag>(pair.cgalA, pair.cgalB, kBoundedError); });
    }
    const double exact = CgalCentroidMaximum(pair.ourA, pair.cgalB);
    const double difference = std::fabs(result.maximum - exact) / exact;
    if (result.identical) state.SkipWithError("one pass expected: the meshes are not identical at tolerance 0");
    if (difference > kAgreement) state.SkipWithError(("maximum differs from CGAL's over the same centroids by " + std::to_string(difference)).c_str());
    if (result.maximum > boundedValue + kBoundedError) state.SkipWithError("maximum above the bounded Hausdorff distance");
    state.counters["ours_ms"] = ours * 1e3;
    state.counters["approximate_ms"] = approximate * 1e3;
    state.counters["bounded_ms"] = bounded * 1e3;
    state.counters["ratio"] = ours / approximate;
    state.counters["our_maximum"] = result.maximum;
    state.counters["centroid_maximum"] = exact;
    state.counters["bounded_hausdorff"] = boundedValue;
    state.counters["approximate_hausdorff"] = approximateValue;
    state.counters["relative_difference"] = difference;
}

void BM_TwoTorusTessellationsBesideCgal(benchmark::State& state)
{
    static const Pair pair(MakeTorusMesh({0, 0, 0}, 3.0, 1.0, 200, 200, 1), MakeTorusMesh({0, 0, 0}, 3.0, 1.0, 250, 160, 1));
    double ours = 0.0, approximate = 0.0;
    Comparison result;
    for (auto _ : state) {
        result = Compare(pair, kTorusTolerance);
        ours = FastestSeconds([&] { return Compare(pair, kTorusTolerance).maximum; });
        approximate = FastestSeconds([&] {
            return std::max(PMP::approximate_Hausdorff_distance<CGAL::Sequential_tag>(pair.cgalA, pair.cgalB),
                            PMP::approximate_Hausdorff_distance<CGAL::Sequential_tag>(pair.cgalB, pair.cgalA));
        });
    }
    if (!result.identical) state.SkipWithError("both passes expected: the tessellations lie within the tolerance");
    state.counters["triangles"] = static_cast<double>(pair.ourA.indices.GetSize() / 3);
    state.counters["ours_ms"] = ours * 1e3;
    state.counters["approximate_both_ways_ms"] = approximate * 1e3;
    state.counters["ratio"] = ours / approximate;
    state.counters["our_maximum"] = result.maximum;
}

BENCHMARK(BM_ElephantBesideCgalHausdorff)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_TwoTorusTessellationsBesideCgal)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
