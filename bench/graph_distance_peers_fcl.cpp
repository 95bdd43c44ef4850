// The closest face pairs of two tessellated parts (ZrGraphDistanceMultiTess::DistanceMinimize,
// N = 1) beside FCL's distance query on the same meshes and poses: CGAL's bunny00.off (75 408
// triangles) and refined_elephant.off (88 928), scaled to unit size, the elephant placed by 200
// seeded random rigid poses, each pushed out along its translation until the parts lie at least
// 0.01 apart. Our tessellations are the meshes cut into faces of 64 triangles along the Morton
// order of the triangle centroids (a whole mesh as one face would make every measurement
// all-pairs); FCL's OBBRSS models are built once, outside the timing. Both distances must agree
// within 1e-7 on every pose. Per pose each side's fastest of five runs is kept; the counters give
// the medians (milliseconds) and the median over the poses of our time over FCL's (target: 1 or
// less). What our search hands out costs FCL too: fcl_entries_ms is FCL measuring just the face
// pairs of our entries (each face its own model, built once), each of whose distances must agree
// with ours; fcl_entries_over_fcl is the median of that time over FCL's query, ratio_with_entries
// the median of our time over both together. Beside it: a point search on an 81 920-triangle
// icosphere.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <fcl/narrowphase/distance.h>

#include "bench_scenes.h"
#include "peer_models.h"
#include "zrkernel/tess_data_pointer.h"
#include "zrmivo/distance_arrays.h"
#include "zrmivo/graph_distance_parameters.h"

namespace {

constexpr unsigned kPoses = 200;
constexpr unsigned kSeed = 17;
constexpr double kReach = 0.6;
constexpr double kMinimumGap = 0.01;  // poses keep the parts at least this far apart
constexpr double kPushStep = 0.02;
constexpr int kTrianglesPerFace = 64;
constexpr double kTolerance = 1e-9;   // stop threshold and pruning slack (squared lengths, unit size)
constexpr double kEpsilon = 1e-20;    // keeps every triangle of the meshes
constexpr double kAgreement = 1e-7;
constexpr int kRuns = 5;

std::uint64_t SpreadBits(std::uint64_t v)
{
    v &= 0x1FFFFF;
    v = (v | v << 32) & 0x1F00000000FFFFull;
    v = (v | v << 16) & 0x1F0000FF0000FFull;
    v = (v | v << 8) & 0x100F00F00F00F00Full;
    v = (v | v << 4) & 0x10C30C30C30C30C3ull;
    v = (v | v << 2) & 0x1249249249249249ull;
    return v;
}

// The one-face mesh cut into faces of kTrianglesPerFace triangles along the Morton order of the
// triangle centroids.
ZrTestMesh CutIntoFaces(const ZrTestMesh& mesh)
{
    ZrgBoundingBox box;
    for (const ZrgVector3d& p : mesh.points) box.AddPoint(p);
    const ZrgVector3d extent = box.max - box.min;
    std::vector<std::pair<std::uint64_t, std::array<int, 3>>> order;
    for (const auto& t : mesh.faces[0]) {
        const ZrgVector3d c = (mesh.points[t[0]] + mesh.points[t[1]] + mesh.points[t[2]]) * (1.0 / 3.0);
        const double u[3] = {(c.x - box.min.x) / extent.x, (c.y - box.min.y) / extent.y, (c.z - box.min.z) / extent.z};
        std::uint64_t code = 0;
        for (int k = 0; k < 3; ++k) code |= SpreadBits(static_cast<std::uint64_t>(std::clamp(u[k], 0.0, 1.0) * 0x1FFFFF)) << k;
        order.emplace_back(code, t);
    }
    std::sort(order.begin(), order.end());
    ZrTestMesh cut;
    cut.points = mesh.points;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i % kTrianglesPerFace == 0) cut.faces.emplace_back();
        cut.faces.back().push_back(order[i].second);
    }
    return cut;
}

