// ZrOneTessPointer: one stored tessellation as a multi-tessellation object.
#include "graph_distance/array_faces.h"
#include "graph_distance/common_boxes.h"
#include "graph_distance/face_record_lists.h"
#include "graph_distance/triangle_stock.h"
#include "zrkernel/tess_data_array.h"
#include "zrmivo/multi_tess_pointer.h"

#include <memory>

int ZrOneTessPointer::GetFaceBoxes(ZrSArray<ZrgBoundingBox>& out, const ZrMatrix* matrix, ZrgBoundingBox* unionOut) const
{
    const int status = ZrArrayOfTessData::ComputeFaceBoxes(m_tessellations, out, matrix);
    if (status == 0 && unionOut) UnionOfBoxes(out, unionOut);
    return status;
}

int ZrOneTessPointer::GetNumberOfFaces() const { return m_tessellations ? static_cast<int>(m_tessellations->GetSize()) : 0; }

int ZrOneTessPointer::GetFaceSubBoxLists(const ZrTArray<int>& faces, const ZrMatrix* matrix, double margin, ZrFaceBoxRecords& out,
                                         ZrFaceBoxRecords& store, const ZrTArray<int>*) const
{
    return CollectFaceRecords(faces, GetNumberOfFaces(), out, store, [&](int face) {
        sFACETRIANGLESBOXES* made = nullptr;
        BuildFaceEntityBoxes(FaceTriangles(m_tessellations, face), m_tessellations->GetPoolOfPoints(), matrix, margin, made);
        return std::unique_ptr<sFACETRIANGLESBOXES>(made);
    });
}

int ZrOneTessPointer::GetSizes(int& points, int& normals, int& faces, int& triangles) const
{
    points = normals = faces = triangles = 0;
    faces = GetNumberOfFaces();
    if (faces == 0) return 0;
    if (const ZrPoolOfPoints* pool = m_tessellations->GetPoolOfPoints()) {
        points = static_cast<int>(pool->GetCoordinateCount() / 3u);
        const auto* normalized = DynamicCast<const ZrNormalizedPoolOfPoints>(pool, kZrKindNormalizedPoolOfPoints);
        normals = normalized ? static_cast<int>(normalized->GetNormalCoordinateCount() / 3u) : 0;
    }
    for (int f = 0; f < faces; ++f) triangles += static_cast<int>(FaceTriangles(m_tessellations, f).GetSize());
    return 0;
}
