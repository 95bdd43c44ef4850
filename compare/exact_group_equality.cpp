// Exact equality of two edges of two models and of the models' placements.
#include "compare/exact_equality.h"

bool IsSamePlacement(const ZrTransformationHolder* a, const ZrTransformationHolder* b)
{
    // Two missing holders are not equal here; IsSameGroupExact accepts that case itself before it
    // calls.
    if (!a || !b) return false;
    const ZrPtr<ZrTransformation3d> ta = a->GetTransformation3d();
    const ZrPtr<ZrTransformation3d> tb = b->GetTransformation3d();
    // Any other kind of transformation counts as different, even when both holders share it.
    if (!DynamicCast(ta.Get(), kZrKindCartesianTransformation) || !DynamicCast(tb.Get(), kZrKindCartesianTransformation)) return false;
    double sa[3], sb[3];
    ZrgAxis2Placement pa, pb;
    if (ta->GetScale(sa) != 0 || tb->GetScale(sb) != 0 || ta->GetPlacement(pa) != 0 || tb->GetPlacement(pb) != 0) return false;
    return sa[0] == sb[0] && sa[1] == sb[1] && sa[2] == sb[2] && IsSamePoint(pa.Origin(), pb.Origin()) && IsSamePoint(pa.Axis3(), pb.Axis3()) &&
           IsSamePoint(pa.Axis2(), pb.Axis2()) && IsSamePoint(pa.Axis1(), pb.Axis1());
}

namespace {

const ZrTransformationHolder* ModelHolder(const CompareGroup& group)
{
    if (!group.node || !group.node->model) ThrowStrongAssertFailed();
    return group.node->model->GetTransformationHolder();
}

}  // namespace

bool IsSameGroupExact(const CompareGroup& a, const CompareGroup& b)
{
    const ZrTransformationHolder* holderA = ModelHolder(a);
    const ZrTransformationHolder* holderB = ModelHolder(b);
    if ((holderA != nullptr) != (holderB != nullptr)) return false;
    // The vertices and curves below are compared in their models' own coordinates, which means
    // something only once the placements are known to agree.
    if (holderA && !IsSamePlacement(holderA, holderB)) return false;

    if (!a.edge || !b.edge) ThrowStrongAssertFailed();
    ZrPtr<ZrVertex> startA, endA, startB, endB;
    a.edge->GetStartVertex(startA), a.edge->GetEndVertex(endA);
    b.edge->GetStartVertex(startB), b.edge->GetEndVertex(endB);
    // Start is compared with start and end with end, so an edge from (0, 0, 0) to (1, 0, 0)
    // differs from one running back. If one vertex is missing, the test is skipped and the curves
    // decide.
    if (startA && endA && startB && endB &&
        (!IsSamePoint(startA->GetPoint(), startB->GetPoint()) || !IsSamePoint(endA->GetPoint(), endB->GetPoint())))
        return false;
    return IsSameCurveExact(a.edge->GetCurve(), b.edge->GetCurve());
}
