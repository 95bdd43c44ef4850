// The stored tessellations (solid faces, raw, wires, 2D wires): points, faces and boxes.
#include "zrkernel/stored_tess_data.h"

#include <vector>

#include "tess_vertex.h"
#include "zrkernel/poly_brep_data.h"
#include "zrkernel/tess_iterators.h"

ZrStoredTessData::ZrStoredTessData(const ZrStoredTessData& other)
    : ZrAnyTessData(), m_byte(other.m_byte), m_word(other.m_word), m_coordinates(other.m_coordinates), m_flags(other.m_flags), m_sealed(other.m_sealed)
{
    for (int i = 0; i < 4; ++i) m_words[i] = other.m_words[i];
}

int ZrStoredTessData::AddPoint(float x, float y, float z)
{
    if (m_sealed) return -1;
    MarkChanged();
    const int offset = static_cast<int>(m_coordinates.GetSize());
    m_coordinates.Add(x);
    m_coordinates.Add(y);
    m_coordinates.Add(z);
    return offset;
}

ZrStoredSTessData::ZrStoredSTessData(const ZrStoredSTessData& other)
    : ZrStoredTessData(other),
      m_normals(other.m_normals),
      m_indices(other.m_indices),
      m_faces(other.m_faces),
      m_graphics(other.m_graphics),
      m_value16(other.m_value16),
      m_float(other.m_float),
      m_wireVertices(other.m_wireVertices),
      m_hasWires(other.m_hasWires),
      m_style(other.m_style),
      m_styledRanges(other.m_styledRanges)
{
}

int ZrStoredSTessData::GetNbFaces() const { return static_cast<int>(m_faces.GetSize()); }

ZrAnySolidFaceTessData* ZrStoredSTessData::GetFaceTessData(int* count)
{
    if (count) *count = static_cast<int>(m_faces.GetSize());
    return m_faces.GetSize() ? m_faces.GetData() : nullptr;
}

const ZrTessPointPool* ZrStoredSTessData::GetPointPool() const
{
    m_handle.indices = m_indices.GetData();
    m_handle.indexCount = m_indices.GetSize();
    m_handle.normals = m_normals.GetData();
    m_handle.normalCoordinateCount = m_normals.GetSize();
    m_handle.coordinateCount = m_coordinates.GetSize();
    return &m_handle;
}

unsigned ZrStoredSTessData::GetNbTriangles() const
{
    unsigned total = 0;
    for (const ZrAnySolidFaceTessData& face : m_faces) total += static_cast<unsigned>(face.GetNbTriangles());
    return total;
}

int ZrStoredSTessData::AddNormal(float x, float y, float z)
{
    if (m_sealed) return -1;
    MarkChanged();
    const int offset = static_cast<int>(m_normals.GetSize());
    m_normals.Add(x);
    m_normals.Add(y);
    m_normals.Add(z);
    return offset;
}

int ZrStoredSTessData::BeginFace()
{
    if (m_sealed) return -1;
    MarkChanged();
    ZrAnySolidFaceTessData face;
    face.SetFirstIndex(m_indices.GetSize());
    return static_cast<int>(m_faces.Add(face));
}

ZrAnySolidFaceTessData* ZrStoredSTessData::OpenFace() { return m_faces.GetSize() ? &m_faces[static_cast<int>(m_faces.GetSize() - 1)] : nullptr; }

int ZrStoredSTessData::AddTriangles(const int* offsets, unsigned count, bool strip, int normalOffset)
{
    ZrAnySolidFaceTessData* face = OpenFace();
    if (m_sealed || !face || !offsets || count < 3) return -1;
    // The ints of a face stay consecutive: only the face that ends the index array grows.
    if (face->GetFirstIndex() + face->GetEntryCount() != m_indices.GetSize()) return -1;
    MarkChanged();
    for (unsigned k = 0; k + 2 < count; ++k) {
        int a = offsets[0], b = offsets[k + 1];  // fan
        if (strip) {
            a = offsets[k % 2 == 0 ? k : k + 1];
            b = offsets[k % 2 == 0 ? k + 1 : k];
        }
        m_indices.Add(normalOffset);
        m_indices.Add(a);
        m_indices.Add(b);
        m_indices.Add(offsets[k + 2]);
    }
    face->AddTriangleBlock(static_cast<int>(count - 2));
    return 0;
}

