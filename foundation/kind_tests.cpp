// Kind tests of representation items by their is-kind-of query.
#include "zrmivo/kind_tests.h"

bool IsKindOfPoly(const ZrRepresentationItem& item) { return item.IsKindOf(kZrKindPolyBrepModel); }
