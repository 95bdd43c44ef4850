// ZrAnyTessDataPointer and ZrArrayOfTessData: the face records they select and their boxes.
#include "zrkernel/tess_data_pointer.h"

#include "zrkernel/tess_data_array.h"

ZrAnySolidFaceTessData* ZrAnyTessDataPointer::GetTessData(int* count) const
{
    if (count) *count = 0;
    if (!m_tessellation) return nullptr;
    return m_tessellation->GetFaceTessData(count);
}

int ZrAnyTessDataPointer::ComputeFaceBoxes(ZrgBoundingBox* overall, ZrSArray<ZrgBoundingBox>& faceBoxes, const ZrMatrix* matrix) const
{
    faceBoxes.SetSize(0);
    if (overall) overall->SetEmpty();
    int count = 0;
    const ZrAnySolidFaceTessData* faces = GetTessData(&count);
    if (!faces || m_face >= count || m_face < -1) return -1;
    faceBoxes.SetSize(static_cast<unsigned>(count));
    int status = 0;
    for (int f = 0; f < count; ++f) {
        if (m_face >= 0 && f != m_face) continue;
        if (faces[f].ComputeBox(*m_tessellation, faceBoxes[f], matrix) != 0) status = -1;
        if (overall && faceBoxes[f].IsValid()) overall->Add(faceBoxes[f]);
    }
    return status;
}

int ZrArrayOfTessData::ComputeFaceBoxes(const ZrArrayOfTessData* array, ZrSArray<ZrgBoundingBox>& faceBoxes, const ZrMatrix* matrix)
{
    if (!array) return -1;
    faceBoxes.SetSize(0);
    faceBoxes.SetSize(array->GetSize());
    int status = 0;
    for (unsigned i = 0; i < array->GetSize(); ++i) {
        const ZrAnyTessData* tessellation = (*array)[static_cast<int>(i)];
        if (tessellation && tessellation->ComputeBox(faceBoxes[static_cast<int>(i)], matrix) != 0) status = -1;
    }
    return status;
}

int ZrArrayOfTessData::ComputeBoundingBox(ZrgBoundingBox& box, const ZrMatrix* matrix) const
{
    ZrSArray<ZrgBoundingBox> boxes;
    const int status = ComputeFaceBoxes(this, boxes, matrix);
    box.SetEmpty();
    for (const ZrgBoundingBox& entry : boxes) box.Add(entry);
    return status;
}
