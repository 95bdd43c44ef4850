// Loose ends of the imposed polylines pulled onto the face boundary.
#include <cmath>
#include <limits>

#include "compare/imprint.h"
#include "zrtolm/solvers.h"

namespace {

// The boundary point nearest to an end: segment k of stripe, at parameter t, distance away.
struct NearestBoundaryPoint {
    ZrStripe* stripe = nullptr;
    unsigned k = 0;
    double t = 0.0;
    double distance = std::numeric_limits<double>::max();
};

// Every boundary segment counts, with its foot clamped to it: the projection reports an end beyond
// the segment with a non-zero status, and a squared distance. The first of equal distances wins.
NearestBoundaryPoint FindNearestBoundaryPoint(const ImprintWork& work, const ZrgVector3d& point)
{
    NearestBoundaryPoint nearest;
    for (ZrArrayOfStripes& face : work.boundaries) {
        for (const ZrPtr<ZrStripe>& boundary : face.stripes) {
            ZrStripe& e = *boundary;
            for (unsigned k = 0; k + 1 < e.offsets.GetSize(); ++k) {
                double squaredDistance = 0.0, t = 0.0;
                ZrgProjectPointOnSegment(work.Point(e, k), work.Point(e, k + 1), point, &squaredDistance, &t, nullptr);
                const double distance = std::sqrt(squaredDistance);
                if (!(distance < nearest.distance)) continue;
                nearest = {&e, k, t, distance};
            }
        }
    }
    return nearest;
}

// Pulls the end (index i) of imposed stripe s onto the boundary when it lies closer than g to it;
// true when it did.
bool ExtendEnd(ImprintWork& work, ZrStripe& s, unsigned i)
{
    const NearestBoundaryPoint nearest = FindNearestBoundaryPoint(work, work.Point(s, i));
    if (!(nearest.distance < work.gap)) return false;
    ZrStripe& e = *nearest.stripe;
    const unsigned k = nearest.k;
    const double t = nearest.t;
    const ZrgVector3d pk = work.Point(e, k), pk1 = work.Point(e, k + 1);
    const ZrgVector3d foot = pk * (1.0 - t) + pk1 * t;  // exactly an end at t = 0 or 1
    float f[2];
    ParametersAt(ImprintWork::Parameters(e, k), ImprintWork::Parameters(e, k + 1), t, f);

    bool isNew = false;
    const int o = work.Weld(foot, isNew);
    if (o < 0) return false;
    const int offsetK = e.offsets[static_cast<int>(k)], offsetK1 = e.offsets[static_cast<int>(k + 1)];
    const int offsetEnd = s.offsets[static_cast<int>(i)];
    // The boundary's parameters win over the foot's, the foot's over the imposed end's.
    if (!isNew)
        work.AgreeParameters(o, f, {{offsetK, ImprintWork::Parameters(e, k)}, {offsetK1, ImprintWork::Parameters(e, k + 1)}},
                             {{offsetEnd, ImprintWork::Parameters(s, i)}});
    if (o == offsetEnd) {
        float* uv = ImprintWork::Parameters(s, i);
        uv[0] = f[0], uv[1] = f[1];
    } else {
        InsertStripePoint(s, i == 0 ? 0 : s.offsets.GetSize(), o, f);
    }
    if (o == offsetK || o == offsetK1) {
        float* uv = ImprintWork::Parameters(e, o == offsetK ? k : k + 1);
        uv[0] = f[0], uv[1] = f[1];
    } else {
        InsertStripePoint(e, k + 1, o, f);
    }
    return true;
}

}  // namespace

void ExtendDanglingEnds(ImprintWork& work)
{
    const unsigned count = work.imposed.stripes.GetSize();
    for (unsigned s = 0; s < count; ++s) {
        ZrStripe& stripe = *work.imposed.stripes[static_cast<int>(s)];
        for (int end = 0; end < 2; ++end) {
            std::uint8_t& open = work.openEnds.at(2 * static_cast<std::size_t>(s) + end);
            if (open == 0 || stripe.offsets.GetSize() == 0) continue;
            if (ExtendEnd(work, stripe, end == 0 ? 0 : stripe.offsets.GetSize() - 1)) open = 0;
        }
    }
}
