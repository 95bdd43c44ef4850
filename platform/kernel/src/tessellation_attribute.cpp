// Attaching a tessellation to an item as its attribute.
#include "zrkernel/tessellation_attribute.h"

int ZrAttachTessellationAttribute(ZrgObjectWithAdditionalData* entity, ZrMemoryManageableObject* tessellation)
{
    if (!entity || !tessellation) return -1;
    return entity->AttachAdditionalData(kZrTessellationAttributeId, new ZrTessellationAttribute(tessellation));
}
