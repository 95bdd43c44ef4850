// The elementary curves (lines, circles, ellipses, hyperbolas, parabolas, helices): creation and evaluation.
#include <cmath>
#include <limits>
#include "geometry_checks.h"
#include "zrtolm/curve_conics.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

ZrgParameterDescription Unbounded() { return {-kInfinity, kInfinity, 0.0, 0.0}; }
ZrgParameterDescription FullTurn() { return {0.0, kZrgTwoPi, kZrgTwoPi, 1.0}; }

// A new curve of type T from its constructor arguments, bounded to interval.
template <class T, class Out, class... Args>
int MakeCurve(Out*& out, const ZrgInterval& interval, Args&&... args)
{
    struct Made : T {
        explicit Made(Args&&... a) : T(std::forward<Args>(a)...) {}
    };
    T* curve = new Made(std::forward<Args>(args)...);
    curve->SetRange(interval);
    out = curve;
    return 0;
}

// Clone of a concrete curve through its copy constructor (the count of the copy starts at 0).
template <class T>
int CloneCurve(const T& self, ZrgCurve*& out)
{
    out = new T(self);
    return 0;
}

bool ValidPlacementAndLengths(const ZrgAxis2Placement& placement, std::initializer_list<double> lengths)
{
    if (!ZrgIsValidFrame(placement)) return false;
    for (double l : lengths)
        if (!(l > 0.0) || !std::isfinite(l)) return false;
    return true;
}

ZrgPlacementRecord RecordOf(const ZrgAxis2Placement& placement) { return {placement, {1.0, 1.0, 1.0}}; }

}  // namespace

int ZrgLine::Create(const double origin[3], const double direction[3], ZrgLine*& out)
{
    out = nullptr;
    const ZrgVector3d o(origin);
    ZrgVector3d x(direction);
    if (!IsFinite(o) || !IsFinite(x) || x.Normalize() != 0) return -1;
    // The frame's X axis carries the direction; Z is any perpendicular.
    const ZrgVector3d z = ZrgPerpendicular(x, {0.0, 0.0, 1.0});
    return MakeCurve<ZrgLine>(out, ZrgInterval(-kInfinity, kInfinity), ZrgPlacementRecord{ZrgAxis2Placement(o, z, Cross(z, x), x), {1.0, 1.0, 1.0}});
}

int ZrgLine::Clone(ZrgCurve*& out) const { return CloneCurve(*this, out); }
ZrgParameterDescription ZrgLine::GetParameterDescription() const { return Unbounded(); }

int ZrgLine::GetData(ZrgVector3d& origin, ZrgVector3d& direction) const
{
    origin = m_record.placement.Origin();
    direction = m_record.MapVector({1.0, 0.0, 0.0});
    return Length(direction) > 0.0 ? 0 : -1;
}

void ZrgLine::EvaluateLocal(double t, ZrgVector3d& point, ZrgVector3d* derivative) const
{
    point = {t, 0.0, 0.0};
    if (derivative) *derivative = {1.0, 0.0, 0.0};
}

int ZrgCircle::Create(const ZrgAxis2Placement& placement, double radius, ZrgCircle*& out)
{
    out = nullptr;
    if (!ValidPlacementAndLengths(placement, {radius})) return -1;
    return MakeCurve<ZrgCircle>(out, ZrgInterval(0.0, kZrgTwoPi), RecordOf(placement), radius);
}

int ZrgCircle::Clone(ZrgCurve*& out) const { return CloneCurve(*this, out); }
ZrgParameterDescription ZrgCircle::GetParameterDescription() const { return FullTurn(); }

int ZrgCircle::GetData(ZrgAxis2Placement& placement, double& radius, ZrgVector3d& scale) const
{
    placement = m_record.placement;
    radius = m_radius;
    scale = m_record.scale;
    return 0;
}

double ZrgCircle::GetStartAngle() const { return m_interval.start * (180.0 / kZrgPi); }
double ZrgCircle::GetEndAngle() const { return m_interval.end * (180.0 / kZrgPi); }

void ZrgCircle::EvaluateLocal(double t, ZrgVector3d& point, ZrgVector3d* derivative) const
{
    const double c = std::cos(t), s = std::sin(t);
    point = {m_radius * c, m_radius * s, 0.0};
    if (derivative) *derivative = {-m_radius * s, m_radius * c, 0.0};
}

int ZrgEllipse::Create(const ZrgAxis2Placement& placement, double radiusX, double radiusY, ZrgEllipse*& out)
{
    out = nullptr;
    if (!ValidPlacementAndLengths(placement, {radiusX, radiusY})) return -1;
    return MakeCurve<ZrgEllipse>(out, ZrgInterval(0.0, kZrgTwoPi), RecordOf(placement), radiusX, radiusY);
}

int ZrgEllipse::Clone(ZrgCurve*& out) const { return CloneCurve(*this, out); }

