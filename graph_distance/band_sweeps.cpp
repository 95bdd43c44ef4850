#include "graph_distance/band_sweeps.h"

#include <cmath>

#include "graph_distance/box_gap.h"

double GlobalBoxGap(const ZrCommonBoxes& a, const ZrCommonBoxes& b) { return std::sqrt(SquaredBoxGap(a.GetGlobalBox(), b.GetGlobalBox())); }

ZrSArray<ZrgBoundingBox> GrownBoxes(const ZrSArray<ZrgBoundingBox>& boxes, double margin)
{
    const ZrgVector3d grow(margin, margin, margin);
    ZrSArray<ZrgBoundingBox> grown;
    grown.SetSize(boxes.GetSize());
    for (unsigned i = 0; i < boxes.GetSize(); ++i) {
        const ZrgBoundingBox& box = boxes[static_cast<int>(i)];
        grown[static_cast<int>(i)] = ZrgBoundingBox(box.min - grow, box.max + grow);
    }
    return grown;
}

ZrTArray<unsigned> AllIndices(unsigned count)
{
    ZrTArray<unsigned> indices;
    indices.SetSize(count);
    for (unsigned i = 0; i < count; ++i) indices[static_cast<int>(i)] = i;
    return indices;
}

ZrTArray<unsigned> SubBoxIndicesOf(const ZrCommonBoxes& boxes, const ZrTArray<unsigned>& faces)
{
    ZrTArray<int> faceList;
    faceList.SetSize(faces.GetSize());
    for (unsigned i = 0; i < faces.GetSize(); ++i) faceList[static_cast<int>(i)] = static_cast<int>(faces[static_cast<int>(i)]);
    ZrTArray<int> subBoxes;
    boxes.GetSubBoxIndices(faceList, subBoxes);
    ZrTArray<unsigned> indices;
    indices.SetSize(subBoxes.GetSize());
    for (unsigned i = 0; i < subBoxes.GetSize(); ++i) indices[static_cast<int>(i)] = static_cast<unsigned>(subBoxes[static_cast<int>(i)]);
    return indices;
}
