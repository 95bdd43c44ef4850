// The curve operations that go through OpenCASCADE: evaluation of curves without a closed form,
// boxes, extrema, local projection and approximation. Parameters are mapped with
// ZrgOccParameterOffset; every OpenCASCADE failure becomes -1.
#include <BSplCLib.hxx>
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
#include "occ/occ_curves.h"
#include "zrtolm/curve.h"

namespace {

// Samples per curve at which a helix approximation is measured against the helix itself.
constexpr int kDeviationSamples = 257;

bool RangeInside(const ZrgInterval& range, const ZrgInterval& interval)
{
    return !range.IsEmpty() && ZrgIsFinite(range.start) && ZrgIsFinite(range.end) && range.start >= interval.start && range.end <= interval.end;
}

}  // namespace

int ZrgCurve::EvaluateInside(double t, ZrgVector3d& point, ZrgVector3d* derivative) const
{
    try {
        Handle(Geom_Curve) c = ZrgCurveToOcc(*this);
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

int ZrgCurve::GetBoundingBox(ZrgBoundingBox& box) const
{
    const ZrgInterval i = m_interval;
    if (i.IsEmpty() || !ZrgIsFinite(i.start) || !ZrgIsFinite(i.end)) return -1;
    try {
        Handle(Geom_Curve) c = ZrgCurveToOcc(*this);
        if (c.IsNull()) return -1;
        const double offset = ZrgOccParameterOffset(*this);
        Bnd_Box b;
        BndLib_Add3dCurve::Add(GeomAdaptor_Curve(c, i.start + offset, i.end + offset), 0.0, b);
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
    if (!RangeInside(range, m_interval) || !ZrgIsFinite(point)) return -1;
    try {
        Handle(Geom_Curve) c = ZrgCurveToOcc(*this);
        if (c.IsNull()) return -1;
        const double offset = ZrgOccParameterOffset(*this);
        const double tol = tolerance > 0.0 ? tolerance : 1e-9;
        GeomAdaptor_Curve adaptor(c, range.start + offset, range.end + offset);
        Extrema_ExtPC extrema(ZrgToOccPoint(point), adaptor, tol);
        std::vector<ZrgProjectionResult> found;
        auto add = [&](double t) {
            ZrgProjectionResult r;
            r.parameter = t;
            if (Evaluate(t, 0.0, r.point) != 0) return;
            r.distance = ZrgLength(r.point - point);
            found.push_back(r);
        };
        if (extrema.IsDone())
            for (int k = 1; k <= extrema.NbExt(); ++k)
                if (extrema.IsMin(k) == minimize) add(std::clamp(extrema.Point(k).Parameter() - offset, range.start, range.end));
        // The ends of the range are extrema of the restricted distance as well.
        add(range.start);
        add(range.end);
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
    if (!RangeInside(range, m_interval) || !ZrgIsFinite(point) || !ZrgIsFinite(startParameter)) return -1;
    try {
        Handle(Geom_Curve) c = ZrgCurveToOcc(*this);
        if (c.IsNull()) return -1;
        const double offset = ZrgOccParameterOffset(*this);
        GeomAdaptor_Curve adaptor(c, range.start + offset, range.end + offset);
        const double start = std::clamp(startParameter, range.start, range.end) + offset;
        Extrema_LocateExtPC locate(ZrgToOccPoint(point), adaptor, start, tolerance > 0.0 ? tolerance : 1e-9);
        if (!locate.IsDone()) return 0;
        const double t = std::clamp(locate.Point().Parameter() - offset, range.start, range.end);
        if (Evaluate(t, 0.0, out.point) != 0) return -1;
        out.parameter = t;
        out.distance = ZrgLength(out.point - point);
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
        Handle(Geom_Curve) c = ZrgCurveToOcc(*this);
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
        TColStd_Array1OfReal knots(1, bs->NbKnots());
        bs->Knots(knots);
        BSplCLib::Reparametrize(range.start, range.end, knots);
        bs->SetKnots(knots);
        out = ZrgCurveFromOcc(bs);
        if (!out) return -1;
        if (GetType() == kZrgKindHelix && !options.wholeCurve) {
            // The helix's interpolation keeps its parameter, so the deviation is measured parameter by parameter.
            for (int k = 0; k < kDeviationSamples; ++k) {
                const double t = range.start + range.Length() * k / (kDeviationSamples - 1);
                ZrgVector3d a, b;
                if (Evaluate(t, 0.0, a) == 0 && out->Evaluate(t, 0.0, b) == 0) deviation = std::max(deviation, ZrgLength(a - b));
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
