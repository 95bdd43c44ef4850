// The curve operations that go through OpenCASCADE: evaluation of curves without a closed form,
// boxes, extrema, local projection and approximation. Parameters are mapped with
// ZrgOccParameterOffset; every OpenCASCADE failure becomes -1.
#include <ElCLib.hxx>
#include <BndLib_Add3dCurve.hxx>
#include <Bnd_Box.hxx>
#include <Extrema_ExtPC.hxx>
#include <Extrema_LocateExtPC.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomConvert.hxx>
#include <GeomConvert_ApproxCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <algorithm>
#include <cmath>
#include <vector>
#include "geometry_checks.h"
#include "zrtolm/occ_curves.h"
#include "zrtolm/curve.h"

namespace {

// Samples per curve at which a helix approximation is measured against the helix itself.
constexpr int kDeviationSamples = 257;

// The kernel parameter of an OpenCASCADE parameter found over range: a periodic curve's solution is
// brought into the period that starts at range.start.
double KernelParameter(const ZrgCurve& curve, double occParameter, const ZrgInterval& range)
{
    double t = occParameter - ZrgOccParameterOffset(curve);
    double period = 0.0;
    if (curve.GetParameterDescription().GetPeriod(period) && period > 0.0) t = ElCLib::InPeriod(t, range.start, range.start + period);
    return std::clamp(t, range.start, range.end);
}

// The OpenCASCADE adaptor of curve over range; a periodic range is first moved by whole periods to
// start in [0, period), where OpenCASCADE's closed-form extrema look for solutions.
GeomAdaptor_Curve Adaptor(const ZrgCurve& curve, const Handle(Geom_Curve)& c, const ZrgInterval& range)
{
    double u0 = range.start + ZrgOccParameterOffset(curve);
    double period = 0.0;
    if (curve.GetParameterDescription().GetPeriod(period) && period > 0.0) u0 = ElCLib::InPeriod(u0, 0.0, period);
    return GeomAdaptor_Curve(c, u0, u0 + range.Length());
}

bool RangeInside(const ZrgInterval& range, const ZrgInterval& interval)
{
    return !range.IsEmpty() && std::isfinite(range.start) && std::isfinite(range.end) && range.start >= interval.start && range.end <= interval.end;
}

}  // namespace

int ZrgCurve::EvaluateInside(double t, ZrgVector3d& point, ZrgVector3d* derivative) const
{
    try {
        Handle(Geom_Curve) c = ZrgCurveToOccUntrimmed(*this);
        if (c.IsNull()) return -1;
        gp_Pnt p;
        gp_Vec d;
        c->D1(t + ZrgOccParameterOffset(*this), p, d);
        point = ZrgFromOcc(p);
        if (derivative) *derivative = ZrgFromOcc(d);
        return 0;
    } catch (const Standard_Failure&) {
        return -1;
    }
}

int ZrgCurve::GetBoundingBox(const ZrgInterval& i, ZrgBoundingBox& box) const
{
    if (!RangeInside(i, m_interval)) return -1;
    try {
        Handle(Geom_Curve) c = ZrgCurveToOccUntrimmed(*this);
        if (c.IsNull()) return -1;
        const double offset = ZrgOccParameterOffset(*this);
        Bnd_Box b;
        GeomAdaptor_Curve adaptor(c, i.start + offset, i.end + offset);
        // OpenCASCADE bounds an open conic arc by a few of its points only; its B-spline form's hull holds it all.
        if (adaptor.GetType() == GeomAbs_Parabola || adaptor.GetType() == GeomAbs_Hyperbola)
            adaptor.Load(GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(c, i.start + offset, i.end + offset)));
        BndLib_Add3dCurve::AddOptimal(adaptor, 0.0, b);
        if (b.IsVoid()) return -1;
        double x0, y0, z0, x1, y1, z1;
        b.Get(x0, y0, z0, x1, y1, z1);
        box = ZrgBoundingBox({x0, y0, z0}, {x1, y1, z1});
        return 0;
    } catch (const Standard_Failure&) {
        return -1;
    }
}

