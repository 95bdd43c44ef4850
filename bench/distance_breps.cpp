// B-rep/B-rep minimum distance through ZrDistance::Calculate (precision type 1, tolerance 1e-6;
// the kernel's tessellation arrays made beforehand and one first request made, their times printed
// beside) and OpenCASCADE's
// BRepExtrema_DistShapeShape on the same two shapes, one thread. Each sample part of Debian's
// occt-misc stands against a copy of itself turned by 0.5 about z and moved clear of it (its box a
// twentieth of the part's size beyond) or into it (a third of the part's width inside). Both sides
// run in turn for three to eleven rounds (as many as fit in about a second); the counters are the
// medians (milliseconds), their ratio (ours over OpenCASCADE's), the distances and their
// difference; beside them, to show where our time goes,
// the median of the tessellation stage alone (precision type 0, coarse_ms) and the number of exact
// face/face distances of one request (exact_calls). A separated pair whose distances differ by
// more than 1e-6, and an overlapping pair where OpenCASCADE reports more than ours, are printed.
#include <benchmark/benchmark.h>

#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Trsf.hxx>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_scenes.h"
#include "brep_fixtures.h"
#include "zrkernel/graphic_parameters.h"
#include "zrkernel/exact_services.h"
#include "zrmivo/distance.h"

