// The section of a tessellation by 200 parallel planes beside CGAL's Polygon_mesh_slicer, on CGAL's
// refined_elephant.off (88 928 triangles, one ZrPolyBrepData of float points; CGAL gets the same
// float-rounded points). Per plane: our Cut and BuildZrCurves on a new section, then CGAL's slicer
// (its AABB tree of edges built once, outside the timing), interleaved so that both see the same
// load. Our first cut builds the box hierarchy of the triangles that the data then keep; that
// build is inside our timing. Reports the mean milliseconds a plane of each, their ratio (CGAL's
// over ours: the target is at least 2), and the worst relative difference of the section lengths.
#include <benchmark/benchmark.h>

#include <CGAL/AABB_halfedge_graph_segment_primitive.h>
#include <CGAL/AABB_traits.h>
#include <CGAL/AABB_tree.h>
#include <CGAL/Polygon_mesh_slicer.h>

#include <cmath>
#include <vector>

#include "bench_scenes.h"
#include "curve_measures.h"
#include "peer_models.h"
#include "zrmivo/section.h"

namespace {

constexpr int kPlanes = 200;
constexpr double kChainTolerance = 1e-6;

using CgalPolyline = std::vector<CgalKernel::Point_3>;
using CgalEdgePrimitive = CGAL::AABB_halfedge_graph_segment_primitive<CgalMesh>;
using CgalEdgeTree = CGAL::AABB_tree<CGAL::AABB_traits<CgalKernel, CgalEdgePrimitive>>;

// A host's section of tessellations: one plane's cut and chaining.
class PlaneSection : public ZrSection {
public:
    void Slice(const ZrPolyBrepData& data, const ZrgVector3d& point, const ZrgVector3d& normal)
    {
        Cut(data, point, normal, nullptr);
        BuildZrCurves(kChainTolerance, nullptr, false);
    }
    const ZrSArray<ZrPtr<ZrCurve>>& Curves() const { return curves; }
};

void ElephantSlices(benchmark::State& state)
{
    const ZrTestMesh mesh = ReadOffMesh(std::string(ZR_BENCH_MESHES) + "/refined_elephant.off");
    if (mesh.points.empty()) {
        state.SkipWithError("refined_elephant.off cannot be read");
        return;
    }
    const ZrPtr<ZrPolyBrepData> data = MakePolyBrepData(mesh, false);
    const CgalMesh cgalMesh = MakeCgalMesh(mesh, nullptr);
    const CgalEdgeTree tree(edges(cgalMesh).first, edges(cgalMesh).second, cgalMesh);
    CGAL::Polygon_mesh_slicer<CgalMesh, CgalKernel> slicer(cgalMesh, tree);

    // Planes across the mesh along a direction of no symmetry, from end to end of its extent there.
    ZrgVector3d normal{0.2, 0.3, 1.0};
    normal.Normalize();
    double low = INFINITY, high = -INFINITY;
    for (const ZrgVector3d& p : mesh.points) low = std::min(low, Dot(p, normal)), high = std::max(high, Dot(p, normal));

    double ours = 0.0, peer = 0.0, worst = 0.0;
    long planes = 0, curves = 0;
    for (auto _ : state) {
        for (int k = 0; k < kPlanes; ++k) {
            const double offset = low + (high - low) * (k + 0.5) / kPlanes;
            const ZrgVector3d point = normal * offset;
            double ourLength = 0.0;
            {
                PlaneSection section;
                ours += SecondsOf([&] { section.Slice(*data, point, normal); });
                for (const ZrPtr<ZrCurve>& item : section.Curves()) ourLength += CurveLength(*item->GetCurve());
                curves += section.Curves().GetSize();
                ours += SecondsOf([&] { section = PlaneSection(); });
            }
            std::vector<CgalPolyline> polylines;
            peer += SecondsOf([&] { slicer(CgalKernel::Plane_3(normal.x, normal.y, normal.z, -offset), std::back_inserter(polylines)); });
            double peerLength = 0.0;
            for (const CgalPolyline& polyline : polylines)
                for (std::size_t i = 1; i < polyline.size(); ++i) peerLength += std::sqrt(CGAL::squared_distance(polyline[i - 1], polyline[i]));
            worst = std::max(worst, std::fabs(ourLength - peerLength) / peerLength);
            ++planes;
        }
    }
    state.counters["ours_ms_per_plane"] = ours / planes * 1e3;
    state.counters["cgal_ms_per_plane"] = peer / planes * 1e3;
    state.counters["cgal_over_ours"] = peer / ours;
    state.counters["worst_relative_length_difference"] = worst;
    state.counters["curves_per_plane"] = static_cast<double>(curves) / planes;
}
BENCHMARK(ElephantSlices)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
