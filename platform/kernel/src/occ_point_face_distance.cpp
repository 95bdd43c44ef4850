// ZrComputePointFaceDistance: the feet of a point on a face.
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Vertex.hxx>

#include <cmath>

#include "zrtolm/occ_curves.h"
#include "occ_brep.h"
#include "occ_shape_distance.h"
#include "zrkernel/exact_services.h"

int ZrComputePointFaceDistance(const ZrgVector3d& point, const ZrFace* face, double tolerance, ZrSArray<ZrgVector3d>& points)
{
    if (!face || !std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z)) return -1;
    ZrSArray<ZrgVector3d> pairs;
    try {
        const TopoDS_Vertex vertex = BRepBuilderAPI_MakeVertex(ZrgToOccPoint(point)).Vertex();
        if (ZrAppendClosestPoints(vertex, ZrFaceShape(*face), tolerance, pairs) != 0) return -1;
    } catch (const Standard_Failure&) {
        return -1;
    }
    for (unsigned i = 1; i < pairs.GetSize(); i += 2) points.Add(pairs[i]);
    return 0;
}
