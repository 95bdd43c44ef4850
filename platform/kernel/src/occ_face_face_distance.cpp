// ZrComputeFaceFaceDistance: the closest points of two faces. The minimum of two faces lies
// between two of their parts (a vertex, the inside of an edge, the inside of the face), so each
// pair of parts is searched with OpenCASCADE's extrema, and a pair that cannot come nearer than
// the nearest so far is passed over: by its boxes, and for two edges (the dearest search, done
// last, nearest boxes first) or an edge and an elementary surface by a bound from points sampled
// along the edge. What the parts of
// one face share (the surface, the boxes) is made once per call, not once per pair of parts as
// BRepExtrema_DistShapeShape makes it, and its box of parameters and the classifier of its domain
// are kept with the face. The extrema of circle edges with circle edges and of line and circle
// edges with tori, and the inner minima of some elementary surface pairs, come in closed form.
// The searches look for minima only: two faces that cross inside both (along a curve that meets no
// edge) give them none at 0, so a pair whose boxes overlap and whose minimum found is above 0 is
// sectioned, and any point of the section is the answer.
#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepTools.hxx>
#include <BRepTopAdaptor_FClass2d.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Extrema_ExtCC.hxx>
#include <Extrema_ExtCS.hxx>
#include <Extrema_ExtPC.hxx>
#include <Extrema_ExtPS.hxx>
#include <ElCLib.hxx>
#include <ElSLib.hxx>
#include <Extrema_ExtSS.hxx>
#include <gp_Lin.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "circle_extrema.h"
#include "occ_brep.h"
#include "occ_face_section.h"
#include "zrkernel/exact_services.h"
#include "zrtolm/occ_curves.h"

