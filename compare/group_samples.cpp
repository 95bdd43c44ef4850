// The sample points of an edge, the roll-up of their states, and the foreign edges without repeats.
#include "compare/exact_equality.h"
#include "compare/overlap_search.h"

namespace {

// An edge is sampled at one point per stripe point, at least this many.
constexpr int kMinSamples = 10;

// Position of sample k of count: the middle first, on to the end, then back from the middle.
int SamplePosition(int k, int count)
{
    const int i = count / 2 + k;
    return i < count ? i : (3 * count) / 2 - i - 1;
}

// The state of a record resolved from its parts: 1 when all are 1, 0 when one is 0 (the scan ends
// there), else 2 when one is 2.
template <class Parts, class StateOf>
std::uint8_t RollUp(const Parts& parts, StateOf stateOf)
{
    std::uint8_t state = kCompareOnEdge;
    for (const auto& part : parts) {
        const std::uint8_t s = stateOf(part);
        if (s == kCompareNotFound) return kCompareNotFound;
        if (s == kCompareInsideFace) state = kCompareInsideFace;
    }
    return state;
}

}  // namespace

int SampleGroupPoint(const CompareModelNode& node, const CompareGroup& group, int k, double p[3], double tolerance, int* position)
{
    if (node.state == kNodeExcluded) return -1;
    if (!group.stripe || !node.tessellation) ThrowStrongAssertFailed();
    const int n = static_cast<int>(group.stripe->offsets.GetSize());
    const int count = n > kMinSamples ? n : kMinSamples;
    const int i = SamplePosition(k, count);
    if (position) *position = i;

    const ZrgCurve* curve = group.edge ? group.edge->GetCurve() : nullptr;
    if (n >= kMinSamples || !curve) {
        if (n == 0) return -1;
        // Without a curve the positions are spread over the stripe's points.
        const int point = n >= kMinSamples ? i : (i * (n - 1)) / (count - 1);
        StripePoint sp;
        group.stripe->GetPointAt(point, sp, node.tessellation->GetPoolOfPoints());
        p[0] = sp.x, p[1] = sp.y, p[2] = sp.z;
        return 0;
    }
    const ZrgInterval interval = curve->GetInterval();
    const double share = static_cast<double>(i) / (count - 1);
    const double u = interval.start * (1.0 - share) + interval.end * share;
    ZrgVector3d point;
    const int status = curve->Evaluate(u, tolerance / 2.0, point);
    if (status != 0) return status;
    const double unit = node.model->GetUnit();
    p[0] = point.x * unit, p[1] = point.y * unit, p[2] = point.z * unit;
    return 0;
}

int ResolveGroupSample(CompareGroup& group)
{
    if (--group.pendingSamples != 0) return 0;
    CompareModelNode& node = *group.node;
    group.state = RollUp(group.sampleStates, [](unsigned char sample) { return sample; });
    if (group.state == kCompareNotFound) node.state = kNodeChanged;

    CompareFace& face = *group.ownerFace;
    if (--face.pendingGroups != 0) return 0;
    face.state = RollUp(face.groups, [](const CompareGroup& edge) { return edge.state; });
    if (face.state != kCompareOnEdge) node.allFacesSame = 0;
    --node.pendingFaces;
    return 0;
}

int RemoveDuplicateCandidates(CompareModelNode& node)
{
    ZrSArray<CompareGroup*>& groups = node.imposedGroups;
    const int n = static_cast<int>(groups.GetSize());
    for (int i = 0; i < n; ++i) {
        if (!groups[i]) continue;
        for (int j = i + 1; j < n; ++j)
            if (groups[j] && IsSameGroupExact(*groups[i], *groups[j])) groups[j] = nullptr;
    }
    ZrSArray<CompareGroup*> kept;
    for (CompareGroup* group : groups)
        if (group) kept.Add(group);
    groups = kept;
    return 0;
}
