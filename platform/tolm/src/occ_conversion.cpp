// Conversion of the kernel's curves and surfaces to and from OpenCASCADE geometry. Placed geometry
// is built in OpenCASCADE's standard frame and moved by its record: a rigid move when the record has
// unit scale, a similarity when the scale is uniform and the parameters are angles (circle, ellipse,
// hyperbola, sphere, torus), else an exact affine map of the B-spline form's poles.
#include <GeomAPI_Interpolate.hxx>
#include <BSplCLib.hxx>
#include <GeomConvert.hxx>
#include <GeomConvert_ApproxCurve.hxx>
#include <GeomFill.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <algorithm>
#include <cmath>
#include <vector>
#include "geometry_checks.h"
#include "zrtolm/occ_curves.h"
#include "zrtolm/curve_bspline.h"
#include "zrtolm/curve_compound.h"
#include "zrtolm/curve_conics.h"
#include "zrtolm/polyline.h"
#include "zrtolm/surface_blend.h"
#include "zrtolm/surface_bspline.h"
#include "zrtolm/surface_elementary.h"
#include "zrtolm/surface_swept.h"

namespace {

// Deviation allowed when a curve without an OpenCASCADE class (a helix) or an OpenCASCADE curve
// without a kernel class is approximated.
constexpr double kApproximationTolerance = 1e-7;
// Interpolation samples per turn of a helix (cubic error ~ r h^4 / 384 with h = 2 pi / 128: below 1e-8 r).
constexpr int kHelixSamplesPerTurn = 128;

// Exact comparison on purpose: a scale one rounding step away from 1 is not taken as a rigid move
// and goes on to the similarity or the pole mapping.
bool IsUnitScale(const ZrgVector3d& s) { return s.x == 1.0 && s.y == 1.0 && s.z == 1.0; }
// The test for a positive factor keeps out zero and mirroring scales, and a NaN component fails
// the comparisons, so none of these reach gp_Trsf as a similarity.
bool IsUniformScale(const ZrgVector3d& s) { return s.x == s.y && s.y == s.z && s.x > 0.0; }

// The record as an OpenCASCADE transformation, when it is a similarity (uniform scale).
bool RecordTrsf(const ZrgPlacementRecord& r, gp_Trsf& out)
{
    // Handedness is not tested here, unlike in ZrgToOccFrame: a left-handed frame from
    // SurfaceFrame has to survive the way back. On false, out keeps its old value.
    if (!IsUniformScale(r.scale) || !ZrgIsValidFrame(r.placement)) return false;
    // Axis3, Axis2 and Axis1 are the images of the local x, y and z directions. With scale 2 the
    // local point (1, 0, 0) lands at the origin plus twice Axis3.
    const ZrgVector3d x = r.placement.Axis3() * r.scale.x, y = r.placement.Axis2() * r.scale.y, z = r.placement.Axis1() * r.scale.z;
    const ZrgVector3d& o = r.placement.Origin();
    // SetValues reads the matrix row by row, so the three scaled axes stand in it as columns and
    // the origin as the fourth column.
    out.SetValues(x.x, y.x, z.x, o.x, x.y, y.y, z.y, o.y, x.z, y.z, z.z, o.z);
    return true;
}

// Gives a null handle when the record is no similarity or its frame is invalid. Transformed works
// on a copy, so the local geometry stays as it was built.
template <class Geometry>
Handle(Geometry) Moved(const Handle(Geometry)& local, const ZrgPlacementRecord& r)
{
    gp_Trsf t;
    if (!RecordTrsf(r, t)) return nullptr;
    return Handle(Geometry)::DownCast(local->Transformed(t));
}

// The local curve over [t0, t1] put into the world by the record; anglesOnly says that a similarity
// keeps the curve's parameter.
Handle(Geom_Curve) PlaceCurve(const Handle(Geom_Curve)& local, const ZrgPlacementRecord& r, bool anglesOnly, double t0, double t1)
{
    // A circle of radius 2 scaled by 3 becomes one of radius 6 and still has the same angle at
    // each point. A line's parameter is a length, so the same scale would put parameter t at
    // distance 3t; such curves pass anglesOnly = false and are moved directly just for unit scale.
    if (IsUnitScale(r.scale) || (anglesOnly && IsUniformScale(r.scale))) return Moved<Geom_Curve>(local, r);
    // A B-spline has a finite knot range, so a curve that must be converted but runs to infinity
    // is refused.
    if (!std::isfinite(t0) || !std::isfinite(t1)) return nullptr;
    Handle(Geom_BSplineCurve) bs = GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(local, t0, t1));
    // The conversion may choose its own knot range; the ends are put back on t0 and t1. For a
    // conic the parameter between the knots is that of a rational spline and no longer the angle.
    ZrgReparametrize(bs, t0, t1);
    // A point of a B-spline is a combination of its poles with factors that sum to 1, also in the
    // rational case. An affine map of the poles therefore maps the whole curve exactly, and the
    // weights stay as they are.
    for (int i = 1; i <= bs->NbPoles(); ++i) bs->SetPole(i, ZrgToOccPoint(r.MapPoint(ZrgFromOcc(bs->Pole(i)))));
    return bs;
}

// Makes the same choice as PlaceCurve. The flag needs both parameters to be angles: a cylinder has
// a height in v, so a scale of 2 would stretch that parameter and the surface takes the B-spline
// way.
Handle(Geom_Surface) PlaceSurface(const Handle(Geom_Surface)& local, const ZrgPlacementRecord& r, bool anglesOnly, const ZrgDomain& d)
{
    if (IsUnitScale(r.scale) || (anglesOnly && IsUniformScale(r.scale))) return Moved<Geom_Surface>(local, r);
    // Both directions are trimmed before the conversion, so an unbounded domain leaves nothing to
    // convert.
    if (!d.IsBounded()) return nullptr;
    Handle(Geom_BSplineSurface) bs = GeomConvert::SurfaceToBSplineSurface(new Geom_RectangularTrimmedSurface(local, d.uMin, d.uMax, d.vMin, d.vMax));
    for (int i = 1; i <= bs->NbUPoles(); ++i)
        for (int j = 1; j <= bs->NbVPoles(); ++j) bs->SetPole(i, j, ZrgToOccPoint(r.MapPoint(ZrgFromOcc(bs->Pole(i, j)))));
    return bs;
}

