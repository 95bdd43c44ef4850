#include "face_models.h"

std::vector<ZrPtr<ZrBrepData>> SplitIntoFaceData(const ZrBrepData& data)
{
    std::vector<ZrPtr<ZrBrepData>> faces;
    for (int i = 0; i < data.GetNbFaces(); ++i) faces.emplace_back(data.CopyFace(i));
    return faces;
}