namespace {

constexpr double kTolerance = 1e-6;
constexpr double kTurn = 0.5;
constexpr double kAgreement = 1e-6;

struct SamplePart {
    ZrPtr<ZrBrepData> data;
    ZrGraphicParameters mesh{0.0, 20.0, 0};
    TopoDS_Shape shape;
    double tessellationSeconds = 0.0;
};

bool Load(const std::string& name, SamplePart& part)
{
    part.data = LoadSampleBrep(name);
    if (!part.data) return false;
    part.tessellationSeconds = SecondsOf([&] { part.data->Tessellate(part.mesh); });
    BRep_Builder builder;
    return part.mesh.GetTessellations()->GetSize() > 0 && BRepTools::Read(part.shape, (SampleBrepFolder() + "/" + name).c_str(), builder);
}

// The copy's placement: turned about z through the box centre, then moved along x so that its box
// starts at box.max.x + shift.
ZrMatrix CopyPlacement(const ZrgBoundingBox& box, double shift)
{
    const ZrgVector3d centre = (box.min + box.max) * 0.5;
    ZrMatrix m = MakeRotation({0, 0, 1}, kTurn)->Matrix();
    const ZrgVector3d turnedCentre = ApplyMatrix(m, centre);
    m(3, 0) = centre.x - turnedCentre.x, m(3, 1) = centre.y - turnedCentre.y, m(3, 2) = centre.z - turnedCentre.z;
    double low = 1e300;
    for (int corner = 0; corner < 8; ++corner) {
        const ZrgVector3d p((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y, (corner & 4) ? box.max.z : box.min.z);
        low = std::min(low, ApplyMatrix(m, p).x);
    }
    m(3, 0) += box.max.x + shift - low;
    return m;
}

TopoDS_Shape Placed(const TopoDS_Shape& shape, const ZrMatrix& m)
{
    gp_Trsf trsf;
    trsf.SetValues(m(0, 0), m(1, 0), m(2, 0), m(3, 0), m(0, 1), m(1, 1), m(2, 1), m(3, 1), m(0, 2), m(1, 2), m(2, 2), m(3, 2));
    return shape.Moved(TopLoc_Location(trsf));
}

void Compare(benchmark::State& state, const std::string& name, bool overlapping)
{
    SamplePart part;
    if (!Load(name, part)) {
        state.SkipWithError("sample part not available");
        return;
    }
    const ZrgBoundingBox box = part.data->GetBox();
    const ZrgVector3d size = box.max - box.min;
    const double shift = overlapping ? -(box.max.x - box.min.x) / 3.0 : std::sqrt(Dot(size, size)) / 20.0;
    const ZrMatrix placement = CopyPlacement(box, shift);
    const ZrPtr<ZrBrepModel> first(MakeBrepModel(part.data.Get())), second(MakeBrepModel(part.data.Get()));
    second->SetTransformation(new ZrCartesianTransformation3d(placement));
    const TopoDS_Shape peerFirst = part.shape, peerSecond = Placed(part.shape, placement);
    // Rounds by a time budget, so that cheap pairs get enough of them for a steady median and the
    // costly overlapping ones (seconds each for OpenCASCADE) stay affordable.
    constexpr int kLeastRounds = 3, kMostRounds = 11;
    constexpr double kBudgetSeconds = 1.0;

    std::vector<double> ours, peer, coarse;
    long long exactCalls = 0;
    double distance = 0.0, peerDistance = 0.0;
    // The first request also prepares what the tessellation searches keep with the parts'
    // tessellations: timed apart, as the tessellation is.
    const double firstSeconds = SecondsOf([&] {
        ZrDistanceParameters params(kTolerance, part.mesh.GetTessellations(), part.mesh.GetTessellations());
        ZrSArray<ZrDistanceResult> results;
        ZrDistance::Calculate(*first, *second, params, results);
    });
    for (auto _ : state) {
        double spent = 0.0;
        for (int round = 0; round < kLeastRounds || (round < kMostRounds && spent < kBudgetSeconds); ++round) {
            ZrDistanceParameters params(kTolerance, part.mesh.GetTessellations(), part.mesh.GetTessellations());
            ZrSArray<ZrDistanceResult> results;
            int status = -1;
            const long long before = ZrComputeFaceFaceDistanceCallCount();
            ours.push_back(SecondsOf([&] { status = ZrDistance::Calculate(*first, *second, params, results); }));
            peer.push_back(SecondsOf([&] {
                BRepExtrema_DistShapeShape extrema(peerFirst, peerSecond, Extrema_ExtFlag_MIN);
                peerDistance = extrema.IsDone() ? extrema.Value() : -1.0;
            }));
            if (status != 0 || results.GetSize() != 1) {
                state.SkipWithError("no distance");
                return;
            }
            distance = results[0].Result();
            exactCalls = ZrComputeFaceFaceDistanceCallCount() - before;
            ZrDistanceParameters coarseParams(kTolerance, part.mesh.GetTessellations(), part.mesh.GetTessellations());
            coarseParams.SetPrecisonType(0);
            coarse.push_back(SecondsOf([&] { ZrDistance::Calculate(*first, *second, coarseParams, results); }));
            spent += ours.back() + peer.back() + coarse.back();
        }
    }
    if (!overlapping && std::fabs(distance - peerDistance) > kAgreement)
        std::printf("%s, separated: ours %.9f, OpenCASCADE %.9f\n", name.c_str(), distance, peerDistance);
    if (overlapping && peerDistance > distance)
        std::printf("%s, overlapping: ours %.9f, OpenCASCADE %.9f\n", name.c_str(), distance, peerDistance);
    const double oursMedian = Median(ours) * 1e3, peerMedian = Median(peer) * 1e3;
    state.counters["faces"] = part.data->GetNbFaces();
    state.counters["tess_ms"] = part.tessellationSeconds * 1e3;
    state.counters["first_ms"] = firstSeconds * 1e3;
    state.counters["ours_ms"] = oursMedian;
    state.counters["occt_ms"] = peerMedian;
    state.counters["exact_calls"] = exactCalls;
    state.counters["coarse_ms"] = Median(coarse) * 1e3;
    state.counters["ratio"] = oursMedian / peerMedian;
    state.counters["distance"] = distance;
    state.counters["difference"] = std::fabs(distance - peerDistance);
}

const char* const kParts[] = {"Ball.brep", "CrankArm.brep", "Pump_Nut.brep", "Pump_TopCover.brep", "bottle.brep",
                              "hammer.brep", "mal_ecrou.brep", "mal_vis.brep", "Axis_of_bearing.brep"};

[[maybe_unused]] const int registered = [] {
    for (const char* name : kParts) {
        for (const bool overlapping : {false, true}) {
            const std::string title = std::string("BM_BrepDistance/") + name + (overlapping ? "/overlapping" : "/separated");
            benchmark::RegisterBenchmark(title.c_str(), [name, overlapping](benchmark::State& state) { Compare(state, name, overlapping); })
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return 0;
}();

}  // namespace
