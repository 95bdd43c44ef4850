// The penetration depth's predicate and path:
// "PointsNearTriangleSet": the 10 242 points and 20 480 triangles of a level-5 icosphere of radius
// 1.005 against the 20 480 triangles of one of radius 1 at d = 0.02 (every point and triangle is
// covered, so both passes run to the end);
// "PenetrationPath": the whole penetration run on two level-3 icospheres (1 280 triangles each).
#include <benchmark/benchmark.h>

#include "collision/points_near_triangle_set.h"
#include "tess_fixtures.h"
#include "zrmivo/collision.h"
#include "zrmivo/collision_parameters.h"
#include "zrmivo/collision_result.h"

namespace {

struct IndexedMesh {
    ZrTStructArray<ZrgVector3d> points;
    ZrTArray<int> triangles;
};

IndexedMesh Indexed(const ZrTestMesh& mesh)
{
    IndexedMesh out;
    for (const ZrgVector3d& p : mesh.points) out.points.Add(p);
    for (const auto& face : mesh.faces)
        for (const auto& t : face)
            for (int v : t) out.triangles.Add(v);
    return out;
}

void BM_PointsNearTriangleSet(benchmark::State& state)
{
    const IndexedMesh tested = Indexed(MakeIcosphereMesh({0, 0, 0}, 1.005, 5));
    const IndexedMesh covering = Indexed(MakeIcosphereMesh({0, 0, 0}, 1.0, 5));
    const double tolerance = 1e-4, distance = 0.02;
    double record[12] = {};
    for (auto _ : state) {
        bool flag = true;
        const int status =
            PointsNearTriangleSet(tested.points, covering.points, tested.triangles, covering.triangles, nullptr, tolerance, distance, flag, record);
        if (status != 0 || flag) state.SkipWithError("expected a covered set");
        benchmark::DoNotOptimize(flag);
    }
    state.counters["points"] = tested.points.GetSize();
    state.counters["triangles"] = covering.triangles.GetSize() / 3;
}
BENCHMARK(BM_PointsNearTriangleSet)->Unit(benchmark::kMillisecond);

// Icospheres of radius 1 whose centres are 1.8 apart, at a penetration limit of 0.1 with the depth
// asked for.
void BM_PenetrationPath(benchmark::State& state)
{
    const ZrTestSolid a = MakeIcospherePolyBrep({0, 0, 0}, 1.0, 3);
    const ZrTestSolid b = MakeIcospherePolyBrep({1.8, 0, 0}, 1.0, 3);
    ZrCollisionParameters params(1, 1, 2, 0.001, nullptr, nullptr, a.tessellation.Get(), b.tessellation.Get(), false, nullptr, nullptr,
                                 nullptr, false, false);
    bool wantValue = true;
    params.SetPenetrationParameters(true, 0.1, 1.0, nullptr, &wantValue);
    for (auto _ : state) {
        ZrCollisionResult result;
        if (ZrCollision::Intersect(*a.item, *b.item, params, result) != 0 || result.SolutionType() != SolutionClash)
            state.SkipWithError("expected a clash");
        benchmark::DoNotOptimize(result.GetClashValue());
    }
}
BENCHMARK(BM_PenetrationPath)->Unit(benchmark::kMillisecond);

}  // namespace
