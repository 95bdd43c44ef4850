#pragma once
// Sample parts of Debian's occt-misc for the demo sections: read, tessellated by the kernel (one
// tessellation per face over a shared pool), and their triangle edges for the pictures.
#include <string>
#include <utility>
#include <vector>

#include "zrkernel/brep_data.h"
#include "zrkernel/graphic_parameters.h"
#include "zrkernel/matrix.h"

inline constexpr const char* kSamplePartFolder = "/usr/share/opencascade/data/occ/";

struct DemoPart {
    ZrPtr<ZrBrepData> data;
    ZrGraphicParameters mesh{0.0, 20.0, 0};
    // Reads the sample part of that file name and tessellates it; false when either fails.
    bool Load(const char* name);
    const ZrArrayOfTessData& Faces() const { return *mesh.GetTessellations(); }
};

using DemoEdges = std::vector<std::pair<ZrgVector3d, ZrgVector3d>>;

// Every triangle edge of the part, placed by matrix (null: as stored).
DemoEdges PartEdges(const DemoPart& part, const ZrMatrix* matrix);
