// The chord deviation of an edge: its stripe's chord midpoints projected on its curve, first from the
// parameter of the last deviation found (a local search), then globally; the largest distance that
// stays below the node tolerance wins.
#include "compare/node_geometry.h"

namespace {

// Precision of the curve projections, in the common frame (divided by the unit for the model frame).
constexpr double kProjectionPrecision = 0.001;

ZrgVector3d StripePointAt(const ZrStripe& stripe, int i, const ZrPoolOfPoints* pool)
{
    StripePoint p;
    stripe.GetPointAt(i, p, pool);
    return {p.x, p.y, p.z};
}

}  // namespace

void ComputeChordDeviation(CompareGroup& group)
{
    if (!(group.chordDeviation < 0.0)) return;
    const CompareModelNode* node = group.node;
    if (!node || !node->model || !node->tessellation || !group.edge || !group.stripe) ThrowStrongAssertFailed();
    const double unit = node->model->GetUnit();
    const ZrgCurve* curve = group.edge->GetCurve();

    // An edge without curve (a degenerate edge at a pole) has nothing to be measured against.
    if (curve) {
        const ZrPoolOfPoints* pool = node->tessellation->GetPoolOfPoints();
        const ZrgInterval interval = curve->GetInterval();
        const double precision = kProjectionPrecision / unit;
        // The parameter of the last deviation found; none before the first.
        bool hasParameter = false;
        double parameter = 0.0;
        const auto consider = [&](double distance, double at) {
            if (distance > group.chordDeviation && distance < node->tolerance) {
                group.chordDeviation = distance;
                parameter = at;
                hasParameter = true;
            }
        };
        const int n = static_cast<int>(group.stripe->offsets.GetSize());
        ZrTStructArray<ZrgProjectionResult> hits;
        for (int i = 1; i < n; ++i) {
            const ZrgVector3d a = StripePointAt(*group.stripe, i - 1, pool), b = StripePointAt(*group.stripe, i, pool);
            const ZrgVector3d m = (a + b) * 0.5;
            const ZrgVector3d midpoint(m.x / unit, m.y / unit, m.z / unit);
            if (hasParameter) {
                double start = parameter;
                bool found = false;
                ZrgProjectionResult result;
                if (curve->ProjectPointFrom(interval, midpoint, start, precision, found, result) == 0 && found) consider(result.distance, result.parameter);
            }
            if (curve->ProjectPoint(interval, midpoint, precision, hits) == 0 && hits.GetSize() > 0) consider(hits[0].distance, hits[0].parameter);
        }
    }
    if (group.chordDeviation < 0.0) group.chordDeviation = node->tolerance;
    group.chordDeviation *= unit;
    if (const ZrPtr<ZrTransformation3d> transformation = NodeTransformation(*node)) group.chordDeviation *= transformation->GetScaleFactor();
}
