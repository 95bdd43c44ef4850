// Iterators over the face records and triangles of a tessellation, with and without normals.
#include "zrkernel/tess_iterators.h"

#include "zrkernel/stored_tess_data.h"

void ZrAnySolidFaceTessDataIterator::Init(const ZrAnySolidFaceTessData* face, const float* coordinates, int flags, const ZrTessPointPool* pool)
{
    m_face = face;
    m_coordinates = coordinates;
    m_flags = flags;
    m_pool = pool;
    m_current = -1;
}

// Triangles with an entry or offset out of range are skipped, so every delivered triangle is valid.
bool ZrAnySolidFaceTessDataIterator::Advance(unsigned& entry)
{
    if (!m_face || !m_coordinates || !m_pool) return false;
    while (m_current + 1 < m_face->GetNbTriangles()) {
        ++m_current;
        const float* v[3];
        if (m_face->GetTriangle(m_coordinates, m_pool, m_current, v) == 0) return m_face->GetTriangleEntry(m_pool, m_current, entry) == 0;
    }
    return false;
}

int ZrAnyIteratorTriangle::NextTriangle(const float* vertices[3])
{
    unsigned entry = 0;
    if (!Advance(entry)) return -1;
    for (int i = 0; i < 3; ++i) vertices[i] = m_coordinates + m_pool->indices[entry + 1 + i];
    return 0;
}

int ZrAnyIteratorTriangle::NextTriangleIndices(int offsets[3])
{
    unsigned entry = 0;
    if (!Advance(entry)) return -1;
    for (int i = 0; i < 3; ++i) offsets[i] = m_pool->indices[entry + 1 + i];
    return 0;
}

int ZrAnyIteratorTriangleNormal::NextTriangleIndices(int offsets[3], int normalOffsets[3])
{
    unsigned entry = 0;
    if (!Advance(entry)) return -1;
    const int normal = m_pool->indices[entry];
    const bool valid = normal >= 0 && static_cast<unsigned>(normal) + 3 <= m_pool->normalCoordinateCount;
    for (int i = 0; i < 3; ++i) {
        offsets[i] = m_pool->indices[entry + 1 + i];
        normalOffsets[i] = valid ? normal : -1;
    }
    return 0;
}

int ZrAnyIteratorTriangleNormal::NextTriangleIndices(int corners[6])
{
    int offsets[3], normalOffsets[3];
    if (NextTriangleIndices(offsets, normalOffsets) != 0) return -1;
    for (int i = 0; i < 3; ++i) {
        corners[2 * i] = offsets[i];
        corners[2 * i + 1] = normalOffsets[i];
    }
    return 0;
}

int ZrAnyIteratorTriangleNormal::NextTriangle(const float* vertices[3], const float* normals[3])
{
    int offsets[3], normalOffsets[3];
    if (NextTriangleIndices(offsets, normalOffsets) != 0) return -1;
    for (int i = 0; i < 3; ++i) {
        vertices[i] = m_coordinates + offsets[i];
        normals[i] = normalOffsets[i] >= 0 ? m_pool->normals + normalOffsets[i] : nullptr;
    }
    return 0;
}

int ZrAnyIteratorTriangleNormal::NextTriangle(const float* vertices[3])
{
    const float* normals[3];
    return NextTriangle(vertices, normals);
}

// Corner c of triangle t is vertex number 3t + c.
int ZrAnyIteratorPoint::NextPoint(const int*& offset)
{
    if (!m_face || !m_coordinates || !m_pool) return -1;
    while (m_current + 1 < 3 * m_face->GetNbTriangles()) {
        ++m_current;
        unsigned entry = 0;
        if (m_face->GetTriangleEntry(m_pool, m_current / 3, entry) != 0) return -1;
        const int* corner = m_pool->indices + entry + 1 + static_cast<unsigned>(m_current % 3);
        if (*corner < 0 || static_cast<unsigned>(*corner) + 3 > m_pool->coordinateCount) continue;
        offset = corner;
        return 0;
    }
    return -1;
}

int ZrAnyIteratorPoint::NextPoint(const float*& point)
{
    const int* offset = nullptr;
    if (NextPoint(offset) != 0) return -1;
    point = m_coordinates + *offset;
    return 0;
}

int ZrAnyIteratorPoint::NextTriangle(const float* vertices[3])
{
    (void)vertices;
    return -1;
}

void ZrAnyIteratorWire::Init(const ZrAnySolidFaceTessData* face, const ZrAnyTessData* tessellation)
{
    const auto* stored = DynamicCast<const ZrStoredSTessData>(tessellation, kZrKindStoredSTessData);
    m_records = face && stored && stored->HasWires() ? &face->GetWires() : nullptr;
    m_vertexCount = stored ? stored->GetWireVertices().GetSize() : 0;
    m_next = 0;
    SkipInvalid();
}

void ZrAnyIteratorWire::SkipInvalid()
{
    if (!m_records) return;
    while (m_next < m_records->GetSize()) {
        const ZrWireRecord& record = m_records->GetData()[m_next];
        if (record.start >= 0 && record.count >= 0 && static_cast<unsigned>(record.start) + static_cast<unsigned>(record.count) <= m_vertexCount) return;
        ++m_next;
    }
}

int ZrAnyIteratorWire::GetCurrent() const
{
    if (!m_records || m_next >= m_records->GetSize()) return -1;
    return m_records->GetData()[m_next].key;
}

int ZrAnyIteratorWire::Next(int& start, int& count)
{
    if (!m_records || m_next >= m_records->GetSize()) return -1;
    const ZrWireRecord& record = m_records->GetData()[m_next];
    start = record.start;
    count = record.count;
    ++m_next;
    SkipInvalid();
    return 0;
}
