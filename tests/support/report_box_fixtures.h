#pragma once
// Exact B-rep fixtures of the report boxes.
#include "zrkernel/brep_data.h"
#include "zrtolm/vector3d.h"

// New data (count 0) of one face without boundary (no edge, no vertex) on a B-spline surface of
// 2 x 2 control points whose rows each collapse to a point: from twice, then to twice. The surface
// is the segment from -> to. Null when the face cannot be made.
ZrBrepData* MakeBrepCollapsedBSplineFace(const ZrgVector3d& from, const ZrgVector3d& to);