// Copies a zero-based kernel array into the one-based array that OpenCASCADE constructors take,
// turning other number types into double.
template <class T>
TColStd_Array1OfReal RealArray(const ZrTArray<T>& a)
{
    TColStd_Array1OfReal out(1, static_cast<int>(a.GetSize()));
    for (unsigned i = 0; i < a.GetSize(); ++i) out.SetValue(static_cast<int>(i) + 1, static_cast<double>(a[static_cast<int>(i)]));
    return out;
}

// The counterpart of RealArray for multiplicities: entry i says how often knot i repeats, so this
// array and that of the distinct knots must have equal length.
TColStd_Array1OfInteger IntArray(const ZrTArray<int>& a)
{
    TColStd_Array1OfInteger out(1, static_cast<int>(a.GetSize()));
    for (unsigned i = 0; i < a.GetSize(); ++i) out.SetValue(static_cast<int>(i) + 1, a[static_cast<int>(i)]);
    return out;
}

// A degree-1 B-spline through points, point i at parameter i.
Handle(Geom_Curve) PiecewiseLinear(const TColgp_Array1OfPnt& points)
{
    // The end knots have multiplicity 2, the degree plus one, so the curve starts and ends on its
    // outer points. Three points give knots 0, 1, 2 with multiplicities 2, 1, 2, and parameter 1.5
    // lies halfway between the second and third. Fewer than two points make the constructor throw,
    // which the public functions turn into null.
    const int n = points.Length();
    TColStd_Array1OfReal knots(1, n);
    TColStd_Array1OfInteger mults(1, n);
    for (int i = 1; i <= n; ++i) {
        knots.SetValue(i, i - 1.0);
        mults.SetValue(i, i == 1 || i == n ? 2 : 1);
    }
    return new Geom_BSplineCurve(points, knots, mults, 1);
}

// A helix interpolated at kHelixSamplesPerTurn points per turn, at its own parameters.
Handle(Geom_Curve) HelixCurve(const ZrgHelix& h)
{
    const ZrgInterval i = h.GetInterval();
    // One full turn gives 128 + 1 = 129 samples and a quarter turn 33. A short arc of 0.05 turns
    // would get 8 and is raised to the minimum of 16.
    const int n = std::max(16, static_cast<int>(std::ceil(i.Length() / kZrgTwoPi * kHelixSamplesPerTurn)) + 1);
    Handle(TColgp_HArray1OfPnt) points = new TColgp_HArray1OfPnt(1, n);
    Handle(TColStd_HArray1OfReal) params = new TColStd_HArray1OfReal(1, n);
    for (int k = 0; k < n; ++k) {
        // The last sample takes i.end itself, because the computed value could round to a
        // neighbour and the spline would then end beside the helix's own range.
        const double t = k + 1 == n ? i.end : i.start + i.Length() * k / (n - 1);
        ZrgVector3d p;
        // One failed evaluation gives up the whole curve. The points are used as world points,
        // since WholeCurve does not place the result again.
        if (h.EvaluatePoint(t, p) != 0) return nullptr;
        points->SetValue(k + 1, ZrgToOccPoint(p));
        params->SetValue(k + 1, t);
    }
    // The interpolation is not periodic, and its constructor throws when neighbouring samples lie
    // closer together than Precision::Confusion().
    GeomAPI_Interpolate interpolate(points, params, Standard_False, Precision::Confusion());
    interpolate.Perform();
    return interpolate.IsDone() ? Handle(Geom_Curve)(interpolate.Curve()) : nullptr;
}

// The non-periodic B-spline of a bounded curve over [t0, t1].
Handle(Geom_BSplineCurve) BSplineOver(const Handle(Geom_Curve)& c, double t0, double t1)
{
    // The copy matters: CompositeCurve reverses the result, moves its knots and raises its degree,
    // none of which may reach the curve passed in. A null cast means that c is of another class
    // and has to be converted.
    Handle(Geom_BSplineCurve) bs = Handle(Geom_BSplineCurve)::DownCast(c->Copy());
    if (bs.IsNull()) return GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(c, t0, t1));
    // Joining parts needs full multiplicity at both ends, which a periodic spline lacks;
    // SetNotPeriodic adds the knots and poles for it.
    if (bs->IsPeriodic()) bs->SetNotPeriodic();
    // Cutting is left out when the range already covers the whole spline.
    if (t0 > bs->FirstParameter() || t1 < bs->LastParameter()) bs->Segment(t0, t1);
    return bs;
}

