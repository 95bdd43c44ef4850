// The solid intersector on two overlapping icospheres (unit radius, centres 0.97 apart), from
// creation to the collected interference body, at 5 120 and 20 480 triangles per sphere.
#include <benchmark/benchmark.h>

#include "tess_fixtures.h"
#include "zrmivo/solid_intersect.h"

namespace {

void IcosphereInterference(benchmark::State& state)
{
    const int level = static_cast<int>(state.range(0));
    const ZrPtr<ZrStoredSTessData> a = MakeStoredTess(MakeIcosphereMesh({0, 0, 0}, 1.0, level), false);
    const ZrPtr<ZrStoredSTessData> b = MakeStoredTess(MakeIcosphereMesh({0.9, 0.3, 0.2}, 1.0, level), false);
    unsigned triangles = 0;
    for (auto _ : state) {
        ZrMivoSolidIntersect *first = nullptr, *second = nullptr;
        ZrMivoSolidIntersect::Create(a.Get(), nullptr, nullptr, first);
        ZrMivoSolidIntersect::Create(b.Get(), nullptr, nullptr, second);
        bool fullContact = false;
        ZrMivoSolidIntersect::Intersect(first, second, 1e-6, fullContact);
        ZrPolyBrepData* data = nullptr;
        first->CreateOrAddToPolyBrepData(data);
        if (data) second->CreateOrAddToPolyBrepData(data);
        triangles = data ? data->GetTrianglesNoNormal().GetSize() : 0;
        delete data;
        delete first;
        delete second;
    }
    state.counters["body_triangles"] = triangles;
    state.counters["input_triangles"] = static_cast<double>(a->GetNbTriangles());
}
BENCHMARK(IcosphereInterference)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
