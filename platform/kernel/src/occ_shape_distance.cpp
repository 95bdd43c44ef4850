// The closest points of two shapes: OpenCASCADE's BRepExtrema_DistShapeShape (minimum only).
#include "occ_shape_distance.h"

#include <BRepExtrema_DistShapeShape.hxx>
#include <Standard_Failure.hxx>

#include <cmath>

#include "zrtolm/occ_curves.h"

int ZrAppendClosestPoints(const TopoDS_Shape& shape1, const TopoDS_Shape& shape2, double tolerance, ZrSArray<ZrgVector3d>& points, ZrSArray<double>* parameters)
{
    if (shape1.IsNull() || shape2.IsNull() || !std::isfinite(tolerance)) return -1;
    try {
        BRepExtrema_DistShapeShape search;
        search.LoadS1(shape1);
        search.LoadS2(shape2);
        search.SetFlag(Extrema_ExtFlag_MIN);
        if (!search.Perform() || !search.IsDone() || search.NbSolution() == 0) return -1;
        for (int i = 1; i <= search.NbSolution(); ++i) {
            points.Add(ZrgFromOcc(search.PointOnShape1(i)));
            points.Add(ZrgFromOcc(search.PointOnShape2(i)));
            if (parameters) {
                double t = 0.0;
                if (search.SupportTypeShape1(i) == BRepExtrema_IsOnEdge) search.ParOnEdgeS1(i, t);
                parameters->Add(t);
            }
        }
        return 0;
    } catch (const Standard_Failure&) {
        return -1;
    }
}
