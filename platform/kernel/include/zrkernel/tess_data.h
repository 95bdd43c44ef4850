#pragma once
// ZrAnyTessData: the base of stored tessellations.
#include "zrkernel/memory_manageable_object.h"

class ZrAnyTessData : public ZrMemoryManageableObject {};