// The segments of a composite joined into one C0 B-spline, segment i over its run of the composite's
// parameter (each run's knots shifted; reversed runs reversed first).
Handle(Geom_Curve) CompositeCurve(const ZrgCompositeCurve& composite)
{
    std::vector<Handle(Geom_BSplineCurve)> parts;
    int degree = 1;
    bool rational = false;
    double offset = 0.0;
    for (unsigned i = 0; i < composite.GetSegments().GetSize(); ++i) {
        // First pass: each segment becomes a B-spline on its own stretch of the common parameter,
        // while the highest degree and the presence of a rational part are collected for the
        // joining pass.
        const ZrgCurve& segment = *composite.GetSegments()[static_cast<int>(i)];
        const ZrgInterval range = segment.GetInterval();
        Handle(Geom_Curve) c = ZrgCurveToOcc(segment);
        // A segment without a conversion fails the whole composite, so no curve with a hole in it
        // is returned.
        if (c.IsNull()) return nullptr;
        Handle(Geom_BSplineCurve) bs = BSplineOver(c, range.start, range.end);
        if (!composite.GetSenses()[static_cast<int>(i)]) bs->Reverse();
        // Segments with ranges [2, 5] and [0, 4] get the runs [0, 3] and [3, 7]. The end of one
        // run and the start of the next come from the same sum, so the two knots at the joint are
        // equal to the last bit.
        ZrgReparametrize(bs, offset, offset + range.Length());
        offset += range.Length();
        degree = std::max(degree, bs->Degree());
        rational = rational || bs->IsRational();
        parts.push_back(bs);
    }
    std::vector<gp_Pnt> poles;
    std::vector<double> weights, knots;
    std::vector<int> mults;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        Handle(Geom_BSplineCurve)& bs = parts[k];
        // A single B-spline has a single degree. Raising it keeps the shape: a line of degree 1
        // beside a quadratic arc gets a third pole. It must come before poles and multiplicities
        // are read, as both change.
        bs->IncreaseDegree(degree);
        // Weights of the next part are scaled (the curve does not change) to meet the joined weight.
        const double weightScale = k == 0 ? 1.0 : weights.back() / bs->Weight(1);
        for (int p = 1; p <= bs->NbPoles(); ++p) {
            // The joint has one pole for both parts. Averaging splits a small gap evenly: ends
            // 0.002 apart each move by 0.001. The weight is skipped along with the pole, which
            // keeps both lists equally long.
            if (k > 0 && p == 1) {
                poles.back() = gp_Pnt((poles.back().XYZ() + bs->Pole(1).XYZ()) * 0.5);
                continue;
            }
            poles.push_back(bs->Pole(p));
            // A common factor on all weights of a part cancels in the rational quotient. If the
            // joined curve ends with weight 1 and this part starts with 0.5, the factor is 2 and a
            // weight of 0.7 becomes 1.4.
            weights.push_back(bs->Weight(p) * weightScale);
        }
        for (int j = 1; j <= bs->NbKnots(); ++j) {
            // The joint knot is already in the list. Its multiplicity drops from the degree plus
            // one to the degree, which makes the curve continuous there but leaves a corner
            // possible. Two quadratic parts of 3 poles each give 5 poles and multiplicities 3, 2,
            // 3, whose sum 8 is 5 + 2 + 1 as a B-spline requires.
            if (k > 0 && j == 1) {
                mults.back() = degree;
                continue;
            }
            knots.push_back(bs->Knot(j));
            mults.push_back(bs->Multiplicity(j));
        }
    }
    TColgp_Array1OfPnt p(1, static_cast<int>(poles.size()));
    TColStd_Array1OfReal w(1, static_cast<int>(weights.size())), kn(1, static_cast<int>(knots.size()));
    TColStd_Array1OfInteger m(1, static_cast<int>(mults.size()));
    for (std::size_t i = 0; i < poles.size(); ++i) {
        p.SetValue(static_cast<int>(i) + 1, poles[i]);
        w.SetValue(static_cast<int>(i) + 1, weights[i]);
    }
    for (std::size_t i = 0; i < knots.size(); ++i) {
        kn.SetValue(static_cast<int>(i) + 1, knots[i]);
        m.SetValue(static_cast<int>(i) + 1, mults[i]);
    }
    // Without a rational part the weights are left out, so the result does not count as rational.
    if (rational) return new Geom_BSplineCurve(p, w, kn, m, degree);
    return new Geom_BSplineCurve(p, kn, m, degree);
}

// The points are stored in the curve's local frame and mapped here one by one, so PlaceCurve is
// not needed and a non-uniform scale is no special case. Point i sits at parameter i.
Handle(Geom_Curve) PointListCurve(const ZrgPointListCurve& c)
{
    const ZrTStructArray<ZrgIntersectionPoint>& points = c.GetPoints();
    TColgp_Array1OfPnt world(1, static_cast<int>(points.GetSize()));
    for (unsigned i = 0; i < points.GetSize(); ++i) world.SetValue(static_cast<int>(i) + 1, ZrgToOccPoint(c.GetPlacement()->MapPoint(points[static_cast<int>(i)].point)));
    return PiecewiseLinear(world);
}

// The control points go over without a placement, so they must already be world points. Knots are
// passed as distinct values with multiplicities, the form OpenCASCADE also uses.
Handle(Geom_Curve) BSplineCurve(const ZrgBSplineCurve& c)
{
    const ZrTStructArray<ZrgVector3d>& cp = c.ControlPoints();
    TColgp_Array1OfPnt poles(1, static_cast<int>(cp.GetSize()));
    for (unsigned i = 0; i < cp.GetSize(); ++i) poles.SetValue(static_cast<int>(i) + 1, ZrgToOccPoint(cp[static_cast<int>(i)]));
    if (c.IsRational()) return new Geom_BSplineCurve(poles, RealArray(c.Weights()), RealArray(c.Knots()), IntArray(c.Multiplicities()), c.GetDegree(), c.IsPeriodic());
    return new Geom_BSplineCurve(poles, RealArray(c.Knots()), IntArray(c.Multiplicities()), c.GetDegree(), c.IsPeriodic());
}

