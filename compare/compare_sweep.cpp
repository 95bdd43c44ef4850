// The sweep over the nodes of both versions and the comparison of one node.
#include <algorithm>
#include <vector>

#include "compare/compare_driver.h"
#include "compare/compare_state.h"
#include "compare/node_decision.h"
#include "compare/node_geometry.h"
#include "compare/overlap_search.h"
#include "compare/region_tessellation.h"
#include "zrkernel/brep_data.h"

namespace {

// The status of a sweep that the caller's cancel callback stopped.
constexpr int kCancelledStatus = 300;

// Any axis other than 0 or 1 reads z, so -1 from SweepAxis must be rejected before it gets here,
// as SweepCompareNodes does.
double Coordinate(const ZrgVector3d& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// The axis of the largest positive extent of box (an earlier axis on ties), or -1 without one.
int SweepAxis(const ZrgBoundingBox& box)
{
    const ZrgVector3d extent = box.max - box.min;
    int axis = -1;
    double largest = 0.0;
    // The strict comparison starts from 0: extents (4, 7, 7) give axis 1, since the second 7 is
    // not greater than the first, and (0, 0, 0) leaves -1.
    for (int a = 0; a < 3; ++a)
        if (Coordinate(extent, a) > largest) largest = Coordinate(extent, a), axis = a;
    return axis;
}

// The comparison tolerance widened by the model's own data tolerance (common frame).
double WidenedTolerance(const CompareModelNode& node, double tolerance)
{
    const ZrBrepData* data = node.model->GetBrepData();
    if (!data) ThrowStrongAssertFailed();
    double factor = data->GetToleranceFactor();
    // The node's scale acts on the model's share only, not on the caller's tolerance: with
    // tolerance 0.01, unit 1, data factor 0.001 and scale 2 the result is 0.01 + 1 * 0.002 =
    // 0.012.
    if (const ZrPtr<ZrTransformation3d> transformation = NodeTransformation(node)) factor *= transformation->GetScaleFactor();
    return tolerance + node.model->GetUnit() * factor;
}

}  // namespace

int SweepCompareNodes(const ZrSArray<CompareModelNode*>& oldNodes, const ZrSArray<CompareModelNode*>& newNodes, CompareNodeTree* oldRoot,
                      CompareNodeTree* newRoot, double tolerance)
{
    CompareState& state = TheCompareState();
    // The old tree's box alone picks the axis, and the new nodes are sorted along it too.
    const int axis = SweepAxis(oldRoot->box);
    if (axis < 0) return -1;
    state.sweepAxis = axis;

    std::vector<CompareModelNode*> order(oldNodes.begin(), oldNodes.end());
    order.insert(order.end(), newNodes.begin(), newNodes.end());
    // Stable: nodes of equal maxima keep the old-then-new list order.
    std::stable_sort(order.begin(), order.end(), [axis](const CompareModelNode* a, const CompareModelNode* b) {
        return Coordinate(a->box.max, axis) < Coordinate(b->box.max, axis);
    });

    state.progressIndex = 0;
    state.nodeCount = static_cast<int>(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        CompareModelNode* node = order[i];
        if (node->state == kNodeExcluded) continue;
        state.sweepPosition = static_cast<int>(i);
        // Polled before each node that is not excluded. Nodes decided so far keep their state, but
        // the nonzero status makes CompareZrSurfaces skip storing the results.
        if (state.cancel()) return kCancelledStatus;
        // A node whose comparison fails is excluded and the sweep goes on, so one bad node does
        // not fail the whole call.
        if (CompareOneNode(node, oldRoot, newRoot, tolerance) != 0) node->state = kNodeExcluded;
        // Set again after the comparison because ReportCompareProgress advances the index whenever
        // it is called with a nonzero step.
        state.progressIndex = static_cast<int>(i);
        ReportCompareProgress(0);
    }
    return 0;
}

int CompareOneNode(CompareModelNode* node, CompareNodeTree* oldRoot, CompareNodeTree* newRoot, double tolerance)
{
    CompareNodeTree* ownRoot = NodeTreeRoot(*node);
    // A node outside the old tree is taken as new, so its counterpart is the old root.
    CompareNodeTree* otherRoot = ownRoot == oldRoot ? newRoot : oldRoot;
    const double widened = WidenedTolerance(*node, tolerance);

    // Both searches use this node's box, with the roles of the trees swapped. Duplicates are
    // removed only after both have run.
    int status = FindOverlappingNodes(ownRoot, otherRoot, node->box, &widened);
    if (status == 0) status = FindOverlappingNodes(otherRoot, ownRoot, node->box, &widened);
    if (status == 0) status = RemoveDuplicateCandidates(*node);
    if (status != 0) return status;

    // Passes: loose imposed ends pulled onto the boundary, then not, then coarse welding without regions.
    ZrPtr<ZrArrayOfTessData> tessellation;
    ZrTArray<ZrUVRecord> ownParams;
    // The tessellation gets the address of this pointer and can redirect it, so later steps must
    // read params and not ownParams.
    ZrTArray<ZrUVRecord>* params = &ownParams;
    ZrTArray<int> regions;
    const bool firstPassSucceeded = TessellateNodeRegions(node, tessellation, &params, &regions, widened, true, false) == 0;
    if (!firstPassSucceeded && TessellateNodeRegions(node, tessellation, &params, &regions, widened, false, false) != 0) {
        // The last pass starts from empty arrays, so nothing from the failed passes is mixed into
        // its output. WriteCompareReport reads an empty region array as one region 0.
        ownParams.SetSize(0);
        regions.SetSize(0);
        status = TessellateNodeRegions(node, tessellation, &params, &regions, widened, false, true);
        if (status != 0) return status;
    }
    return DecideNodeState(*node, otherRoot, widened, tessellation, params, regions, oldRoot, newRoot, firstPassSucceeded);
}

void ReportCompareProgress(int step)
{
    CompareState& state = TheCompareState();
    // The index is read before step is added, so a step shows only in the next report. With 5
    // nodes and index 2 the callback gets 2 / 4 = 0.5.
    state.progress(static_cast<double>(state.progressIndex) / static_cast<double>(state.nodeCount - 1));
    state.progressIndex += step;
}

int StoreCompareResults(const ZrSArray<CompareModelNode*>& nodes, ZrSArray<ZrCompareResult>& results)
{
    results.SetSize(nodes.GetSize());
    // Results follow the order of the node list. An excluded node, including one whose comparison
    // failed, is stored as not unchanged.
    for (unsigned i = 0; i < nodes.GetSize(); ++i) results[static_cast<int>(i)].unchanged = nodes[static_cast<int>(i)]->state == kNodeUnchanged;
    return 0;
}
