// ZrOneCurveTessPointer: a curve's polyline as a multi-tessellation object.
#include "graph_distance/place_vertex.h"
#include "zrkernel/tess_data.h"
#include "zrmivo/multi_tess_pointer.h"

int ZrOneCurveTessPointer::GetFaceBoxes(ZrSArray<ZrgBoundingBox>& out, const ZrMatrix* matrix, ZrgBoundingBox* unionOut) const
{
    ZrgBoundingBox box;
    if (m_polyline) m_polyline->ComputeBox(box, matrix);
    if (unionOut) *unionOut = box;
    out.SetSize(0);
    out.Add(box);
    return 0;
}

const void* ZrOneCurveTessPointer::GetPointers(int& n) const
{
    n = 1;
    return m_polyline;
}

int ZrOneCurveTessPointer::ComputePoints(const ZrMatrix* matrix)
{
    m_points.SetSize(0);
    const float* coordinates = m_polyline ? m_polyline->GetPointCoordinates() : nullptr;
    const unsigned count = coordinates ? m_polyline->GetPointCoordinateCount() / 3 : 0;
    if (m_points.GetCapacity() < count) m_points.SetCapacity(count);
    for (unsigned i = 0; i < count; ++i) {
        ZrgVector3d point;
        PlaceVertex(coordinates + 3 * i, matrix, point.Data());
        m_points.Add(point);
    }
    return 0;
}
