#pragma once
// B-rep utilities of the product-structure walkers.
#include "zrkernel/representation_item.h"

// Validates the B-rep data of one representation item: every non-null data object of the item
// that is B-rep data with a face holder goes through ZrValidateBrepData (the verdict is not kept).
// Returns 0; -1 for a null item. The model-file walk visits every item of every part with it.
int ValidateItemBrep(const ZrRepresentationItem* item);
