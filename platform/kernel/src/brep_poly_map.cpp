// ZrPolyBrepMap: planar exact faces made from single triangles of a tessellation.
#include "zrkernel/poly_brep_map.h"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <Standard_Failure.hxx>

#include <cmath>

#include "zrtolm/occ_curves.h"
#include "occ_brep.h"

namespace {

// Sine of the corner angle below which a triangle counts as without area (also zero-length sides).
constexpr double kDegenerateSine = 1e-12;

bool HasArea(const gp_Pnt corners[3])
{
    const gp_Vec e0(corners[0], corners[1]);
    const gp_Vec e1(corners[0], corners[2]);
    return e0.Crossed(e1).Magnitude() > kDegenerateSine * e0.Magnitude() * e1.Magnitude();
}

}  // namespace

ZrPolyBrepMap::ZrPolyBrepMap(const ZrPolyBrepMap& other)
    : ZrMemoryManageableObject(other),
      m_word1(other.m_word1),
      m_word2(other.m_word2),
      m_items(other.m_items),
      m_tolerance(other.m_tolerance),
      m_pointer(other.m_pointer),
      m_tessellation(other.m_tessellation),
      m_transformation(other.m_transformation)
{
}

int ZrPolyBrepMap::Build(const ZrAnyTessDataPointer* tessellation, double tolerance, const ZrTransformation3d* transformation)
{
    m_items.SetSize(0);
    m_tessellation = nullptr;
    m_transformation = nullptr;
    if (!tessellation || !tessellation->GetAnyTessData() || tessellation->GetAnyTessData()->GetNbFaces() == 0) return -1;
    m_tessellation = tessellation->GetAnyTessData();
    m_tolerance = tolerance;
    if (transformation) m_transformation = transformation->Clone();
    return 0;
}

int ZrPolyBrepMap::GetFace(int face, int triangle, ZrPtr<ZrFace>& out)
{
    out = nullptr;
    if (!m_tessellation) return -1;
    const ZrAnySolidFaceTessData* record = m_tessellation->GetFace(face);
    const float* vertices[3];
    if (!record || record->GetTriangle(m_tessellation->GetPointCoordinates(), m_tessellation->GetPointPool(), triangle, vertices) != 0) return -1;
    gp_Pnt corners[3];
    for (int k = 0; k < 3; ++k) {
        ZrgVector3d p{vertices[k][0], vertices[k][1], vertices[k][2]};
        if (m_transformation) p = m_transformation->TransformPoint(p);
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return -1;
        corners[k] = ZrgToOccPoint(p);
    }
    if (!HasArea(corners)) return -1;
    try {
        BRepBuilderAPI_MakePolygon polygon(corners[0], corners[1], corners[2], true);
        if (!polygon.IsDone()) return -1;
        BRepBuilderAPI_MakeFace planar(polygon.Wire(), true);
        if (!planar.IsDone()) return -1;
        ZrPtr<ZrBrepData> data(ZrBrepDataFromShape(planar.Face()));
        if (!data) return -1;
        m_items.Add(ZrPtr<ZrMemoryManageableObject>(data.Get()));
        out = data->GetFace(0);
        return 0;
    } catch (const Standard_Failure&) {
        return -1;
    }
}
