// ZrCommonBoxes: the union boxes, their inflated sub-boxes and their indices.
#include "graph_distance/common_boxes.h"

void UnionOfBoxes(const ZrSArray<ZrgBoundingBox>& boxes, ZrgBoundingBox* out)
{
    out->SetEmpty();
    for (unsigned i = boxes.GetSize(); i-- > 0;) out->Add(boxes[static_cast<int>(i)]);
}

void ZrCommonBoxes::InflateSubBoxes(double margin)
{
    for (ZrgBoundingBox& box : m_subBoxes) {
        box.min = box.min - ZrgVector3d(margin, margin, margin);
        box.max = box.max + ZrgVector3d(margin, margin, margin);
    }
}

int ZrCommonBoxes::GetSubBoxIndices(const ZrTArray<int>& faces, ZrTArray<int>& out) const
{
    unsigned total = 0;
    for (int face : faces) total += static_cast<unsigned>(m_ranges[2 * face + 1]);
    out.SetCapacity(out.GetSize() + total);
    for (int face : faces) {
        const int first = m_ranges[2 * face];
        const int count = m_ranges[2 * face + 1];
        for (int k = 0; k < count; ++k) out.Add(first + k);
    }
    return 0;
}

void ZrCommonBoxes::ToLocalSubBoxIndices(const ZrTArray<int>& globalIndices, int face, ZrTArray<int>& out) const
{
    const int first = m_ranges[2 * face];
    ZrCheckIndex(2 * face + 1, m_ranges.GetSize());  // the whole range must exist
    out.SetSize(globalIndices.GetSize());
    for (unsigned i = 0; i < globalIndices.GetSize(); ++i) out[static_cast<int>(i)] = globalIndices[static_cast<int>(i)] - first;
}
