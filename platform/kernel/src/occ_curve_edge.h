#pragma once
// Private: a kernel curve over a range as an OpenCASCADE edge, for the distance services.
#include <TopoDS_Edge.hxx>

#include "zrtolm/curve.h"
#include "zrtolm/interval.h"

// The edge of curve over range (kernel parameters); a null edge for an empty or infinite range or
// a curve without OpenCASCADE form. offset receives OpenCASCADE parameter minus kernel parameter.
TopoDS_Edge ZrCurveEdge(const ZrgCurve& curve, const ZrgInterval& range, double& offset);
