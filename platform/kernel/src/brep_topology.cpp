// Loops, coedges, edges and vertices of exact faces; the coedges that meet at a vertex.
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Wire.hxx>

#include "zrtolm/occ_curves.h"
#include "occ_brep.h"

ZrPtr<ZrgCurve> ZrEdgeCurve(const TopoDS_Edge& edge)
{
    double first = 0.0, last = 0.0;
    const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
    if (curve.IsNull() || !(last > first)) return ZrPtr<ZrgCurve>();
    return ZrPtr<ZrgCurve>(ZrgCurveFromOcc(new Geom_TrimmedCurve(curve, first, last)));
}

namespace {

// The vertex object of vertex: the shared one of the data's table, or a new one.
ZrPtr<ZrVertex> VertexOf(const TopoDS_Vertex& vertex, ZrBrepDataImpl* shared)
{
    if (vertex.IsNull()) return ZrPtr<ZrVertex>();
    const auto make = [&] { return ZrPtr<ZrVertex>(new ZrVertex(ZrgFromOcc(BRep_Tool::Pnt(vertex)), BRep_Tool::Tolerance(vertex))); };
    if (!shared) return make();
    const std::size_t index = static_cast<std::size_t>(shared->vertices.Add(vertex.Oriented(TopAbs_FORWARD)) - 1);
    if (index >= shared->vertexObjects.size()) shared->vertexObjects.resize(index + 1);
    ZrPtr<ZrVertex>& slot = shared->vertexObjects[index];
    if (!slot) slot = make();
    return slot;
}

// The edge object of edge number key: the shared one of the data's table, or a new one.
ZrPtr<ZrEdge> EdgeOf(const TopoDS_Edge& edge, int key, ZrBrepDataImpl* shared)
{
    const auto make = [&] {
        // The forward edge's first vertex lies at its curve's first parameter.
        TopoDS_Vertex first, last;
        TopExp::Vertices(TopoDS::Edge(edge.Oriented(TopAbs_FORWARD)), first, last);
        return ZrPtr<ZrEdge>(new ZrEdge(ZrEdgeCurve(edge), VertexOf(first, shared), VertexOf(last, shared), BRep_Tool::Tolerance(edge), key));
    };
    if (!shared || key < 0) return make();
    const std::size_t index = static_cast<std::size_t>(key);
    if (index >= shared->edgeObjects.size()) shared->edgeObjects.resize(index + 1);
    ZrPtr<ZrEdge>& slot = shared->edgeObjects[index];
    if (!slot) slot = make();
    return slot;
}

}  // namespace

void ZrBuildFaceLoops(const TopoDS_Face& face, const TopoDS_Face& entity, int index, const ZrBrepData* data, ZrBrepDataImpl* shared,
                      ZrSArray<ZrPtr<ZrLoop>>& loops)
{
    try {
        const TopoDS_Wire outer = BRepTools::OuterWire(entity);
        // The placed face repeats the entity's structure, so both are walked in step: geometry
        // from the placed face, edge numbers from the entity.
        TopoDS_Iterator placedWires(face);
        for (TopoDS_Iterator wires(entity); wires.More() && placedWires.More(); wires.Next(), placedWires.Next()) {
            if (wires.Value().ShapeType() != TopAbs_WIRE) continue;
            ZrPtr<ZrLoop> loop(new ZrLoop(wires.Value().IsSame(outer)));
            BRepTools_WireExplorer placedEdges(TopoDS::Wire(placedWires.Value()), face);
            for (BRepTools_WireExplorer edges(TopoDS::Wire(wires.Value()), entity); edges.More() && placedEdges.More(); edges.Next(), placedEdges.Next()) {
                const TopoDS_Edge& placed = placedEdges.Current();
                const int key = data ? data->Impl().edges.FindIndex(edges.Current()) - 1 : -1;
                const ZrPtr<ZrEdge> edge = EdgeOf(placed, key, shared);
                // TopExp::Vertices with the orientation gives start and end in the loop's direction.
                TopoDS_Vertex start, end;
                TopExp::Vertices(placed, start, end, true);
                const std::uint8_t forward = placed.Orientation() == TopAbs_REVERSED ? 0 : 1;
                ZrPtr<ZrCoedge> coedge(new ZrCoedge(edge, VertexOf(start, shared), VertexOf(end, shared), forward, index));
                if (shared) {
                    // A closed edge starts and ends at one vertex: listed there once.
                    if (ZrVertex* first = coedge->GetStartVertex()) first->GetCoedges().Add(coedge.Get());
                    ZrVertex* last = coedge->GetEndVertex();
                    if (last && last != coedge->GetStartVertex()) last->GetCoedges().Add(coedge.Get());
                }
                loop->GetCoedges().Add(coedge);
            }
            if (loop->IsOuter()) {
                loops.InsertAt(0, loop);
            } else {
                loops.Add(loop);
            }
        }
    } catch (const Standard_Failure&) {
        return;
    }
}

int ZrGetVertexEdges(const ZrCoedge& coedge, bool orientationIsOne, ZrSArray<ZrPtr<ZrCoedge>>& coedges, ZrSArray<ZrPtr<ZrCoedge>>& second)
{
    (void)second;
    // Start and end are stored in the loop's direction; the edge's own end is the loop's end
    // for a coedge along the edge and the loop's start for one against it.
    const bool alongEdge = coedge.GetOrientation() == 1;
    const ZrVertex* vertex = orientationIsOne == alongEdge ? coedge.GetEndVertex() : coedge.GetStartVertex();
    if (!vertex) return -1;
    for (ZrCoedge* other : vertex->GetCoedges()) coedges.Add(ZrPtr<ZrCoedge>(other));
    return 0;
}
