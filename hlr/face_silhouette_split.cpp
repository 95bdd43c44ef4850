// ZrHLRFace::SplitAtSilhouette: the triangles facing the viewer stay in the face, the others move
// to a new face on the same input and face index (the back part); the sides where the two sets
// meet become silhouette curves of both parts, and every boundary edge is divided between them
// piece by piece, so that each piece names the part it bounds.
#include "hlr/hlr_edge.h"
#include "hlr/silhouette.h"
#include "zrmivo/hlr_map.h"

namespace {

// The face of edge that is not face, or null.
ZrHLRFace* OtherFace(const ZrHLREdge* edge, const ZrHLRFace* face)
{
    return edge->GetFirstFace() != face ? edge->GetFirstFace() : edge->GetSecondFace();
}

}  // namespace

int ZrHLRFace::SplitAtSilhouette(const ZrHLRMap& map, ZrHLRElement*& newPart)
{
    newPart = nullptr;
    const ZrAnyTessData* tessellation = GetTessellation();
    if (!tessellation) return -1;
    if (!AreTrianglesLoaded()) {
        const int result = LoadTriangles();
        if (result != 0) return result;
    }
    ZrTArray<bool> front;
    unsigned frontCount = 0, backCount = 0;
    ClassifyTrianglesFrontBack(tessellation, m_triangles, GetMatrix(), map.GetView(), front, frontCount, backCount);
    if (frontCount == 0 || backCount == 0) {
        m_state = frontCount > 0 ? 1 : 0;
        return 0;
    }

    m_state = 2;
    ZrTArray<ZrHLREdge*> silhouettes;
    ZrTArray<ZrHLRIndexPair> backSides, frontSides;
    const int result = SilhouetteEdgesFromFrontBack(m_triangles, front, frontCount, backCount, silhouettes, backSides, frontSides);
    if (result != 0) return result;

    const ZrTArray<ZrHLREdge*> oldEdges = m_edges;
    m_edges.SetSize(0);
    m_state = 1;
    auto* back = new ZrHLRFace(m_input, m_faceIndex);
    back->m_state = 0;
    back->m_flags |= kTrianglesLoaded;
    for (ZrHLREdge* silhouette : silhouettes) {
        silhouette->SetFaces(this, back);
        m_silhouettes.Add(silhouette);
        back->m_silhouettes.Add(silhouette);
    }

    ZrTArray<ZrHLREdge*> divided, backPieces, frontPieces;
    ZrTArray<ZrHLRIndexPair> backPairs, frontPairs;
    unsigned next = 0;
    for (; next < oldEdges.GetSize(); ++next) {
        ZrHLREdge* edge = oldEdges.GetData()[next];
        if (!edge) continue;
        // An edge that cannot be divided ends the division: see below.
        if (SplitEdgesAtSilhouette(edge, tessellation, backSides, frontSides, backPieces, frontPieces, backPairs, frontPairs) != 0) break;
        ZrHLRFace* other = OtherFace(edge, this);
        if (backPieces.GetSize() > 0 && frontPieces.GetSize() > 0) {
            for (ZrHLREdge* piece : backPieces) {
                if (other) piece->SetFaces(other, back);
                else piece->SetFaces(back, nullptr);
                back->m_edges.Add(piece);
            }
            for (ZrHLREdge* piece : frontPieces) {
                piece->SetFaces(this, other);
                m_edges.Add(piece);
            }
            if (other) {
                ZrTArray<ZrHLREdge*> pieces = backPieces;
                pieces.Append(frontPieces);
                other->ReassignEdgePieces(edge, pieces);
            }
            divided.Add(edge);
        } else if (backPieces.GetSize() > 0) {
            if (other) edge->SetFaces(other, back);
            else edge->SetFaces(back, nullptr);
            back->m_edges.Add(edge);
        } else {
            edge->SetFaces(this, other);
            m_edges.Add(edge);
        }
    }
    // The edge that could not be divided and those after it stay whole with the part facing the
    // viewer, so that every old edge is named by a face or deleted, never both.
    for (; next < oldEdges.GetSize(); ++next)
        if (ZrHLREdge* edge = oldEdges.GetData()[next]) {
            edge->SetFaces(this, OtherFace(edge, this));
            m_edges.Add(edge);
        }
    for (ZrHLREdge* edge : divided) delete edge;

    ZrTArray<ZrHLRTriangle> frontTriangles;
    frontTriangles.SetCapacity(frontCount);
    back->m_triangles.SetCapacity(backCount);
    for (unsigned i = 0; i < m_triangles.GetSize(); ++i) (front.GetData()[i] ? frontTriangles : back->m_triangles).Add(m_triangles.GetData()[i]);
    m_triangles = frontTriangles;
    newPart = back;
    return 0;
}

int ZrHLRFace::ReassignEdgePieces(ZrHLREdge* oldEdge, const ZrTArray<ZrHLREdge*>& pieces)
{
    for (unsigned i = 0; i < m_edges.GetSize(); ++i) {
        ZrHLREdge*& entry = m_edges.GetData()[i];
        if (entry != oldEdge) continue;
        ZrHLREdge::DetachFace(oldEdge, this);
        if (pieces.GetSize() == 0) {
            entry = nullptr;
            return 0;
        }
        entry = pieces.GetData()[0];
        m_edges.SetCapacity(m_edges.GetSize() + pieces.GetSize() - 1);
        for (unsigned k = 1; k < pieces.GetSize(); ++k) m_edges.Add(pieces.GetData()[k]);
        return 0;
    }
    return 0;
}
