#include "face_models.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <TopoDS.hxx>

#include "occ_brep.h"

std::vector<ZrPtr<ZrBrepData>> SplitIntoFaceData(const ZrBrepData& data)
{
    std::vector<ZrPtr<ZrBrepData>> faces;
    const TopTools_IndexedMapOfShape& map = data.Impl().faces;
    for (int i = 1; i <= map.Extent(); ++i) {
        BRepBuilderAPI_Copy copy(TopoDS::Face(map(i)));
        faces.emplace_back(ZrBrepDataFromShape(copy.Shape()));
    }
    return faces;
}
