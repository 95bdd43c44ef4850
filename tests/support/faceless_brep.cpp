#include "faceless_brep.h"

#include <memory>

#include "occ_brep.h"

ZrBrepData* MakeFacelessBrepData() { return new ZrBrepData(std::make_unique<ZrBrepDataImpl>()); }