namespace {

// Calls of ZrComputeFaceFaceDistance so far (process-wide, like the kernel's other unguarded state).
long long g_faceFaceDistanceCalls = 0;

// Solutions no farther than the minimum plus this are all handed out (OpenCASCADE's confusion).
const double kSameDistance = Precision::Confusion();
// Points an edge is sampled at to bound its distance to another, coarsely then finely (every
// coarse point is a fine one: 255 = 17 x 15).
constexpr int kCoarseSamples = 16;
constexpr int kFineSamples = 256;

struct VertexPart {
    gp_Pnt point;
    Bnd_Box box;
};

struct EdgePart {
    BRepAdaptor_Curve curve;
    double first = 0.0, last = 0.0;
    Bnd_Box box;
    double speed = HUGE_VAL;  // a bound of |C'| over the range
};

// Whether t, the parameter of a point of edge's line or circle, lies in the edge's range (a
// circle's taken into the period that starts with the range).
bool InRange(const EdgePart& edge, double t)
{
    if (edge.curve.GetType() == GeomAbs_Circle) t = ElCLib::InPeriod(t, edge.first, edge.first + 2.0 * std::numbers::pi);
    const double slack = edge.curve.Resolution(Precision::Confusion());
    return t >= edge.first - slack && t <= edge.last + slack;
}

// Whether point lies on edge, a line or circle (within confusion of its foot); false for other curves.
bool OnLineOrCircle(const EdgePart& edge, const gp_Pnt& point)
{
    if (edge.box.IsOut(point)) return false;
    double t = 0.0;
    gp_Pnt foot;
    switch (edge.curve.GetType()) {
    case GeomAbs_Line: {
        const gp_Lin line = edge.curve.Line();
        t = ElCLib::Parameter(line, point);
        foot = ElCLib::Value(t, line);
        break;
    }
    case GeomAbs_Circle: {
        const gp_Circ circle = edge.curve.Circle();
        t = ElCLib::Parameter(circle, point);
        foot = ElCLib::Value(t, circle);
        break;
    }
    default:
        return false;
    }
    return foot.Distance(point) <= Precision::Confusion() && InRange(edge, t);
}

// A bound of the speed |C'(t)| of curve over [first, last], or infinity where none is at hand:
// lines are parametrised by length, circles by angle, the other conics' speeds grow with |t| (an
// ellipse's never passes its major radius), and a polynomial B-spline's derivative is a B-spline
// whose poles p (P(i+1) - P(i)) / (t(i+p+1) - t(i+1)) hold it in their hull.
double SpeedBound(const BRepAdaptor_Curve& curve, double first, double last)
{
    const double t = std::max(std::fabs(first), std::fabs(last));
    try {
        switch (curve.GetType()) {
        case GeomAbs_Line:
            return 1.0;
        case GeomAbs_Circle:
            return curve.Circle().Radius();
        case GeomAbs_Ellipse:
            return curve.Ellipse().MajorRadius();
        case GeomAbs_Hyperbola: {
            const gp_Hypr h = curve.Hyperbola();
            return std::hypot(h.MajorRadius() * std::sinh(t), h.MinorRadius() * std::cosh(t));
        }
        case GeomAbs_Parabola:
            return std::hypot(t / (2.0 * curve.Parabola().Focal()), 1.0);
        case GeomAbs_BSplineCurve: {
            const Handle(Geom_BSplineCurve) spline = curve.BSpline();
            if (spline->IsRational() || spline->IsPeriodic()) return HUGE_VAL;
            const int degree = spline->Degree(), poles = spline->NbPoles();
            TColStd_Array1OfReal knots(1, poles + degree + 1);
            spline->KnotSequence(knots);
            double bound = 0.0;
            for (int i = 1; i < poles; ++i) {
                const double span = knots(i + degree + 1) - knots(i + 1);
                if (span > 0.0) bound = std::max(bound, degree * spline->Pole(i + 1).Distance(spline->Pole(i)) / span);
            }
            return bound;
        }
        default:
            return HUGE_VAL;
        }
    } catch (const Standard_Failure&) {
        return HUGE_VAL;
    }
}

// Whether the distance of a point to curve is found in closed form (a conic).
bool IsConic(const BRepAdaptor_Curve& curve)
{
    const GeomAbs_CurveType type = curve.GetType();
    return type == GeomAbs_Line || type == GeomAbs_Circle || type == GeomAbs_Ellipse || type == GeomAbs_Hyperbola || type == GeomAbs_Parabola;
}

// The distance from point to edge over its range, or 0 when the search fails.
double DistanceToEdge(const gp_Pnt& point, Extrema_ExtPC& search, const EdgePart& edge)
{
    search.Perform(point);
    if (!search.IsDone()) return 0.0;
    double least = std::min(point.SquareDistance(edge.curve.Value(edge.first)), point.SquareDistance(edge.curve.Value(edge.last)));
    for (int i = 1; i <= search.NbExt(); ++i) least = std::min(least, search.SquareDistance(i));
    return std::sqrt(least);
}

// The least distance (by distanceTo) of count points spread over edge's range at step apart: each
// point of the edge lies within edge.speed x step / 2 of one of them.
template <class DistanceTo>
double SampledDistance(const EdgePart& edge, int count, double& step, DistanceTo distanceTo)
{
    step = (edge.last - edge.first) / (count - 1);
    double least = HUGE_VAL;
    for (int i = 0; i < count; ++i) least = std::min(least, distanceTo(edge.curve.Value(edge.first + i * step)));
    return least;
}

// Whether the edge may come nearer than bound to what distanceTo measures: points sampled along
// it coarsely, then finely (the coarse points among the fine ones) where only the finer spacing
// could rule it out.
template <class DistanceTo>
bool SamplesMayComeWithin(const EdgePart& edge, double bound, DistanceTo distanceTo)
{
    if (!std::isfinite(edge.speed)) return true;
    double step = 0.0;
    const double coarse = SampledDistance(edge, kCoarseSamples, step, distanceTo);
    if (coarse - edge.speed * step / 2.0 > bound) return false;
    if (coarse - edge.speed * step * (kCoarseSamples - 1) / (kFineSamples - 1) / 2.0 <= bound) return true;
    return SampledDistance(edge, kFineSamples, step, distanceTo) - edge.speed * step / 2.0 <= bound;
}

// The distance from point to the core circle of torus (the circle of its tube's centres), or with
// opposite to the point of the core circle opposite the nearest, across the axis.
double DistanceToCore(const gp_Torus& torus, const gp_Pnt& point, bool opposite = false)
{
    const gp_Vec offset(torus.Location(), point);
    const double along = offset.Dot(gp_Vec(torus.Axis().Direction()));
    const double across = std::sqrt(std::max(0.0, offset.SquareMagnitude() - along * along));
    return std::hypot(opposite ? across + torus.MajorRadius() : across - torus.MajorRadius(), along);
}

// The distance from point to the whole of surface (no farther than to any face on it) where it
// has a closed form: plane, cylinder, sphere, torus (the nearest point lies in the point's plane
// through the axis, which cuts the torus in two circles of radius r about the core circle's points
// there: the nearer circle for a ring or horn torus, either for a spindle torus, whose inner part
// comes from the opposite one); a negative value where it has none.
double DistanceToSurface(const BRepAdaptor_Surface& surface, const gp_Pnt& point)
{
    switch (surface.GetType()) {
    case GeomAbs_Plane:
        return surface.Plane().Distance(point);
    case GeomAbs_Cylinder: {
        const gp_Cylinder cylinder = surface.Cylinder();
        return std::fabs(gp_Lin(cylinder.Axis()).Distance(point) - cylinder.Radius());
    }
    case GeomAbs_Sphere: {
        const gp_Sphere sphere = surface.Sphere();
        return std::fabs(point.Distance(sphere.Location()) - sphere.Radius());
    }
    case GeomAbs_Torus: {
        const gp_Torus torus = surface.Torus();
        const double small = torus.MinorRadius(), nearer = std::fabs(DistanceToCore(torus, point) - small);
        return torus.MajorRadius() >= small ? nearer : std::min(nearer, std::fabs(DistanceToCore(torus, point, true) - small));
    }
    default:
        return -1.0;
    }
}

zr_extrema::Circle ExtremaCircle(const gp_Pnt& centre, const gp_Dir& x, const gp_Dir& y, double radius)
{
    return {ZrgFromOcc(centre), ZrgFromOcc(x), ZrgFromOcc(y), radius};
}

// The core circle of a torus, parametrised as the torus's u.
zr_extrema::Circle CoreOf(const gp_Torus& torus)
{
    const gp_Ax3& frame = torus.Position();
    return ExtremaCircle(frame.Location(), frame.XDirection(), frame.YDirection(), torus.MajorRadius());
}

zr_extrema::Circle ExtremaCircle(const gp_Circ& circle)
{
    const gp_Ax2& frame = circle.Position();
    return ExtremaCircle(frame.Location(), frame.XDirection(), frame.YDirection(), circle.Radius());
}

zr_extrema::Line ExtremaLine(const gp_Ax1& axis) { return {ZrgFromOcc(axis.Location()), ZrgFromOcc(axis.Direction())}; }

}  // namespace

