#pragma once
// ZrAnySolidFaceTessData: the record of one face of a stored surface tessellation. The face's
// vertex entries stand consecutively in the tessellation's index array from GetFirstIndex; they are
// grouped in runs (plain triangles, fans, strips), each run described in the entity list by its
// kind and its vertex-entry count. Triangles are numbered 0, 1, 2, ... run after run: plain
// triangles in order; fan k is (v0, vk+1, vk+2); strip k is (vk, vk+1, vk+2) for even k and
// (vk+1, vk, vk+2) for odd k, so that a strip keeps one orientation. The iterators, GetTriangle
// and the sub-boxes share this numbering.
#include <cstdint>

#include "zrkernel/graphics.h"
#include "zrkernel/tess_data.h"
#include "zrtolm/arrays.h"

enum class ZrTessRunKind : int { Triangles = 0, Fan = 1, Strip = 2 };

class ZrAnySolidFaceTessData {
public:
    ZrAnySolidFaceTessData() = default;
    ZrAnySolidFaceTessData(const ZrAnySolidFaceTessData& other) { *this = other; }
    // Copies every member but the second array, which keeps this record's content.
    ZrAnySolidFaceTessData& operator=(const ZrAnySolidFaceTessData& other);

    // Number of triangles of the face.
    int GetNbTriangles() const { return static_cast<int>(m_triangleCount); }
    // Pointers to the three float vertices of triangle number within coordinates. 0; -1 when
    // number is out of range, or pool is null, or an entry or offset lies outside the pool's
    // sizes (vertices then untouched).
    int GetTriangle(const float* coordinates, const ZrTessPointPool* pool, int number, const float* vertices[3]) const;
    // Positions in the pool's index array of the three vertex entries of triangle number; 0 or -1.
    int GetTriangleEntries(const ZrTessPointPool* pool, int number, int entries[3]) const;

    // Box of the face's vertices, under matrix when given; box is reset first. 0; -1 when the
    // tessellation gives no pool, a triangle is invalid or a coordinate is not finite.
    int ComputeBox(const ZrAnyTessData& tessellation, ZrgBoundingBox& box, const ZrMatrix* matrix) const;
    // Replaces boxes by one box per group of trianglesPerBox consecutive triangles (the last
    // group may be shorter); trianglesPerBox 0 counts as 1. 0 or -1 as ComputeBox.
    int ComputeSubBoxes(const ZrAnyTessData& tessellation, unsigned trianglesPerBox, ZrSArray<ZrgBoundingBox>& boxes, const ZrMatrix* matrix) const;
    // One box per triangle, by triangle number.
    int ComputeTriangleBoxes(const ZrAnyTessData& tessellation, ZrSArray<ZrgBoundingBox>& boxes, const ZrMatrix* matrix) const
    {
        return ComputeSubBoxes(tessellation, 1, boxes, matrix);
    }

    // Building (by the stored tessellations): the face starts at firstIndex of the index array;
    // AddRun appends a run of vertexCount entries that follow the face's previous ones.
    void SetFirstIndex(std::uint32_t firstIndex) { m_firstIndex = firstIndex; }
    std::uint32_t GetFirstIndex() const { return m_firstIndex; }
    void AddRun(ZrTessRunKind kind, unsigned vertexCount);
    // Number of index entries the face spans.
    unsigned GetEntryCount() const { return m_entryCount; }
    // The entity list: (kind, vertex-entry count) per run.
    const ZrTArray<int>& GetRuns() const { return m_runs; }

    std::uint16_t GetFaceFlags() const { return m_faceFlags; }
    void SetFaceFlags(std::uint16_t flags) { m_faceFlags = flags; }
    ZrGraphics& GetGraphics() { return m_graphics; }
    const ZrTArray<int>& GetSecondArray() const { return m_second; }
    ZrTArray<int>& GetSecondArray() { return m_second; }

    static unsigned TrianglesOfRun(ZrTessRunKind kind, unsigned vertexCount);

private:
    ZrTArray<std::uint16_t> m_edgeCodes;          // 1
    ZrTArray<int> m_second;                       // 2, left out of the assignment
    std::uint16_t m_flags = 1;                    // 3
    std::int32_t m_triple[3] = {0, 0, 0};         // 4
    std::uint32_t m_triangleCount = 0;            // 5
    ZrTArray<std::uint16_t> m_vertexCodes;        // 6
    ZrTArray<int> m_vertexMarks;                  // 7
    std::uint32_t m_entryCount = 0;               // 8
    ZrTArray<std::uint16_t> m_uvCodes;            // 9
    std::uint16_t m_faceFlags = 0;                // 10
    std::uint32_t m_firstIndex = 0;               // 11
    ZrTArray<int> m_runs;                         // 12
    ZrGraphics m_graphics;                        // 13
    std::uint16_t m_field14 = 0;                  // 14
};
