#pragma once
// Shared builders of the geometry-kernel tests: a tilted right-handed frame, and factories for one
// curve and one surface of every kind.
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>
#include "zrtolm/curve_bspline.h"
#include "zrtolm/curve_compound.h"
#include "zrtolm/curve_conics.h"
#include "zrtolm/polyline.h"
#include "zrtolm/surface_blend.h"
#include "zrtolm/surface_bspline.h"
#include "zrtolm/surface_elementary.h"
#include "zrtolm/surface_swept.h"

namespace zrg_test {

inline constexpr double kPi = 3.14159265358979323846;

// A right-handed orthonormal frame at origin, rotated by angle about (1, 1, 1) / sqrt 3.
inline ZrgAxis2Placement TiltedFrame(const ZrgVector3d& origin = {1.0, -2.0, 3.0}, double angle = 0.7)
{
    const ZrgVector3d k = ZrgVector3d(1.0, 1.0, 1.0) * (1.0 / std::sqrt(3.0));
    auto rotate = [&](const ZrgVector3d& v) {
        const double c = std::cos(angle), s = std::sin(angle);
        return v * c + Cross(k, v) * s + k * (Dot(k, v) * (1.0 - c));
    };
    return ZrgAxis2Placement(origin, rotate({0.0, 0.0, 1.0}), rotate({0.0, 1.0, 0.0}), rotate({1.0, 0.0, 0.0}));
}

inline ZrTStructArray<ZrgVector3d> Points(std::initializer_list<ZrgVector3d> list)
{
    ZrTStructArray<ZrgVector3d> out;
    for (const ZrgVector3d& p : list) out.Add(p);
    return out;
}

template <class T>
ZrTArray<T> Values(std::initializer_list<T> list)
{
    ZrTArray<T> out;
    for (T v : list) out.Add(v);
    return out;
}

inline ZrPtr<ZrgCurve> MakeCircle(double r = 2.0)
{
    ZrgCircle* c = nullptr;
    ZrgCircle::Create(TiltedFrame(), r, c);
    return c;
}

inline ZrPtr<ZrgCurve> MakeBoundedLine(const ZrgVector3d& from, const ZrgVector3d& to)
{
    ZrgLine* line = nullptr;
    const ZrgVector3d d = to - from;
    ZrgLine::Create(from.Data(), d.Data(), line);
    line->SetRange(ZrgInterval(0.0, std::sqrt(Dot(d, d))));
    return line;
}

inline ZrPtr<ZrgCurve> MakeRationalBSpline()
{
    ZrgBSplineCurve* c = nullptr;
    ZrgBSplineCurve::Create(Points({{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, 0, 1}, {5, 1, 2}}), Values<double>({1.0, 0.7, 1.3, 0.9, 1.0}),
                            Values<double>({0.0, 0.5, 1.0}), Values<int>({4, 1, 4}), 3, false, c);
    return c;
}

inline ZrPtr<ZrgSurface> MakeCylinder(double r = 1.5)
{
    ZrgCylinder* c = nullptr;
    ZrgCylinder::Create(TiltedFrame(), r, c);
    c->SetDomain(ZrgDomain(0.0, -1.0, 2.0 * kPi, 2.0));
    return c;
}

inline ZrPtr<ZrgSurface> MakeBSplineSurface()
{
    ZrTStructArray<ZrgVector3d> net;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) net.Add({double(i), double(j), std::sin(i + 0.5 * j)});
    ZrgBSplineSurface* s = nullptr;
    ZrgBSplineSurface::Create(net, 3, 4, ZrTArray<double>(), Values<double>({0.0, 1.0}), Values<double>({0.0, 0.5, 1.0}), Values<int>({3, 3}),
                              Values<int>({3, 1, 3}), 2, 2, false, false, s);
    return s;
}

struct CurveCase {
    std::string name;
    std::function<ZrPtr<ZrgCurve>()> make;
    bool sameKindAfterRoundTrip;  // the kind has an OpenCASCADE class of its own
    double pointTolerance;        // how close the OpenCASCADE curve is at the same parameter
    double backShift = 0.0;       // parameter of the returned curve minus the kernel's parameter
};

std::vector<CurveCase> AllCurveCases();
inline void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name; }

struct SurfaceCase {
    std::string name;
    std::function<ZrPtr<ZrgSurface>()> make;
    bool sameKindAfterRoundTrip;
    bool sameParameters;  // the OpenCASCADE surface has the kernel's parametrisation
};

std::vector<SurfaceCase> AllSurfaceCases();
inline void PrintTo(const SurfaceCase& c, std::ostream* os) { *os << c.name; }

}  // namespace zrg_test