// One FCL model per face of the cut mesh, holding only that face's points.
std::vector<std::shared_ptr<FclModel>> FclFaceModels(const ZrTestMesh& cut)
{
    std::vector<std::shared_ptr<FclModel>> models;
    std::vector<int> local(cut.points.size(), -1);
    for (const auto& face : cut.faces) {
        ZrTestMesh one;
        one.faces.emplace_back();
        for (const auto& t : face) {
            std::array<int, 3> corners;
            for (int c = 0; c < 3; ++c) {
                int& k = local[static_cast<std::size_t>(t[c])];
                if (k < 0) k = static_cast<int>(one.points.size()), one.points.push_back(cut.points[static_cast<std::size_t>(t[c])]);
                corners[c] = k;
            }
            one.faces.back().push_back(corners);
        }
        for (const auto& t : face)
            for (int c : t) local[static_cast<std::size_t>(c)] = -1;
        models.push_back(MakeFclModel(one));
    }
    return models;
}

double FclDistance(const FclModel& a, const FclModel& b, const fcl::Transform3d& pose)
{
    fcl::DistanceRequestd request;
    fcl::DistanceResultd result;
    fcl::distance(&a, fcl::Transform3d::Identity(), &b, pose, request, result);
    return result.min_distance;
}

struct Scene {
    ZrTestMesh bunny = CutIntoFaces(ScaledToUnitSize(ReadOffMesh(ZR_BENCH_MESHES "/bunny00.off")));
    ZrTestMesh elephant = CutIntoFaces(ScaledToUnitSize(ReadOffMesh(ZR_BENCH_MESHES "/refined_elephant.off")));
    ZrPtr<ZrAnyTessDataPointer> ourBunny = Pointer(bunny);
    ZrPtr<ZrAnyTessDataPointer> ourElephant = Pointer(elephant);
    std::shared_ptr<FclModel> fclBunny = MakeFclModel(bunny);
    std::shared_ptr<FclModel> fclElephant = MakeFclModel(elephant);
    std::vector<std::shared_ptr<FclModel>> fclBunnyFaces = FclFaceModels(bunny);
    std::vector<std::shared_ptr<FclModel>> fclElephantFaces = FclFaceModels(elephant);
    std::vector<ZrMatrix> poses;
    std::vector<double> distances;  // FCL's, per pose

    static ZrPtr<ZrAnyTessDataPointer> Pointer(const ZrTestMesh& mesh)
    {
        return ZrPtr<ZrAnyTessDataPointer>(new ZrAnyTessDataPointer(ZrPtr<ZrAnyTessData>(MakeStoredTess(mesh, false)), -1));
    }

    Scene()
    {
        for (ZrMatrix pose : RandomRigidPoses(kPoses, kReach, kSeed)) {
            const ZrgVector3d start(pose(3, 0), pose(3, 1), pose(3, 2));
            ZrgVector3d direction = start;
            if (direction.Normalize() != 0) direction = ZrgVector3d(1, 0, 0);
            for (double push = 0.0;; push += kPushStep) {
                const ZrgVector3d t = start + direction * push;
                pose(3, 0) = t.x, pose(3, 1) = t.y, pose(3, 2) = t.z;
                const double d = FclDistance(*fclBunny, *fclElephant, ToFclTransform(pose));
                if (d >= kMinimumGap) {
                    poses.push_back(pose);
                    distances.push_back(d);
                    break;
                }
            }
        }
    }
};

const Scene& TheScene()
{
    static const Scene scene;
    return scene;
}

// Our entries for the pose into out (N = 1); the search's status.
int OurSearch(const Scene& scene, unsigned pose, ZrArrayOfDistances& out)
{
    ZrMatrix placement = scene.poses[pose];
    const ZrGDParamMultiTess p(scene.ourBunny, scene.ourElephant, nullptr, &placement, -1, -1, kTolerance, kEpsilon);
    return ZrGraphDistanceMultiTess::DistanceMinimize(p, out, DBL_MAX);
}

double OurDistance(const Scene& scene, unsigned pose)
{
    ZrArrayOfDistances out(1);
    if (OurSearch(scene, pose, out) != 0 || out.GetNumberOfDistances() == 0) return -1.0;
    return out[0].distance;
}

