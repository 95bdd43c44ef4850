// ZrComputeFaceFaceDistance: the closest points of two faces. The minimum of two faces lies
// between two of their parts (a vertex, the inside of an edge, the inside of the face), so each
// pair of parts is searched with OpenCASCADE's extrema, in the order vertices, edges, faces, and a
// pair whose boxes lie farther apart than the nearest distance so far is passed over. What the
// parts of one face share (the surface, its box of parameters, the classifier of its domain, the
// boxes) is made once per call, not once per pair of parts as BRepExtrema_DistShapeShape makes it.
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
#include <Extrema_ExtSS.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <cmath>
#include <memory>
#include <vector>

#include "occ_brep.h"
#include "zrkernel/exact_services.h"
#include "zrtolm/occ_curves.h"

namespace {

// Calls of ZrComputeFaceFaceDistance so far (process-wide, like the kernel's other unguarded state).
long long g_faceFaceDistanceCalls = 0;

// Solutions no farther than the minimum plus this are all handed out (OpenCASCADE's confusion).
const double kSameDistance = Precision::Confusion();

struct VertexPart {
    gp_Pnt point;
    Bnd_Box box;
};

struct EdgePart {
    BRepAdaptor_Curve curve;
    double first = 0.0, last = 0.0;
    Bnd_Box box;
};

// One face and its parts as the searches of one call share them.
class FaceParts {
public:
    explicit FaceParts(const TopoDS_Face& face) : m_face(face), m_tolerance(BRep_Tool::Tolerance(face))
    {
        BRepTools::UVBounds(face, m_u1, m_u2, m_v1, m_v2);
        m_surface.Initialize(face, false);
        BRepBndLib::Add(face, m_box, false);
        TopTools_IndexedMapOfShape vertices, edges;
        TopExp::MapShapes(face, TopAbs_VERTEX, vertices);
        TopExp::MapShapes(face, TopAbs_EDGE, edges);
        for (int i = 1; i <= vertices.Extent(); ++i) {
            VertexPart& part = m_vertices.emplace_back();
            const TopoDS_Vertex& vertex = TopoDS::Vertex(vertices(i));
            part.point = BRep_Tool::Pnt(vertex);
            part.box.Add(part.point);
        }
        for (int i = 1; i <= edges.Extent(); ++i) {
            const TopoDS_Edge& edge = TopoDS::Edge(edges(i));
            if (BRep_Tool::Degenerated(edge)) continue;
            EdgePart& part = m_edges.emplace_back();
            if (BRep_Tool::IsGeometric(edge))
                part.curve.Initialize(edge);
            else
                part.curve.Initialize(edge, face);
            part.first = part.curve.FirstParameter();
            part.last = part.curve.LastParameter();
            BRepBndLib::Add(edge, part.box, false);
        }
    }

    const BRepAdaptor_Surface& Surface() const { return m_surface; }
    const Bnd_Box& Box() const { return m_box; }
    const std::vector<VertexPart>& Vertices() const { return m_vertices; }
    const std::vector<EdgePart>& Edges() const { return m_edges; }
    double U1() const { return m_u1; }
    double U2() const { return m_u2; }
    double V1() const { return m_v1; }
    double V2() const { return m_v2; }
    double UTolerance() const { return std::max(m_surface.UResolution(Precision::Confusion()), Precision::PConfusion()); }
    double VTolerance() const { return std::max(m_surface.VResolution(Precision::Confusion()), Precision::PConfusion()); }

