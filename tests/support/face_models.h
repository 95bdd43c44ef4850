#pragma once
// Model comparison fixture: a part split into one-face surface models.
#include <vector>

#include "zrkernel/brep_data.h"

// Each face of data (in face order) copied into new B-rep data of its own: one face, no shell.
std::vector<ZrPtr<ZrBrepData>> SplitIntoFaceData(const ZrBrepData& data);
