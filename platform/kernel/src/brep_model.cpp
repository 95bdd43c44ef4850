// ZrBrepModel: the representation item over exact B-rep data.
#include "zrkernel/brep_data.h"
#include "zrkernel/face.h"
#include "zrkernel/representation_item.h"

ZrBrepData* ZrBrepModel::GetBrepData() const
{
    for (const ZrPtr<ZrMemoryManageableObject>& data : m_data) {
        if (data && data->IsKindOf(kZrKindBrepData)) return static_cast<ZrBrepData*>(data.Get());
    }
    return nullptr;
}

int ZrBrepModel::GetNbFaces() const
{
    const ZrBrepData* data = GetBrepData();
    return data ? data->GetNbFaces() : 0;
}

int ZrBrepModel::GetFace(int index, ZrPtr<ZrFace>& out) const
{
    const ZrBrepData* data = GetBrepData();
    out = data ? data->GetFace(index) : nullptr;
    return out ? 0 : -1;
}

bool ZrBrepModel::IsSolid() const
{
    const ZrBrepData* data = GetBrepData();
    return data && data->IsSolid();
}