// The untrimmed world curve of a curve, in the curve's own parametrisation.
Handle(Geom_Curve) WholeCurve(const ZrgCurve& curve)
{
    // The interval counts where PlaceCurve has to convert to a B-spline, for the helix and for the
    // segments of a composite; a rigidly moved conic or line stays whole. The record is
    // dereferenced for the placed kinds without a test, so it must not be null for them.
    const ZrgInterval i = curve.GetInterval();
    const ZrgPlacementRecord* r = curve.GetPlacement();
    const gp_Ax2 standard = gp::XOY();
    switch (curve.GetType()) {
        case kZrgKindLine:
            // The local line is the x axis, with its parameter measured as a length, hence the
            // false flag.
            return PlaceCurve(new Geom_Line(gp::OX()), *r, false, i.start, i.end);
        case kZrgKindCircle:
            return PlaceCurve(new Geom_Circle(standard, static_cast<const ZrgCircle&>(curve).GetRadius()), *r, true, i.start, i.end);
        case kZrgKindEllipse: {
            const ZrgEllipse& e = static_cast<const ZrgEllipse&>(curve);
            // OpenCASCADE wants the major radius first; an ellipse taller than wide is placed through
            // a frame turned by a quarter (its parameter then runs pi/2 behind, see ZrgOccParameterOffset).
            if (e.GetRadiusX() >= e.GetRadiusY()) return PlaceCurve(new Geom_Ellipse(standard, e.GetRadiusX(), e.GetRadiusY()), *r, true, i.start, i.end);
            // The x direction of this frame is the local y axis and its y direction the negative x
            // axis. At OpenCASCADE parameter -pi/2 the point is (radiusX, 0), the kernel's point
            // at 0. The range passed on is shifted by the same quarter turn.
            const gp_Ax2 turned(gp::Origin(), gp::DZ(), gp::DY());
            return PlaceCurve(new Geom_Ellipse(turned, e.GetRadiusY(), e.GetRadiusX()), *r, true, i.start - kZrgPi / 2, i.end - kZrgPi / 2);
        }
        case kZrgKindParabola:
            // The parameter of a parabola is its coordinate across the axis, a length, so a scaled
            // parabola goes through the B-spline form.
            return PlaceCurve(new Geom_Parabola(standard, static_cast<const ZrgParabola&>(curve).GetFocalDistance()), *r, false, i.start, i.end);
        case kZrgKindHyperbola: {
            const ZrgHyperbola& h = static_cast<const ZrgHyperbola&>(curve);
            // Both semi-axes are factors in front of cosh and sinh of the parameter, so a uniform
            // scale changes them and leaves the parameter alone.
            return PlaceCurve(new Geom_Hyperbola(standard, h.GetSemiAxis(), h.GetSemiImaginaryAxis()), *r, true, i.start, i.end);
        }
        case kZrgKindHelix:
            return HelixCurve(static_cast<const ZrgHelix&>(curve));
        case kZrgKindBSplineCurve:
            return BSplineCurve(static_cast<const ZrgBSplineCurve&>(curve));
        case kZrgKindPolyLine: {
            // Vertices are used as world points, without the record, and vertex k gets parameter
            // k.
            const ZrTStructArray<ZrgVector3d>& pts = static_cast<const ZrgPolyLine&>(curve).Points();
            TColgp_Array1OfPnt world(1, static_cast<int>(pts.GetSize()));
            for (unsigned k = 0; k < pts.GetSize(); ++k) world.SetValue(static_cast<int>(k) + 1, ZrgToOccPoint(pts[static_cast<int>(k)]));
            return PiecewiseLinear(world);
        }
        case kZrgKindIntersectionCurve:
        case kZrgKindBlendBoundary:
            return PointListCurve(static_cast<const ZrgPointListCurve&>(curve));
        case kZrgKindCompositeCurve:
            return CompositeCurve(static_cast<const ZrgCompositeCurve&>(curve));
        default:
            return nullptr;
    }
}

// Takes over the curve: when the range is refused the curve is deleted and null returned, so the
// caller has nothing to free. A null curve passes straight through.
ZrgCurve* Bounded(ZrgCurve* curve, double t0, double t1)
{
    if (curve && curve->SetRange(ZrgInterval(t0, t1)) != 0) {
        delete curve;
        return nullptr;
    }
    return curve;
}

// The caller owns the curve returned. The pointers start as null, so a Create that leaves its
// output untouched ends in a null result here.
ZrgCurve* CurveFromOcc(const Handle(Geom_Curve)& c)
{
    // The trimmed case comes first because it is a wrapper: its basis is converted by recursion
    // and then bounded to the trimmed range.
    if (Handle(Geom_TrimmedCurve) t = Handle(Geom_TrimmedCurve)::DownCast(c)) {
        const double t0 = t->FirstParameter(), t1 = t->LastParameter();
        Handle(Geom_Curve) basis = t->BasisCurve();
        return Bounded(CurveFromOcc(basis), t0, t1);
    }
    if (Handle(Geom_Line) l = Handle(Geom_Line)::DownCast(c)) {
        // OpenCASCADE keeps a line's direction at unit length, so the parameter handed over is a
        // distance from the location.
        const ZrgVector3d o = ZrgFromOcc(l->Position().Location()), d = ZrgFromOcc(l->Position().Direction());
        ZrgLine* line = nullptr;
        ZrgLine::Create(o.Data(), d.Data(), line);
        return line;
    }
    if (Handle(Geom_Circle) k = Handle(Geom_Circle)::DownCast(c)) {
        ZrgCircle* circle = nullptr;
        ZrgCircle::Create(ZrgFromOccFrame(k->Position()), k->Radius(), circle);
        return circle;
    }
    if (Handle(Geom_Ellipse) e = Handle(Geom_Ellipse)::DownCast(c)) {
        ZrgEllipse* ellipse = nullptr;
        ZrgEllipse::Create(ZrgFromOccFrame(e->Position()), e->MajorRadius(), e->MinorRadius(), ellipse);
        return ellipse;
    }
    if (Handle(Geom_Parabola) p = Handle(Geom_Parabola)::DownCast(c)) {
        ZrgParabola* parabola = nullptr;
        ZrgParabola::Create(ZrgFromOccFrame(p->Position()), p->Focal(), parabola);
        return parabola;
    }
    if (Handle(Geom_Hyperbola) h = Handle(Geom_Hyperbola)::DownCast(c)) {
        ZrgHyperbola* hyperbola = nullptr;
        ZrgHyperbola::Create(ZrgFromOccFrame(h->Position()), h->MajorRadius(), h->MinorRadius(), hyperbola);
        return hyperbola;
    }
    Handle(Geom_BSplineCurve) bs = Handle(Geom_BSplineCurve)::DownCast(c);
    // A Bezier curve has an exact B-spline form, so it is converted and not approximated.
    if (bs.IsNull() && !Handle(Geom_BezierCurve)::DownCast(c).IsNull()) bs = GeomConvert::CurveToBSplineCurve(c);
    if (bs.IsNull()) {
        // The approximation below works over a finite range, so curves without one are refused.
        // OpenCASCADE marks infinity by a huge finite number, which is why its own test is used
        // and not std::isfinite.
        if (Precision::IsInfinite(c->FirstParameter()) || Precision::IsInfinite(c->LastParameter())) return nullptr;
        // Other classes, such as offset curves, are approximated with C2 continuity, at most 200
        // segments and degree 8.
        GeomConvert_ApproxCurve approx(c, kApproximationTolerance, GeomAbs_C2, 200, 8);
        if (!approx.HasResult()) return nullptr;
        bs = approx.Curve();
    }
    ZrTStructArray<ZrgVector3d> poles;
    ZrTArray<double> weights, knots;
    ZrTArray<int> mults;
    for (int i = 1; i <= bs->NbPoles(); ++i) {
        poles.Add(ZrgFromOcc(bs->Pole(i)));
        // The weights stay empty for a curve that is not rational, and Create receives the empty
        // array.
        if (bs->IsRational()) weights.Add(bs->Weight(i));
    }
    for (int i = 1; i <= bs->NbKnots(); ++i) {
        knots.Add(bs->Knot(i));
        mults.Add(bs->Multiplicity(i));
    }
    ZrgBSplineCurve* curve = nullptr;
    ZrgBSplineCurve::Create(poles, weights, knots, mults, bs->Degree(), bs->IsPeriodic(), curve);
    return curve;
}

