// The elementary surfaces (planes, cylinders, cones, spheres, tori): creation and evaluation.
#include <cmath>
#include <initializer_list>
#include <limits>
#include "geometry_checks.h"
#include "zrtolm/surface_elementary.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// An unbounded direction without a period; SetDomain accepts infinite bounds against it.
ZrgParameterDescription Open() { return {-kInfinity, kInfinity, 0.0, 0.0}; }
ZrgParameterDescription Turn() { return {0.0, kZrgTwoPi, kZrgTwoPi, 1.0}; }

// Shared creation path: checks the frame and that each of lengths is positive and finite, then
// passes args to the constructor of T. Values with other limits must be checked by the caller and
// left out of lengths.
template <class T, class... Args>
int MakeSurface(T*& out, const ZrgDomain& domain, const ZrgAxis2Placement& placement, std::initializer_list<double> lengths, Args... args)
{
    out = nullptr;
    if (!ZrgIsValidFrame(placement)) return -1;
    for (double l : lengths)
        if (!(l > 0.0) || !std::isfinite(l)) return -1;
    // Deriving from T lets this free function reach a constructor even where T declares it
    // protected.
    struct Made : T {
        explicit Made(const ZrgPlacementRecord& r, Args... a) : T(r, a...) {}
    };
    T* surface = new Made(ZrgPlacementRecord{placement, {1.0, 1.0, 1.0}}, args...);
    // Has to follow construction, because SetDomain asks the finished object for its
    // parameterisation. The domains passed by the Create methods below equal the full ranges
    // described there.
    surface->SetDomain(domain);
    out = surface;
    return 0;
}

template <class T>
int CloneSurface(const T& self, ZrgSurface*& out)
{
    out = new T(self);
    return 0;
}

// Skips a null target, so each EvaluateLocal can set both derivatives unconditionally.
void Set(ZrgVector3d* v, double x, double y, double z)
{
    if (v) *v = {x, y, z};
}

}  // namespace

int ZrgPlane::Create(const ZrgAxis2Placement& placement, ZrgPlane*& out)
{
    return MakeSurface<ZrgPlane>(out, ZrgDomain(-kInfinity, -kInfinity, kInfinity, kInfinity), placement, {});
}
int ZrgPlane::Clone(ZrgSurface*& out) const { return CloneSurface(*this, out); }
ZrgParameterisation ZrgPlane::GetParameterisation() const { return {Open(), Open()}; }
// The parameters are the local x and y, and du × dv is the local z axis.
int ZrgPlane::EvaluateLocal(double u, double v, ZrgVector3d& point, ZrgVector3d* du, ZrgVector3d* dv) const
{
    point = {u, v, 0.0};
    Set(du, 1.0, 0.0, 0.0);
    Set(dv, 0.0, 1.0, 0.0);
    return 0;
}

int ZrgCylinder::Create(const ZrgAxis2Placement& placement, double radius, ZrgCylinder*& out)
{
    return MakeSurface<ZrgCylinder>(out, ZrgDomain(0.0, -kInfinity, kZrgTwoPi, kInfinity), placement, {radius}, radius);
}
int ZrgCylinder::Clone(ZrgSurface*& out) const { return CloneSurface(*this, out); }
ZrgParameterisation ZrgCylinder::GetParameterisation() const { return {Turn(), Open()}; }
// The radius is the local one that EvaluateLocal uses; placement and scale are needed beside it to
// know the surface in space.
int ZrgCylinder::GetData(ZrgAxis2Placement& placement, double& radius, ZrgVector3d& scale) const
{
    placement = m_record.placement;
    radius = m_radius;
    scale = m_record.scale;
    return 0;
}
// At u = 0 the tangents are (0, r, 0) and (0, 0, 1), whose cross product (r, 0, 0) points away
// from the axis.
int ZrgCylinder::EvaluateLocal(double u, double v, ZrgVector3d& point, ZrgVector3d* du, ZrgVector3d* dv) const
{
    const double c = std::cos(u), s = std::sin(u);
    point = {m_radius * c, m_radius * s, v};
    Set(du, -m_radius * s, m_radius * c, 0.0);
    Set(dv, 0.0, 0.0, 1.0);
    return 0;
}

