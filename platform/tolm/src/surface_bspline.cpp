// ZrgBSplineSurface: creation, copies, motion and data access.
#include <BSplSLib.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include "geometry_checks.h"
#include "zrtolm/occ_curves.h"
#include "zrtolm/surface_bspline.h"

// The net is a flat array in which pole (i, j) sits at i·nV + j. Empty weights mean a non-rational
// surface. Any refusal returns -1 with out null.
int ZrgBSplineSurface::Create(const ZrTStructArray<ZrgVector3d>& controlPoints, unsigned nU, unsigned nV, const ZrTArray<double>& weights,
                              const ZrTArray<double>& uKnots, const ZrTArray<double>& vKnots, const ZrTArray<int>& uMultiplicities,
                              const ZrTArray<int>& vMultiplicities, int uDegree, int vDegree, bool uPeriodic, bool vPeriodic, ZrgBSplineSurface*& out)
{
    out = nullptr;
    // The product is taken in 64 bits: 65536 × 65536 would wrap to 0 in 32 bits and could match an
    // empty net.
    if (nU < 2 || nV < 2 || static_cast<unsigned long long>(nU) * nV != controlPoints.GetSize()) return -1;
    if (weights.GetSize() != 0 && weights.GetSize() != controlPoints.GetSize()) return -1;
    if (uKnots.GetSize() < 2 || vKnots.GetSize() < 2 || uKnots.GetSize() != uMultiplicities.GetSize() || vKnots.GetSize() != vMultiplicities.GetSize()) return -1;
    for (const ZrgVector3d& p : controlPoints)
        if (!IsFinite(p)) return -1;
    // Weights end up in the denominator of the rational form, so each must be positive and finite;
    // the negated test also catches NaN.
    for (double w : weights)
        if (!(w > 0.0) || !std::isfinite(w)) return -1;
    struct Made : ZrgBSplineSurface {};
    ZrgBSplineSurface* s = new Made;
    s->m_controlPoints = controlPoints;
    s->m_weights = weights;
    s->m_uKnots = uKnots;
    s->m_vKnots = vKnots;
    s->m_uMultiplicities = uMultiplicities;
    s->m_vMultiplicities = vMultiplicities;
    s->m_nU = nU;
    s->m_nV = nV;
    s->m_uDegree = uDegree;
    s->m_vDegree = vDegree;
    s->m_uPeriodic = uPeriodic;
    s->m_vPeriodic = vPeriodic;
    // GetParameterisation reads the knots and the periodic flags, so they have to be stored before
    // this call.
    const ZrgParameterisation p = s->GetParameterisation();
    s->m_domain = ZrgDomain(p.u.start, p.v.start, p.u.end, p.v.end);
    // OpenCASCADE's constructor judges the consistency of counts, knots and multiplicities.
    if (ZrgSurfaceToOccUntrimmed(*s).IsNull()) {
        // The trial surface was needed only for its verdict; s has not been handed out yet and is
        // released here.
        delete s;
        return -1;
    }
    out = s;
    return 0;
}

int ZrgBSplineSurface::Clone(ZrgSurface*& out) const
{
    out = new ZrgBSplineSurface(*this);
    return 0;
}

// Moving the poles alone moves the surface, because a B-spline follows every affine map of its
// poles, uneven scales included. Weights and knots stay, and so do the parameters of its points.
int ZrgBSplineSurface::Transform(const ZrgAxis2Placement& placement, const ZrgVector3d* scale)
{
    const ZrgVector3d k = scale ? *scale : ZrgVector3d(1.0, 1.0, 1.0);
    if (!IsFinite(k)) return -1;
    for (ZrgVector3d& p : m_controlPoints) p = placement.MapPoint(k.x * p.x, k.y * p.y, k.z * p.z);
    return 0;
}

ZrgParameterisation ZrgBSplineSurface::GetParameterisation() const
{
    // The range runs from the first to the last distinct knot, and a periodic direction repeats
    // after that length: knots 0, 1, 2 give the range [0, 2] and the period 2.
    auto describe = [](const ZrTArray<double>& knots, bool periodic) -> ZrgParameterDescription {
        if (knots.GetSize() < 2) return {};
        const double a = knots[0], b = knots[static_cast<int>(knots.GetSize()) - 1];
        return {a, b, periodic ? b - a : 0.0, periodic ? 1.0 : 0.0};
    };
    return {describe(m_uKnots, m_uPeriodic), describe(m_vKnots, m_vPeriodic)};
}