// --- surfaces ---

Handle(Geom_Surface) BSplineSurface(const ZrgBSplineSurface& s)
{
    ZrTStructArray<ZrgVector3d> cp;
    ZrTArray<double> w, uk, vk;
    ZrTArray<int> um, vm;
    int ud = 0, vd = 0;
    s.GetData(cp, w, uk, vk, um, vm, ud, vd);
    // Argument 1 asks for the count in u and argument 0 for the count in v. Swapping them would
    // misread the pole grid whenever the counts differ.
    const int nu = static_cast<int>(s.GetNbControlPoints(1)), nv = static_cast<int>(s.GetNbControlPoints(0));
    TColgp_Array2OfPnt poles(1, nu, 1, nv);
    TColStd_Array2OfReal weights(1, nu, 1, nv);
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j) {
            // The flat array runs fastest in v. With nv = 4 the zero-based pole (2, 3) is element
            // 11 and goes to (3, 4) in OpenCASCADE's one-based grid. SurfaceFromOcc writes in the
            // same order.
            poles.SetValue(i + 1, j + 1, ZrgToOccPoint(cp[i * nv + j]));
            weights.SetValue(i + 1, j + 1, w.GetSize() ? w[i * nv + j] : 1.0);
        }
    if (w.GetSize())
        return new Geom_BSplineSurface(poles, weights, RealArray(uk), RealArray(vk), IntArray(um), IntArray(vm), ud, vd, s.IsUPeriodic(), s.IsVPeriodic());
    return new Geom_BSplineSurface(poles, RealArray(uk), RealArray(vk), IntArray(um), IntArray(vm), ud, vd, s.IsUPeriodic(), s.IsVPeriodic());
}

