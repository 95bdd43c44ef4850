// ZrFace: a face of exact B-rep data, its surface, loops and tessellation.
#include "zrkernel/face.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS.hxx>

#include <cmath>

#include "zrtolm/occ_curves.h"
#include "occ_brep.h"

namespace {

constexpr double kDefaultMeshAngle = 0.5;
constexpr double kDegreesToRadians = 3.14159265358979323846 / 180.0;

}  // namespace

ZrFace::ZrFace(const ZrBrepData* data, int index, std::unique_ptr<ZrFaceImpl> impl) : m_data(data), m_index(index), m_impl(std::move(impl)) {}

ZrFace::~ZrFace() = default;

char ZrFace::GetOrientation() const { return m_impl->face.Orientation() == TopAbs_REVERSED ? 0 : 1; }

ZrgSurface* ZrFace::CreateBasisSurface(int flags) const
{
    (void)flags;
    try {
        Handle(Geom_Surface) surface = BRep_Tool::Surface(m_impl->face);
        if (surface.IsNull()) return nullptr;
        double u0, u1, v0, v1;
        BRepTools::UVBounds(m_impl->face, u0, u1, v0, v1);
        // An unbounded surface is cut to the face's parameter box.
        if (!Precision::IsInfinite(u0) && !Precision::IsInfinite(u1) && !Precision::IsInfinite(v0) && !Precision::IsInfinite(v1) && u1 > u0 && v1 > v0) {
            double su0, su1, sv0, sv1;
            surface->Bounds(su0, su1, sv0, sv1);
            if (Precision::IsInfinite(su0) || Precision::IsInfinite(su1) || Precision::IsInfinite(sv0) || Precision::IsInfinite(sv1)) {
                surface = new Geom_RectangularTrimmedSurface(surface, u0, u1, v0, v1);
            }
        }
        return ZrgSurfaceFromOcc(surface);
    } catch (const Standard_Failure&) {
        return nullptr;
    }
}

int ZrFace::GetSurface(ZrPtr<ZrgSurface>& out) const
{
    out = CreateBasisSurface(0);
    return out ? 0 : -1;
}

ZrgBoundingBox ZrFace::GetBox() const { return ZrShapeBox(m_impl->face); }

void ZrFace::GetSubEntities(ZrSArray<ZrPtr<ZrFace>>& out) const { out.Add(ZrPtr<ZrFace>(const_cast<ZrFace*>(this))); }

void ZrFace::GetLoops(ZrSArray<ZrPtr<ZrLoop>>& loops) const
{
    if (m_data && !m_impl->keep) {
        m_data->GetFaceLoops(m_index, loops);
        return;
    }
    ZrBuildFaceLoops(m_impl->face, m_impl->entity, m_index, m_data, nullptr, loops);
}

int ZrFace::Tessellate(const ZrGraphicParameters& parameters) const
{
    try {
        // A private copy, so that the data's own mesh stays as its tessellation made it.
        const TopoDS_Face copy = TopoDS::Face(BRepBuilderAPI_Copy(m_impl->face, true, false).Shape());
        BRepTools::Clean(copy);
        const double angle = parameters.GetAngleDegrees() > 0.0 ? parameters.GetAngleDegrees() * kDegreesToRadians : kDefaultMeshAngle;
        BRepMesh_IncrementalMesh mesher(copy, ZrChordDeflection(parameters.GetChordHeight(), copy), false, angle, false);
        if (!mesher.IsDone()) return -1;
        // A calculated tessellation, so that it can be placed under a matrix like the data's own.
        ZrPtr<ZrSCalcTessData> tessellation(new ZrSCalcTessData);
        tessellation->BeginFace();
        if (ZrAppendFaceTriangles(copy, *tessellation) <= 0) return -1;
        if (ZrArrayOfTessData* array = parameters.GetTessellations()) array->Add(tessellation.Get());
        return 0;
    } catch (const Standard_Failure&) {
        return -1;
    }
}
