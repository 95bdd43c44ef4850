#pragma once
// Bad-input fixture of the exact paths: B-rep data without any face (the kernel's readers never
// make one; a path must still refuse it).
#include "zrkernel/brep_data.h"

// New data (count 0) over an empty shape: no face, a face holder that gives none.
ZrBrepData* MakeFacelessBrepData();
// New data (count 0) of one open shell without any face.
ZrBrepData* MakeEmptyShellBrepData();
