// Evaluation and projection speed of the geometry kernel's curves and surfaces.
#include <benchmark/benchmark.h>
#include "zrtolm/curve_bspline.h"
#include "zrtolm/curve_conics.h"
#include "zrtolm/surface_elementary.h"

namespace {

ZrPtr<ZrgCurve> Spline()
{
    ZrTStructArray<ZrgVector3d> poles;
    ZrTArray<double> knots, none;
    ZrTArray<int> mults;
    for (int i = 0; i < 12; ++i) poles.Add({double(i), double(i % 3), double(i % 2)});
    for (int i = 0; i <= 9; ++i) {
        knots.Add(i);
        mults.Add(i == 0 || i == 9 ? 4 : 1);
    }
    ZrgBSplineCurve* c = nullptr;
    ZrgBSplineCurve::Create(poles, none, knots, mults, 3, false, c);
    return c;
}

void BM_CircleEvaluate(benchmark::State& state)
{
    ZrgCircle* raw = nullptr;
    ZrgCircle::Create(ZrgAxis2Placement(), 2.0, raw);
    ZrPtr<ZrgCurve> circle(raw);
    double t = 0.0;
    ZrgVector3d p;
    for (auto _ : state) {
        circle->Evaluate(t, 5e-9, p);
        t = t > 6.0 ? 0.0 : t + 0.01;
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_CircleEvaluate);

void BM_BSplineEvaluate(benchmark::State& state)
{
    ZrPtr<ZrgCurve> spline = Spline();
    double t = 0.0;
    ZrgVector3d p;
    for (auto _ : state) {
        spline->Evaluate(t, 5e-9, p);
        t = t > 8.5 ? 0.0 : t + 0.01;
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_BSplineEvaluate);

void BM_BSplineProjectPoint(benchmark::State& state)
{
    ZrPtr<ZrgCurve> spline = Spline();
    ZrTStructArray<ZrgProjectionResult> hits;
    for (auto _ : state) {
        spline->ProjectPoint(spline->GetInterval(), {4.2, 3.0, -1.0}, 1e-9, hits);
        benchmark::DoNotOptimize(hits.GetSize());
    }
}
BENCHMARK(BM_BSplineProjectPoint);

void BM_CylinderProjectPoint(benchmark::State& state)
{
    ZrgCylinder* raw = nullptr;
    ZrgCylinder::Create(ZrgAxis2Placement(), 1.0, raw);
    raw->SetDomain(ZrgDomain(0.0, -1.0, 6.283185307179586, 1.0));
    ZrPtr<ZrgSurface> cylinder(raw);
    ZrTStructArray<ZrgSurfaceProjection> hits;
    for (auto _ : state) {
        cylinder->ProjectPoint({2.0, 0.5, 0.3}, 1e-9, hits);
        benchmark::DoNotOptimize(hits.GetSize());
    }
}
BENCHMARK(BM_CylinderProjectPoint);

}  // namespace
