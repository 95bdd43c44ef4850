// The blend surfaces: their data, held without an evaluator.
#include "geometry_checks.h"
#include "zrtolm/surface_blend.h"

namespace {

// Last step of each Clone: hands the copy over when all its parts were deepened, otherwise deletes
// it and returns -1 with out null, so a half-finished copy never reaches the caller.
template <class T>
int Finish(T* copy, bool deepened, ZrgSurface*& out)
{
    if (!deepened) {
        delete copy;
        out = nullptr;
        return -1;
    }
    out = copy;
    return 0;
}

// Blends are parametrised over the unit square: u along the spine, v across.
ZrgParameterisation UnitSquare() { return {{0.0, 1.0, 0.0, 0.0}, {0.0, 1.0, 0.0, 0.0}}; }

// The scale only has to be finite; zero or negative factors pass.
bool ValidRecord(const ZrgPlacementRecord& r) { return ZrgIsValidFrame(r.placement) && IsFinite(r.scale); }

}  // namespace

// Checks the record and that the radii are finite, whatever their sign. The sides and the spine
// are stored without a check.
int ZrgRollingBlend::Create(const ZrgPlacementRecord& record, ZrgSurface* side0, ZrgSurface* side1, double radius0, double radius1, ZrgCurve* spine,
                            ZrgRollingBlend*& out)
{
    out = nullptr;
    if (!ValidRecord(record) || !std::isfinite(radius0) || !std::isfinite(radius1)) return -1;
    struct Made : ZrgRollingBlend {};
    ZrgRollingBlend* s = new Made;
    s->m_record = record;
    s->m_basis[0] = side0;
    s->m_basis[1] = side1;
    s->m_radius[0] = radius0;
    s->m_radius[1] = radius1;
    s->m_spine = spine;
    // The bounds go in as u start, v start, u end, v end, and match the range that UnitSquare
    // describes.
    s->m_domain = ZrgDomain(0.0, 0.0, 1.0, 1.0);
    out = s;
    return 0;
}

// The copy constructor runs first, then ZrgDeepen treats each referenced object of the copy. The
// && chain stops at the first failure, and Finish then discards the copy.
int ZrgRollingBlend::Clone(ZrgSurface*& out) const
{
    ZrgRollingBlend* copy = new ZrgRollingBlend(*this);
    return Finish(copy, ZrgDeepen(copy->m_basis[0]) && ZrgDeepen(copy->m_basis[1]) && ZrgDeepen(copy->m_spine), out);
}

ZrgParameterisation ZrgRollingBlend::GetParameterisation() const { return UnitSquare(); }
// A side other than 0 or 1 gives null here and 0.0 in GetRadius, so neither indexes outside its
// array.
ZrgSurface* ZrgRollingBlend::GetBasisSurface(int side) const { return side == 0 || side == 1 ? m_basis[side].Get() : nullptr; }
double ZrgRollingBlend::GetRadius(int side) const { return side == 0 || side == 1 ? m_radius[side] : 0.0; }

// Only the record can cause a refusal; the three curves are taken as given.
int ZrgRailBlend::Create(const ZrgPlacementRecord& record, ZrgCurve* rail, ZrgCurve* center, ZrgCurve* tangent, ZrgRailBlend*& out)
{
    out = nullptr;
    if (!ValidRecord(record)) return -1;
    struct Made : ZrgRailBlend {};
    ZrgRailBlend* s = new Made;
    s->m_record = record;
    s->m_rail = rail;
    s->m_center = center;
    s->m_tangent = tangent;
    s->m_domain = ZrgDomain(0.0, 0.0, 1.0, 1.0);
    out = s;
    return 0;
}

// The deepening works on the members of copy, so this object keeps its own curves.
int ZrgRailBlend::Clone(ZrgSurface*& out) const
{
    ZrgRailBlend* copy = new ZrgRailBlend(*this);
    return Finish(copy, ZrgDeepen(copy->m_rail) && ZrgDeepen(copy->m_center) && ZrgDeepen(copy->m_tangent), out);
}

// The range is fixed and does not follow the parameters of the rail.
ZrgParameterisation ZrgRailBlend::GetParameterisation() const { return UnitSquare(); }

// As with the rail blend, -1 comes only from an invalid record and leaves out null.
int ZrgGenericFillet::Create(const ZrgPlacementRecord& record, ZrgCurve* spine, ZrgCurve* first, ZrgCurve* second, ZrgGenericFillet*& out)
{
    out = nullptr;
    if (!ValidRecord(record)) return -1;
    struct Made : ZrgGenericFillet {};
    ZrgGenericFillet* s = new Made;
    s->m_record = record;
    s->m_spine = spine;
    s->m_first = first;
    s->m_second = second;
    s->m_domain = ZrgDomain(0.0, 0.0, 1.0, 1.0);
    out = s;
    return 0;
}

// All three curves must be deepened for the copy to survive.
int ZrgGenericFillet::Clone(ZrgSurface*& out) const
{
    ZrgGenericFillet* copy = new ZrgGenericFillet(*this);
    return Finish(copy, ZrgDeepen(copy->m_spine) && ZrgDeepen(copy->m_first) && ZrgDeepen(copy->m_second), out);
}

ZrgParameterisation ZrgGenericFillet::GetParameterisation() const { return UnitSquare(); }
