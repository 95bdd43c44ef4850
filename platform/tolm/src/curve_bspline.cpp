// ZrgBSplineCurve: creation, copies, motion and data access.
#include <BSplCLib.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include "geometry_checks.h"
#include "zrtolm/occ_curves.h"
#include "zrtolm/curve_bspline.h"

// Holds a B-spline as plain arrays and calls OpenCASCADE for validation, evaluation and knot
// removal. Create fills the arrays, derives the interval from the knots and lets a trial
// conversion decide whether the data is consistent. Transform then moves the control points alone,
// so knots, weights and the interval stay valid. EvaluateInside works on the arrays directly,
// while Simplify converts to an OpenCASCADE curve, reduces a copy and converts back into a new
// curve.
int ZrgBSplineCurve::Create(const ZrTStructArray<ZrgVector3d>& controlPoints, const ZrTArray<double>& weights, const ZrTArray<double>& knots,
                            const ZrTArray<int>& multiplicities, int degree, bool periodic, ZrgBSplineCurve*& out)
{
    out = nullptr;
    // An interval needs two knots, and the multiplicities pair with the knots by index.
    if (knots.GetSize() < 2 || knots.GetSize() != multiplicities.GetSize() || controlPoints.GetSize() < 2) return -1;
    // An empty weight array is allowed; otherwise there is one weight per control point.
    if (weights.GetSize() != 0 && weights.GetSize() != controlPoints.GetSize()) return -1;
    for (const ZrgVector3d& p : controlPoints)
        if (!IsFinite(p)) return -1;
    // Written as a negated comparison so that a NaN weight is refused along with zero and negative
    // ones.
    for (double w : weights)
        if (!(w > 0.0) || !std::isfinite(w)) return -1;
    struct Made : ZrgBSplineCurve {};
    ZrgBSplineCurve* curve = new Made;
    curve->m_controlPoints = controlPoints;
    curve->m_weights = weights;
    curve->m_knots = knots;
    curve->m_multiplicities = multiplicities;
    curve->m_degree = degree;
    curve->m_periodic = periodic;
    const ZrgParameterDescription d = curve->GetParameterDescription();
    // The interval starts as the full knot range, so it has to follow the knot and periodic
    // assignments that GetParameterDescription reads.
    curve->m_interval = ZrgInterval(d.start, d.end);
    // OpenCASCADE's constructor is the one judge of consistent counts, knots and multiplicities.
    if (ZrgCurveToOcc(*curve).IsNull()) {
        delete curve;
        return -1;
    }
    out = curve;
    return 0;
}

int ZrgBSplineCurve::Clone(ZrgCurve*& out) const
{
    out = new ZrgBSplineCurve(*this);
    return 0;
}

// Scales about the origin first, then places the result. Moving the control points is enough
// because a B-spline point is a weighted average of them, which an affine map preserves.
int ZrgBSplineCurve::Transform(const ZrgAxis2Placement& placement, const ZrgVector3d* scale)
{
    const ZrgVector3d k = scale ? *scale : ZrgVector3d(1.0, 1.0, 1.0);
    if (!IsFinite(k)) return -1;
    for (ZrgVector3d& p : m_controlPoints) p = placement.MapPoint(k.x * p.x, k.y * p.y, k.z * p.z);
    return 0;
}

// Knots 0, 1, 3 give the range 0 to 3, and a period of 3 when periodic. Fewer than two knots give
// a default description.
ZrgParameterDescription ZrgBSplineCurve::GetParameterDescription() const
{
    const unsigned n = m_knots.GetSize();
    if (n < 2) return {};
    const double start = m_knots[0], end = m_knots[static_cast<int>(n) - 1];
    return {start, end, m_periodic ? end - start : 0.0, m_periodic ? 1.0 : 0.0};
}

