// Curve to curve: the kernel's extremum search on the two placed curves (B-splines and lines), after
// the parallel-line shortcut when it is asked for. Result1 lies on the first argument.
#include "distance/exact_curve.h"
#include "distance/parallel_lines.h"
#include "distance/placed_points.h"
#include "zrkernel/exact_services.h"
#include "zrmivo/distance.h"

namespace {

// A solution distance below this is recomputed from the two evaluated points (crossing curves).
constexpr double kRecomputedDistanceBelow = 1e-12;
// The parallel-line result is kept only for lines farther apart than this.
constexpr double kParallelResultAbove = 1e-6;

// The placed curve of item as a B-spline or a line: any other kind is replaced by its B-spline
// form within the tolerance, over the placed range.
int SearchableCurve(const ZrCurve& item, ZrCartesianTransformation3d* transformation, const double& t, ZrPtr<ZrgCurve>& curve, ZrgInterval& range)
{
    if (MakeExactCurve(item, transformation, t, t, t, curve, range) != 0) return -1;
    if (curve->IsKindOf(kZrgKindBSplineCurve) || curve->IsKindOf(kZrgKindLine)) return 0;
    ZrgApproximationParameters options;
    options.tolerance = t;
    double deviation = 0.0;
    ZrgCurve* bspline = nullptr;
    if (curve->Approximate(range, options, deviation, bspline) != 0 || !bspline) return -1;
    curve = bspline;
    return 0;
}

// The search of the extrema; when it finds nothing it is asked once more with the curves in the
// other order (the search need not be symmetric), its parameters read back in this order.
int SearchExtrema(const ZrgCurve& curve1, const ZrgInterval& range1, const ZrgCurve& curve2, const ZrgInterval& range2, const double& tolerance,
                  int mode, ZrTStructArray<ZrCurveCurveSolution>& solutions)
{
    if (ZrComputeCurveCurveExtrema(&curve1, range1, &curve2, range2, tolerance, mode, solutions) != 0) return -1;
    if (solutions.GetSize() != 0) return 0;
    if (ZrComputeCurveCurveExtrema(&curve2, range2, &curve1, range1, tolerance, mode, solutions) != 0 || solutions.GetSize() == 0) return -1;
    for (ZrCurveCurveSolution& solution : solutions) {
        std::swap(solution.parameter1, solution.parameter2);
        std::swap(solution.point1, solution.point2);
    }
    return 0;
}

}  // namespace

int ZrDistanceCurveCurve::Calculate()
{
    m_results.SetSize(0);
    const ZrPtr<ZrTransformation3d> transformation1 = GetMatrixArg1(), transformation2 = GetMatrixArg2();
    ZrCartesianTransformation3d* placement1 = AsCartesian(transformation1);
    ZrCartesianTransformation3d* placement2 = AsCartesian(transformation2);
    if (!placement1 || !placement2) return -1;
    const double& t = LinearTolerance();
    ZrPtr<ZrgCurve> curve1, curve2;
    ZrgInterval range1, range2;
    if (SearchableCurve(m_arg1, placement1, t, curve1, range1) != 0 || SearchableCurve(m_arg2, placement2, t, curve2, range2) != 0) return -1;

    // The tolerance doubles as the angle (radians) within which two lines count as parallel.
    ZrgVector3d onLine1, onLine2;
    double parallelDistance = -1.0;
    if (m_parameters.TestParallelLines() &&
        ParallelLinesDistance(curve1, range1, curve2, range2, m_parameters.ToleranceForCalculation(), onLine1, onLine2, parallelDistance) &&
        parallelDistance > kParallelResultAbove)
        m_results.Add(ZrDistanceResult(parallelDistance, NewPointItem(onLine1, &m_arg1), NewPointItem(onLine2, &m_arg2)));

    ZrTStructArray<ZrCurveCurveSolution> solutions;
    if (SearchExtrema(*curve1, range1, *curve2, range2, m_parameters.ToleranceForCalculation(), m_parameters.Minimize() ? 0 : 1, solutions) != 0)
        return -1;
    for (const ZrCurveCurveSolution& solution : solutions) {
        ZrgVector3d a(0.0, 0.0, 0.0), b(0.0, 0.0, 0.0);
        int status = curve1->Evaluate(solution.parameter1, kCurveEvaluationPrecision, a);
        if (status != 0) return status;
        status = curve2->Evaluate(solution.parameter2, kCurveEvaluationPrecision, b);
        if (status != 0) return status;
        const double d = solution.distance < kRecomputedDistanceBelow ? Distance(a, b) : solution.distance;
        m_results.Add(ZrDistanceResult(d, NewPointItem(a, &m_arg1), NewPointItem(b, &m_arg2)));
    }
    return 0;
}
