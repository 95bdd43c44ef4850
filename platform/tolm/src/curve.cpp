// ZrgCurve: the base of curves, placement in a frame, ranges, evaluation and end points.
#include <cmath>
#include <limits>
#include "geometry_checks.h"
#include "zrtolm/curve.h"

// Guards a curve's parameter range and turns parameters into points, leaving the actual formula to
// EvaluateInside of the derived curve. SetRange stores m_interval, and Evaluate checks and clamps
// against it before calling EvaluateInside. EvaluatePoint and GetEndPoints go through Evaluate,
// and IsClosed goes through GetEndPoints. Placed curves keep a placement record:
// ZrgComposePlacement folds a motion into it, and their EvaluateInside maps locally computed
// results through it. The int results are 0 for success and -1 for failure.
int ZrgCurve::MakeInFrame(const ZrgAxis2Placement& placement, ZrgCurve*& out) const { return ZrgCloneInFrame(*this, placement, out); }

int ZrgCurve::SetRange(const ZrgInterval& range)
{
    // NaN needs its own test because comparisons with it are false, so it would slip through the
    // bounds check below.
    if (range.IsEmpty() || std::isnan(range.start) || std::isnan(range.end)) return -1;
    const ZrgParameterDescription d = GetParameterDescription();
    // A periodic curve takes a finite range anywhere: with knots from 0 to 3, the range 2 to 4 is
    // accepted.
    if (d.periodic != 0.0) {
        if (!std::isfinite(range.start) || !std::isfinite(range.end)) return -1;
    } else if (range.start < d.start || range.end > d.end) {
        return -1;
    }
    m_interval = range;
    return 0;
}

int ZrgCurve::Evaluate(const double& t, const double& precision, ZrgVector3d& point, ZrgVector3d* derivative) const
{
    if (m_interval.IsEmpty() || !std::isfinite(t)) return -1;
    const double slack = std::fabs(precision);
    if (t < m_interval.start - slack || t > m_interval.end + slack) return -1;
    // Within the slack the parameter snaps to the interval: on 0 to 1 with precision 0.01, 1.005
    // is evaluated at 1, while 1.02 has already failed.
    const double inside = std::fmin(std::fmax(t, m_interval.start), m_interval.end);
    // Results go to locals first, so a failed evaluation leaves the caller's outputs untouched.
    ZrgVector3d p;
    ZrgVector3d d;
    if (EvaluateInside(inside, p, derivative ? &d : nullptr) != 0) return -1;
    point = p;
    if (derivative) *derivative = d;
    return 0;
}

int ZrgCurve::EvaluatePoint(double t, ZrgVector3d& point) const { return Evaluate(t, 0.0, point, nullptr); }

int ZrgCurve::GetEndPoints(ZrgVector3d& start, ZrgVector3d& end, ZrgVector3d* startTangent, ZrgVector3d* endTangent) const
{
    if (m_interval.IsEmpty() || !std::isfinite(m_interval.start) || !std::isfinite(m_interval.end)) return -1;
    ZrgVector3d s, e, ds, de;
    if (Evaluate(m_interval.start, 0.0, s, startTangent ? &ds : nullptr) != 0 || Evaluate(m_interval.end, 0.0, e, endTangent ? &de : nullptr) != 0) return -1;
    start = s;
    end = e;
    if (startTangent) *startTangent = ds;
    if (endTangent) *endTangent = de;
    return 0;
}

// A curve without finite end points counts as open.
bool ZrgCurve::IsClosed(const double& tolerance) const
{
    ZrgVector3d s, e;
    if (GetEndPoints(s, e) != 0) return false;
    return Length(e - s) <= tolerance;
}

int ZrgCurve::ProjectPoint(const ZrgInterval& range, const ZrgVector3d& point, const double& tolerance, ZrTStructArray<ZrgProjectionResult>& hits) const
{
    return ComputePointExtrema(range, point, true, nullptr, tolerance, hits);
}

int ZrgComposePlacement(ZrgPlacementRecord& record, const ZrgAxis2Placement& placement, const ZrgVector3d* scale)
{
    const ZrgVector3d k = scale ? *scale : ZrgVector3d(1.0, 1.0, 1.0);
    if (!IsFinite(k) || !IsFinite(placement.Origin())) return -1;
    auto scaled = [&k](const ZrgVector3d& v) { return ZrgVector3d(k.x * v.x, k.y * v.y, k.z * v.z); };
    auto moved = [&placement](const ZrgVector3d& v) { return placement.Axis3() * v.x + placement.Axis2() * v.y + placement.Axis1() * v.z; };
    const ZrgAxis2Placement& r = record.placement;
    ZrgVector3d axes[3] = {moved(scaled(r.Axis3())), moved(scaled(r.Axis2())), moved(scaled(r.Axis1()))};
    double lengths[3];
    for (int i = 0; i < 3; ++i) {
        lengths[i] = Length(axes[i]);
        // A zero scale factor along an axis collapses it to length 0 and is refused here, before
        // the division.
        if (!(lengths[i] > 0.0) || !std::isfinite(lengths[i])) return -1;
        axes[i] = axes[i] * (1.0 / lengths[i]);
    }
    // Uneven scaling can skew the axes: scale (2, 1, 1) on axes turned 45 degrees in the xy plane
    // gives a cosine of -0.6 between them, which a placement cannot hold. The record is still
    // unchanged at this point.
    if (!ZrgIsOrthonormal(axes[0], axes[1], axes[2])) return -1;
    const ZrgVector3d o = scaled(r.Origin());
    record.placement = ZrgAxis2Placement(placement.MapPoint(o.x, o.y, o.z), axes[2], axes[1], axes[0]);
    // The stretch taken out of the unit axes moves into the record's scale, multiplying what was
    // there.
    record.scale = {record.scale.x * lengths[0], record.scale.y * lengths[1], record.scale.z * lengths[2]};
    return 0;
}

int ZrgPlacedCurve::Transform(const ZrgAxis2Placement& placement, const ZrgVector3d* scale) { return ZrgComposePlacement(m_record, placement, scale); }

int ZrgPlacedCurve::EvaluateInside(double t, ZrgVector3d& point, ZrgVector3d* derivative) const
{
    ZrgVector3d local;
    ZrgVector3d localDerivative;
    EvaluateLocal(t, local, derivative ? &localDerivative : nullptr);
    point = m_record.MapPoint(local);
    if (derivative) *derivative = m_record.MapVector(localDerivative);
    return IsFinite(point) ? 0 : -1;
}
