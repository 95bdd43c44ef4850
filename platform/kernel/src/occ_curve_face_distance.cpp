// ZrComputeCurveFaceDistance: the closest points of a curve and a face.
#include "occ_brep.h"
#include "occ_curve_edge.h"
#include "occ_shape_distance.h"
#include "zrkernel/exact_services.h"

int ZrComputeCurveFaceDistance(const ZrgCurve* curve, const ZrgInterval& range, const ZrFace* face, double tolerance, ZrSArray<ZrgVector3d>& points)
{
    if (!curve || !face) return -1;
    double offset = 0.0;
    // The offset is required by the call but not used afterwards, because the result consists of
    // points in space and no curve parameter is handed back.
    const TopoDS_Edge edge = ZrCurveEdge(*curve, range, offset);
    if (edge.IsNull()) return -1;
    return ZrAppendClosestPoints(edge, ZrFaceShape(*face), tolerance, points);
}
