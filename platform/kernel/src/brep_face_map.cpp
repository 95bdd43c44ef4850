// ZrFaceMap: the faces of B-rep data placed by a transformation, made on request.
#include "zrkernel/face_map.h"

#include "occ_brep.h"
#include "zrkernel/representation_item.h"

ZrFaceMap::ZrFaceMap(const ZrBrepData* data, const ZrTransformation3d* transformation, double tolerance, const ZrEvalOptions* options)
    : m_data(const_cast<ZrBrepData*>(data)),
      m_transformation(const_cast<ZrTransformation3d*>(transformation)),
      m_tolerance(tolerance),
      m_options(options ? *options : ZrEvalOptions()),
      m_hasOptions(options != nullptr)
{
    m_nbFaces = data ? data->GetNbFaces() : 0;
    m_placed.SetSize(static_cast<unsigned>(m_nbFaces));
}

ZrFaceMap::ZrFaceMap(const ZrBrepModel* model, const ZrTransformation3d* transformation, double tolerance, const ZrEvalOptions* options)
    : ZrFaceMap(model ? model->GetBrepData() : nullptr, transformation, tolerance, options)
{
}

ZrFaceMap::~ZrFaceMap() = default;

int ZrFaceMap::GetFace(int index, ZrPtr<ZrFace>& out) const
{
    out = nullptr;
    if (index < 0 || index >= m_nbFaces) return -1;
    ZrPtr<ZrFace>& cached = m_placed[static_cast<unsigned>(index)];
    if (!cached) {
        ZrFace* entity = m_data->GetFace(index);
        if (!m_transformation) {
            cached = entity;
        } else {
            cached = ZrMakePlacedFace(*entity, *m_transformation);
            if (!cached) return -1;
        }
    }
    out = cached;
    return 0;
}

ZrFace* ZrFaceMap::GetFaceAndShell(int index, ZrPtr<ZrShell>& shell) const
{
    shell = nullptr;
    if (index < 0 || index >= m_nbFaces) return nullptr;
    shell = m_data->GetShellOfFace(index);
    return m_data->GetFace(index);
}
