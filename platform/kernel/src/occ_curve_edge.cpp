// A kernel curve over a range as an OpenCASCADE edge.
#include "occ_curve_edge.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <Standard_Failure.hxx>

#include <cmath>

#include "zrtolm/occ_curves.h"

TopoDS_Edge ZrCurveEdge(const ZrgCurve& curve, const ZrgInterval& range, double& offset)
{
    offset = 0.0;
    // The negated comparison also refuses a range of one single value and one with a NaN end.
    if (range.IsEmpty() || !(range.end > range.start) || !std::isfinite(range.start) || !std::isfinite(range.end)) return TopoDS_Edge();
    try {
        const Handle(Geom_Curve) occ = ZrgCurveToOccUntrimmed(curve);
        if (occ.IsNull()) return TopoDS_Edge();
        offset = ZrgOccParameterOffset(curve);
        // The untrimmed curve is cut by the shifted range: 0 to 2 with offset 1 becomes 1 to 3.
        BRepBuilderAPI_MakeEdge edge(occ, range.start + offset, range.end + offset);
        return edge.IsDone() ? edge.Edge() : TopoDS_Edge();
    } catch (const Standard_Failure&) {
        return TopoDS_Edge();
    }
}
