// ZrBrepData::CreateBody: the data's vertices, edges and faces as independent copies.
#include <BRep_Tool.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>

#include "zrtolm/occ_curves.h"
#include "occ_brep.h"
#include "zrkernel/body.h"

const ZrSArray<ZrPtr<ZrFace>>& ZrBrepData::GetFaces() const { return m_impl->entities; }

ZrBody* ZrBrepData::CreateBody() const
{
    if (m_impl->faces.Extent() == 0) return nullptr;
    ZrBody* body = new ZrBody;
    try {
        TopTools_IndexedMapOfShape vertices;
        TopExp::MapShapes(m_impl->shape, TopAbs_VERTEX, vertices);
        for (int i = 1; i <= vertices.Extent(); ++i) {
            const TopoDS_Vertex& vertex = TopoDS::Vertex(vertices(i));
            body->GetVertices().Add(ZrPtr<ZrVertex>(new ZrVertex(ZrgFromOcc(BRep_Tool::Pnt(vertex)), BRep_Tool::Tolerance(vertex))));
        }
        // An edge's ends are the body's own vertices; the forward edge's first vertex lies at its
        // curve's first parameter.
        const auto vertexOf = [&](const TopoDS_Vertex& vertex) {
            return vertex.IsNull() ? ZrPtr<ZrVertex>() : body->GetVertices()[vertices.FindIndex(vertex) - 1];
        };
        for (int i = 1; i <= m_impl->edges.Extent(); ++i) {
            const TopoDS_Edge& edge = TopoDS::Edge(m_impl->edges(i));
            TopoDS_Vertex first, last;
            TopExp::Vertices(TopoDS::Edge(edge.Oriented(TopAbs_FORWARD)), first, last);
            body->GetEdges().Add(ZrPtr<ZrEdge>(new ZrEdge(ZrEdgeCurve(edge), vertexOf(first), vertexOf(last), BRep_Tool::Tolerance(edge), i - 1)));
        }
        for (int i = 1; i <= m_impl->faces.Extent(); ++i) {
            const TopoDS_Face& shape = TopoDS::Face(m_impl->faces(i));
            // The body's face stands alone: it names no data and keeps none alive.
            ZrPtr<ZrFace> face(new ZrFace(nullptr, i - 1, std::make_unique<ZrFaceImpl>(ZrFaceImpl{shape, shape, nullptr})));
            face->GetSurfaceField().SetSurface(face->CreateBasisSurface(0));
            body->GetFaces().Add(face);
        }
        return body;
    } catch (const Standard_Failure&) {
        delete body;
        return nullptr;
    }
}
