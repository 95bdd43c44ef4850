#include "curve_measures.h"

#include "zrtolm/curve_compound.h"

std::vector<ZrgVector3d> CurveSamples(const ZrgCurve& curve, int n)
{
    std::vector<ZrgVector3d> points;
    const ZrgInterval range = curve.GetInterval();
    for (int k = 0; k <= n; ++k) {
        ZrgVector3d p;
        curve.Evaluate(k == n ? range.end : range.start + (range.end - range.start) * k / n, 1e-9, p);
        points.push_back(p);
    }
    return points;
}

double CurveLength(const ZrgCurve& curve)
{
    if (const auto* composite = DynamicCast<const ZrgCompositeCurve>(&curve, kZrgKindCompositeCurve)) {
        double sum = 0.0;
        for (const ZrPtr<ZrgCurve>& segment : composite->GetSegments()) sum += CurveLength(*segment);
        return sum;
    }
    if (curve.IsKindOf(kZrgKindLine)) {
        ZrgVector3d start, end;
        return curve.GetEndPoints(start, end) == 0 ? Distance(start, end) : 0.0;
    }
    const std::vector<ZrgVector3d> points = CurveSamples(curve, 4096);
    double length = 0.0;
    for (std::size_t k = 1; k < points.size(); ++k) length += Distance(points[k], points[k - 1]);
    return length;
}