Handle(Geom_Surface) WholeSurface(const ZrgSurface& surface)
{
    // As in WholeCurve, the record must not be null for the placed kinds, and the domain serves as
    // the range for a conversion to B-spline form. A B-spline surface uses neither: its poles are
    // taken as world points.
    const ZrgPlacementRecord* r = surface.GetPlacement();
    const ZrgDomain d = surface.GetDomain();
    const gp_Ax3 standard(gp::XOY());
    switch (surface.GetType()) {
        case kZrgKindPlane:
            return PlaceSurface(new Geom_Plane(standard), *r, false, d);
        case kZrgKindCylinder:
            // The angle in u would survive a scale but the height in v would not, so the flag is
            // false. The cone has the same mix of angle and length.
            return PlaceSurface(new Geom_CylindricalSurface(standard, static_cast<const ZrgCylinder&>(surface).GetRadius()), *r, false, d);
        case kZrgKindCone: {
            const ZrgCone& c = static_cast<const ZrgCone&>(surface);
            // This constructor takes the semi-angle before the radius, the reverse of the order in
            // ZrgCone::Create.
            return PlaceSurface(new Geom_ConicalSurface(standard, c.GetSemiAngle(), c.GetRadius()), *r, false, d);
        }
        case kZrgKindSphere:
            return PlaceSurface(new Geom_SphericalSurface(standard, static_cast<const ZrgSphere&>(surface).GetRadius()), *r, true, d);
        case kZrgKindTorus: {
            const ZrgTorus& t = static_cast<const ZrgTorus&>(surface);
            return PlaceSurface(new Geom_ToroidalSurface(standard, t.GetMajorRadius(), t.GetMinorRadius()), *r, true, d);
        }
        case kZrgKindBSplineSurface:
            return BSplineSurface(static_cast<const ZrgBSplineSurface&>(surface));
        case kZrgKindSurfOfRevolution: {
            const ZrgSurfOfRevolution& s = static_cast<const ZrgSurfOfRevolution&>(surface);
            // The profile arrives trimmed to its own range, and that range bounds the surface in
            // v.
            Handle(Geom_Curve) profile = ZrgCurveToOcc(*s.GetProfileCurve());
            if (profile.IsNull()) return nullptr;
            // gp_Dir normalises the axis direction and throws on a zero vector; the public
            // functions turn that into null.
            const gp_Ax1 axis(ZrgToOccPoint(s.GetAxisOrigin()), gp_Dir(ZrgToOccVector(s.GetAxisDirection())));
            return PlaceSurface(new Geom_SurfaceOfRevolution(profile, axis), *r, false, d);
        }
        case kZrgKindSurfOfExtrusion: {
            const ZrgSurfOfExtrusion& s = static_cast<const ZrgSurfOfExtrusion&>(surface);
            Handle(Geom_Curve) basis = ZrgCurveToOcc(*s.GetBasisCurve());
            if (basis.IsNull()) return nullptr;
            // The direction is reduced to unit length, so v measures distance along it, whatever
            // the length of the extrusion vector.
            return PlaceSurface(new Geom_SurfaceOfLinearExtrusion(basis, gp_Dir(ZrgToOccVector(s.GetExtrusionVector()))), *r, false, d);
        }
        case kZrgKindOffsetSurface: {
            const ZrgOffsetSurface& s = static_cast<const ZrgOffsetSurface&>(surface);
            // The basis is converted by recursion without being trimmed; the bounds of the offset
            // surface are applied afterwards by ZrgSurfaceToOcc. The offset is a length, so the
            // flag is false as well.
            Handle(Geom_Surface) basis = WholeSurface(*s.GetBasisSurface());
            if (basis.IsNull()) return nullptr;
            return PlaceSurface(new Geom_OffsetSurface(basis, s.GetOffsetDistance()), *r, false, d);
        }
        case kZrgKindRuledSurface: {
            const ZrgRuledSurface& s = static_cast<const ZrgRuledSurface&>(surface);
            Handle(Geom_Curve) c1 = ZrgCurveToOcc(*s.GetFirstCurve()), c2 = ZrgCurveToOcc(*s.GetSecondCurve());
            if (c1.IsNull() || c2.IsNull()) return nullptr;
            // OpenCASCADE's ruled B-spline runs over the curves' own range in u: moved onto [0, 1] like the kernel's.
            Handle(Geom_BSplineSurface) ruled = Handle(Geom_BSplineSurface)::DownCast(GeomFill::Surface(c1, c2));
            if (ruled.IsNull()) return nullptr;
            // Both knot vectors are mapped in turn: 2, 3, 6 becomes 0, 0.25, 1. The ends are then
            // written exactly, so rounding cannot leave them beside 0 or 1.
            for (const bool u : {true, false}) {
                TColStd_Array1OfReal knots(1, u ? ruled->NbUKnots() : ruled->NbVKnots());
                u ? ruled->UKnots(knots) : ruled->VKnots(knots);
                BSplCLib::Reparametrize(0.0, 1.0, knots);
                knots.SetValue(knots.Lower(), 0.0);
                knots.SetValue(knots.Upper(), 1.0);
                u ? ruled->SetUKnots(knots) : ruled->SetVKnots(knots);
            }
            // The range is the full unit square that the knots now span, and not the surface's own
            // domain.
            return PlaceSurface(ruled, *r, false, ZrgDomain(0.0, 0.0, 1.0, 1.0));
        }
        case kZrgKindCylindricalSurface:
        case kZrgKindTransfoSurface: {
            // The recursion has already applied the basis's own record; this surface's record
            // comes on top of it, in that order. A basis turned into a B-spline on the way is
            // handled like any other surface.
            Handle(Geom_Surface) basis = WholeSurface(*static_cast<const ZrgPlacedBasisSurface&>(surface).GetBasisSurface());
            if (basis.IsNull()) return nullptr;
            return PlaceSurface(basis, *r, false, d);
        }
        default:
            return nullptr;
    }
}

// A kernel surface of the given kind bounded to the OpenCASCADE bounds of its source where they are finite.
ZrgSurface* BoundedSurface(ZrgSurface* s, const Handle(Geom_Surface)& source)
{
    // Owns s from here on: it is deleted when the new domain is refused.
    if (!s) return nullptr;
    double u0, u1, v0, v1;
    source->Bounds(u0, u1, v0, v1);
    const ZrgDomain natural = s->GetDomain();
    // An infinite OpenCASCADE bound is a large finite number and would pass for a real limit, so
    // the kernel's natural bound stands in for it. A plane trimmed to [0, 5] in u alone keeps its
    // natural range in v.
    auto pick = [](double occ, double own) { return Precision::IsInfinite(occ) ? own : occ; };
    // ZrgDomain takes both minima before both maxima, while Bounds delivers the pairs by
    // direction.
    if (s->SetDomain(ZrgDomain(pick(u0, natural.uMin), pick(v0, natural.vMin), pick(u1, natural.uMax), pick(v1, natural.vMax))) != 0) {
        delete s;
        return nullptr;
    }
    return s;
}

// The placement of an elementary surface's frame with its own three directions: a left-handed
// (indirect) frame stays left-handed, so that the surface keeps OpenCASCADE's parameters and
// normal (its Ax2 would turn the main direction round and run v, or the normal, the other way).
ZrgAxis2Placement SurfaceFrame(const gp_Ax3& frame)
{
    // The directions go in as main, y, x, matching Axis1, Axis2 and Axis3 as RecordTrsf reads
    // them. The y direction is copied and not computed from the others, which is what preserves a
    // left-handed frame.
    return ZrgAxis2Placement(ZrgFromOcc(frame.Location()), ZrgFromOcc(frame.Direction()), ZrgFromOcc(frame.YDirection()), ZrgFromOcc(frame.XDirection()));
}

