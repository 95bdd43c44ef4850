// Validation of the exact B-rep data of the items of a model.
#include "zrkernel/brep_data.h"
#include "zrkernel/product_occurrence.h"
#include "zrmivo/brep_utilities.h"
#include "zrmivo/product_structure.h"

int ValidateAllBrep(ZrModelFile& file)
{
    VisitAllOccurrences(file, [](ZrProductOccurrence& occurrence, int) {
        const ZrPtr<ZrPartDefinition>& part = occurrence.FindEntityContainer();
        if (!part) return;
        for (const ZrPtr<ZrRepresentationItem>& item : part->GetItems())
            if (item) ValidateItemBrep(item);
    });
    return 0;
}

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