    // Whether (u, v) lies in the face's domain or on its boundary.
    bool Holds(double u, double v)
    {
        if (!m_classifier) m_classifier = std::make_unique<BRepTopAdaptor_FClass2d>(m_face, m_tolerance);
        const TopAbs_State state = m_classifier->Perform(gp_Pnt2d(u, v));
        return state == TopAbs_IN || state == TopAbs_ON;
    }

private:
    TopoDS_Face m_face;
    double m_tolerance;
    double m_u1 = 0.0, m_u2 = 0.0, m_v1 = 0.0, m_v2 = 0.0;
    BRepAdaptor_Surface m_surface;
    Bnd_Box m_box;
    std::vector<VertexPart> m_vertices;
    std::vector<EdgePart> m_edges;
    std::unique_ptr<BRepTopAdaptor_FClass2d> m_classifier;
};

struct PointPair {
    double distance;
    gp_Pnt onFirst, onSecond;
};

// The nearest point pairs offered so far (on face 1, on face 2).
class Nearest {
public:
    double Bound() const { return m_best; }
    // Whether two boxes may still hold a pair nearer than the best.
    bool MayImprove(const Bnd_Box& a, const Bnd_Box& b) const { return a.IsVoid() || b.IsVoid() || a.Distance(b) <= m_best + kSameDistance; }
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
            if (b.Holds(u, v)) OfferInOrder(nearest, swapped, vertex.point, search.Point(i).Value());
        }
    }
}

void EdgesAgainstFace(const FaceParts& a, FaceParts& b, bool swapped, Nearest& nearest)
{
    for (const EdgePart& edge : a.Edges()) {
        if (!nearest.MayImprove(edge.box, b.Box())) continue;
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
            if (b.Holds(u, v)) OfferInOrder(nearest, swapped, onEdge.Value(), onFace.Value());
        }
    }
}

void VerticesAgainstVertices(const FaceParts& a, const FaceParts& b, Nearest& nearest)
{
    for (const VertexPart& p : a.Vertices())
        for (const VertexPart& q : b.Vertices()) nearest.Offer(p.point, q.point);
}

void EdgesAgainstEdges(const FaceParts& a, const FaceParts& b, Nearest& nearest)
{
    for (const EdgePart& e : a.Edges())
        for (const EdgePart& f : b.Edges()) {
            if (!nearest.MayImprove(e.box, f.box)) continue;
            Extrema_ExtCC search(e.curve, f.curve, e.first, e.last, f.first, f.last);
            // Parallel: the ends of one edge against the other give the distance.
            if (!search.IsDone() || search.IsParallel()) continue;
            for (int i = 1; i <= search.NbExt(); ++i) {
                Extrema_POnCurv p, q;
                search.Points(i, p, q);
                nearest.Offer(p.Value(), q.Value());
            }
        }
}

void FaceAgainstFace(FaceParts& a, FaceParts& b, Nearest& nearest)
{
    if (!nearest.MayImprove(a.Box(), b.Box())) return;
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
        if (p.Value().Distance(q.Value()) <= nearest.Bound() + kSameDistance && a.Holds(u1, v1) && b.Holds(u2, v2)) nearest.Offer(p.Value(), q.Value());
    }
}

}  // namespace

long long ZrComputeFaceFaceDistanceCallCount() { return g_faceFaceDistanceCalls; }

int ZrComputeFaceFaceDistance(const ZrFace* face1, const ZrFace* face2, double tolerance, ZrSArray<ZrgVector3d>& points)
{
    ++g_faceFaceDistanceCalls;
    if (!face1 || !face2 || !std::isfinite(tolerance)) return -1;
    try {
        FaceParts first(ZrFaceShape(*face1)), second(ZrFaceShape(*face2));
        Nearest nearest;
        VerticesAgainstVertices(first, second, nearest);
        VerticesAgainstEdges(first, second, false, nearest);
        VerticesAgainstEdges(second, first, true, nearest);
        EdgesAgainstEdges(first, second, nearest);
        VerticesAgainstFace(first, second, false, nearest);
        VerticesAgainstFace(second, first, true, nearest);
        EdgesAgainstFace(first, second, false, nearest);
        EdgesAgainstFace(second, first, true, nearest);
        FaceAgainstFace(first, second, nearest);
        if (!nearest.Found()) return -1;
        nearest.AppendTo(points);
        return 0;
    } catch (const Standard_Failure&) {
        return -1;
    }
}