// The caller owns the surface returned; null stands for a class without a conversion or a failed
// Create.
ZrgSurface* SurfaceFromOcc(const Handle(Geom_Surface)& s)
{
    if (Handle(Geom_RectangularTrimmedSurface) t = Handle(Geom_RectangularTrimmedSurface)::DownCast(s)) {
        ZrgSurface* basis = SurfaceFromOcc(t->BasisSurface());
        // A B-spline basis is returned over its full knot range, and a null basis passes through;
        // the other kinds get the trimmed bounds.
        return basis && basis->GetType() != kZrgKindBSplineSurface ? BoundedSurface(basis, t) : basis;
    }
    if (Handle(Geom_Plane) p = Handle(Geom_Plane)::DownCast(s)) {
        ZrgPlane* plane = nullptr;
        ZrgPlane::Create(SurfaceFrame(p->Position()), plane);
        return plane;
    }
    if (Handle(Geom_CylindricalSurface) c = Handle(Geom_CylindricalSurface)::DownCast(s)) {
        ZrgCylinder* cylinder = nullptr;
        ZrgCylinder::Create(SurfaceFrame(c->Position()), c->Radius(), cylinder);
        return cylinder;
    }
    if (Handle(Geom_ConicalSurface) c = Handle(Geom_ConicalSurface)::DownCast(s)) {
        ZrgCone* cone = nullptr;
        ZrgCone::Create(SurfaceFrame(c->Position()), c->RefRadius(), c->SemiAngle(), false, cone);
        return cone;
    }
    if (Handle(Geom_SphericalSurface) c = Handle(Geom_SphericalSurface)::DownCast(s)) {
        ZrgSphere* sphere = nullptr;
        ZrgSphere::Create(SurfaceFrame(c->Position()), c->Radius(), sphere);
        return sphere;
    }
    if (Handle(Geom_ToroidalSurface) c = Handle(Geom_ToroidalSurface)::DownCast(s)) {
        ZrgTorus* torus = nullptr;
        ZrgTorus::Create(SurfaceFrame(c->Position()), c->MajorRadius(), c->MinorRadius(), torus);
        return torus;
    }
    if (Handle(Geom_SurfaceOfRevolution) r = Handle(Geom_SurfaceOfRevolution)::DownCast(s)) {
        // The profile is converted first because the surface is built on it; without a profile
        // there is no surface.
        ZrPtr<ZrgCurve> profile(CurveFromOcc(r->BasisCurve()));
        if (!profile) return nullptr;
        const gp_Ax1 axis = r->Axis();
        ZrgSurfOfRevolution* revolution = nullptr;
        ZrgSurfOfRevolution::Create(profile, ZrgFromOcc(axis.Location()), ZrgFromOcc(axis.Direction()), ZrgVector3d(1.0, 0.0, 0.0), revolution);
        return revolution;
    }
    if (Handle(Geom_SurfaceOfLinearExtrusion) e = Handle(Geom_SurfaceOfLinearExtrusion)::DownCast(s)) {
        ZrPtr<ZrgCurve> basis(CurveFromOcc(e->BasisCurve()));
        if (!basis) return nullptr;
        ZrgSurfOfExtrusion* extrusion = nullptr;
        ZrgSurfOfExtrusion::Create(basis, ZrgFromOcc(e->Direction()), extrusion);
        return extrusion;
    }
    if (Handle(Geom_OffsetSurface) o = Handle(Geom_OffsetSurface)::DownCast(s)) {
        // An offset surface nests another surface, so this recurses until it reaches one that is
        // not a wrapper.
        ZrPtr<ZrgSurface> basis(SurfaceFromOcc(o->BasisSurface()));
        if (!basis) return nullptr;
        ZrgOffsetSurface* offset = nullptr;
        ZrgOffsetSurface::Create(basis, o->Offset(), offset);
        return offset;
    }
    Handle(Geom_BSplineSurface) bs = Handle(Geom_BSplineSurface)::DownCast(s);
    if (bs.IsNull() && !Handle(Geom_BezierSurface)::DownCast(s).IsNull()) bs = GeomConvert::SurfaceToBSplineSurface(s);
    // There is no approximation for surfaces as there is for curves: what is neither handled above
    // nor a B-spline or Bezier surface gives null.
    if (bs.IsNull()) return nullptr;
    const int nu = bs->NbUPoles(), nv = bs->NbVPoles();
    ZrTStructArray<ZrgVector3d> poles;
    ZrTArray<double> weights, uk, vk;
    ZrTArray<int> um, vm;
    // The inner loop runs over v, the layout that BSplineSurface reads back as i * nv + j.
    for (int i = 1; i <= nu; ++i)
        for (int j = 1; j <= nv; ++j) {
            poles.Add(ZrgFromOcc(bs->Pole(i, j)));
            // Being rational in one direction is enough to store a weight for all poles, so the
            // array is either empty or nu * nv long.
            if (bs->IsURational() || bs->IsVRational()) weights.Add(bs->Weight(i, j));
        }
    for (int i = 1; i <= bs->NbUKnots(); ++i) {
        uk.Add(bs->UKnot(i));
        um.Add(bs->UMultiplicity(i));
    }
    for (int i = 1; i <= bs->NbVKnots(); ++i) {
        vk.Add(bs->VKnot(i));
        vm.Add(bs->VMultiplicity(i));
    }
    ZrgBSplineSurface* surface = nullptr;
    ZrgBSplineSurface::Create(poles, static_cast<unsigned>(nu), static_cast<unsigned>(nv), weights, uk, vk, um, vm, bs->UDegree(), bs->VDegree(),
                              bs->IsUPeriodic(), bs->IsVPeriodic(), surface);
    return surface;
}

}  // namespace

// Maps the knots linearly onto [start, end] and changes the curve in place; poles, weights and
// shape stay. Knots 0, 1, 4 moved onto [2, 10] become 2, 4, 10. The start must lie below the end,
// since SetKnots throws on knots that do not increase.
void ZrgReparametrize(const Handle(Geom_BSplineCurve)& curve, double start, double end)
{
    TColStd_Array1OfReal knots(1, curve->NbKnots());
    curve->Knots(knots);
    BSplCLib::Reparametrize(start, end, knots);
    // The ends exactly: an end one unit in the last place off would leave the curve's own interval.
    knots.SetValue(knots.Lower(), start);
    knots.SetValue(knots.Upper(), end);
    curve->SetKnots(knots);
}

