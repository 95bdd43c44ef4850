// ZrOneAnyTessDataPointer: one tessellation pointer as a multi-tessellation object.
#include "graph_distance/face_record_lists.h"
#include "graph_distance/place_vertex.h"
#include "zrkernel/solid_face_tess_data.h"
#include "zrkernel/tess_data_pointer.h"
#include "zrkernel/tess_iterators.h"

namespace {

const ZrAnyTessData* TessellationOf(const ZrAnyTessDataPointer* pointer) { return pointer ? pointer->GetAnyTessData() : nullptr; }

}  // namespace

int ZrOneAnyTessDataPointer::GetFaceBoxes(ZrSArray<ZrgBoundingBox>& out, const ZrMatrix* matrix, ZrgBoundingBox* unionOut) const
{
    if (!m_pointer) return -1;
    ZrgBoundingBox overall;
    int status;
    if (GetNumberOfFaces() == 1) {
        // One face: its box is the overall box.
        ZrSArray<ZrgBoundingBox> scratch;
        status = m_pointer->ComputeFaceBoxes(&overall, scratch, matrix);
        out.SetSize(0);
        out.Add(overall);
    } else {
        status = m_pointer->ComputeFaceBoxes(&overall, out, matrix);
    }
    if (status == 0 && unionOut) *unionOut = overall;
    return status;
}

int ZrOneAnyTessDataPointer::GetNumberOfFaces() const
{
    int count = 0;
    if (m_pointer) m_pointer->GetTessData(&count);
    return count;
}

const ZrAnySolidFaceTessData* ZrOneAnyTessDataPointer::GetAnyTessData(int* count, int) const
{
    if (!m_pointer) return ZrMultiTessPointer::GetAnyTessData(count, 0);
    return m_pointer->GetTessData(count);
}

const void* ZrOneAnyTessDataPointer::GetPointers(int& n) const
{
    n = 1;
    return m_pointer;
}

std::intptr_t ZrOneAnyTessDataPointer::QueryOwner1(int) const
{
    const ZrAnyTessData* tessellation = TessellationOf(m_pointer);
    return tessellation ? reinterpret_cast<std::intptr_t>(tessellation->GetPointCoordinates()) : 0;
}

std::intptr_t ZrOneAnyTessDataPointer::QueryOwner2(int) const
{
    const ZrAnyTessData* tessellation = TessellationOf(m_pointer);
    return tessellation ? reinterpret_cast<std::intptr_t>(tessellation->GetSecondaryData()) : 0;
}

int ZrOneAnyTessDataPointer::GetFaceSubBoxLists(const ZrTArray<int>& faces, const ZrMatrix* matrix, double, ZrFaceBoxRecords& out,
                                                ZrFaceBoxRecords& store, const ZrTArray<int>*) const
{
    int count = 0;
    const ZrAnySolidFaceTessData* records = GetAnyTessData(&count, 0);
    const ZrAnyTessData* tessellation = TessellationOf(m_pointer);
    if (!records || !tessellation) return -1;
    // One sub-box per triangle; the margin is not used.
    constexpr unsigned kTrianglesPerSubBox = 1;
    return CollectFaceRecords(faces, count, out, store, [&](int face) {
        auto record = std::make_unique<sFACETRIANGLESBOXES>();
        records[face].ComputeSubBoxes(*tessellation, kTrianglesPerSubBox, record->boxes, matrix);
        return record;
    });
}

int ZrOneAnyTessDataPointer::GetSizes(int& points, int& normals, int& faces, int& triangles) const
{
    points = normals = faces = triangles = 0;
    const ZrAnyTessData* tessellation = TessellationOf(m_pointer);
    if (!tessellation) ThrowStrongAssertFailed();
    if (m_pointer->GetFaceIndex() == -1) {
        points = static_cast<int>(tessellation->GetNbPointCoordinates()) / 3;
        normals = static_cast<int>(tessellation->GetNbNormalCoordinates()) / 3;
    }
    faces = GetNumberOfFaces();
    if (tessellation->IsKindOf(kZrKindSCalcTessData) || tessellation->IsKindOf(kZrKindStoredSRawTessData))
        triangles = static_cast<int>(tessellation->GetNbTriangles());
    return 0;
}

int ZrOneAnyTessDataPointer::GetTriangleBoxes(int face, ZrSArray<ZrgBoundingBox>& out, const ZrMatrix* matrix) const
{
    const ZrAnyTessData* tessellation = TessellationOf(m_pointer);
    if (!tessellation || !tessellation->IsKindOf(kZrKindStoredSTessData)) return -1;
    int count = 0;
    const ZrAnySolidFaceTessData* records = m_pointer->GetTessData(&count);
    if (!records || face < 0 || face >= count) return -1;
    ZrAnyIteratorTriangle triangles(&records[face], tessellation);
    const float* vertices[3];
    while (triangles.NextTriangle(vertices) == 0) {
        ZrgBoundingBox box;
        for (const float* v : vertices) {
            ZrgVector3d placed;
            PlaceVertex(v, matrix, placed.Data());
            box.AddPoint(placed);
        }
        out.Add(box);
    }
    return 0;
}

int ZrOneAnyTessDataPointer::GetFaceTriangleBoxLists(const ZrTArray<int>& faces, const ZrMatrix* matrix, double, ZrFaceBoxRecords& out,
                                                     ZrFaceBoxRecords& store, const ZrTArray<int>*) const
{
    return CollectFaceRecords(faces, GetNumberOfFaces(), out, store, [&](int face) {
        auto record = std::make_unique<sFACETRIANGLESBOXES>();
        GetTriangleBoxes(face, record->boxes, matrix);
        return record;
    });
}
