// The ranked dispatch: each kind class tests the kind of the second argument in a fixed order and
// either runs the pair of the two kinds or exchanges the arguments, so that no pair ever has the
// lower kind second and one request exchanges at most once.
#include "distance/run_pair.h"
#include "zrmivo/distance.h"

namespace {

// A curve of this kind is refused as the second argument of a curve pair.
constexpr int kRefusedCurveKind = 1000060;

bool IsPoint(const ZrRepresentationItem& item) { return item.IsKindOf(kZrKindPoint); }
bool IsCurve(const ZrRepresentationItem& item) { return item.IsKindOf(kZrKindCurveItem); }
bool IsPolyBrep(const ZrRepresentationItem& item) { return item.IsKindOf(kZrKindPolyBrepModel); }
bool IsBrep(const ZrRepresentationItem& item) { return item.IsKindOf(kZrKindBrepModel); }

const ZrPoint& AsPoint(const ZrRepresentationItem& item) { return static_cast<const ZrPoint&>(item); }
const ZrCurve& AsCurve(const ZrRepresentationItem& item) { return static_cast<const ZrCurve&>(item); }
const ZrBrepModel& AsBrep(const ZrRepresentationItem& item) { return static_cast<const ZrBrepModel&>(item); }

}  // namespace

int ZrDistance::Calculate(const ZrRepresentationItem& a, const ZrRepresentationItem& b, const ZrDistanceParameters& params,
                          ZrSArray<ZrDistanceResult>& out)
{
    if (IsPoint(a)) return ZrDistancePoint::Calculate(AsPoint(a), b, params, out);
    if (IsCurve(a)) {
        const ZrCurve& curve = AsCurve(a);
        if (curve.IsCompositeCurve()) return ZrDistanceCompositeCurve::Calculate(curve, b, params, out);
        return ZrDistanceCurve::Calculate(curve, b, params, out, nullptr, nullptr);
    }
    if (IsPolyBrep(a)) return ZrDistancePolyBrep::Calculate(a, b, params, out);
    if (IsBrep(a)) return ZrDistanceBrep::Calculate(AsBrep(a), b, params, out);
    return -1;
}

int ZrDistance::Exchange(const ZrRepresentationItem& a, const ZrRepresentationItem& b, const ZrDistanceParameters& params,
                         ZrSArray<ZrDistanceResult>& out)
{
    params.m_swap12 = true;
    return Calculate(b, a, params, out);
}

int ZrDistancePoint::Calculate(const ZrPoint& a, const ZrRepresentationItem& b, const ZrDistanceParameters& params, ZrSArray<ZrDistanceResult>& out)
{
    if (IsPoint(b)) return RunPair<ZrDistancePointPoint>(a, AsPoint(b), params, out);
    if (IsCurve(b)) {
        const ZrCurve& curve = AsCurve(b);
        if (curve.IsCompositeCurve()) return RunPair<ZrDistancePointCompositeCurve>(a, curve, params, out);
        return RunPair<ZrDistancePointCurve>(a, curve, params, out);
    }
    if (IsPolyBrep(b)) return RunPair<ZrDistancePointPolyBrep>(a, b, params, out);
    if (IsBrep(b)) return RunPair<ZrDistancePointBrep>(a, AsBrep(b), params, out);
    return -1;
}

int ZrDistanceCurve::Calculate(const ZrCurve& a, const ZrRepresentationItem& b, const ZrDistanceParameters& params, ZrSArray<ZrDistanceResult>& out,
                               const ZrArrayOfTessData* tessellations1, const ZrArrayOfTessData* tessellations2)
{
    (void)tessellations1;
    (void)tessellations2;
    if (IsPoint(b)) return Exchange(a, b, params, out);
    if (IsCurve(b) && !b.IsKindOf(kRefusedCurveKind)) {
        const ZrCurve& curve = AsCurve(b);
        if (curve.IsCompositeCurve()) return RunPair<ZrDistanceCurveCompositeCurve>(a, curve, params, out);
        return RunPair<ZrDistanceCurveCurve>(a, curve, params, out);
    }
    if (IsPolyBrep(b)) return RunPair<ZrDistanceCurvePolyBrep>(a, b, params, out);
    if (IsBrep(b)) return RunPair<ZrDistanceCurveBrep>(a, AsBrep(b), params, out);
    return -1;
}

int ZrDistanceCompositeCurve::Calculate(const ZrCurve& a, const ZrRepresentationItem& b, const ZrDistanceParameters& params,
                                        ZrSArray<ZrDistanceResult>& out)
{
    ClearParallelLines(params);
    if (IsPoint(b)) return Exchange(a, b, params, out);
    if (IsCurve(b)) {
        if (AsCurve(b).IsCompositeCurve()) return RunPair<ZrDistanceCompositeCurveCompositeCurve>(a, AsCurve(b), params, out);
        return Exchange(a, b, params, out);
    }
    if (IsPolyBrep(b) || IsBrep(b)) return RunPair<ZrDistanceCompositeCurveBrep>(a, b, params, out);
    return -1;
}

int ZrDistancePolyBrep::Calculate(const ZrRepresentationItem& a, const ZrRepresentationItem& b, const ZrDistanceParameters& params,
                                  ZrSArray<ZrDistanceResult>& out)
{
    if (IsPoint(b)) return Exchange(a, b, params, out);
    if (IsPolyBrep(b)) return RunPair<ZrDistancePolyBrepPolyBrep>(a, b, params, out);
    if (IsCurve(b)) return Exchange(a, b, params, out);
    if (IsBrep(b)) return RunPair<ZrDistancePolyBrepBrep>(a, AsBrep(b), params, out);
    return -1;
}

int ZrDistanceBrep::Calculate(const ZrBrepModel& a, const ZrRepresentationItem& b, const ZrDistanceParameters& params, ZrSArray<ZrDistanceResult>& out)
{
    if (IsPoint(b) || IsCurve(b) || IsPolyBrep(b)) return Exchange(a, b, params, out);
    if (IsBrep(b)) return RunPair<ZrDistanceBrepBrep>(a, AsBrep(b), params, out);
    return -1;
}