// A face's box of parameters and the classifier of its domain.
struct ZrFaceDomain {
    explicit ZrFaceDomain(const TopoDS_Face& face) : classifier(face, BRep_Tool::Tolerance(face)) { BRepTools::UVBounds(face, u1, u2, v1, v2); }
    double u1 = 0.0, u2 = 0.0, v1 = 0.0, v2 = 0.0;
    BRepTopAdaptor_FClass2d classifier;
};

namespace {

// One face and its parts as the searches of one call share them; its domain is kept with the face.
class FaceParts {
public:
    explicit FaceParts(const ZrFace& entity) : m_face(ZrFaceShape(entity))
    {
        std::shared_ptr<ZrFaceDomain>& kept = entity.Impl().domain->domain;
        if (!kept) kept = std::make_shared<ZrFaceDomain>(m_face);
        m_domain = kept;
        m_surface.Initialize(m_face, false);
        BRepBndLib::Add(m_face, m_box, false);
        TopTools_IndexedMapOfShape vertices, edges;
        TopExp::MapShapes(m_face, TopAbs_VERTEX, vertices);
        TopExp::MapShapes(m_face, TopAbs_EDGE, edges);
        for (int i = 1; i <= vertices.Extent(); ++i) {
            VertexPart& part = m_vertices.emplace_back();
            part.point = BRep_Tool::Pnt(TopoDS::Vertex(vertices(i)));
            part.box.Add(part.point);
        }
        for (int i = 1; i <= edges.Extent(); ++i) {
            const TopoDS_Edge& edge = TopoDS::Edge(edges(i));
            if (BRep_Tool::Degenerated(edge)) continue;
            EdgePart& part = m_edges.emplace_back();
            if (BRep_Tool::IsGeometric(edge))
                part.curve.Initialize(edge);
            else
                part.curve.Initialize(edge, m_face);
            part.first = part.curve.FirstParameter();
            part.last = part.curve.LastParameter();
            BRepBndLib::Add(edge, part.box, false);
            part.speed = SpeedBound(part.curve, part.first, part.last);
        }
    }

    const TopoDS_Face& Face() const { return m_face; }
    const BRepAdaptor_Surface& Surface() const { return m_surface; }
    const Bnd_Box& Box() const { return m_box; }
    const std::vector<VertexPart>& Vertices() const { return m_vertices; }
    const std::vector<EdgePart>& Edges() const { return m_edges; }
    double U1() const { return m_domain->u1; }
    double U2() const { return m_domain->u2; }
    double V1() const { return m_domain->v1; }
    double V2() const { return m_domain->v2; }
    double UTolerance() const { return std::max(m_surface.UResolution(Precision::Confusion()), Precision::PConfusion()); }
    double VTolerance() const { return std::max(m_surface.VResolution(Precision::Confusion()), Precision::PConfusion()); }

