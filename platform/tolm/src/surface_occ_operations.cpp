// The surface operations that go through OpenCASCADE: evaluation of B-spline surfaces, boxes,
// projections and approximation. Every OpenCASCADE failure becomes -1.
#include <BndLib_AddSurface.hxx>
#include <Bnd_Box.hxx>
#include <Extrema_ExtPC.hxx>
#include <Extrema_GenLocateExtPS.hxx>
#include <Adaptor3d_IsoCurve.hxx>
#include <Extrema_POnSurf.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomConvert.hxx>
#include <GeomConvert_ApproxSurface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Standard_Failure.hxx>
#include <algorithm>
#include <vector>
#include "geometry_checks.h"
#include "zrtolm/occ_curves.h"
#include "zrtolm/surface.h"

namespace {

// Positive default for a projection tolerance passed as 0.
constexpr double kDefaultTolerance = 1e-9;

ZrgSurfaceProjection Hit(const ZrgSurface& s, const ZrgVector3d& point, double u, double v)
{
    ZrgSurfaceProjection h;
    h.u = u;
    h.v = v;
    s.Evaluate(u, v, 0.0, h.point);
    h.distance = Length(h.point - point);
    return h;
}

// The point of the domain's four boundary lines nearest to point.
bool NearestOnBoundary(const ZrgSurface& surface, const Handle(Geom_Surface)& s, const ZrgVector3d& point, double tol, ZrgSurfaceProjection& out)
{
    const ZrgDomain d = surface.GetDomain();
    bool any = false;
    auto consider = [&](double u, double v) {
        const ZrgSurfaceProjection h = Hit(surface, point, u, v);
        if (!any || h.distance < out.distance) out = h;
        any = true;
    };
    for (int side = 0; side < 4; ++side) {
        const bool alongV = side < 2;  // a u = const line, run in v
        const double fixed = side == 0 ? d.uMin : side == 1 ? d.uMax : side == 2 ? d.vMin : d.vMax;
        const double lo = alongV ? d.vMin : d.uMin, hi = alongV ? d.vMax : d.uMax;
        consider(alongV ? fixed : lo, alongV ? lo : fixed);
        consider(alongV ? fixed : hi, alongV ? hi : fixed);
        try {
            const Adaptor3d_IsoCurve iso(new GeomAdaptor_Surface(s), alongV ? GeomAbs_IsoU : GeomAbs_IsoV, fixed, lo, hi);
            Extrema_ExtPC extrema(ZrgToOccPoint(point), iso, tol);
            if (!extrema.IsDone()) continue;
            for (int k = 1; k <= extrema.NbExt(); ++k) {
                if (!extrema.IsMin(k)) continue;
                const double t = std::clamp(extrema.Point(k).Parameter(), lo, hi);
                consider(alongV ? fixed : t, alongV ? t : fixed);
            }
        } catch (const Standard_Failure&) {
            // A boundary line that degenerates to a point (a sphere's pole) has only its ends, taken above.
        }
    }
    return any;
}

}  // namespace

int ZrgSurface::EvaluateInside(double u, double v, ZrgVector3d& point, ZrgVector3d* normal) const
{
    try {
        Handle(Geom_Surface) s = ZrgSurfaceToOccUntrimmed(*this);
        if (s.IsNull()) return -1;
        gp_Pnt p;
        gp_Vec du, dv;
        s->D1(u, v, p, du, dv);
        point = ZrgFromOcc(p);
        if (normal) *normal = ZrgFromOcc(du.Crossed(dv));
        return 0;
    } catch (const Standard_Failure&) {
        return -1;
    }
}

int ZrgSurface::GetBoundingBox(ZrgBoundingBox& box) const
{
    if (!m_domain.IsBounded()) return -1;
    try {
        Handle(Geom_Surface) s = ZrgSurfaceToOccUntrimmed(*this);
        if (s.IsNull()) return -1;
        Bnd_Box b;
        BndLib_AddSurface::Add(GeomAdaptor_Surface(s, m_domain.uMin, m_domain.uMax, m_domain.vMin, m_domain.vMax), 0.0, b);
        if (b.IsVoid()) return -1;
        double x0, y0, z0, x1, y1, z1;
        b.Get(x0, y0, z0, x1, y1, z1);
        box = ZrgBoundingBox({x0, y0, z0}, {x1, y1, z1});
        return 0;
    } catch (const Standard_Failure&) {
        return -1;
    }
}

