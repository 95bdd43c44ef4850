// The swept and derived surfaces (revolution, extrusion, ruled, offset, placed, transformed): creation and evaluation.
#include <cmath>
#include <limits>
#include "geometry_checks.h"
#include "zrtolm/surface_swept.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool IsBoundedCurve(const ZrgCurve* c)
{
    if (!c) return false;
    const ZrgInterval i = c->GetInterval();
    return !i.IsEmpty() && std::isfinite(i.start) && std::isfinite(i.end);
}

template <class T>
int CloneWith(const T& self, ZrgSurface*& out, std::initializer_list<bool (*)(T&)> deepen)
{
    T* copy = new T(self);
    for (auto step : deepen)
        if (!step(*copy)) {
            delete copy;
            out = nullptr;
            return -1;
        }
    out = copy;
    return 0;
}

// Rodrigues' rotation of v by angle about the unit axis.
ZrgVector3d Rotate(const ZrgVector3d& v, const ZrgVector3d& axis, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    return v * c + Cross(axis, v) * s + axis * (Dot(axis, v) * (1.0 - c));
}

}  // namespace

// --- revolution ---

int ZrgSurfOfRevolution::Create(const ZrPtr<ZrgCurve>& profile, const ZrgVector3d& axisOrigin, const ZrgVector3d& axisDirection,
                                const ZrgVector3d& referenceDirection, ZrgSurfOfRevolution*& out)
{
    out = nullptr;
    ZrgVector3d axis = axisDirection;
    if (!IsBoundedCurve(profile) || !IsFinite(axisOrigin) || !IsFinite(axis) || axis.Normalize() != 0 || !IsFinite(referenceDirection)) return -1;
    struct Made : ZrgSurfOfRevolution {};
    ZrgSurfOfRevolution* s = new Made;
    s->m_profile = profile;
    s->m_axisOrigin = axisOrigin;
    s->m_axisDirection = axis;
    s->m_referenceDirection = ZrgPerpendicular(axis, referenceDirection);
    const ZrgInterval i = profile->GetInterval();
    s->m_domain = ZrgDomain(0.0, i.start, kZrgTwoPi, i.end);
    out = s;
    return 0;
}

int ZrgSurfOfRevolution::Clone(ZrgSurface*& out) const
{
    return CloneWith<ZrgSurfOfRevolution>(*this, out, {[](ZrgSurfOfRevolution& s) { return ZrgDeepen(s.m_profile); }});
}

ZrgParameterisation ZrgSurfOfRevolution::GetParameterisation() const
{
    const ZrgInterval i = m_profile->GetInterval();
    return {{0.0, kZrgTwoPi, kZrgTwoPi, 1.0}, {i.start, i.end, 0.0, 0.0}};
}

int ZrgSurfOfRevolution::GetData(ZrgCurve*& profile, ZrgVector3d& axisOrigin, ZrgVector3d& axisDirection) const
{
    profile = m_profile;
    axisOrigin = m_axisOrigin;
    axisDirection = m_axisDirection;
    return profile ? 0 : -1;
}

int ZrgSurfOfRevolution::EvaluateLocal(double u, double v, ZrgVector3d& point, ZrgVector3d* du, ZrgVector3d* dv) const
{
    ZrgVector3d c, dc;
    if (m_profile->Evaluate(v, 0.0, c, dv ? &dc : nullptr) != 0) return -1;
    const ZrgVector3d arm = c - m_axisOrigin;
    point = m_axisOrigin + Rotate(arm, m_axisDirection, u);
    if (du) *du = Cross(m_axisDirection, Rotate(arm, m_axisDirection, u));
    if (dv) *dv = Rotate(dc, m_axisDirection, u);
    return 0;
}

// --- extrusion ---

int ZrgSurfOfExtrusion::Create(const ZrPtr<ZrgCurve>& basis, const ZrgVector3d& direction, ZrgSurfOfExtrusion*& out)
{
    out = nullptr;
    ZrgVector3d d = direction;
    if (!IsBoundedCurve(basis) || !IsFinite(d) || d.Normalize() != 0) return -1;
    struct Made : ZrgSurfOfExtrusion {};
    ZrgSurfOfExtrusion* s = new Made;
    s->m_basis = basis;
    s->m_direction = d;
    const ZrgInterval i = basis->GetInterval();
    s->m_domain = ZrgDomain(i.start, -kInfinity, i.end, kInfinity);
    out = s;
    return 0;
}

