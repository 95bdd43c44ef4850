// ZrAnySolidFaceTessData: the triangles of one face record and their group boxes.
#include "zrkernel/solid_face_tess_data.h"

#include <cmath>

#include "tess_vertex.h"

ZrAnySolidFaceTessData& ZrAnySolidFaceTessData::operator=(const ZrAnySolidFaceTessData& other)
{
    if (&other == this) return *this;
    m_edgeCodes = other.m_edgeCodes;
    m_flags = other.m_flags;
    for (int i = 0; i < 3; ++i) m_triple[i] = other.m_triple[i];
    m_word5 = other.m_word5;
    m_vertexCodes = other.m_vertexCodes;
    m_vertexMarks = other.m_vertexMarks;
    m_word8 = other.m_word8;
    m_uvCodes = other.m_uvCodes;
    m_faceFlags = other.m_faceFlags;
    m_firstIndex = other.m_firstIndex;
    m_triangleCounts = other.m_triangleCounts;
    m_countedTotal = other.m_countedTotal;
    m_graphics = other.m_graphics;
    m_field14 = other.m_field14;
    m_wires = other.m_wires;
    return *this;
}

int ZrAnySolidFaceTessData::GetNbTriangles() const
{
    if (m_countedTotal < 0) {
        m_countedTotal = 0;
        for (int count : m_triangleCounts) m_countedTotal += count > 0 ? count : 0;
    }
    return static_cast<int>(m_countedTotal);
}

void ZrAnySolidFaceTessData::AddTriangleBlock(int count)
{
    m_triangleCounts.Add(count);
    if (m_countedTotal >= 0 && count > 0) m_countedTotal += count;
}

int ZrAnySolidFaceTessData::GetTriangleEntry(const ZrTessPointPool* pool, int number, unsigned& entry) const
{
    if (!pool || number < 0 || number >= GetNbTriangles()) return -1;
    const unsigned long long first = m_firstIndex + static_cast<unsigned long long>(kIntsPerTriangle) * static_cast<unsigned>(number);
    if (first + kIntsPerTriangle > pool->indexCount) return -1;
    entry = static_cast<unsigned>(first);
    return 0;
}

int ZrAnySolidFaceTessData::GetTriangle(const float* coordinates, const ZrTessPointPool* pool, int number, const float* vertices[3]) const
{
    unsigned entry = 0;
    if (!coordinates || GetTriangleEntry(pool, number, entry) != 0) return -1;
    int offsets[3];
    for (int i = 0; i < 3; ++i) {
        offsets[i] = pool->indices[entry + 1 + i];
        if (offsets[i] < 0 || static_cast<unsigned>(offsets[i]) + 3 > pool->coordinateCount) return -1;
    }
    for (int i = 0; i < 3; ++i) vertices[i] = coordinates + offsets[i];
    return 0;
}

namespace {

// The box of the finite placed corners of one group of triangles, kept as six plain bounds (held
// in registers: this is the loop of every face box).
struct CornerBounds {
    double loX = HUGE_VAL, loY = HUGE_VAL, loZ = HUGE_VAL;
    double hiX = -HUGE_VAL, hiY = -HUGE_VAL, hiZ = -HUGE_VAL;

    void Add(const ZrgVector3d& p)
    {
        loX = p.x < loX ? p.x : loX, loY = p.y < loY ? p.y : loY, loZ = p.z < loZ ? p.z : loZ;
        hiX = p.x > hiX ? p.x : hiX, hiY = p.y > hiY ? p.y : hiY, hiZ = p.z > hiZ ? p.z : hiZ;
    }
    // The empty box while no corner was added.
    ZrgBoundingBox Box() const { return loX <= hiX ? ZrgBoundingBox({loX, loY, loZ}, {hiX, hiY, hiZ}) : ZrgBoundingBox(); }
};

}  // namespace

template <class Emit>
int ZrAnySolidFaceTessData::ForEachGroupBox(const ZrAnyTessData& tessellation, unsigned trianglesPerBox, const ZrMatrix* matrix, Emit emit) const
{
    const float* coordinates = tessellation.GetPointCoordinates();
    const ZrTessPointPool* pool = tessellation.GetPointPool();
    const unsigned triangleCount = static_cast<unsigned>(GetNbTriangles());
    if (!pool || !coordinates) return triangleCount == 0 ? 0 : -1;
    int status = 0;
    CornerBounds bounds;
    // The face's triangles stand consecutively in the index array from the first index; a triangle
    // past its end, or a corner offset outside the coordinates, is invalid (as for GetTriangle).
    const unsigned long long first = m_firstIndex;
    for (unsigned t = 0; t < triangleCount; ++t) {
        const unsigned long long entry = first + static_cast<unsigned long long>(kIntsPerTriangle) * t;
        if (entry + kIntsPerTriangle > pool->indexCount) {
            status = -1;
        } else {
            const int* corners = pool->indices + entry + 1;
            const bool valid = corners[0] >= 0 && corners[1] >= 0 && corners[2] >= 0 && static_cast<unsigned>(corners[0]) + 3 <= pool->coordinateCount &&
                               static_cast<unsigned>(corners[1]) + 3 <= pool->coordinateCount &&
                               static_cast<unsigned>(corners[2]) + 3 <= pool->coordinateCount;
            if (!valid) status = -1;
            for (int c = 0; valid && c < 3; ++c) {
                const ZrgVector3d point = PlaceVertex(coordinates + corners[c], matrix);
                if (IsFinite(point))
                    bounds.Add(point);
                else
                    status = -1;
            }
        }
        if ((t + 1) % trianglesPerBox == 0 || t + 1 == triangleCount) {
            emit(bounds.Box());
            bounds = CornerBounds();
        }
    }
    return status;
}

int ZrAnySolidFaceTessData::ComputeSubBoxes(const ZrAnyTessData& tessellation, unsigned trianglesPerBox, ZrSArray<ZrgBoundingBox>& boxes,
                                            const ZrMatrix* matrix) const
{
    if (trianglesPerBox == 0) trianglesPerBox = 1;
    boxes.SetSize(0);
    return ForEachGroupBox(tessellation, trianglesPerBox, matrix, [&](const ZrgBoundingBox& box) { boxes.Add(box); });
}

int ZrAnySolidFaceTessData::ComputeBox(const ZrAnyTessData& tessellation, ZrgBoundingBox& box, const ZrMatrix* matrix) const
{
    box.SetEmpty();
    const unsigned all = GetNbTriangles() ? static_cast<unsigned>(GetNbTriangles()) : 1u;
    return ForEachGroupBox(tessellation, all, matrix, [&](const ZrgBoundingBox& group) { box = group; });
}
