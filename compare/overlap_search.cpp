// The overlap search: the candidates of one tree that overlap a query box, and the verdict on each
// pending sample of their edges. A hint (the edge that held the previous sample and the parameter
// found there) lets most samples be settled by one local curve projection; the first sample's hint
// comes back where the sampling order turns back to the middle of the edge.
#include <algorithm>
#include <cmath>

#include "compare/node_build.h"
#include "compare/node_geometry.h"
#include "compare/overlap_search.h"
#include "compare/point_search.h"
#include "zrmivo/geometry_helpers.h"

namespace {

// A sample this far from the origin (model units) is put back on its curve first: float stripe
// coordinates have lost too many digits there.
constexpr double kFarCoordinate = 1e7;
// Precision of the curve evaluation of the far-point repair (a parameter tolerance).
constexpr double kRepairEvaluationPrecision = 5e-9;
// The far-point repair projects with this share of the tolerance as precision.
constexpr double kRepairPrecisionShare = 0.1;

struct EdgeHint {
    CompareGroup* edge = nullptr;
    double parameter = 0.0;
};

bool IsValidOverlap(const ZrgBoundingBox& a, const ZrgBoundingBox& b) { return a.IsValid() && b.IsValid() && BoxesOverlap(a, b); }

// The query box in the candidate's scaled model frame: the box of its 8 corners mapped through the
// inverse placement of a Cartesian transformation (no scale).
int QueryBoxInNodeFrame(const CompareModelNode& node, const ZrgBoundingBox& box, ZrgBoundingBox& out)
{
    out = box;
    const ZrPtr<ZrTransformation3d> transformation = NodeTransformation(node);
    if (!DynamicCast(transformation.Get(), kZrKindCartesianTransformation)) return 0;
    ZrgAxis2Placement placement;
    int status = transformation->GetPlacement(placement);
    if (status == 0) status = placement.Invert();
    if (status != 0) return status;
    return TransformBoxByPlacement(out, placement, nullptr);
}

// The candidate's tolerance in its model frame.
double ToleranceInNodeFrame(const CompareModelNode& node, double tolerance)
{
    double t = tolerance;
    if (const ZrPtr<ZrTransformation3d> transformation = NodeTransformation(node)) t /= transformation->GetScaleFactor();
    return t / node.model->GetUnit();
}

// A sample far from the origin, put back on its edge's curve when the curve passes closer than the
// node tolerance (p stays as it was otherwise).
void RepairFarSample(const CompareModelNode& node, const CompareGroup& group, double tolerance, double p[3])
{
    const double unit = node.model->GetUnit();
    const double largest = std::max({std::fabs(p[0]), std::fabs(p[1]), std::fabs(p[2])});
    const ZrgCurve* curve = group.edge ? group.edge->GetCurve() : nullptr;
    if (!(unit * largest > kFarCoordinate) || !curve) return;
    double q[3];
    if (InverseTransformNodePoint(node, p, q, true, 1) != 0) return;
    ZrTStructArray<ZrgProjectionResult> hits;
    if (curve->ProjectPoint(curve->GetInterval(), ZrgVector3d(q), tolerance / unit * kRepairPrecisionShare, hits) != 0 || hits.GetSize() == 0) return;
    if (!(node.tolerance / unit > hits[0].distance)) return;
    ZrgVector3d onCurve;
    if (curve->Evaluate(hits[0].parameter, kRepairEvaluationPrecision, onCurve) != 0) return;
    double repaired[3];
    if (TransformNodePoint(node, onCurve.Data(), repaired, true, 1) == 0) std::copy(repaired, repaired + 3, p);
}

// The sample lies on the hinted edge: the edge's curve passes closer than the tolerance (in the
// edge's model frame), found by a local projection from the hinted parameter, which moves there.
bool IsOnHintedEdge(EdgeHint& hint, const double p[3], double tolerance)
{
    const CompareModelNode& owner = *hint.edge->node;
    const ZrgCurve* curve = hint.edge->edge ? hint.edge->edge->GetCurve() : nullptr;
    double q[3];
    if (!curve || InverseTransformNodePoint(owner, p, q, true, 1) != 0) return false;
    const double th = tolerance / owner.model->GetUnit();
    double start = hint.parameter;
    bool found = false;
    ZrgProjectionResult result;
    if (curve->ProjectPointFrom(curve->GetInterval(), ZrgVector3d(q), start, th, found, result) != 0 || !found || !(result.distance < th)) return false;
    hint.parameter = result.parameter;
    return true;
}

// Every pending sample of group becomes found on an edge.
void ResolveAllSamples(CompareGroup& group)
{
    for (unsigned char& sample : group.sampleStates) {
        if (sample != kComparePending) continue;
        sample = kCompareOnEdge;
        ResolveGroupSample(group);
    }
}

// The pending samples of one edge of a candidate, looked for in search's version.
int ResolveEdgeSamples(CompareNodeTree* search, CompareModelNode& candidate, CompareGroup& group, double tolerance, double nodeTolerance)
{
    EdgeHint hint, firstHint;
    const int count = static_cast<int>(group.sampleStates.GetSize());
    for (int k = 0; k < count; ++k) {
        if (group.sampleStates[k] != kComparePending) continue;
        double p[3];
        int position = 0;
        int status = SampleGroupPoint(candidate, group, k, p, nodeTolerance, &position);
        if (status == 0) status = TransformNodePoint(candidate, p, p, false, 1);
        if (status != 0) return status;
        RepairFarSample(candidate, group, tolerance, p);
        if (k == count - count / 2) hint = firstHint;

        bool found = hint.edge && IsOnHintedEdge(hint, p, tolerance);
        if (!found) {
            hint = EdgeHint();
            bool same = false;
            status = FindPointOnEdges(p, search, tolerance, hint.edge, hint.parameter, k == 0 ? &group : nullptr, k == 0 ? &same : nullptr);
            if (status != 0) return status;
            if (hint.edge && same) {
                // The very same edge in the other version: every sample of both is found.
                ResolveAllSamples(group);
                ResolveAllSamples(*hint.edge);
                continue;
            }
            found = hint.edge != nullptr;
        }
        if (k == 0) firstHint = hint;

        if (found) {
            group.sampleStates[k] = kCompareOnEdge;
        } else {
            CompareModelNode* holder = nullptr;
            ZrUVRecord uv;
            double onSurface[3];
            status = FindPointOnNodeSurfaces(p, search, tolerance, holder, uv, onSurface, nullptr, true);
            if (status != 0) return status;
            if (!holder) {
                group.sampleStates[k] = kCompareNotFound;
            } else {
                group.sampleStates[k] = kCompareInsideFace;
                holder->interiorParams.Add(uv);
                holder->interiorPoints.Add(ZrgVector3d(onSurface));
                // A sample at an end of the edge does not make the edge cross the surface.
                if (position != 0 && position != count - 1) holder->imposedGroups.AddUnique(&group);
            }
        }
        ResolveGroupSample(group);
    }
    return 0;
}

}  // namespace