int ZrgEllipse::GetData(ZrgAxis2Placement& placement, double& radiusX, double& radiusY, ZrgVector3d& scale) const
{
    placement = m_record.placement;
    radiusX = m_radius;
    radiusY = m_radiusY;
    scale = m_record.scale;
    return 0;
}

void ZrgEllipse::EvaluateLocal(double t, ZrgVector3d& point, ZrgVector3d* derivative) const
{
    const double c = std::cos(t), s = std::sin(t);
    point = {m_radius * c, m_radiusY * s, 0.0};
    if (derivative) *derivative = {-m_radius * s, m_radiusY * c, 0.0};
}

int ZrgParabola::Create(const ZrgAxis2Placement& placement, double focalDistance, ZrgParabola*& out)
{
    out = nullptr;
    if (!ValidPlacementAndLengths(placement, {focalDistance})) return -1;
    return MakeCurve<ZrgParabola>(out, ZrgInterval(-kInfinity, kInfinity), RecordOf(placement), focalDistance);
}

int ZrgParabola::Clone(ZrgCurve*& out) const { return CloneCurve(*this, out); }
ZrgParameterDescription ZrgParabola::GetParameterDescription() const { return Unbounded(); }

int ZrgParabola::GetData(ZrgAxis2Placement& placement, double& focalDistance, ZrgVector3d& scale) const
{
    placement = m_record.placement;
    focalDistance = m_focal;
    scale = m_record.scale;
    return 0;
}

void ZrgParabola::EvaluateLocal(double t, ZrgVector3d& point, ZrgVector3d* derivative) const
{
    point = {t * t / (4.0 * m_focal), t, 0.0};
    if (derivative) *derivative = {t / (2.0 * m_focal), 1.0, 0.0};
}

int ZrgHyperbola::Create(const ZrgAxis2Placement& placement, double semiAxis, double semiImaginaryAxis, ZrgHyperbola*& out)
{
    out = nullptr;
    if (!ValidPlacementAndLengths(placement, {semiAxis, semiImaginaryAxis})) return -1;
    return MakeCurve<ZrgHyperbola>(out, ZrgInterval(-kInfinity, kInfinity), RecordOf(placement), semiAxis, semiImaginaryAxis);
}

int ZrgHyperbola::Clone(ZrgCurve*& out) const { return CloneCurve(*this, out); }
ZrgParameterDescription ZrgHyperbola::GetParameterDescription() const { return Unbounded(); }

int ZrgHyperbola::GetData(ZrgAxis2Placement& placement, double& semiAxis, double& semiImaginaryAxis, ZrgVector3d& scale) const
{
    placement = m_record.placement;
    semiAxis = m_semiAxis;
    semiImaginaryAxis = m_semiImaginaryAxis;
    scale = m_record.scale;
    return 0;
}

void ZrgHyperbola::EvaluateLocal(double t, ZrgVector3d& point, ZrgVector3d* derivative) const
{
    const double c = std::cosh(t), s = std::sinh(t);
    point = {m_semiAxis * c, m_semiImaginaryAxis * s, 0.0};
    if (derivative) *derivative = {m_semiAxis * s, m_semiImaginaryAxis * c, 0.0};
}

int ZrgHelix::Create(const ZrgAxis2Placement& placement, double radius, double pitch, double radiusEvolution, bool counterClockwise, ZrgHelix*& out)
{
    out = nullptr;
    if (!ValidPlacementAndLengths(placement, {radius}) || !std::isfinite(pitch) || !std::isfinite(radiusEvolution)) return -1;
    return MakeCurve<ZrgHelix>(out, ZrgInterval(0.0, kZrgTwoPi), RecordOf(placement), radius, pitch, radiusEvolution, counterClockwise);
}

int ZrgHelix::Clone(ZrgCurve*& out) const { return CloneCurve(*this, out); }
ZrgParameterDescription ZrgHelix::GetParameterDescription() const { return Unbounded(); }

int ZrgHelix::GetData(bool& counterClockwise, ZrgVector3d& startPoint, ZrgVector3d& origin, ZrgVector3d& direction, double& pitch,
                      double& radiusEvolution) const
{
    if (m_variablePitch) return -1;
    counterClockwise = m_counterClockwise;
    startPoint = m_record.MapPoint({m_radius, 0.0, 0.0});
    origin = m_record.placement.Origin();
    direction = m_record.placement.Axis1();
    pitch = m_pitch * m_record.scale.z;
    radiusEvolution = m_radiusEvolution * m_record.scale.x;
    return 0;
}

void ZrgHelix::EvaluateLocal(double t, ZrgVector3d& point, ZrgVector3d* derivative) const
{
    const double turns = t / kZrgTwoPi;
    const double r = m_radius + m_radiusEvolution * turns;
    const double sign = m_counterClockwise ? 1.0 : -1.0;
    const double c = std::cos(t), s = std::sin(t);
    point = {r * c, sign * r * s, m_pitch * turns};
    if (derivative) {
        const double dr = m_radiusEvolution / kZrgTwoPi;
        *derivative = {dr * c - r * s, sign * (dr * s + r * c), m_pitch / kZrgTwoPi};
    }
}