int ZrgSurfOfExtrusion::Clone(ZrgSurface*& out) const
{
    return CloneWith<ZrgSurfOfExtrusion>(*this, out, {[](ZrgSurfOfExtrusion& s) { return ZrgDeepen(s.m_basis); }});
}

ZrgParameterisation ZrgSurfOfExtrusion::GetParameterisation() const
{
    const ZrgInterval i = m_basis->GetInterval();
    return {{i.start, i.end, 0.0, 0.0}, {-kInfinity, kInfinity, 0.0, 0.0}};
}

int ZrgSurfOfExtrusion::GetData(ZrgCurve*& basis, ZrgVector3d& extrusionVector) const
{
    basis = m_basis;
    extrusionVector = m_direction;
    return basis ? 0 : -1;
}

int ZrgSurfOfExtrusion::EvaluateLocal(double u, double v, ZrgVector3d& point, ZrgVector3d* du, ZrgVector3d* dv) const
{
    ZrgVector3d c, dc;
    if (m_basis->Evaluate(u, 0.0, c, du ? &dc : nullptr) != 0) return -1;
    point = c + m_direction * v;
    if (du) *du = dc;
    if (dv) *dv = m_direction;
    return 0;
}

// --- offset ---

int ZrgOffsetSurface::Create(const ZrPtr<ZrgSurface>& basis, double distance, ZrgOffsetSurface*& out)
{
    out = nullptr;
    if (!basis || !std::isfinite(distance)) return -1;
    struct Made : ZrgOffsetSurface {};
    ZrgOffsetSurface* s = new Made;
    s->m_basis = basis;
    s->m_distance = distance;
    s->m_domain = basis->GetDomain();
    out = s;
    return 0;
}

int ZrgOffsetSurface::Clone(ZrgSurface*& out) const
{
    return CloneWith<ZrgOffsetSurface>(*this, out, {[](ZrgOffsetSurface& s) { return ZrgDeepen(s.m_basis); }});
}

int ZrgOffsetSurface::SetDomain(const ZrgDomain& domain)
{
    const ZrgDomain d = m_basis->GetDomain();
    if (domain.IsEmpty() || domain.uMin < d.uMin || domain.uMax > d.uMax || domain.vMin < d.vMin || domain.vMax > d.vMax) return -1;
    m_domain = domain;
    return 0;
}

ZrgParameterisation ZrgOffsetSurface::GetParameterisation() const { return m_basis->GetParameterisation(); }

// The offset point is exact; its derivatives are the basis's (the normal of an offset surface is the basis's normal).
int ZrgOffsetSurface::EvaluateLocal(double u, double v, ZrgVector3d& point, ZrgVector3d* du, ZrgVector3d* dv) const
{
    ZrgVector3d p, n;
    if (m_basis->Evaluate(u, v, 0.0, p, &n) != 0) return -1;
    point = p + n * m_distance;
    if (du || dv) {
        // Two directions spanning the tangent plane with the basis's orientation.
        const ZrgVector3d t = ZrgPerpendicular(n, {1.0, 0.0, 0.0});
        if (du) *du = t;
        if (dv) *dv = Cross(n, t);
    }
    return 0;
}

// --- ruled ---

int ZrgRuledSurface::Create(const ZrPtr<ZrgCurve>& first, const ZrPtr<ZrgCurve>& second, ZrgRuledSurface*& out)
{
    out = nullptr;
    if (!IsBoundedCurve(first) || !IsBoundedCurve(second)) return -1;
    struct Made : ZrgRuledSurface {};
    ZrgRuledSurface* s = new Made;
    s->m_first = first;
    s->m_second = second;
    s->m_domain = ZrgDomain(0.0, 0.0, 1.0, 1.0);
    out = s;
    return 0;
}

