// Point-list curves and intersection curves: creation and evaluation.
#include <algorithm>
#include <cmath>
#include "geometry_checks.h"
#include "zrtolm/curve_compound.h"
#include "zrtolm/surface.h"
#include "zrtolm/surface_blend.h"

namespace {

bool ValidPoints(const ZrgPlacementRecord& record, const ZrTStructArray<ZrgIntersectionPoint>& points)
{
    if (points.GetSize() < 2 || !ZrgIsValidFrame(record.placement) || !IsFinite(record.scale)) return false;
    for (const ZrgIntersectionPoint& p : points)
        if (!IsFinite(p.point)) return false;
    return true;
}

// A deep copy of a counted surface (null stays null); false when the copy fails.
bool CloneSurface(ZrPtr<ZrgSurface>& held)
{
    if (!held) return true;
    ZrgSurface* copy = nullptr;
    if (held->Clone(copy) != 0) return false;
    held = copy;
    return true;
}

}  // namespace

ZrgPointListCurve::ZrgPointListCurve(const ZrgPlacementRecord& record, const ZrTStructArray<ZrgIntersectionPoint>& points)
    : ZrgPlacedCurve(record), m_points(points)
{
    m_interval = ZrgInterval(0.0, static_cast<double>(points.GetSize() - 1));
}

ZrgParameterDescription ZrgPointListCurve::GetParameterDescription() const
{
    return {0.0, m_points.GetSize() ? static_cast<double>(m_points.GetSize() - 1) : 0.0, 0.0, 0.0};
}

void ZrgPointListCurve::EvaluateLocal(double t, ZrgVector3d& point, ZrgVector3d* derivative) const
{
    const unsigned n = m_points.GetSize();
    const int i = static_cast<int>(std::min(std::floor(t), static_cast<double>(n - 2)));
    const ZrgVector3d& a = m_points[i].point;
    const ZrgVector3d& b = m_points[i + 1].point;
    point = a + (b - a) * (t - i);
    if (derivative) *derivative = b - a;
}

int ZrgIntersectionCurve::Create(const ZrgPlacementRecord& record, const ZrTStructArray<ZrgIntersectionPoint>& points, ZrgSurface* first,
                                 ZrgSurface* second, ZrgIntersectionCurve*& out)
{
    out = nullptr;
    if (!ValidPoints(record, points)) return -1;
    struct Made : ZrgIntersectionCurve {
        Made(const ZrgPlacementRecord& r, const ZrTStructArray<ZrgIntersectionPoint>& p) : ZrgIntersectionCurve(r, p) {}
    };
    ZrgIntersectionCurve* curve = new Made(record, points);
    curve->m_first = first;
    curve->m_second = second;
    out = curve;
    return 0;
}

int ZrgIntersectionCurve::Clone(ZrgCurve*& out) const
{
    ZrgIntersectionCurve* copy = new ZrgIntersectionCurve(*this);
    if (!CloneSurface(copy->m_first) || !CloneSurface(copy->m_second)) {
        delete copy;
        out = nullptr;
        return -1;
    }
    out = copy;
    return 0;
}

int ZrgBBoundary::Create(const ZrgPlacementRecord& record, const ZrTStructArray<ZrgIntersectionPoint>& points, ZrgSurface* basis, ZrgRollingBlend* blend,
                         ZrgBBoundary*& out)
{
    out = nullptr;
    if (!ValidPoints(record, points)) return -1;
    struct Made : ZrgBBoundary {
        Made(const ZrgPlacementRecord& r, const ZrTStructArray<ZrgIntersectionPoint>& p) : ZrgBBoundary(r, p) {}
    };
    ZrgBBoundary* curve = new Made(record, points);
    curve->m_basis = basis;
    curve->m_blend = blend;
    out = curve;
    return 0;
}

int ZrgBBoundary::Clone(ZrgCurve*& out) const
{
    ZrgBBoundary* copy = new ZrgBBoundary(*this);
    if (!CloneSurface(copy->m_basis) || !CloneSurface(copy->m_blend)) {
        delete copy;
        out = nullptr;
        return -1;
    }
    out = copy;
    return 0;
}

ZrgRollingBlend* ZrgBBoundary::GetBlendSurface() const { return static_cast<ZrgRollingBlend*>(m_blend.Get()); }