bool ZrgToOccFrame(const ZrgAxis2Placement& placement, gp_Ax2& out)
{
    // gp_Ax2 is right-handed by definition and computes its y direction itself, so a left-handed
    // frame would lose its own y unnoticed. With Axis1 = (0, 0, 1), Axis3 = (1, 0, 0) and Axis2 =
    // (0, -1, 0) the product is -1 and the frame is refused, leaving out unchanged.
    if (!ZrgIsValidFrame(placement) || Dot(Cross(placement.Axis1(), placement.Axis3()), placement.Axis2()) <= 0.0) return false;
    out = gp_Ax2(ZrgToOccPoint(placement.Origin()), gp_Dir(ZrgToOccVector(placement.Axis1())), gp_Dir(ZrgToOccVector(placement.Axis3())));
    return true;
}

ZrgAxis2Placement ZrgFromOccFrame(const gp_Ax2& frame)
{
    return ZrgAxis2Placement(ZrgFromOcc(frame.Location()), ZrgFromOcc(frame.Direction()), ZrgFromOcc(frame.YDirection()), ZrgFromOcc(frame.XDirection()));
}

// Add the result to a kernel parameter to get the OpenCASCADE one. For radii 2 and 3 the kernel's
// pi/2, the point (0, 3), is 0 there. The comparison of the radii must stay the same as in
// WholeCurve, or trimmed ellipses would be off by a quarter turn.
double ZrgOccParameterOffset(const ZrgCurve& curve)
{
    if (curve.GetType() != kZrgKindEllipse) return 0.0;
    const ZrgEllipse& e = static_cast<const ZrgEllipse&>(curve);
    return e.GetRadiusX() >= e.GetRadiusY() ? 0.0 : -kZrgPi / 2;
}

Handle(Geom_Curve) ZrgCurveToOcc(const ZrgCurve& curve)
{
    try {
        Handle(Geom_Curve) whole = WholeCurve(curve);
        const ZrgInterval i = curve.GetInterval();
        if (whole.IsNull() || i.IsEmpty()) return nullptr;
        const double offset = ZrgOccParameterOffset(curve);
        const double t0 = i.start + offset, t1 = i.end + offset;
        // Exact equality works for converted curves too, because ZrgReparametrize wrote these very
        // ends into the knots. It spares a full circle or a whole spline a needless trimming
        // wrapper.
        if (t0 == whole->FirstParameter() && t1 == whole->LastParameter()) return whole;
        // One infinite end is enough to return the curve untrimmed, so a half-bounded line comes
        // back whole.
        if (Precision::IsInfinite(t0) || Precision::IsInfinite(t1)) return whole;
        return new Geom_TrimmedCurve(whole, t0, t1);
    } catch (const Standard_Failure&) {
        // OpenCASCADE reports invalid geometry by throwing; callers see the same null as for a
        // kind without a conversion.
        return nullptr;
    }
}

// The caller owns the result and must expect null for a null handle, a class without a conversion
// or an OpenCASCADE exception.
ZrgCurve* ZrgCurveFromOcc(const Handle(Geom_Curve)& curve)
{
    if (curve.IsNull()) return nullptr;
    try {
        return CurveFromOcc(curve);
    } catch (const Standard_Failure&) {
        return nullptr;
    }
}

// Parameters on the result need ZrgOccParameterOffset added for an ellipse taller than wide. A
// curve that had to become a B-spline still ends at the kernel interval, as it has no extent
// beyond it.
Handle(Geom_Curve) ZrgCurveToOccUntrimmed(const ZrgCurve& curve)
{
    try {
        return curve.GetInterval().IsEmpty() ? nullptr : WholeCurve(curve);
    } catch (const Standard_Failure&) {
        return nullptr;
    }
}

// Leaves out the trimming of ZrgSurfaceToOcc. A surface converted to B-spline form is nevertheless
// limited to its domain, since the conversion was made over that range.
Handle(Geom_Surface) ZrgSurfaceToOccUntrimmed(const ZrgSurface& surface)
{
    try {
        return WholeSurface(surface);
    } catch (const Standard_Failure&) {
        return nullptr;
    }
}

Handle(Geom_Surface) ZrgSurfaceToOcc(const ZrgSurface& surface)
{
    try {
        Handle(Geom_Surface) whole = WholeSurface(surface);
        const ZrgDomain d = surface.GetDomain();
        // B-spline and ruled surfaces are returned with their full knot range, and an empty domain
        // is not used for trimming.
        if (whole.IsNull() || d.IsEmpty() || surface.GetType() == kZrgKindBSplineSurface || surface.GetType() == kZrgKindRuledSurface) return whole;
        double u0, u1, v0, v1;
        whole->Bounds(u0, u1, v0, v1);
        // A direction is trimmed when both its bounds are finite and one differs from the
        // surface's own. A cylinder over a full turn and heights 0 to 10 has matching bounds in u,
        // so it is trimmed in v alone and stays closed around its axis.
        const bool trimU = std::isfinite(d.uMin) && std::isfinite(d.uMax) && (d.uMin != u0 || d.uMax != u1);
        const bool trimV = std::isfinite(d.vMin) && std::isfinite(d.vMax) && (d.vMin != v0 || d.vMax != v1);
        if (trimU && trimV) return new Geom_RectangularTrimmedSurface(whole, d.uMin, d.uMax, d.vMin, d.vMax);
        // The flag names the direction being trimmed, true for u and false for v; the other keeps
        // its natural bounds.
        if (trimU) return new Geom_RectangularTrimmedSurface(whole, d.uMin, d.uMax, Standard_True);
        if (trimV) return new Geom_RectangularTrimmedSurface(whole, d.vMin, d.vMax, Standard_False);
        return whole;
    } catch (const Standard_Failure&) {
        return nullptr;
    }
}

// The surface returned belongs to the caller. Null in gives null out, and an OpenCASCADE exception
// ends in null as well.
ZrgSurface* ZrgSurfaceFromOcc(const Handle(Geom_Surface)& surface)
{
    if (surface.IsNull()) return nullptr;
    try {
        return SurfaceFromOcc(surface);
    } catch (const Standard_Failure&) {
        return nullptr;
    }
}