int ZrgSurface::Approximate(const ZrgApproximationParameters& options, double& deviation, ZrgSurface*& out) const
{
    out = nullptr;
    if (!m_domain.IsBounded()) return -1;
    try {
        Handle(Geom_Surface) s = ZrgSurfaceToOccUntrimmed(*this);
        if (s.IsNull()) return -1;
        Handle(Geom_Surface) part = new Geom_RectangularTrimmedSurface(s, m_domain.uMin, m_domain.uMax, m_domain.vMin, m_domain.vMax);
        Handle(Geom_BSplineSurface) bs;
        deviation = 0.0;
        if (!options.wholeCurve) {
            try {
                bs = GeomConvert::SurfaceToBSplineSurface(part);
            } catch (const Standard_Failure&) {
                bs.Nullify();
            }
        }
        if (bs.IsNull()) {
            GeomConvert_ApproxSurface approx(part, options.tolerance, GeomAbs_C1, GeomAbs_C1, options.maxDegree, options.maxDegree, options.maxSegments, 0);
            if (!approx.HasResult()) return -1;
            bs = approx.Surface();
            deviation = approx.MaxError();
        }
        out = ZrgSurfaceFromOcc(bs);
        return out ? 0 : -1;
    } catch (const Standard_Failure&) {
        return -1;
    }
}

int ZrgSurface::ProjectPoint(const ZrgVector3d& point, const double& tolerance, ZrTStructArray<ZrgSurfaceProjection>& hits) const
{
    hits.SetSize(0);
    if (m_domain.IsEmpty() || !IsFinite(point)) return -1;
    try {
        Handle(Geom_Surface) s = ZrgSurfaceToOccUntrimmed(*this);
        if (s.IsNull()) return -1;
        const double tol = tolerance > 0.0 ? tolerance : kDefaultTolerance;
        GeomAPI_ProjectPointOnSurf projection;
        if (m_domain.IsBounded())
            projection.Init(ZrgToOccPoint(point), s, m_domain.uMin, m_domain.uMax, m_domain.vMin, m_domain.vMax, tol);
        else
            projection.Init(ZrgToOccPoint(point), s, tol);
        std::vector<ZrgSurfaceProjection> found;
        for (int k = 1; k <= projection.NbPoints(); ++k) {
            double u, v;
            projection.Parameters(k, u, v);
            if (m_domain.Contains(u, v, tol)) found.push_back(Hit(*this, point, std::clamp(u, m_domain.uMin, m_domain.uMax), std::clamp(v, m_domain.vMin, m_domain.vMax)));
        }
        // On a bounded patch the nearest point may lie on its boundary, where no foot of a perpendicular is.
        if (m_domain.IsBounded()) {
            ZrgSurfaceProjection edge;
            if (NearestOnBoundary(*this, s, point, tol, edge) && (found.empty() || edge.distance < found.front().distance - tol)) found.push_back(edge);
        }
        std::stable_sort(found.begin(), found.end(), [](const ZrgSurfaceProjection& a, const ZrgSurfaceProjection& b) { return a.distance < b.distance; });
        for (const ZrgSurfaceProjection& h : found) hits.Add(h);
        return 0;
    } catch (const Standard_Failure&) {
        hits.SetSize(0);
        return -1;
    }
}

int ZrgSurface::ProjectPointFrom(const ZrgDomain& domain, const ZrgVector3d& point, double u, double v, const double& tolerance, bool& found,
                                 ZrgSurfaceProjection& out) const
{
    found = false;
    if (domain.IsEmpty() || !IsFinite(point) || !std::isfinite(u) || !std::isfinite(v)) return -1;
    try {
        Handle(Geom_Surface) s = ZrgSurfaceToOccUntrimmed(*this);
        if (s.IsNull()) return -1;
        const double tol = tolerance > 0.0 ? tolerance : kDefaultTolerance;
        GeomAdaptor_Surface adaptor(s, domain.uMin, domain.uMax, domain.vMin, domain.vMax);
        Extrema_GenLocateExtPS locate(adaptor, tol, tol);
        locate.Perform(ZrgToOccPoint(point), std::clamp(u, domain.uMin, domain.uMax), std::clamp(v, domain.vMin, domain.vMax));
        if (!locate.IsDone()) return 0;
        double fu, fv;
        locate.Point().Parameter(fu, fv);
        if (!domain.Contains(fu, fv, tol) || !m_domain.Contains(fu, fv, tol)) return 0;
        out = Hit(*this, point, std::clamp(fu, m_domain.uMin, m_domain.uMax), std::clamp(fv, m_domain.vMin, m_domain.vMax));
        found = true;
        return 0;
    } catch (const Standard_Failure&) {
        found = false;
        return -1;
    }
}