int ZrgBSplineSurface::GetData(ZrTStructArray<ZrgVector3d>& controlPoints, ZrTArray<double>& weights, ZrTArray<double>& uKnots, ZrTArray<double>& vKnots,
                               ZrTArray<int>& uMultiplicities, ZrTArray<int>& vMultiplicities, int& uDegree, int& vDegree) const
{
    controlPoints = m_controlPoints;
    weights = m_weights;
    uKnots = m_uKnots;
    vKnots = m_vKnots;
    uMultiplicities = m_uMultiplicities;
    vMultiplicities = m_vMultiplicities;
    uDegree = m_uDegree;
    vDegree = m_vDegree;
    return 0;
}

// Returns 1 when every line of poles in the chosen direction shrinks to a point. In a net of 3 × 4
// poles, a nonzero direction tests 3 rows of 4 poles and zero tests 4 columns of 3. An empty net
// gives 0.
int ZrgBSplineSurface::CheckDirection(int direction) const
{
    // Two poles closer than this are one point (OpenCASCADE's confusion distance, model units).
    constexpr double kCollapseDistance = 1e-7;
    if (m_nU == 0 || m_nV == 0) return 0;
    // Rows run along v (index i nV + j, j varying); columns along u.
    const unsigned lines = direction ? m_nU : m_nV;
    const unsigned length = direction ? m_nV : m_nU;
    const auto pole = [&](unsigned line, unsigned k) -> const ZrgVector3d& {
        return m_controlPoints[static_cast<int>(direction ? line * m_nV + k : k * m_nV + line)];
    };
    for (unsigned line = 0; line < lines; ++line) {
        const ZrgVector3d& first = pole(line, 0);
        for (unsigned k = 1; k < length; ++k) {
            const ZrgVector3d d = pole(line, k) - first;
            // Compares squares to save the root, and always against the first pole of the line, so
            // small steps cannot add up unnoticed. A NaN distance counts as not collapsed.
            if (!(Dot(d, d) <= kCollapseDistance * kCollapseDistance)) return 0;
        }
    }
    return 1;
}

// De Boor in both directions through OpenCASCADE's B-spline library on the stored arrays (no surface
// object is built): knots and multiplicities are viewed in place, the net copied once.
int ZrgBSplineSurface::EvaluateInside(double u, double v, ZrgVector3d& point, ZrgVector3d* normal) const
{
    // OpenCASCADE reports errors by exceptions derived from Standard_Failure; they are turned into
    // -1 here and do not pass to the caller.
    try {
        const int nu = static_cast<int>(m_nU), nv = static_cast<int>(m_nV);
        TColgp_Array2OfPnt poles(1, nu, 1, nv);
        // A non-rational surface gets a 1 × 1 placeholder that is neither filled nor handed on, as
        // D1 then receives a null pointer for the weights.
        TColStd_Array2OfReal weights(1, IsRational() ? nu : 1, 1, IsRational() ? nv : 1);
        for (int i = 0; i < nu; ++i)
            for (int j = 0; j < nv; ++j) {
                // The OpenCASCADE arrays are declared with lower bound 1, the stored net counts
                // from 0.
                poles.SetValue(i + 1, j + 1, ZrgToOccPoint(m_controlPoints[i * nv + j]));
                if (IsRational()) weights.SetValue(i + 1, j + 1, m_weights[i * nv + j]);
            }
        // Taking the address of element 0 requires non-empty arrays, which Create guarantees with
        // its minimum of two knots.
        const TColStd_Array1OfReal uKnots(m_uKnots[0], 1, static_cast<int>(m_uKnots.GetSize()));
        const TColStd_Array1OfReal vKnots(m_vKnots[0], 1, static_cast<int>(m_vKnots.GetSize()));
        const TColStd_Array1OfInteger uMults(m_uMultiplicities[0], 1, static_cast<int>(m_uMultiplicities.GetSize()));
        const TColStd_Array1OfInteger vMults(m_vMultiplicities[0], 1, static_cast<int>(m_vMultiplicities.GetSize()));
        gp_Pnt p;
        gp_Vec du, dv;
        // The two zeros are the knot span indices; with 0 the library locates the span for u and v
        // itself.
        BSplSLib::D1(u, v, 0, 0, poles, IsRational() ? &weights : nullptr, uKnots, vKnots, &uMults, &vMults, m_uDegree, m_vDegree, IsRational(),
                     IsRational(), m_uPeriodic, m_vPeriodic, p, du, dv);
        point = ZrgFromOcc(p);
        // Not of unit length, and zero where the two tangents are parallel or vanish; Evaluate
        // does the normalizing.
        if (normal) *normal = ZrgFromOcc(du.Crossed(dv));
        return 0;
    } catch (const Standard_Failure&) {
        return -1;
    }
}
