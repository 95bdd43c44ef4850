#include "zrmivo/kind_tests.h"

bool IsKindOfPoly(const ZrRepresentationItem& item) { return item.IsKindOf(kZrKindPolyBrepModel); }