int ZrStoredSTessData::AddWire(int face, const int* offsets, int count, int key)
{
    ZrAnySolidFaceTessData* record = GetFace(face);
    if (m_sealed || !record || count < 0 || (count > 0 && !offsets)) return -1;
    const unsigned coordinates = m_coordinates.GetSize();
    for (int i = 0; i < count; ++i)
        if (offsets[i] < 0 || offsets[i] % 3 != 0 || static_cast<unsigned>(offsets[i]) + 3 > coordinates) return -1;
    MarkChanged();
    ZrWireRecord wire;
    wire.start = static_cast<int>(m_wireVertices.GetSize());
    wire.count = count;
    wire.key = key;
    for (int i = 0; i < count; ++i) m_wireVertices.Add(offsets[i]);
    m_hasWires = true;
    return static_cast<int>(record->GetWires().Add(wire));
}

int ZrStoredSTessData::RemoveFace(int face)
{
    if (face < 0 || face >= static_cast<int>(m_faces.GetSize())) return -1;
    const ZrAnySolidFaceTessData& removed = m_faces[face];
    const unsigned first = removed.GetFirstIndex();
    const unsigned span = removed.GetEntryCount();
    const unsigned total = m_indices.GetSize();
    if (first > total || span > total - first) return -1;
    MarkChanged();
    int* indices = m_indices.GetData();
    for (unsigned i = first + span; i < total; ++i) indices[i - span] = indices[i];
    m_indices.SetSize(total - span);
    for (unsigned f = static_cast<unsigned>(face) + 1; f < m_faces.GetSize(); ++f) {
        ZrAnySolidFaceTessData& later = m_faces[static_cast<int>(f)];
        if (later.GetFirstIndex() >= first + span) later.SetFirstIndex(later.GetFirstIndex() - span);
        ZrAnySolidFaceTessData& target = m_faces[static_cast<int>(f) - 1];
        target = later;
        target.GetSecondArray() = later.GetSecondArray();  // the record moves whole
    }
    m_faces.SetSize(m_faces.GetSize() - 1);
    return 0;
}

namespace {

bool AddressesPoint(int offset, unsigned coordinateCount) { return offset >= 0 && static_cast<unsigned>(offset) + 3 <= coordinateCount; }

}  // namespace

void ZrStoredSTessData::ClearContent()
{
    MarkChanged();
    m_coordinates.SetSize(0);
    m_normals.SetSize(0);
    m_indices.SetSize(0);
    m_faces.SetSize(0);
    m_wireVertices.SetSize(0);
    m_hasWires = false;
    m_styledRanges.SetSize(0);
}

int ZrStoredSTessData::SetFromPolyBrepData(std::uint16_t style, const ZrPolyBrepData* data, int flag)
{
    (void)flag;
    if (!data || m_sealed) return -1;
    const ZrPoolOfPoints* pool = data->GetPool();
    const unsigned coordinateCount = pool ? pool->GetCoordinateCount() : 0;
    const auto* normalPool = dynamic_cast<const ZrNormalizedPoolOfPoints*>(pool);
    const unsigned normalCount = normalPool ? normalPool->GetNormalCoordinateCount() : 0;
    // Every face's triangles first, so that a refused triangle changes nothing.
    const int faceCount = data->GetNbFaces();
    std::vector<ZrSArray<ZrTriangle>> faces(static_cast<std::size_t>(faceCount));
    ZrSArray<ZrTriangleNoNormal> withoutNormals;
    for (int f = 0; f < faceCount; ++f) {
        ZrSArray<ZrTriangle>& triangles = faces[static_cast<std::size_t>(f)];
        if (data->GetFaceEntities(f, triangles, withoutNormals) != 0) return -1;
        for (const ZrTriangleNoNormal& t : withoutNormals) {
            ZrTriangle triangle(t.points[0], t.points[1], t.points[2]);
            triangles.Add(triangle);
        }
        for (const ZrTriangle& t : triangles)
            for (const ZrIndexPair& corner : t.corners)
                if (!AddressesPoint(corner.point, coordinateCount)) return -1;
    }

    ClearContent();
    if (coordinateCount) {
        m_coordinates.SetSize(coordinateCount);
        for (unsigned i = 0; i < coordinateCount; ++i) m_coordinates[static_cast<int>(i)] = pool->GetCoordinates()[i];
    }
    if (normalCount) {
        m_normals.SetSize(normalCount);
        for (unsigned i = 0; i < normalCount; ++i) m_normals[static_cast<int>(i)] = normalPool->GetNormals()[i];
    }
    for (const ZrSArray<ZrTriangle>& triangles : faces) {
        if (KeepsFacesApart()) BeginFace();
        for (const ZrTriangle& t : triangles) {
            const int normal = AddressesPoint(t.corners[0].normal, normalCount) ? t.corners[0].normal : -1;
            AddTriangle(t.Point(0), t.Point(1), t.Point(2), normal);
        }
    }
    m_styledRanges = data->GetStyledRanges();
    m_style = style;
    return 0;
}

