// The distance-band search (ZrGDBandMultiTess::DistanceBandMinimize, two groups) on two plates of
// side 10 and 20 000 triangles each: a flat one at z = 0 and one tilted above it from z = 0.5 to
// z = 4, across the band limits 1 and 3, with a step of 0.1/32 (five halvings of the plates'
// 0.1 edges). Both plates are coloured, each against the other. Beside it, in the same run, what a
// user writes instead with CGAL: an AABB tree over each plate and the distance of every vertex of
// the other to it (no subdivision), tree builds included. Counters: milliseconds of each, CGAL's
// over ours (no target), the triangles of the coloured output, and the peak resident memory of the
// band search (the process's high-water mark, reset before it).
#include <benchmark/benchmark.h>

#include <CGAL/AABB_face_graph_triangle_primitive.h>
#include <CGAL/AABB_traits.h>
#include <CGAL/AABB_tree.h>

#include <fstream>
#include <string>

#include "bench_scenes.h"
#include "peer_models.h"
#include "zrkernel/source.h"
#include "zrkernel/stored_tess_data.h"
#include "zrmivo/band_parameters.h"
#include "zrmivo/band_results.h"

namespace {

constexpr double kSide = 10.0;
constexpr int kCells = 100;  // 2 x 100 x 100 = 20 000 triangles a plate
constexpr double kBandMinimum = 1.0;
constexpr double kBandMaximum = 3.0;
constexpr double kStep = 0.1 / 32;

using CgalTree = CGAL::AABB_tree<CGAL::AABB_traits<CgalKernel, CGAL::AABB_face_graph_triangle_primitive<CgalMesh>>>;

ZrTestMesh TiltedPlate()
{
    ZrTestMesh mesh = MakePlateMesh({0, 0, 0}, kSide, kCells);
    for (ZrgVector3d& p : mesh.points) p.z = 0.5 + 0.35 * p.x;
    return mesh;
}

// The process's peak resident set in MiB, and its reset (Linux: /proc/self/clear_refs, 5).
double PeakResidentMiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}
void ResetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Every vertex of mesh measured against the tree of other, built here as a user would.
double CgalVertexDistances(const CgalMesh& mesh, const CgalMesh& other)
{
    CgalTree tree(faces(other).first, faces(other).second, other);
    tree.accelerate_distance_queries();
    double sum = 0.0;
    for (const auto v : vertices(mesh)) sum += CGAL::sqrt(tree.squared_distance(mesh.point(v)));
    return sum;
}

void TiltedPlateBands(benchmark::State& state)
{
    const ZrTestMesh flatMesh = MakePlateMesh({0, 0, 0}, kSide, kCells);
    const ZrTestMesh tiltedMesh = TiltedPlate();
    const ZrPtr<ZrAnyTessDataPointer> flat(new ZrAnyTessDataPointer(ZrPtr<ZrAnyTessData>(MakeStoredTess(flatMesh, true)), -1));
    const ZrPtr<ZrAnyTessDataPointer> tilted(new ZrAnyTessDataPointer(ZrPtr<ZrAnyTessData>(MakeStoredTess(tiltedMesh, true)), -1));
    const CgalMesh cgalFlat = MakeCgalMesh(flatMesh, nullptr);
    const CgalMesh cgalTilted = MakeCgalMesh(tiltedMesh, nullptr);

    double ours = 0.0, peer = 0.0, peak = 0.0, check = 0.0;
    unsigned triangles = 0;
    long runs = 0;
    for (auto _ : state) {
        ZrGDBandParamMultiTess p(kBandMinimum, kBandMaximum, kStep);
        p.AddAnyTessDataPointer(true, tilted, nullptr);
        p.AddAnyTessDataPointer(false, flat, nullptr);
        ZrGraphDistBandResult result;
        ResetPeakResident();
        int status = 0;
        ours += SecondsOf([&] { status = ZrGDBandMultiTess::DistanceBandMinimize(p, result); });
        peak = std::max(peak, PeakResidentMiB());
        if (status != 0 || result.GetRawTessellations().GetSize() != 2) state.SkipWithError("the band search failed");
        triangles = 0;
        for (ZrStoredSRawTessData* raw : result.GetRawTessellations()) {
            triangles += raw->GetNbTriangles();
            delete raw;
        }
        for (ZrSource* source : result.GetSources()) delete source;
        peer += SecondsOf([&] { check = CgalVertexDistances(cgalTilted, cgalFlat) + CgalVertexDistances(cgalFlat, cgalTilted); });
        ++runs;
    }
    benchmark::DoNotOptimize(check);
    state.counters["ours_ms"] = ours / runs * 1e3;
    state.counters["cgal_ms"] = peer / runs * 1e3;
    state.counters["cgal_over_ours"] = peer / ours;
    state.counters["coloured_triangles"] = triangles;
    state.counters["peak_rss_mib"] = peak;
}
BENCHMARK(TiltedPlateBands)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