int ZrgCone::Create(const ZrgAxis2Placement& placement, double radius, double semiAngle, bool reversed, ZrgCone*& out)
{
    out = nullptr;
    // The radius may be 0, which puts the apex at v = 0, so it is tested here and not through
    // lengths. The angle may be negative, narrowing the cone as v grows, but neither 0 nor a right
    // angle, where the cone would become a cylinder or a flat disc.
    if (!(radius >= 0.0) || !std::isfinite(radius) || !(std::fabs(semiAngle) > 0.0 && std::fabs(semiAngle) < kZrgPi / 2)) return -1;
    return MakeSurface<ZrgCone>(out, ZrgDomain(0.0, -kInfinity, kZrgTwoPi, kInfinity), placement, {}, radius, semiAngle, reversed);
}
int ZrgCone::Clone(ZrgSurface*& out) const { return CloneSurface(*this, out); }
ZrgParameterisation ZrgCone::GetParameterisation() const { return {Turn(), Open()}; }
int ZrgCone::GetData(ZrgAxis2Placement& placement, double& radius, double& semiAngle, bool& reversed, ZrgVector3d& scale) const
{
    placement = m_record.placement;
    radius = m_radius;
    semiAngle = m_semiAngle;
    reversed = m_reversed;
    scale = m_record.scale;
    return 0;
}
// v runs along the slanted line, not the axis: with radius 1 and semi-angle π/6, v = 2 gives r = 1
// + 2·0.5 = 2 at height 1.73. At v = -2 the radius is 0, the apex, where du vanishes and no normal
// exists; below that r turns negative and the opposite half follows.
int ZrgCone::EvaluateLocal(double u, double v, ZrgVector3d& point, ZrgVector3d* du, ZrgVector3d* dv) const
{
    const double c = std::cos(u), s = std::sin(u);
    const double r = m_radius + v * std::sin(m_semiAngle);
    point = {r * c, r * s, v * std::cos(m_semiAngle)};
    Set(du, -r * s, r * c, 0.0);
    Set(dv, std::sin(m_semiAngle) * c, std::sin(m_semiAngle) * s, std::cos(m_semiAngle));
    return 0;
}

// u is the longitude over a full turn and v the latitude from pole to pole; only u is periodic.
int ZrgSphere::Create(const ZrgAxis2Placement& placement, double radius, ZrgSphere*& out)
{
    return MakeSurface<ZrgSphere>(out, ZrgDomain(0.0, -kZrgPi / 2, kZrgTwoPi, kZrgPi / 2), placement, {radius}, radius);
}
int ZrgSphere::Clone(ZrgSurface*& out) const { return CloneSurface(*this, out); }
ZrgParameterisation ZrgSphere::GetParameterisation() const { return {Turn(), {-kZrgPi / 2, kZrgPi / 2, 0.0, 0.0}}; }
int ZrgSphere::GetData(ZrgAxis2Placement& placement, double& radius, ZrgVector3d& scale) const
{
    placement = m_record.placement;
    radius = m_radius;
    scale = m_record.scale;
    return 0;
}
// The normal points outward, with length radius²·cos v before normalizing. It fades towards the
// poles, where du shrinks to nothing.
int ZrgSphere::EvaluateLocal(double u, double v, ZrgVector3d& point, ZrgVector3d* du, ZrgVector3d* dv) const
{
    const double cu = std::cos(u), su = std::sin(u), cv = std::cos(v), sv = std::sin(v);
    point = {m_radius * cv * cu, m_radius * cv * su, m_radius * sv};
    Set(du, -m_radius * cv * su, m_radius * cv * cu, 0.0);
    Set(dv, -m_radius * sv * cu, -m_radius * sv * su, m_radius * cv);
    return 0;
}

// Both radii must be positive, but they are not compared, so a torus whose tube reaches across the
// axis is accepted.
int ZrgTorus::Create(const ZrgAxis2Placement& placement, double majorRadius, double minorRadius, ZrgTorus*& out)
{
    return MakeSurface<ZrgTorus>(out, ZrgDomain(0.0, 0.0, kZrgTwoPi, kZrgTwoPi), placement, {majorRadius, minorRadius}, majorRadius, minorRadius);
}
int ZrgTorus::Clone(ZrgSurface*& out) const { return CloneSurface(*this, out); }
ZrgParameterisation ZrgTorus::GetParameterisation() const { return {Turn(), Turn()}; }
int ZrgTorus::GetData(ZrgAxis2Placement& placement, double& majorRadius, double& minorRadius, ZrgVector3d& scale) const
{
    placement = m_record.placement;
    majorRadius = m_major;
    minorRadius = m_minor;
    scale = m_record.scale;
    return 0;
}
// v turns around the tube, starting on the outside: with radii 3 and 1, r is 4 at v = 0 and 2 at v
// = π.
int ZrgTorus::EvaluateLocal(double u, double v, ZrgVector3d& point, ZrgVector3d* du, ZrgVector3d* dv) const
{
    const double cu = std::cos(u), su = std::sin(u), cv = std::cos(v), sv = std::sin(v);
    const double r = m_major + m_minor * cv;
    point = {r * cu, r * su, m_minor * sv};
    Set(du, -r * su, r * cu, 0.0);
    Set(dv, -m_minor * sv * cu, -m_minor * sv * su, m_minor * cv);
    return 0;
}
