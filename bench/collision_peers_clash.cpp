// ZrCollision beside FCL on CGAL's sample meshes bunny00.off (75 408 triangles) and
// refined_elephant.off (88 928), scaled to unit size, the elephant placed by 1 000 seeded random
// rigid poses (about half of them clashing), one thread. Each benchmark runs every pose once on both
// sides and reports the medians (microseconds) and their ratio, ours over FCL's:
// - ClashFirstPair: Intersect in calcul type 0 against FCL's OBBRSS collide (one contact);
// - FirstQuery: the first Intersect on fresh tessellations (the one-time preparation of both
//   included) against FCL's build of both models;
// - AllPairsWithCurves: Intersect with every clashing pair and its curves against FCL's
//   all-contacts collide;
// - Clearance: placing the elephant's tree (BVTree Init under the pose) and IsCollisionAtDistances
//   against FCL's distance, on the poses that do not clash and lie within the clearance.
#include <benchmark/benchmark.h>

#include <fcl/narrowphase/collision.h>
#include <fcl/narrowphase/distance.h>

#include "bench_scenes.h"
#include "peer_models.h"
#include "zrmivo/aabb_tree.h"
#include "zrmivo/collision.h"
#include "zrmivo/collision_param_and_result.h"

namespace {

constexpr unsigned kPoses = 1000;
constexpr double kReach = 0.6;  // translations in a ball of this radius: about half the poses clash
constexpr unsigned kSeed = 15;
constexpr double kTolerance = 1e-6;
constexpr double kClearance = 0.1;

struct Scene {
    ZrTestMesh bunny = ScaledToUnitSize(ReadOffMesh(ZR_BENCH_MESHES "/bunny00.off"));
    ZrTestMesh elephant = ScaledToUnitSize(ReadOffMesh(ZR_BENCH_MESHES "/refined_elephant.off"));
    std::vector<ZrMatrix> poses = RandomRigidPoses(kPoses, kReach, kSeed);
    ZrTestSolid first = MakeTestSolid(ZrPtr<ZrAnyTessData>(MakeRawTess(bunny, false)));
    ZrPtr<ZrAnyTessData> elephantTess = ZrPtr<ZrAnyTessData>(MakeRawTess(elephant, false));
    std::vector<ZrTestSolid> placed;  // the elephant's item under each pose, on one tessellation
    std::shared_ptr<FclModel> fclBunny = MakeFclModel(bunny);
    std::shared_ptr<FclModel> fclElephant = MakeFclModel(elephant);

