#include "zrkernel/solid_face_tess_data.h"

#include "tess_vertex.h"

ZrAnySolidFaceTessData& ZrAnySolidFaceTessData::operator=(const ZrAnySolidFaceTessData& other)
{
    if (&other == this) return *this;
    m_edgeCodes = other.m_edgeCodes;
    m_flags = other.m_flags;
    for (int i = 0; i < 3; ++i) m_triple[i] = other.m_triple[i];
    m_triangleCount = other.m_triangleCount;
    m_vertexCodes = other.m_vertexCodes;
    m_vertexMarks = other.m_vertexMarks;
    m_entryCount = other.m_entryCount;
    m_uvCodes = other.m_uvCodes;
    m_faceFlags = other.m_faceFlags;
    m_firstIndex = other.m_firstIndex;
    m_runs = other.m_runs;
    m_graphics = other.m_graphics;
    m_field14 = other.m_field14;
    return *this;
}

unsigned ZrAnySolidFaceTessData::TrianglesOfRun(ZrTessRunKind kind, unsigned vertexCount)
{
    if (kind == ZrTessRunKind::Triangles) return vertexCount / 3;
    return vertexCount >= 3 ? vertexCount - 2 : 0;
}

void ZrAnySolidFaceTessData::AddRun(ZrTessRunKind kind, unsigned vertexCount)
{
    const unsigned runs = m_runs.GetSize();
    // Consecutive plain triangles extend one run.
    if (kind == ZrTessRunKind::Triangles && runs >= 2 && m_runs[static_cast<int>(runs - 2)] == static_cast<int>(ZrTessRunKind::Triangles)) {
        m_runs[static_cast<int>(runs - 1)] += static_cast<int>(vertexCount);
    } else {
        m_runs.Add(static_cast<int>(kind));
        m_runs.Add(static_cast<int>(vertexCount));
    }
    m_entryCount += vertexCount;
    m_triangleCount += TrianglesOfRun(kind, vertexCount);
}

int ZrAnySolidFaceTessData::GetTriangleEntries(const ZrTessPointPool* pool, int number, int entries[3]) const
{
    if (!pool || number < 0 || static_cast<unsigned>(number) >= m_triangleCount) return -1;
    unsigned runStart = m_firstIndex;
    unsigned remaining = static_cast<unsigned>(number);
    for (unsigned r = 0; r + 1 < m_runs.GetSize(); r += 2) {
        const auto kind = static_cast<ZrTessRunKind>(m_runs[static_cast<int>(r)]);
        const unsigned vertexCount = static_cast<unsigned>(m_runs[static_cast<int>(r + 1)]);
        const unsigned triangles = TrianglesOfRun(kind, vertexCount);
        if (remaining >= triangles) {
            remaining -= triangles;
            runStart += vertexCount;
            continue;
        }
        const unsigned k = remaining;
        unsigned e[3];
        switch (kind) {
        case ZrTessRunKind::Triangles: e[0] = runStart + 3 * k; e[1] = e[0] + 1; e[2] = e[0] + 2; break;
        case ZrTessRunKind::Fan: e[0] = runStart; e[1] = runStart + k + 1; e[2] = runStart + k + 2; break;
        case ZrTessRunKind::Strip:
            e[0] = runStart + k + (k & 1u);
            e[1] = runStart + k + 1 - (k & 1u);
            e[2] = runStart + k + 2;
            break;
        default: return -1;
        }
        for (int i = 0; i < 3; ++i) {
            if (e[i] >= pool->indexCount) return -1;
            entries[i] = static_cast<int>(e[i]);
        }
        return 0;
    }
    return -1;
}

int ZrAnySolidFaceTessData::GetTriangle(const float* coordinates, const ZrTessPointPool* pool, int number, const float* vertices[3]) const
{
    int entries[3];
    if (!coordinates || GetTriangleEntries(pool, number, entries) != 0) return -1;
    int offsets[3];
    for (int i = 0; i < 3; ++i) {
        offsets[i] = pool->indices[entries[i]];
        if (offsets[i] < 0 || static_cast<unsigned>(offsets[i]) + 3 > pool->coordinateCount) return -1;
    }
    for (int i = 0; i < 3; ++i) vertices[i] = coordinates + offsets[i];
    return 0;
}

int ZrAnySolidFaceTessData::ComputeSubBoxes(const ZrAnyTessData& tessellation, unsigned trianglesPerBox, ZrSArray<ZrgBoundingBox>& boxes,
                                            const ZrMatrix* matrix) const
{
    if (trianglesPerBox == 0) trianglesPerBox = 1;
    boxes.SetSize(0);
    const float* coordinates = tessellation.GetPointCoordinates();
    const ZrTessPointPool* pool = tessellation.GetPointPool();
    if (!pool || !coordinates) return m_triangleCount == 0 ? 0 : -1;
    int status = 0;
    ZrgBoundingBox box;
    for (unsigned t = 0; t < m_triangleCount; ++t) {
        const float* v[3];
        if (GetTriangle(coordinates, pool, static_cast<int>(t), v) == 0) {
            for (const float* p : v) {
                const ZrgVector3d point = PlaceVertex(p, matrix);
                if (!IsFinitePoint(point)) {
                    status = -1;
                    continue;
                }
                box.AddPoint(point);
            }
        } else {
            status = -1;
        }
        if ((t + 1) % trianglesPerBox == 0 || t + 1 == m_triangleCount) {
            boxes.Add(box);
            box.SetEmpty();
        }
    }
    return status;
}

int ZrAnySolidFaceTessData::ComputeBox(const ZrAnyTessData& tessellation, ZrgBoundingBox& box, const ZrMatrix* matrix) const
{
    ZrSArray<ZrgBoundingBox> whole;
    const int status = ComputeSubBoxes(tessellation, m_triangleCount ? m_triangleCount : 1, whole, matrix);
    box.SetEmpty();
    if (whole.GetSize()) box = whole[0];
    return status;
}
