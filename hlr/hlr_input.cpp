// ZrHLRInput: what the faces of one surface tessellation share in a hidden-line map.
#include "hlr/hlr_input.h"

#include "zrtolm/strong_assert.h"

ZrHLRInput::ZrHLRInput(const ZrHLRMap* map, const ZrAnyTessData* tessellation, const ZrMatrix* matrix, bool cull, const ZrTArray<int>& ids)
    : m_map(map), m_matrix(matrix ? std::make_unique<ZrMatrix>(*matrix) : nullptr), m_tessellation(tessellation), m_cull(cull), m_ids(ids)
{
}

ZrHLRInput* ZrHLRInput::Create(const ZrHLRMap* map, const ZrAnyTessData* tessellation, const ZrMatrix* matrix, bool cull, const ZrTArray<int>& ids)
{
    return new ZrHLRInput(map, tessellation, matrix, cull, ids);
}

int ZrHLRInput::GetId(int face) const
{
    if (face < 0) ThrowStrongAssertFailed();
    const unsigned count = m_ids.GetSize();
    if (count == 0) return 0;
    return m_ids.GetData()[static_cast<unsigned>(face) < count ? face : 0];
}