int ZrStoredSRawTessData::GetNbFaces() const { return m_faces.GetSize() ? static_cast<int>(m_faces.GetSize()) : (m_rawFace.GetNbTriangles() ? 1 : 0); }

ZrAnySolidFaceTessData* ZrStoredSRawTessData::GetFaceTessData(int* count)
{
    if (m_faces.GetSize() || m_rawFace.GetNbTriangles() == 0) return ZrStoredSTessData::GetFaceTessData(count);
    if (count) *count = 1;
    return &m_rawFace;
}

unsigned ZrStoredSRawTessData::GetNbTriangles() const
{
    return m_faces.GetSize() ? ZrStoredSTessData::GetNbTriangles() : static_cast<unsigned>(m_rawFace.GetNbTriangles());
}

// Without a begun face the triangles go to the embedded record.
ZrAnySolidFaceTessData* ZrStoredSRawTessData::OpenFace()
{
    if (m_faces.GetSize()) return ZrStoredSTessData::OpenFace();
    return &m_rawFace;
}

void ZrStoredSRawTessData::ClearContent()
{
    ZrStoredSTessData::ClearContent();
    m_rawFace = ZrAnySolidFaceTessData();
    m_colourBytes.SetSize(0);
}

int ZrStoredSRawTessData::Update() const
{
    if (m_colourBytes.GetSize() == 0) return 0;
    unsigned vertices = 0;
    ZrAnyIteratorPoint points(&m_rawFace, this);
    const int* offset = nullptr;
    while (points.NextPoint(offset) == 0) ++vertices;
    return m_colourBytes.GetSize() == 1 + 3 * vertices ? 0 : -1;
}

int ZrStoredWTessData::AddWire(const float* coordinates, unsigned pointCount)
{
    if (m_sealed) return -1;
    MarkChanged();
    for (unsigned i = 0; coordinates && i < 3 * pointCount; ++i) m_coordinates.Add(coordinates[i]);
    return static_cast<int>(m_wireEnds.Add(static_cast<int>(m_coordinates.GetSize())));
}

const float* ZrStoredWTessData::GetWire(int wire, unsigned& pointCount) const
{
    pointCount = 0;
    if (wire < 0 || wire >= GetNbWires()) return nullptr;
    const int start = wire ? m_wireEnds[wire - 1] : 0;
    pointCount = static_cast<unsigned>(m_wireEnds[wire] - start) / 3;
    return m_coordinates.GetData() + start;
}

int ZrStoredW2DTessData::ComputeBox(ZrgBoundingBox& box, const ZrMatrix* matrix) const
{
    box.SetEmpty();
    int status = 0;
    for (unsigned i = 0; i + 2 <= m_coordinates.GetSize(); i += 2) {
        const float p[3] = {m_coordinates[static_cast<int>(i)], m_coordinates[static_cast<int>(i + 1)], 0.0f};
        const ZrgVector3d q = PlaceVertex(p, matrix);
        if (IsFinite(q))
            box.AddPoint(q);
        else
            status = -1;
    }
    return status;
}
