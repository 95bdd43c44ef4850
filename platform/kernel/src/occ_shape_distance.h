#pragma once
// Private: the closest points of two shapes (BRepExtrema_DistShapeShape), for the distance services.
#include <TopoDS_Shape.hxx>

#include "zrtolm/arrays.h"
#include "zrtolm/vector3d.h"

// Appends the closest points of shapes 1 and 2 in consecutive pairs (on 1, on 2), found to
// OpenCASCADE's confusion precision whatever tolerance (which only has to be finite); with
// parameters, the parameter on shape 1 of each pair when shape 1 is an edge. 0; -1 when the
// search fails or finds nothing. Never throws.
int ZrAppendClosestPoints(const TopoDS_Shape& shape1, const TopoDS_Shape& shape2, double tolerance, ZrSArray<ZrgVector3d>& points, ZrSArray<double>* parameters = nullptr);
