// ZrComputeCurveCurveExtrema: extrema of the distance between two curves.
// Minima: OpenCASCADE's BRepExtrema_DistShapeShape on the two curves as edges (the closest pairs);
// maxima: the stationary pairs of GeomAPI_ExtremaCurveCurve, farthest first.
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_ExtremaCurveCurve.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <vector>

#include "zrtolm/occ_curves.h"
#include "occ_curve_edge.h"
#include "zrkernel/exact_services.h"

namespace {

// The search has one minimum value for all its solutions, so several entries mean several equally
// close pairs, not a ranking.
void CollectMinima(const TopoDS_Edge& edge1, const TopoDS_Edge& edge2, double offset1, double offset2, std::vector<ZrCurveCurveSolution>& found)
{
    BRepExtrema_DistShapeShape search(edge1, edge2, Extrema_ExtFlag_MIN);
    if (!search.IsDone()) return;
    for (int i = 1; i <= search.NbSolution(); ++i) {
        ZrCurveCurveSolution solution;
        solution.distance = search.Value();
        solution.point1 = ZrgFromOcc(search.PointOnShape1(i));
        solution.point2 = ZrgFromOcc(search.PointOnShape2(i));
        double t = 0.0;
        // A solution at a vertex has no edge parameter: the vertex is one of the range's ends.
        if (search.SupportTypeShape1(i) == BRepExtrema_IsOnEdge) {
            search.ParOnEdgeS1(i, t);
        } else {
            t = BRep_Tool::Parameter(TopoDS::Vertex(search.SupportOnShape1(i)), edge1);
        }
        // Back to the kernel's parameter: with an offset of 2, the edge's 5 is the curve's 3.
        solution.parameter1 = t - offset1;
        if (search.SupportTypeShape2(i) == BRepExtrema_IsOnEdge) {
            search.ParOnEdgeS2(i, t);
        } else {
            t = BRep_Tool::Parameter(TopoDS::Vertex(search.SupportOnShape2(i)), edge2);
        }
        solution.parameter2 = t - offset2;
        found.push_back(solution);
    }
}

// These are pairs whose joining line is perpendicular to both curves, so the ends of the ranges
// are not candidates in themselves. Nothing here sorts out minima or saddles: they stay in the
// list, behind the farther pairs.
void CollectMaxima(const TopoDS_Edge& edge1, const TopoDS_Edge& edge2, double offset1, double offset2, std::vector<ZrCurveCurveSolution>& found)
{
    double first1, last1, first2, last2;
    const Handle(Geom_Curve) curve1 = BRep_Tool::Curve(edge1, first1, last1);
    const Handle(Geom_Curve) curve2 = BRep_Tool::Curve(edge2, first2, last2);
    GeomAPI_ExtremaCurveCurve extrema(curve1, curve2, first1, last1, first2, last2);
    for (int i = 1; i <= extrema.NbExtrema(); ++i) {
        ZrCurveCurveSolution solution;
        gp_Pnt p1, p2;
        extrema.Points(i, p1, p2);
        extrema.Parameters(i, solution.parameter1, solution.parameter2);
        solution.parameter1 -= offset1;
        solution.parameter2 -= offset2;
        solution.point1 = ZrgFromOcc(p1);
        solution.point2 = ZrgFromOcc(p2);
        solution.distance = p1.Distance(p2);
        found.push_back(solution);
    }
    // Distances 2, 7, 7 become 7, 7, 2, and the two equal ones keep the order in which OpenCASCADE
    // gave them.
    std::stable_sort(found.begin(), found.end(), [](const ZrCurveCurveSolution& a, const ZrCurveCurveSolution& b) { return a.distance > b.distance; });
}

}  // namespace

int ZrComputeCurveCurveExtrema(const ZrgCurve* curve1, const ZrgInterval& range1, const ZrgCurve* curve2, const ZrgInterval& range2,
                               const double& tolerance, int mode, ZrTStructArray<ZrCurveCurveSolution>& out)
{
    (void)tolerance;
    // Emptied before any check, so each failure leaves the caller with no solutions rather than
    // those of an earlier call.
    out.SetSize(0);
    if (!curve1 || !curve2 || (mode != 0 && mode != 1)) return -1;
    // Each curve has its own offset, set by ZrCurveEdge and needed later to turn edge parameters
    // back into the kernel's.
    double offset1 = 0.0, offset2 = 0.0;
    const TopoDS_Edge edge1 = ZrCurveEdge(*curve1, range1, offset1);
    const TopoDS_Edge edge2 = ZrCurveEdge(*curve2, range2, offset2);
    if (edge1.IsNull() || edge2.IsNull()) return -1;
    // Gathered apart from out, so that an exception halfway through a search cannot leave part of
    // a result there.
    std::vector<ZrCurveCurveSolution> found;
    try {
        if (mode == 0) {
            CollectMinima(edge1, edge2, offset1, offset2, found);
        } else {
            CollectMaxima(edge1, edge2, offset1, offset2, found);
        }
    } catch (const Standard_Failure&) {
        return -1;
    }
    // Finding no pair counts as failure, so a return of 0 promises at least one solution.
    if (found.empty()) return -1;
    for (const ZrCurveCurveSolution& solution : found) out.Add(solution);
    return 0;
}