// FCL's distance of each entry's face pair, in the entries' order.
std::vector<double> FclEntryDistances(const Scene& scene, unsigned pose, const ZrArrayOfDistances& entries)
{
    const fcl::Transform3d placement = ToFclTransform(scene.poses[pose]);
    std::vector<double> distances;
    for (int i = 0; i < entries.GetNumberOfDistances(); ++i)
        distances.push_back(FclDistance(*scene.fclBunnyFaces[static_cast<std::size_t>(entries[i].faceA)],
                                        *scene.fclElephantFaces[static_cast<std::size_t>(entries[i].faceB)], placement));
    return distances;
}

template <class Query>
double FastestSeconds(Query query)
{
    double best = DBL_MAX;
    for (int run = 0; run < kRuns; ++run) best = std::min(best, SecondsOf([&] { benchmark::DoNotOptimize(query()); }));
    return best;
}

void BM_ClosestPairBesideFcl(benchmark::State& state)
{
    const Scene& scene = TheScene();
    std::vector<double> ours(kPoses), peer(kPoses), peerOnEntries(kPoses), ratios(kPoses), peerShares(kPoses), sameWorkRatios(kPoses);
    double worst = 0.0;
    for (auto _ : state) {
        worst = 0.0;
        for (unsigned pose = 0; pose < kPoses; ++pose) {
            ZrArrayOfDistances entries(1);
            const bool found = OurSearch(scene, pose, entries) == 0 && entries.GetNumberOfDistances() > 0;
            const std::vector<double> fclEntries = FclEntryDistances(scene, pose, entries);
            worst = std::max(worst, found ? std::fabs(entries[0].distance - scene.distances[pose]) : HUGE_VAL);
            for (int i = 0; i < entries.GetNumberOfDistances(); ++i) worst = std::max(worst, std::fabs(entries[i].distance - fclEntries[static_cast<std::size_t>(i)]));
            ours[pose] = FastestSeconds([&] { return OurDistance(scene, pose); });
            peer[pose] = FastestSeconds([&] { return FclDistance(*scene.fclBunny, *scene.fclElephant, ToFclTransform(scene.poses[pose])); });
            peerOnEntries[pose] = FastestSeconds([&] { return FclEntryDistances(scene, pose, entries).size(); });
            ratios[pose] = ours[pose] / peer[pose];
            peerShares[pose] = peerOnEntries[pose] / peer[pose];
            sameWorkRatios[pose] = ours[pose] / (peer[pose] + peerOnEntries[pose]);
        }
    }
    if (worst > kAgreement) state.SkipWithError(("distances differ from FCL's by " + std::to_string(worst)).c_str());
    state.counters["ours_ms"] = Median(ours) * 1e3;
    state.counters["fcl_ms"] = Median(peer) * 1e3;
    state.counters["fcl_entries_ms"] = Median(peerOnEntries) * 1e3;
    state.counters["fcl_entries_over_fcl"] = Median(peerShares);
    state.counters["ratio_with_entries"] = Median(sameWorkRatios);
    state.counters["ratio"] = Median(ratios);
    state.counters["worst_difference"] = worst;
}

void BM_PointOnIcosphere(benchmark::State& state)
{
    static const ZrPtr<ZrAnyTessDataPointer> sphere = Scene::Pointer(MakeIcosphereMesh({0, 0, 0}, 1.0, 6));
    std::vector<ZrgVector3d> points;
    for (const ZrMatrix& pose : RandomRigidPoses(64, 2.0, kSeed)) points.emplace_back(pose(3, 0), pose(3, 1), pose(3, 2));
    std::size_t next = 0;
    for (auto _ : state) {
        const ZrGDParamPointMultiTess p(points[next++ % points.size()], sphere, nullptr, -1, kTolerance, kEpsilon);
        ZrArrayOfDistances out(1);
        benchmark::DoNotOptimize(ZrGraphDistancePointMultiTess::DistanceMinimize(p, out, DBL_MAX));
    }
}

BENCHMARK(BM_ClosestPairBesideFcl)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_PointOnIcosphere)->Unit(benchmark::kMicrosecond);

}  // namespace
