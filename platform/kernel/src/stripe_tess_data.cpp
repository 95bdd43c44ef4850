// ZrStripeTessData: faces and stripe sets of a stripe tessellation.
#include "zrkernel/stripe_tess_data.h"

int ZrStripeTessData::AddFace(int faceIndex, const ZrgSurface* surface, bool reversed, const ZrArrayOfStripes& stripes, const ZrStripe& seeds)
{
    MarkChanged();
    Face face;
    face.faceIndex = faceIndex;
    face.surface = const_cast<ZrgSurface*>(surface);
    face.reversed = reversed;
    face.seeds = new ZrStripe;
    face.seeds->offsets = seeds.offsets;
    face.seeds->uvs = seeds.uvs;
    m_faces.Add(face);
    m_faceStripes.Add(stripes);
    return static_cast<int>(m_faceStripes.GetSize() - 1);
}

int ZrStripeTessData::AddStripeSet(ZrArrayOfStripes* set)
{
    if (!set) return -1;
    return static_cast<int>(m_additional.Add(ZrPtr<ZrArrayOfStripes>(set)));
}
