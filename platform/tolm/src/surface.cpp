// ZrgSurface: the base of surfaces, domains, closure and evaluation.
#include <cmath>
#include "geometry_checks.h"
#include "zrtolm/surface.h"

bool ZrgDomain::IsBounded() const { return !IsEmpty() && std::isfinite(uMin) && std::isfinite(uMax) && std::isfinite(vMin) && std::isfinite(vMax); }

int ZrgSurface::MakeInFrame(const ZrgAxis2Placement& placement, ZrgSurface*& out) const { return ZrgCloneInFrame(*this, placement, out); }

// Both directions must fit, or m_domain stays as it was. A periodic direction takes any finite
// bounds, such as u in [-1, 1] across the seam; a non-periodic one must stay within its described
// range, which may itself be infinite.
int ZrgSurface::SetDomain(const ZrgDomain& domain)
{
    if (domain.IsEmpty()) return -1;
    const ZrgParameterisation p = GetParameterisation();
    auto fits = [](const ZrgParameterDescription& d, double lo, double hi) {
        return d.periodic != 0.0 ? std::isfinite(lo) && std::isfinite(hi) : lo >= d.start && hi <= d.end;
    };
    if (!fits(p.u, domain.uMin, domain.uMax) || !fits(p.v, domain.vMin, domain.vMax)) return -1;
    m_domain = domain;
    return 0;
}

// Only periodicity counts: a surface whose opposite edges merely coincide is reported as open.
int ZrgSurface::IsClosed(int selectU, int unused) const
{
    (void)unused;
    const ZrgParameterisation p = GetParameterisation();
    return (selectU ? p.u.periodic : p.v.periodic) != 0.0 ? 1 : 0;
}

// The outputs are written only after everything has succeeded. A normal that cannot be normalized
// fails the whole call, so EvaluatePoint may succeed where a request with a normal does not.
int ZrgSurface::Evaluate(double u, double v, const double& precision, ZrgVector3d& point, ZrgVector3d* normal) const
{
    if (m_domain.IsEmpty() || !std::isfinite(u) || !std::isfinite(v) || !m_domain.Contains(u, v, std::fabs(precision))) return -1;
    // Parameters accepted through the precision margin are pulled back to the boundary, so
    // EvaluateInside is never asked for a place outside m_domain.
    const double cu = std::fmin(std::fmax(u, m_domain.uMin), m_domain.uMax), cv = std::fmin(std::fmax(v, m_domain.vMin), m_domain.vMax);
    ZrgVector3d p, n;
    if (EvaluateInside(cu, cv, p, normal ? &n : nullptr) != 0 || !IsFinite(p)) return -1;
    if (normal && n.Normalize() != 0) return -1;
    point = p;
    if (normal) *normal = n;
    return 0;
}

int ZrgSurface::EvaluatePoint(double u, double v, ZrgVector3d& point) const { return Evaluate(u, v, 0.0, point, nullptr); }

int ZrgSurface::Simplify(const double&, ZrgSurface*& out) const { return Clone(out); }

int ZrgPlacedSurface::Transform(const ZrgAxis2Placement& placement, const ZrgVector3d* scale) { return ZrgComposePlacement(m_record, placement, scale); }

int ZrgPlacedSurface::EvaluateInside(double u, double v, ZrgVector3d& point, ZrgVector3d* normal) const
{
    ZrgVector3d local, du, dv;
    if (EvaluateLocal(u, v, local, normal ? &du : nullptr, normal ? &dv : nullptr) != 0) return -1;
    point = m_record.MapPoint(local);
    // The tangents are mapped before the cross product because a non-uniform scale does not carry
    // normals to normals. The length is left as it comes; Evaluate normalizes it.
    if (normal) *normal = Cross(m_record.MapVector(du), m_record.MapVector(dv));
    return 0;
}