int FindOverlappingNodes(CompareNodeTree* search, CompareNodeTree* walked, const ZrgBoundingBox& box, const double* tolerance)
{
    if (!walked || !IsValidOverlap(box, walked->box)) return 0;
    if (!walked->leafNode) {
        const int status = FindOverlappingNodes(search, walked->child0.get(), box, tolerance);
        return status != 0 ? status : FindOverlappingNodes(search, walked->child1.get(), box, tolerance);
    }

    CompareModelNode& candidate = *walked->leafNode;
    if (candidate.state == kNodeExcluded) return 0;
    if (BuildNodeFacesAndGroups(&candidate) != 0) candidate.state = kNodeExcluded;
    if (candidate.state == kNodeExcluded) return 0;

    const double nodeTolerance = ToleranceInNodeFrame(candidate, *tolerance);
    ZrgBoundingBox query;
    int status = QueryBoxInNodeFrame(candidate, box, query);
    if (status != 0) return status;
    for (CompareFace& face : candidate.faces) {
        if (!IsValidOverlap(face.box, query)) continue;
        for (CompareGroup& group : face.groups) {
            if (!IsValidOverlap(group.box, query)) continue;
            status = ResolveEdgeSamples(search, candidate, group, *tolerance, nodeTolerance);
            if (status != 0) return status;
        }
    }
    return 0;
}
