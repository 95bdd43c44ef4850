// Validation of the exact B-rep data of the items of a model.
#include "zrmivo/brep_utilities.h"

#include "zrkernel/brep_data.h"

int ValidateItemBrep(const ZrRepresentationItem* item)
{
    if (!item) return -1;
    ZrSArray<ZrMemoryManageableObject*> data;
    item->GetDataList(data);
    for (ZrMemoryManageableObject* object : data) {
        if (!object || !object->IsKindOf(kZrKindBrepData)) continue;
        const ZrPtr<ZrFaceHolder> holder = static_cast<ZrBrepData*>(object)->GetFaceHolder();
        if (!holder) continue;
        ZrBrepCheckRecord scratch;
        ZrValidateBrepData(*holder, scratch);
    }
    return 0;
}