    Scene()
    {
        for (const ZrMatrix& pose : poses) {
            const ZrCartesianTransformation3d transformation(pose);
            placed.push_back(MakeTestSolid(elephantTess, &transformation));
        }
    }
};

Scene& TheScene()
{
    static Scene scene;
    return scene;
}

// The shortest of a few runs of a call: the load of other processes only ever lengthens a run.
constexpr int kRuns = 3;
template <class F>
double ShortestOf(F&& call)
{
    double best = SecondsOf(call);
    for (int k = 1; k < kRuns; ++k) best = std::min(best, SecondsOf(call));
    return best;
}

bool Clashes(int solutionType) { return solutionType == SolutionClash || solutionType == SolutionTessClash || solutionType == SolutionTouch; }

// Medians of both sides, their ratio, and the median of the per-pose ratios.
void Report(benchmark::State& state, const std::vector<double>& ours, const std::vector<double>& peer)
{
    const double oursMedian = Median(ours) * 1e6, peerMedian = Median(peer) * 1e6;
    state.counters["ours_us"] = oursMedian;
    state.counters["peer_us"] = peerMedian;
    state.counters["ratio"] = peerMedian > 0 ? oursMedian / peerMedian : 0.0;
    std::vector<double> ratios;
    for (std::size_t k = 0; k < ours.size() && k < peer.size(); ++k)
        if (peer[k] > 0) ratios.push_back(ours[k] / peer[k]);
    state.counters["median_pose_ratio"] = Median(ratios);
}

ZrCollisionParameters Parameters(const ZrTestSolid& first, const ZrTestSolid& second, int calculType, int precisionType)
{
    return ZrCollisionParameters(calculType, precisionType, 2, kTolerance, nullptr, nullptr, first.tessellation, second.tessellation, false,
                                 nullptr, nullptr, nullptr, false, false);
}

void BM_ClashFirstPair(benchmark::State& state)
{
    Scene& scene = TheScene();
    std::vector<double> ours, peer;
    unsigned clashing = 0, disagreements = 0;
    for (auto _ : state) {
        ours.clear(), peer.clear();
        clashing = disagreements = 0;
        const fcl::CollisionObjectd fclFirst(scene.fclBunny, fcl::Transform3d::Identity());
        for (unsigned k = 0; k < kPoses; ++k) {
            const ZrTestSolid& second = scene.placed[k];
            const ZrCollisionParameters params = Parameters(scene.first, second, 0, 1);
            ZrCollisionResult result;
            ours.push_back(ShortestOf([&] { ZrCollision::Intersect(*scene.first.item, *second.item, params, result); }));
            const fcl::CollisionObjectd fclSecond(scene.fclElephant, ToFclTransform(scene.poses[k]));
            fcl::CollisionRequestd request;
            fcl::CollisionResultd answer;
            peer.push_back(ShortestOf([&] {
                answer.clear();
                fcl::collide(&fclFirst, &fclSecond, request, answer);
            }));
            clashing += answer.isCollision();
            disagreements += Clashes(result.SolutionType()) != answer.isCollision();
        }
    }
    Report(state, ours, peer);
    state.counters["clashing"] = clashing;
    state.counters["disagreements"] = disagreements;
}
BENCHMARK(BM_ClashFirstPair)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FirstQuery(benchmark::State& state)
{
    Scene& scene = TheScene();
    double ours = 0.0, peer = 0.0;
    for (auto _ : state) {
        const ZrTestSolid first = MakeTestSolid(ZrPtr<ZrAnyTessData>(MakeRawTess(scene.bunny, false)));
        const ZrCartesianTransformation3d transformation(scene.poses[0]);
        const ZrTestSolid second = MakeTestSolid(ZrPtr<ZrAnyTessData>(MakeRawTess(scene.elephant, false)), &transformation);
        const ZrCollisionParameters params = Parameters(first, second, 0, 1);
        ZrCollisionResult result;
        ours = SecondsOf([&] { ZrCollision::Intersect(*first.item, *second.item, params, result); });
        peer = SecondsOf([&] {
            benchmark::DoNotOptimize(MakeFclModel(scene.bunny));
            benchmark::DoNotOptimize(MakeFclModel(scene.elephant));
        });
    }
    state.counters["ours_ms"] = ours * 1e3;
    state.counters["peer_ms"] = peer * 1e3;
    state.counters["ratio"] = ours / peer;
}
BENCHMARK(BM_FirstQuery)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_AllPairsWithCurves(benchmark::State& state)
{
    Scene& scene = TheScene();
    std::vector<double> ours, peer;
    double curves = 0, contacts = 0;
    for (auto _ : state) {
        const fcl::CollisionObjectd fclFirst(scene.fclBunny, fcl::Transform3d::Identity());
        for (unsigned k = 0; k < kPoses; ++k) {
            const ZrTestSolid& second = scene.placed[k];
            const ZrCollisionParameters params = Parameters(scene.first, second, 1, 0);
            ZrCollisionResult result;
            ours.push_back(ShortestOf([&] {
                result.Init();
                ZrCollision::Intersect(*scene.first.item, *second.item, params, result);
            }));
            const fcl::CollisionObjectd fclSecond(scene.fclElephant, ToFclTransform(scene.poses[k]));
            fcl::CollisionRequestd request(1000000, true);
            fcl::CollisionResultd answer;
            peer.push_back(ShortestOf([&] {
                answer.clear();
                fcl::collide(&fclFirst, &fclSecond, request, answer);
            }));
            curves += result.GetCurveResults().GetSize();
            contacts += answer.numContacts();
        }
    }
    Report(state, ours, peer);
    state.counters["curves"] = curves;
    state.counters["peer_contacts"] = contacts;
}
BENCHMARK(BM_AllPairsWithCurves)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Clearance(benchmark::State& state)
{
    Scene& scene = TheScene();
    std::vector<double> ours, peer, place, walk, nodePairs, trianglePairs, distanceTests;
    double worstDifference = 0.0;
    unsigned poses = 0;
    for (auto _ : state) {
        const fcl::CollisionObjectd fclFirst(scene.fclBunny, fcl::Transform3d::Identity());
        BVTree<CAABBoxTree> still;  // the host keeps the unmoved body's tree
        still.Init(scene.first.tessellation, nullptr);
        for (unsigned k = 0; k < kPoses; ++k) {
            const fcl::CollisionObjectd fclSecond(scene.fclElephant, ToFclTransform(scene.poses[k]));
            fcl::DistanceRequestd request;
            fcl::DistanceResultd answer;
            const double fclTime = ShortestOf([&] {
                answer.clear();
                fcl::distance(&fclFirst, &fclSecond, request, answer);
            });
            if (!(answer.min_distance > 0.0 && answer.min_distance <= kClearance)) continue;
            const ZrTestSolid& second = scene.placed[k];
            CCollisionParamAndResult record(kClearance, 0.0, 0.0, 0.0, 0.0, false, false, nullptr, nullptr, nullptr, nullptr,
                                            scene.first.tessellation, second.tessellation, nullptr);
            BVTree<CAABBoxTree> moved;
            place.push_back(ShortestOf([&] { moved.Init(second.tessellation, &scene.poses[k]); }));
            walk.push_back(ShortestOf([&] {
                CCollisionParamAndResult fresh(kClearance, 0.0, 0.0, 0.0, 0.0, false, false, nullptr, nullptr, nullptr, nullptr,
                                               scene.first.tessellation, second.tessellation, nullptr);
                record = fresh;
                ZrCollision::IsCollisionAtDistances(scene.first.tessellation, second.tessellation, nullptr, nullptr, &still, &moved, &record);
            }));
            ours.push_back(place.back() + walk.back());
            nodePairs.push_back(static_cast<double>(record.GetStats().nodePairs));
            trianglePairs.push_back(static_cast<double>(record.GetStats().trianglePairs));
            distanceTests.push_back(static_cast<double>(record.GetStats().distanceTests));
            peer.push_back(fclTime);
            double value = -1.0;
            record.GetClearanceValue(value);
            worstDifference = std::max(worstDifference, std::fabs(value - answer.min_distance));
            ++poses;
        }
    }
    SetCurrentCollisionParamAndResult(nullptr);
    Report(state, ours, peer);
    state.counters["place_us"] = Median(place) * 1e6;
    state.counters["walk_us"] = Median(walk) * 1e6;
    state.counters["node_pairs"] = Median(nodePairs);
    state.counters["triangle_pairs"] = Median(trianglePairs);
    state.counters["distance_tests"] = Median(distanceTests);
    state.counters["poses"] = poses;
    state.counters["worst_difference"] = worstDifference;
}
BENCHMARK(BM_Clearance)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