int ZrgBSplineCurve::GetData(ZrTStructArray<ZrgVector3d>& controlPoints, ZrTArray<double>& weights, ZrTArray<double>& knots,
                             ZrTArray<int>& multiplicities, int& degree, int& periodic, bool& rational) const
{
    controlPoints = m_controlPoints;
    weights = m_weights;
    knots = m_knots;
    multiplicities = m_multiplicities;
    degree = m_degree;
    periodic = m_periodic ? 1 : 0;
    rational = IsRational();
    return 0;
}

int ZrgBSplineCurve::GetControlPoints(ZrTStructArray<ZrgVector3d>& controlPoints) const
{
    controlPoints = m_controlPoints;
    return 0;
}

int ZrgBSplineCurve::Simplify(const ZrgInterval& range, const double& tolerance, ZrgCurve*& out) const
{
    out = nullptr;
    try {
        Handle(Geom_Curve) whole = ZrgCurveToOcc(*this);
        if (whole.IsNull()) return -1;
        // A trimmed curve shares its parameters with its basis curve, so range still means the
        // same after unwrapping.
        if (Handle(Geom_TrimmedCurve) trimmed = Handle(Geom_TrimmedCurve)::DownCast(whole)) whole = trimmed->BasisCurve();
        // The edits below change the curve in place, hence the copy.
        Handle(Geom_BSplineCurve) bs = Handle(Geom_BSplineCurve)::DownCast(whole->Copy());
        if (bs.IsNull() || range.IsEmpty() || range.start < m_interval.start || range.end > m_interval.end) return -1;
        // Opening the periodic curve first gives it end knots of its own, which the cutting and
        // knot removal below then work between.
        if (bs->IsPeriodic()) bs->SetNotPeriodic();
        if (range.start > bs->FirstParameter() || range.end < bs->LastParameter()) bs->Segment(range.start, range.end);
        // Remove each interior knot as far as the tolerance allows, last first so that indices stay valid.
        for (int i = bs->NbKnots() - 1; i > 1; --i) bs->RemoveKnot(i, 0, tolerance);
        out = ZrgCurveFromOcc(bs);
    } catch (const Standard_Failure&) {
        out = nullptr;
    }
    return out ? 0 : -1;
}

// De Boor through OpenCASCADE's B-spline library on the stored arrays (no curve object is built);
// the knot and multiplicity arrays are viewed in place, the points copied once.
int ZrgBSplineCurve::EvaluateInside(double t, ZrgVector3d& point, ZrgVector3d* derivative) const
{
    try {
        const int n = static_cast<int>(m_controlPoints.GetSize());
        TColgp_Array1OfPnt poles(1, n);
        // The pole array counts from 1 and the stored points from 0, hence the shift by one.
        for (int i = 0; i < n; ++i) poles.SetValue(i + 1, ZrgToOccPoint(m_controlPoints[i]));
        // Taking the first element by reference requires a non-empty array, which Create ensures
        // by demanding two knots.
        const TColStd_Array1OfReal knots(m_knots[0], 1, static_cast<int>(m_knots.GetSize()));
        const TColStd_Array1OfInteger mults(m_multiplicities[0], 1, static_cast<int>(m_multiplicities.GetSize()));
        const TColStd_Array1OfReal* weights = nullptr;
        TColStd_Array1OfReal weightView;
        if (IsRational()) {
            weightView = TColStd_Array1OfReal(m_weights[0], 1, n);
            weights = &weightView;
        }
        gp_Pnt p;
        gp_Vec d;
        // Index 0 leaves finding the knot span to the library, and a null weights pointer selects
        // the non-rational form. D1 computes the derivative in either case; it is handed on when
        // asked for.
        BSplCLib::D1(t, 0, m_degree, m_periodic, poles, weights, knots, &mults, p, d);
        point = ZrgFromOcc(p);
        if (derivative) *derivative = ZrgFromOcc(d);
        return 0;
    } catch (const Standard_Failure&) {
        return -1;
    }
}
