#pragma once
// Kind tests on representation items.
#include "zrkernel/representation_item.h"

// True when item is a polygonal B-rep model (kind 1000066).
bool IsKindOfPoly(const ZrRepresentationItem& item);