int ZrgCurve::ComputePointExtrema(const ZrgInterval& range, const ZrgVector3d& point, bool minimize, const double* optDistance, const double& tolerance,
                                  ZrTStructArray<ZrgProjectionResult>& out) const
{
    out.SetSize(0);
    if (!RangeInside(range, m_interval) || !IsFinite(point)) return -1;
    try {
        Handle(Geom_Curve) c = ZrgCurveToOccUntrimmed(*this);
        if (c.IsNull()) return -1;
        const double tol = tolerance > 0.0 ? tolerance : 1e-9;
        GeomAdaptor_Curve adaptor = Adaptor(*this, c, range);
        Extrema_ExtPC extrema(ZrgToOccPoint(point), adaptor, tol);
        std::vector<ZrgProjectionResult> found;
        auto add = [&](double t) {
            ZrgProjectionResult r;
            r.parameter = t;
            if (Evaluate(t, 0.0, r.point) != 0) return;
            r.distance = Length(r.point - point);
            found.push_back(r);
        };
        if (extrema.IsDone())
            for (int k = 1; k <= extrema.NbExt(); ++k)
                if (extrema.IsMin(k) == minimize) add(KernelParameter(*this, extrema.Point(k).Parameter(), range));
        // An end of the range is an extremum of the restricted distance when the distance grows (for a
        // minimum) or falls (for a maximum) from it into the range.
        for (const double end : {range.start, range.end}) {
            ZrgVector3d p, d;
            if (Evaluate(end, 0.0, p, &d) != 0) continue;
            const double inward = Dot(p - point, d) * (end == range.start ? 1.0 : -1.0);
            if (minimize ? inward >= 0.0 : inward <= 0.0) add(end);
        }
        std::stable_sort(found.begin(), found.end(), [minimize](const ZrgProjectionResult& a, const ZrgProjectionResult& b) {
            return minimize ? a.distance < b.distance : a.distance > b.distance;
        });
        for (std::size_t k = 0; k < found.size(); ++k) {
            bool repeated = false;
            for (std::size_t j = 0; j < k && !repeated; ++j) repeated = std::fabs(found[j].parameter - found[k].parameter) <= tol;
            if (repeated || (minimize && optDistance && found[k].distance > *optDistance)) continue;
            out.Add(found[k]);
        }
        return 0;
    } catch (const Standard_Failure&) {
        out.SetSize(0);
        return -1;
    }
}

int ZrgCurve::ProjectPointFrom(const ZrgInterval& range, const ZrgVector3d& point, double& startParameter, const double& tolerance, bool& found,
                               ZrgProjectionResult& out) const
{
    found = false;
    if (!RangeInside(range, m_interval) || !IsFinite(point) || !std::isfinite(startParameter)) return -1;
    try {
        Handle(Geom_Curve) c = ZrgCurveToOccUntrimmed(*this);
        if (c.IsNull()) return -1;
        GeomAdaptor_Curve adaptor = Adaptor(*this, c, range);
        const double start = adaptor.FirstParameter() + (std::clamp(startParameter, range.start, range.end) - range.start);
        Extrema_LocateExtPC locate(ZrgToOccPoint(point), adaptor, start, tolerance > 0.0 ? tolerance : 1e-9);
        if (!locate.IsDone()) return 0;
        const double t = KernelParameter(*this, locate.Point().Parameter(), range);
        if (Evaluate(t, 0.0, out.point) != 0) return -1;
        out.parameter = t;
        out.distance = Length(out.point - point);
        startParameter = t;
        found = true;
        return 0;
    } catch (const Standard_Failure&) {
        found = false;
        return -1;
    }
}

int ZrgCurve::Approximate(const ZrgInterval& range, const ZrgApproximationParameters& options, double& deviation, ZrgCurve*& out) const
{
    out = nullptr;
    if (!RangeInside(range, m_interval)) return -1;
    try {
        Handle(Geom_Curve) c = ZrgCurveToOccUntrimmed(*this);
        if (c.IsNull()) return -1;
        const double offset = ZrgOccParameterOffset(*this);
        Handle(Geom_Curve) part = new Geom_TrimmedCurve(c, range.start + offset, range.end + offset);
        Handle(Geom_BSplineCurve) bs;
        deviation = 0.0;
        if (options.wholeCurve) {
            GeomConvert_ApproxCurve approx(part, options.tolerance, GeomAbs_C2, options.maxSegments, options.maxDegree);
            if (!approx.HasResult()) return -1;
            bs = approx.Curve();
            deviation = approx.MaxError();
        } else {
            bs = GeomConvert::CurveToBSplineCurve(part);
        }
        if (bs->IsPeriodic()) bs->SetNotPeriodic();
        // The B-spline runs over the range itself, whatever parametrisation the conversion chose.
        ZrgReparametrize(bs, range.start, range.end);
        out = ZrgCurveFromOcc(bs);
        if (!out) return -1;
        if (GetType() == kZrgKindHelix && !options.wholeCurve) {
            // The helix's interpolation keeps its parameter, so the deviation is measured parameter by parameter.
            for (int k = 0; k < kDeviationSamples; ++k) {
                const double t = range.start + range.Length() * k / (kDeviationSamples - 1);
                ZrgVector3d a, b;
                if (Evaluate(t, 0.0, a) == 0 && out->Evaluate(t, 0.0, b) == 0) deviation = std::max(deviation, Length(a - b));
            }
        }
        return 0;
    } catch (const Standard_Failure&) {
        delete out;
        out = nullptr;
        return -1;
    }
}

int ZrgCurve::Simplify(const ZrgInterval& range, const double&, ZrgCurve*& out) const
{
    out = nullptr;
    ZrgCurve* copy = nullptr;
    if (Clone(copy) != 0) return -1;
    if (copy->SetRange(range) != 0) {
        delete copy;
        return -1;
    }
    out = copy;
    return 0;
}
