// ZrHLRFace: life cycle, triangles, projection and classification.
#include "foundation/map_ptr_to_ptr.h"
#include "hlr/hlr_edge.h"
#include "hlr/hlr_face.h"
#include "hlr/hlr_input.h"
#include "hlr/view_vertex.h"
#include "zrmivo/hlr_map.h"
#include "zrkernel/tess_iterators.h"

ZrHLRFace::~ZrHLRFace()
{
    for (ZrHLREdge*& edge : m_edges)
        if (edge && ZrHLREdge::DetachFace(edge, this)) edge = nullptr;
    // Both parts of a split face name its silhouettes; the part facing the viewer owns them.
    for (ZrHLREdge* silhouette : m_silhouettes) {
        if (!silhouette) continue;
        ZrHLRFace* back = silhouette->GetSecondFace();
        if (m_state != 1) {
            if (back == this) silhouette->SetFaces(silhouette->GetFirstFace(), nullptr);
            continue;
        }
        if (back && back != this)
            for (ZrHLREdge*& entry : back->m_silhouettes)
                if (entry == silhouette) entry = nullptr;
        delete silhouette;
    }
}

bool ZrHLRFace::IsCulled() const { return m_input && m_input->IsCulled(); }

int ZrHLRFace::GetId() const { return m_input ? m_input->GetId(m_faceIndex) : 0; }

const ZrHLRMap* ZrHLRFace::GetMap() const { return m_input ? m_input->GetMap() : nullptr; }

const ZrAnyTessData* ZrHLRFace::GetTessellation() const { return m_input ? m_input->GetTessellation() : nullptr; }

const ZrMatrix* ZrHLRFace::GetMatrix() const { return m_input ? m_input->GetMatrix() : nullptr; }

void ZrHLRFace::GetCurves(ZrTArray<ZrHLRCurve*>& curves) const
{
    curves.SetSize(0);
    for (ZrHLREdge* edge : m_edges)
        if (edge) curves.Add(edge);
    for (ZrHLREdge* silhouette : m_silhouettes)
        if (silhouette) curves.Add(silhouette);
}

int ZrHLRFace::LoadTriangles()
{
    const ZrAnyTessData* tessellation = GetTessellation();
    const ZrAnySolidFaceTessData* record = tessellation ? tessellation->GetFace(m_faceIndex) : nullptr;
    if (!record) return -1;
    ZrAnyIteratorTriangle triangles(record, tessellation);
    ZrHLRTriangle triangle;
    while (triangles.NextTriangleIndices(triangle.v) == 0) m_triangles.Add(triangle);
    m_flags |= kTrianglesLoaded;
    return 0;
}

int ZrHLRFace::ComputePseudo2D(const ZrHLRView& view)
{
    const ZrAnyTessData* tessellation = GetTessellation();
    for (const ZrTArray<ZrHLREdge*>* curves : {&m_edges, &m_silhouettes})
        for (ZrHLREdge* curve : *curves) {
            if (!curve || curve->IsProjected()) continue;
            const int result = curve->ProjectPoints(tessellation, GetMatrix(), view);
            if (result != 0) return result;
        }
    const int result = ComputeProjectedBox(view);
    if (result != 0) return result;
    return BuildQuadrantLists(view);
}

int ZrHLRFace::ComputeProjectedBox(const ZrHLRView& view)
{
    m_box.SetEmpty();
    const ZrAnyTessData* tessellation = GetTessellation();
    const float* coordinates = tessellation ? tessellation->GetPointCoordinates() : nullptr;
    if (!coordinates) return -1;
    const unsigned count = tessellation->GetPointCoordinateCount();
    for (const ZrHLRTriangle& triangle : m_triangles)
        for (int k = 2; k >= 0; --k) {
            ZrgVector3d p;
            if (ProjectTessellationVertex(coordinates, count, triangle.v[k], GetMatrix(), view, p) != 0) return -1;
            m_box.AddPoint(p);
        }
    return 0;
}

int ZrHLRFace::Classify(const ZrHLRMap& map, ZrMapPtrToPtr& visited)
{
    void* seen = nullptr;
    if (visited.Lookup(this, seen)) return 0;
    visited[this] = this;
    const void* grid = map.GetMapElements();
    if (!grid) return -1;
    // A curve shared with a neighbour is classified once, by its first face.
    for (const ZrTArray<ZrHLREdge*>* curves : {&m_edges, &m_silhouettes})
        for (ZrHLREdge* curve : *curves) {
            if (!curve || curve->GetFirstFace() != this || visited.Lookup(curve, seen)) continue;
            visited[curve] = curve;
            const int result = curve->ClassifyByGrid(grid);
            if (result != 0) return result;
        }
    return 0;
}
