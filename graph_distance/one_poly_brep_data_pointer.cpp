// ZrOnePolyBrepDataPointer: poly-brep data as a multi-tessellation object.
#include "graph_distance/common_boxes.h"
#include "zrkernel/poly_brep_data.h"
#include "zrmivo/multi_tess_pointer.h"

int ZrOnePolyBrepDataPointer::GetFaceBoxes(ZrSArray<ZrgBoundingBox>& out, const ZrMatrix* matrix, ZrgBoundingBox* unionOut) const
{
    if (!m_data) return -1;
    const int status = m_data->ComputeFaceBoxes(out, matrix);
    if (status == 0 && unionOut) UnionOfBoxes(out, unionOut);
    return status;
}

int ZrOnePolyBrepDataPointer::GetNumberOfFaces() const { return m_data ? m_data->GetNbFaces() : 0; }

int ZrOnePolyBrepDataPointer::GetSizes(int& points, int& normals, int& faces, int& triangles) const
{
    points = normals = faces = triangles = 0;
    if (!m_data) return -1;
    faces = m_data->GetNbFaces();
    triangles = static_cast<int>(m_data->GetNbTriangles());
    const ZrPoolOfPoints* pool = m_data->GetPool();
    if (!pool) ThrowStrongAssertFailed();
    points = static_cast<int>(pool->GetCoordinateCount() / 3u);
    const auto* normalized = DynamicCast<const ZrNormalizedPoolOfPoints>(pool, kZrKindNormalizedPoolOfPoints);
    normals = normalized ? static_cast<int>(normalized->GetNormalCoordinateCount() / 3u) : 0;
    return 0;
}
