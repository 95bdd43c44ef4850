// ZrTessTriangleWalk: the triangles of a tessellation in storage order.
#include "zrkernel/triangle_walk.h"

// Walks faces, then triangles within each face, handing out one triangle's three pool indices per
// call until -1. Missing data sets the face count to 0, so the walk ends at once.
ZrTessTriangleWalk::ZrTessTriangleWalk(const ZrAnyTessData* tessellation)
{
    if (!tessellation) return;
    m_faces = tessellation->GetFaceTessData(&m_faceCount);
    m_coordinates = tessellation->GetPointCoordinates();
    m_pool = tessellation->GetPointPool();
    if (!m_faces || !m_coordinates || !m_pool) m_faceCount = 0;
}

int ZrTessTriangleWalk::NextTriangleIndices(int offsets[3])
{
    while (m_face < m_faceCount) {
        const ZrAnySolidFaceTessData& face = m_faces[m_face];
        while (++m_triangle < face.GetNbTriangles()) {
            const float* vertices[3];
            unsigned entry = 0;
            // Unreadable triangles are skipped, not reported.
            if (face.GetTriangle(m_coordinates, m_pool, m_triangle, vertices) != 0 || face.GetTriangleEntry(m_pool, m_triangle, entry) != 0) continue;
            for (int i = 0; i < 3; ++i) offsets[i] = m_pool->indices[entry + 1 + i];
            m_delivered = m_face;
            return 0;
        }
        ++m_face;
        // The loop increments before testing, so -1 makes the next face start at triangle 0.
        m_triangle = -1;
    }
    return -1;
}
