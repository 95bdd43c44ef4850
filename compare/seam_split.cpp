// Stripes made continuous across the seams of periodic surfaces: end points moved, stripes cut.
#include "compare/seam_split.h"

#include <cmath>

#include "compare/node_geometry.h"

namespace {

// Parameter k (0 u, 1 v) of point i.
float& Parameter(ZrStripe& stripe, unsigned i, int k) { return stripe.uvs[static_cast<int>(2 * i + k)]; }

// Moves end by whole periods (float steps of d) until it lies within half a period of neighbour
// (compared in doubles); true when it does. A value so far off (or infinite) that a step no longer
// changes it stays where it is: false.
bool MoveNextTo(float& end, float neighbour, double d)
{
    const float step = static_cast<float>(d);
    while (static_cast<double>(end) - neighbour < -d / 2.0) {
        const float moved = end + step;
        if (moved == end) return false;
        end = moved;
    }
    while (static_cast<double>(end) - neighbour > d / 2.0) {
        const float moved = end - step;
        if (moved == end) return false;
        end = moved;
    }
    return true;
}

// Cuts stripes[s] between points i - 1 and i, which jump in direction k of period d: the tail goes
// to a new stripe inserted after it, starting at point i - 1 moved next to point i; point i of the
// stripe moves next to point i - 1, and the stripe ends there. A jump across one seam moves each by
// one period. False (nothing cut) when point i - 1 cannot be moved next to point i, so that a cut
// always leaves a tail that is continuous where it starts.
bool CutAtSeam(ZrArrayOfStripes& stripes, unsigned s, unsigned i, int k, double d)
{
    ZrStripe& stripe = *stripes.stripes[static_cast<int>(s)];
    const unsigned n = stripe.offsets.GetSize();
    const float before = Parameter(stripe, i - 1, k), after = Parameter(stripe, i, k);
    float tailStart = before, stripeEnd = after;
    if (!MoveNextTo(tailStart, after, d)) return false;
    MoveNextTo(stripeEnd, before, d);

    const ZrPtr<ZrStripe> tail(new ZrStripe);
    tail->offsets.Add(stripe.offsets[static_cast<int>(i - 1)]);
    tail->uvs.Add(k == 0 ? tailStart : Parameter(stripe, i - 1, 0));
    tail->uvs.Add(k == 1 ? tailStart : Parameter(stripe, i - 1, 1));
    for (unsigned j = i; j < n; ++j) {
        tail->offsets.Add(stripe.offsets[static_cast<int>(j)]);
        tail->uvs.Add(Parameter(stripe, j, 0));
        tail->uvs.Add(Parameter(stripe, j, 1));
    }

    Parameter(stripe, i, k) = stripeEnd;
    stripe.offsets.SetSize(i + 1);
    stripe.uvs.SetSize(2 * (i + 1));
    stripes.stripes.InsertAt(s + 1, tail);
    return true;
}

}  // namespace

SeamPeriods NodeSeamPeriods(const CompareModelNode& node)
{
    const ZrgSurface& surface = NodeSurface(node);
    const ZrgDomain domain = surface.GetDomain();
    SeamPeriods periods{node.periodicU != 0, node.periodicV != 0, domain.uMax - domain.uMin, domain.vMax - domain.vMin};
    if (!surface.IsKindOf(kZrgKindBSplineSurface)) {
        const ZrgParameterisation parameterisation = surface.GetParameterisation();
        double period = 0.0;
        periods.periodicU = parameterisation.GetUParameter(0).GetPeriod(period);
        if (periods.periodicU) periods.du = period;
        periods.periodicV = parameterisation.GetVParameter(0).GetPeriod(period);
        if (periods.periodicV) periods.dv = period;
    }
    return periods;
}

int SplitStripesAtSeams(const CompareModelNode& node, ZrArrayOfStripes* stripes)
{
    if (!stripes) ThrowStrongAssertFailed();
    SplitStripesAtPeriods(NodeSeamPeriods(node), *stripes);
    return 0;
}

void SplitStripesAtPeriods(const SeamPeriods& periods, ZrArrayOfStripes& stripes)
{
    const bool periodic[2] = {periods.periodicU && IsUsablePeriod(periods.du), periods.periodicV && IsUsablePeriod(periods.dv)};
    const double period[2] = {periods.du, periods.dv};
    for (const ZrPtr<ZrStripe>& entry : stripes.stripes) {
        if (!entry) ThrowStrongAssertFailed();
        ZrStripe& stripe = *entry;
        const unsigned n = stripe.offsets.GetSize();
        for (int k = 0; k < 2; ++k) {
            if (!periodic[k]) continue;
            if (n < 2) ThrowStrongAssertFailed();
            MoveNextTo(Parameter(stripe, 0, k), Parameter(stripe, 1, k), period[k]);
            MoveNextTo(Parameter(stripe, n - 1, k), Parameter(stripe, n - 2, k), period[k]);
        }
    }

    // Pieces inserted by a cut are reached in their turn, so a stripe that crosses twice is cut twice.
    for (unsigned s = 0; s < stripes.stripes.GetSize(); ++s) {
        ZrStripe& stripe = *stripes.stripes[static_cast<int>(s)];
        for (unsigned i = 1; i < stripe.offsets.GetSize(); ++i) {
            int jump = -1;
            for (int k = 0; k < 2 && jump < 0; ++k)
                if (periodic[k] && std::fabs(static_cast<double>(Parameter(stripe, i - 1, k)) - Parameter(stripe, i, k)) > period[k] / 2.0) jump = k;
            if (jump >= 0 && CutAtSeam(stripes, s, i, jump, period[jump])) break;
        }
    }
}