int ZrgRuledSurface::Clone(ZrgSurface*& out) const
{
    return CloneWith<ZrgRuledSurface>(*this, out, {[](ZrgRuledSurface& s) { return ZrgDeepen(s.m_first) && ZrgDeepen(s.m_second); }});
}

ZrgParameterisation ZrgRuledSurface::GetParameterisation() const { return {{0.0, 1.0, 0.0, 0.0}, {0.0, 1.0, 0.0, 0.0}}; }

int ZrgRuledSurface::GetCurves(ZrgCurve*& first, ZrgCurve*& second) const
{
    first = second = nullptr;
    if (m_first->Clone(first) != 0) return -1;
    if (m_second->Clone(second) != 0) {
        delete first;
        first = nullptr;
        return -1;
    }
    return 0;
}

int ZrgRuledSurface::EvaluateLocal(double u, double v, ZrgVector3d& point, ZrgVector3d* du, ZrgVector3d* dv) const
{
    const ZrgInterval i1 = m_first->GetInterval(), i2 = m_second->GetInterval();
    ZrgVector3d a, b, da, db;
    if (m_first->Evaluate(i1.start + u * i1.Length(), 0.0, a, &da) != 0 || m_second->Evaluate(i2.start + u * i2.Length(), 0.0, b, &db) != 0) return -1;
    point = a * (1.0 - v) + b * v;
    if (du) *du = da * ((1.0 - v) * i1.Length()) + db * (v * i2.Length());
    if (dv) *dv = b - a;
    return 0;
}

// --- cylindrical and transformed ---

int ZrgPlacedBasisSurface::Init(const ZrPtr<ZrgSurface>& basis, const ZrgPlacementRecord& record)
{
    if (!basis || !ZrgIsValidFrame(record.placement) || !IsFinite(record.scale)) return -1;
    m_basis = basis;
    m_record = record;
    m_domain = basis->GetDomain();
    return 0;
}

ZrgParameterisation ZrgPlacedBasisSurface::GetParameterisation() const { return m_basis->GetParameterisation(); }

int ZrgPlacedBasisSurface::SetDomain(const ZrgDomain& domain)
{
    const ZrgDomain d = m_basis->GetDomain();
    if (domain.IsEmpty() || domain.uMin < d.uMin || domain.uMax > d.uMax || domain.vMin < d.vMin || domain.vMax > d.vMax) return -1;
    m_domain = domain;
    return 0;
}

int ZrgPlacedBasisSurface::EvaluateLocal(double u, double v, ZrgVector3d& point, ZrgVector3d* du, ZrgVector3d* dv) const
{
    ZrgVector3d n;
    if (m_basis->Evaluate(u, v, 0.0, point, (du || dv) ? &n : nullptr) != 0) return -1;
    if (du || dv) {
        const ZrgVector3d t = ZrgPerpendicular(n, {1.0, 0.0, 0.0});
        if (du) *du = t;
        if (dv) *dv = Cross(n, t);
    }
    return 0;
}

template <class S>
int ZrgPlacedBasisSurface::CreateOn(const ZrPtr<ZrgSurface>& basis, const ZrgPlacementRecord& record, S*& out)
{
    struct Made : S {};
    Made* s = new Made;
    if (s->Init(basis, record) != 0) {
        delete s;
        out = nullptr;
        return -1;
    }
    out = s;
    return 0;
}

int ZrgCylindricalSurface::Create(const ZrPtr<ZrgSurface>& basis, const ZrgPlacementRecord& record, ZrgCylindricalSurface*& out)
{
    return CreateOn(basis, record, out);
}

int ZrgCylindricalSurface::Clone(ZrgSurface*& out) const
{
    return CloneWith<ZrgCylindricalSurface>(*this, out, {[](ZrgCylindricalSurface& s) { return ZrgDeepen(s.m_basis); }});
}

int ZrgTransfoSurface::Create(const ZrPtr<ZrgSurface>& basis, const ZrgPlacementRecord& record, ZrgTransfoSurface*& out)
{
    return CreateOn(basis, record, out);
}

int ZrgTransfoSurface::Clone(ZrgSurface*& out) const
{
    return CloneWith<ZrgTransfoSurface>(*this, out, {[](ZrgTransfoSurface& s) { return ZrgDeepen(s.m_basis); }});
}