    // Whether point, at (u, v), lies in the face or on its boundary. A point on a line or circle
    // edge is on it without the classifier, whose answer near the boundary is the dearest.
    bool Holds(const gp_Pnt& point, double u, double v) const
    {
        for (const EdgePart& edge : m_edges)
            if (OnLineOrCircle(edge, point)) return true;
        const TopAbs_State state = m_domain->classifier.Perform(gp_Pnt2d(u, v));
        return state == TopAbs_IN || state == TopAbs_ON;
    }

private:
    TopoDS_Face m_face;
    std::shared_ptr<ZrFaceDomain> m_domain;
    BRepAdaptor_Surface m_surface;
    Bnd_Box m_box;
    std::vector<VertexPart> m_vertices;
    std::vector<EdgePart> m_edges;
};

struct PointPair {
    double distance;
    gp_Pnt onFirst, onSecond;
};

// The nearest point pairs offered so far (on face 1, on face 2).
class Nearest {
public:
    // Whether Offer would keep the pair: asked before its points are classified, the dearer test.
    bool MayTake(const gp_Pnt& p, const gp_Pnt& q) const { return p.Distance(q) <= m_best + kSameDistance; }
    // Whether two boxes may still hold a pair nearer than the best.
    // Nothing comes nearer than touching.
    bool MayImprove(const Bnd_Box& a, const Bnd_Box& b) const
    {
        return m_best > 0.0 && (a.IsVoid() || b.IsVoid() || a.Distance(b) <= m_best + kSameDistance);
    }
    // The same for two edges, sampled on the side whose other side is a conic (a closed-form
    // distance).
    bool MayImproveOn(const EdgePart& a, const EdgePart& b) const
    {
        if (!IsConic(a.curve) && !IsConic(b.curve)) return true;
        const EdgePart& sampled = IsConic(b.curve) ? a : b;
        const EdgePart& other = IsConic(b.curve) ? b : a;
        Extrema_ExtPC search;
        search.Initialize(other.curve, other.first, other.last);
        return SamplesMayComeWithin(sampled, m_best + kSameDistance, [&](const gp_Pnt& p) { return DistanceToEdge(p, search, other); });
    }
    // The same for an edge and a face on an elementary surface.
    bool MayImproveFrom(const EdgePart& edge, const BRepAdaptor_Surface& surface) const
    {
        if (DistanceToSurface(surface, edge.curve.Value(edge.first)) < 0.0) return true;
        return SamplesMayComeWithin(edge, m_best + kSameDistance, [&](const gp_Pnt& p) { return DistanceToSurface(surface, p); });
    }
    void Offer(const gp_Pnt& onFirst, const gp_Pnt& onSecond)
    {
        const double d = onFirst.Distance(onSecond);
        if (!(d <= m_best + kSameDistance)) return;
        m_pairs.push_back({d, onFirst, onSecond});
        if (d < m_best) m_best = d;
    }
    void AppendTo(ZrSArray<ZrgVector3d>& points) const
    {
        for (const PointPair& pair : m_pairs)
            if (pair.distance <= m_best + kSameDistance) {
                points.Add(ZrgFromOcc(pair.onFirst));
                points.Add(ZrgFromOcc(pair.onSecond));
            }
    }
    bool Found() const { return !m_pairs.empty(); }
    double Best() const { return m_best; }

private:
    double m_best = HUGE_VAL;
    std::vector<PointPair> m_pairs;
};

// The pair's points in the order (face 1, face 2) whichever side the search held first.
void OfferInOrder(Nearest& nearest, bool swapped, const gp_Pnt& p, const gp_Pnt& q)
{
    if (swapped)
        nearest.Offer(q, p);
    else
        nearest.Offer(p, q);
}

// The parameters of point on an elementary surface (the face's classifier takes them into the
// face's period).
void ParametersOn(const FaceParts& face, const gp_Pnt& point, double& u, double& v)
{
    const BRepAdaptor_Surface& surface = face.Surface();
    switch (surface.GetType()) {
    case GeomAbs_Plane:
        ElSLib::Parameters(surface.Plane(), point, u, v);
        break;
    case GeomAbs_Cylinder:
        ElSLib::Parameters(surface.Cylinder(), point, u, v);
        break;
    case GeomAbs_Sphere:
        ElSLib::Parameters(surface.Sphere(), point, u, v);
        break;
    default:
        ElSLib::Parameters(surface.Torus(), point, u, v);
        break;
    }
}

// The extrema of a line or circle edge and a ring or horn torus (R >= r: its points are those at r
// from the core circle) in closed form, where the edge stays out of the torus's tube. A point's
// distance to the torus is its distance to the core circle less r, along the line through its
// nearest core point, so the extrema lie on the critical pairs of the edge's curve and the core
// circle, r from the core point towards the edge's point or away from it. The edge's distance to
// the core has its least values at those pairs or at the edge's ends (where the edge crosses the
// torus's axis it peaks), so the edge stays out of the tube when each of these is beyond r. False
// (left to the numerical search) otherwise.
bool EdgeAgainstTorus(const EdgePart& edge, const FaceParts& face, bool swapped, Nearest& nearest)
{
    if (face.Surface().GetType() != GeomAbs_Torus) return false;
    const gp_Torus torus = face.Surface().Torus();
    const double small = torus.MinorRadius();
    if (!(torus.MajorRadius() >= small)) return false;
    zr_extrema::CriticalPairs critical;
    switch (edge.curve.GetType()) {
    case GeomAbs_Line:
        critical = zr_extrema::LineCircleCriticalPairs(ExtremaLine(edge.curve.Line().Position()), CoreOf(torus));
        break;
    case GeomAbs_Circle:
        critical = zr_extrema::CircleCircleCriticalPairs(ExtremaCircle(edge.curve.Circle()), CoreOf(torus));
        break;
    default:
        return false;
    }
    if (critical.kind != zr_extrema::CriticalKind::kIsolated) return false;
    const auto outOfTube = [&](const gp_Pnt& p) { return DistanceToCore(torus, p) > small; };
    if (!outOfTube(edge.curve.Value(edge.first)) || !outOfTube(edge.curve.Value(edge.last))) return false;
    for (const zr_extrema::CriticalPair& pair : critical.pairs)
        if (InRange(edge, pair.first) && !outOfTube(ZrgToOccPoint(pair.onFirst))) return false;
    for (const zr_extrema::CriticalPair& pair : critical.pairs) {
        if (!InRange(edge, pair.first)) continue;
        const gp_Pnt p = ZrgToOccPoint(pair.onFirst), core = ZrgToOccPoint(pair.onSecond);
        const gp_Vec toward(core, p);
        for (const double side : {-1.0, 1.0}) {
            const gp_Pnt q = core.Translated(side * small / toward.Magnitude() * toward);
            if (!nearest.MayTake(p, q)) continue;
            double u = 0.0, v = 0.0;
            ParametersOn(face, q, u, v);
            if (face.Holds(q, u, v)) OfferInOrder(nearest, swapped, p, q);
        }
    }
    return true;
}

void VerticesAgainstEdges(const FaceParts& a, const FaceParts& b, bool swapped, Nearest& nearest)
{
    for (const VertexPart& vertex : a.Vertices())
        for (const EdgePart& edge : b.Edges()) {
            if (!nearest.MayImprove(vertex.box, edge.box)) continue;
            Extrema_ExtPC search(vertex.point, edge.curve, edge.first, edge.last);
            if (!search.IsDone()) continue;
            for (int i = 1; i <= search.NbExt(); ++i) OfferInOrder(nearest, swapped, vertex.point, search.Point(i).Value());
        }
}

void VerticesAgainstFace(const FaceParts& a, FaceParts& b, bool swapped, Nearest& nearest)
{
    Extrema_ExtPS search;
    search.Initialize(b.Surface(), b.U1(), b.U2(), b.V1(), b.V2(), b.UTolerance(), b.VTolerance());
    search.SetFlag(Extrema_ExtFlag_MIN);
    for (const VertexPart& vertex : a.Vertices()) {
        if (!nearest.MayImprove(vertex.box, b.Box())) continue;
        search.Perform(vertex.point);
        if (!search.IsDone()) continue;
        for (int i = 1; i <= search.NbExt(); ++i) {
            double u = 0.0, v = 0.0;
            search.Point(i).Parameter(u, v);
            if (nearest.MayTake(vertex.point, search.Point(i).Value()) && b.Holds(search.Point(i).Value(), u, v)) OfferInOrder(nearest, swapped, vertex.point, search.Point(i).Value());
        }
    }
}

void EdgesAgainstFace(const FaceParts& a, FaceParts& b, bool swapped, Nearest& nearest)
{
    for (const EdgePart& edge : a.Edges()) {
        if (!nearest.MayImprove(edge.box, b.Box()) || !nearest.MayImproveFrom(edge, b.Surface())) continue;
        if (EdgeAgainstTorus(edge, b, swapped, nearest)) continue;
        Extrema_ExtCS search;
        search.Initialize(b.Surface(), b.U1(), b.U2(), b.V1(), b.V2(), Precision::PConfusion(), Precision::PConfusion());
        search.Perform(edge.curve, edge.first, edge.last);
        // Parallel: the distance is the same all along, so the edge's vertices give it.
        if (!search.IsDone() || search.IsParallel()) continue;
        for (int i = 1; i <= search.NbExt(); ++i) {
            Extrema_POnCurv onEdge;
            Extrema_POnSurf onFace;
            search.Points(i, onEdge, onFace);
            double u = 0.0, v = 0.0;
            onFace.Parameter(u, v);
            if (nearest.MayTake(onEdge.Value(), onFace.Value()) && b.Holds(onFace.Value(), u, v)) OfferInOrder(nearest, swapped, onEdge.Value(), onFace.Value());
        }
    }
}

void VerticesAgainstVertices(const FaceParts& a, const FaceParts& b, Nearest& nearest)
{
    for (const VertexPart& p : a.Vertices())
        for (const VertexPart& q : b.Vertices()) nearest.Offer(p.point, q.point);
}

// The extrema of two circle edges in closed form; false (left to the numerical search) for other
// edges and for circles on a common axis.
bool CircleAgainstCircle(const EdgePart& e, const EdgePart& f, Nearest& nearest)
{
    if (e.curve.GetType() != GeomAbs_Circle || f.curve.GetType() != GeomAbs_Circle) return false;
    const zr_extrema::CriticalPairs critical = zr_extrema::CircleCircleCriticalPairs(ExtremaCircle(e.curve.Circle()), ExtremaCircle(f.curve.Circle()));
    if (critical.kind != zr_extrema::CriticalKind::kIsolated) return false;
    for (const zr_extrema::CriticalPair& pair : critical.pairs)
        if (InRange(e, pair.first) && InRange(f, pair.second)) nearest.Offer(ZrgToOccPoint(pair.onFirst), ZrgToOccPoint(pair.onSecond));
    return true;
}

// Nearest boxes first, so that the nearest distance so far soon passes over the rest.
void EdgesAgainstEdges(const FaceParts& a, const FaceParts& b, Nearest& nearest)
{
    struct BoxPair {
        double gap;
        const EdgePart* e;
        const EdgePart* f;
    };
    std::vector<BoxPair> pairs;
    for (const EdgePart& e : a.Edges())
        for (const EdgePart& f : b.Edges())
            if (nearest.MayImprove(e.box, f.box)) pairs.push_back({e.box.IsVoid() || f.box.IsVoid() ? 0.0 : e.box.Distance(f.box), &e, &f});
    std::sort(pairs.begin(), pairs.end(), [](const BoxPair& p, const BoxPair& q) { return p.gap < q.gap; });
    for (const BoxPair& pair : pairs) {
        if (!nearest.MayImprove(pair.e->box, pair.f->box)) continue;
        // Two circles' closed form costs less than the sampled bound.
        if (CircleAgainstCircle(*pair.e, *pair.f, nearest) || !nearest.MayImproveOn(*pair.e, *pair.f)) continue;
        Extrema_ExtCC search(pair.e->curve, pair.f->curve, pair.e->first, pair.e->last, pair.f->first, pair.f->last);
        // Parallel: the ends of one edge against the other give the distance.
        if (!search.IsDone() || search.IsParallel()) continue;
        for (int i = 1; i <= search.NbExt(); ++i) {
            Extrema_POnCurv p, q;
            search.Points(i, p, q);
            nearest.Offer(p.Value(), q.Value());
        }
    }
}

// A point pair of a face pair's inner minimum, offered when both points lie in their faces.
void OfferInside(const FaceParts& a, const gp_Pnt& p, const FaceParts& b, const gp_Pnt& q, bool swapped, Nearest& nearest)
{
    if (!nearest.MayTake(p, q)) return;
    double u1 = 0.0, v1 = 0.0, u2 = 0.0, v2 = 0.0;
    ParametersOn(a, p, u1, v1);
    ParametersOn(b, q, u2, v2);
    if (a.Holds(p, u1, v1) && b.Holds(q, u2, v2)) OfferInOrder(nearest, swapped, p, q);
}

// The inner extrema of a cylinder (radius rho) and a ring or horn torus (R >= r), when the surfaces
// are apart. Their common normals cross the cylinder's axis at right angles and pass through the
// torus's core circle across its tangent, so each extremum lies on a critical pair of the axis and
// the core circle, rho and r off them along the line joining them (or, where they meet, across the
// axis and the tangent): four pairs of points each. The torus's tube is the set of points within r
// of the core circle and the cylinder's solid those within rho of the axis, so the surfaces are
// apart when the core circle stays farther than rho + r from the axis or nearer than rho - r; the
// least and greatest distances of its points to the axis are among the critical pairs. On a common
// axis every pair turns into a circle of pairs at one distance, which runs on to the faces'
// boundaries or seams, where the other searches meet it. False (left to the numerical search)
// otherwise.
bool CylinderAgainstTorus(FaceParts& a, FaceParts& b, bool swapped, Nearest& nearest)
{
    const gp_Cylinder cylinder = a.Surface().Cylinder();
    const gp_Torus torus = b.Surface().Torus();
    const double big = torus.MajorRadius(), small = torus.MinorRadius(), radius = cylinder.Radius();
    if (!(big >= small)) return false;
    const zr_extrema::CriticalPairs critical = zr_extrema::LineCircleCriticalPairs(ExtremaLine(cylinder.Axis()), CoreOf(torus));
    if (critical.kind == zr_extrema::CriticalKind::kWholeCircles) return big > radius + small || big < radius - small;
    if (critical.kind != zr_extrema::CriticalKind::kIsolated) return false;
    double least = HUGE_VAL, most = 0.0;
    for (const zr_extrema::CriticalPair& pair : critical.pairs) {
        const double apart = Distance(pair.onFirst, pair.onSecond);
        least = std::min(least, apart);
        most = std::max(most, apart);
    }
    if (!(least > radius + small || most < radius - small)) return false;
    // The common normal of each pair: along the line joining its points, or where they (nearly)
    // meet, across the axis and the core circle's tangent, whichever is better conditioned.
    const gp_Vec axis(cylinder.Axis().Direction()), torusAxis(torus.Axis().Direction());
    std::vector<gp_Dir> normals;
    for (const zr_extrema::CriticalPair& pair : critical.pairs) {
        const gp_Vec joining(ZrgToOccPoint(pair.onFirst), ZrgToOccPoint(pair.onSecond));
        const gp_Vec across = axis.Crossed(torusAxis.Crossed(gp_Vec(torus.Location(), ZrgToOccPoint(pair.onSecond)) / big));
        const double joiningLength = joining.Magnitude(), acrossLength = across.Magnitude() * big;
        if (std::max(joiningLength, acrossLength) <= Precision::Confusion()) return false;
        normals.emplace_back(joiningLength >= acrossLength ? joining : across);
    }
    for (std::size_t i = 0; i < critical.pairs.size(); ++i) {
        const gp_Pnt onAxis = ZrgToOccPoint(critical.pairs[i].onFirst), onCore = ZrgToOccPoint(critical.pairs[i].onSecond);
        const gp_Vec n(normals[i]);
        for (const double facing : {-1.0, 1.0})
            for (const double side : {-1.0, 1.0})
                OfferInside(a, onAxis.Translated(facing * radius * n), b, onCore.Translated(side * small * n), swapped, nearest);
    }
    return true;
}

// The inner minima of two elementary surfaces where they are known in closed form, so that the
// extrema's numerical search is spared; false for the pairs left to it. Two planes, a plane and a
// cylinder, and two cylinders of parallel directions have no isolated inner minimum: the distance
// is the same along lines (or all over) that run on to the faces' boundaries, or the surfaces
// meet (a plane crossing a cylinder's axis meets every line of it, the seam too) along curves
// that do; there the other searches meet it. Separate spheres, a sphere apart from a plane, and
// a cylinder apart from a ring or horn torus have a few.
bool ClosedFormFaceAgainstFace(FaceParts& a, FaceParts& b, bool swapped, Nearest& nearest)
{
    const GeomAbs_SurfaceType ta = a.Surface().GetType(), tb = b.Surface().GetType();
    if (ta == GeomAbs_Plane && (tb == GeomAbs_Plane || tb == GeomAbs_Cylinder)) return true;
    if (ta == GeomAbs_Cylinder && tb == GeomAbs_Cylinder)
        return a.Surface().Cylinder().Axis().Direction().IsParallel(b.Surface().Cylinder().Axis().Direction(), Precision::Angular());
    if (ta == GeomAbs_Cylinder && tb == GeomAbs_Torus) return CylinderAgainstTorus(a, b, swapped, nearest);
    if (ta == GeomAbs_Sphere && tb == GeomAbs_Sphere) {
        const gp_Sphere s1 = a.Surface().Sphere(), s2 = b.Surface().Sphere();
        const gp_Vec between(s1.Location(), s2.Location());
        if (!(between.Magnitude() > s1.Radius() + s2.Radius())) return false;
        const gp_Dir u(between);
        OfferInside(a, s1.Location().Translated(s1.Radius() * gp_Vec(u)), b, s2.Location().Translated(-s2.Radius() * gp_Vec(u)), swapped, nearest);
        return true;
    }
    if (ta == GeomAbs_Plane && tb == GeomAbs_Sphere) {
        const gp_Pln plane = a.Surface().Plane();
        const gp_Sphere sphere = b.Surface().Sphere();
        const gp_Dir n = plane.Axis().Direction();
        const double height = gp_Vec(plane.Location(), sphere.Location()).Dot(gp_Vec(n));
        if (!(std::fabs(height) > sphere.Radius())) return false;
        const gp_Pnt foot = sphere.Location().Translated(-height * gp_Vec(n));
        const gp_Pnt onSphere = sphere.Location().Translated(-(height > 0.0 ? 1.0 : -1.0) * sphere.Radius() * gp_Vec(n));
        OfferInside(a, foot, b, onSphere, swapped, nearest);
        return true;
    }
    return false;
}

void FaceAgainstFace(FaceParts& a, FaceParts& b, Nearest& nearest)
{
    if (!nearest.MayImprove(a.Box(), b.Box())) return;
    if (ClosedFormFaceAgainstFace(a, b, false, nearest) || ClosedFormFaceAgainstFace(b, a, true, nearest)) return;
    Extrema_ExtSS search(a.Surface(), b.Surface(), a.U1(), a.U2(), a.V1(), a.V2(), b.U1(), b.U2(), b.V1(), b.V2(), a.UTolerance(),
                         b.UTolerance());
    // Parallel: the distance is the same all over, so the boundaries give it.
    if (!search.IsDone() || search.IsParallel()) return;
    for (int i = 1; i <= search.NbExt(); ++i) {
        Extrema_POnSurf p, q;
        search.Points(i, p, q);
        double u1 = 0.0, v1 = 0.0, u2 = 0.0, v2 = 0.0;
        p.Parameter(u1, v1);
        q.Parameter(u2, v2);
        if (nearest.MayTake(p.Value(), q.Value()) && a.Holds(p.Value(), u1, v1) && b.Holds(q.Value(), u2, v2)) nearest.Offer(p.Value(), q.Value());
    }
}

// Where the faces cross, a point of their section on both sides: the searches above find minima,
// and a crossing along a closed curve inside both faces is none. Only faces whose boxes overlap can
// cross; a minimum within confusion already says they meet.
void OfferCrossing(const FaceParts& a, const FaceParts& b, Nearest& nearest)
{
    if (nearest.Found() && nearest.Best() <= Precision::Confusion()) return;
    if (a.Box().IsOut(b.Box())) return;
    TopoDS_Shape section;
    if (ZrSectionFaces(a.Face(), b.Face(), 0.0, nullptr, section) != ZrFaceSectionOutcome::kBuilt) return;
    const TopExp_Explorer vertex(section, TopAbs_VERTEX);
    if (!vertex.More()) return;
    const gp_Pnt point = BRep_Tool::Pnt(TopoDS::Vertex(vertex.Current()));
    nearest.Offer(point, point);
}

}  // namespace

long long ZrComputeFaceFaceDistanceCallCount() { return g_faceFaceDistanceCalls; }

int ZrComputeFaceFaceDistance(const ZrFace* face1, const ZrFace* face2, double tolerance, ZrSArray<ZrgVector3d>& points)
{
    ++g_faceFaceDistanceCalls;
    if (!face1 || !face2 || !std::isfinite(tolerance)) return -1;
    try {
        FaceParts first(*face1), second(*face2);
        Nearest nearest;
        VerticesAgainstVertices(first, second, nearest);
        VerticesAgainstEdges(first, second, false, nearest);
        VerticesAgainstEdges(second, first, true, nearest);
        VerticesAgainstFace(first, second, false, nearest);
        VerticesAgainstFace(second, first, true, nearest);
        EdgesAgainstFace(first, second, false, nearest);
        EdgesAgainstFace(second, first, true, nearest);
        FaceAgainstFace(first, second, nearest);
        EdgesAgainstEdges(first, second, nearest);
        OfferCrossing(first, second, nearest);
        if (!nearest.Found()) return -1;
        nearest.AppendTo(points);
        return 0;
    } catch (const Standard_Failure&) {
        return -1;
    }
}
