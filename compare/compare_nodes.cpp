// The nodes of one version and their box tree.
#include "compare/compare_driver.h"
#include "compare/node_geometry.h"
#include "zrkernel/brep_data.h"
#include "zrmivo/geometry_helpers.h"

namespace {

// The common-frame box of a model: the exact data's box in data units, scaled by the unit, or else
// the model's own box, then scaled per axis and mapped through the model's placement.
int ModelBox(const ZrBrepModel& model, const CompareModelNode& node, ZrgBoundingBox& box)
{
    ZrgAxis2Placement placement;
    double scale[3] = {1.0, 1.0, 1.0};
    // Without a Cartesian transformation the placement stays as constructed and the scale stays 1
    // on each axis.
    if (const ZrPtr<ZrTransformation3d> transformation = NodeTransformation(node); DynamicCast(transformation.Get(), kZrKindCartesianTransformation)) {
        if (transformation->GetPlacement(placement) != 0 || transformation->GetScale(scale) != 0) return -1;
    }
    const ZrBrepData* data = model.GetBrepData();
    if (!data) ThrowStrongAssertFailed();
    box = data->GetBox();
    if (box.IsValid()) {
        // The unit is folded into the scale only for the exact data's box; the fallback box below
        // gets just the transformation's scale.
        for (double& s : scale) s *= model.GetUnit();
    } else {
        const int status = model.ComputeBox(box, 0);
        if (status != 0) return status;
    }
    return TransformBoxByPlacement(box, placement, scale);
}

ZrgVector3d BoxCentre(const ZrgBoundingBox& box) { return (box.min + box.max) * 0.5; }

double Coordinate(const ZrgVector3d& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

}  // namespace

int BuildCompareModelNode(const ZrSArray<ZrPtr<ZrBrepModel>>& models, ZrSArray<CompareModelNode*>& nodes)
{
    const unsigned n = models.GetSize();
    if (n == 0 || nodes.GetSize() != 0) return -1;
    nodes.SetSize(n);
    // Slots not reached before an early return or a throw hold null, so the caller can delete the
    // whole list whatever the outcome.
    for (unsigned i = 0; i < n; ++i) nodes[static_cast<int>(i)] = nullptr;
    for (unsigned i = 0; i < n; ++i) {
        CompareModelNode* node = new CompareModelNode;
        // Stored before the checks below, so that a node whose model is null or whose box fails
        // still belongs to the list.
        nodes[static_cast<int>(i)] = node;
        ZrBrepModel* model = models[static_cast<int>(i)];
        if (!model) ThrowStrongAssertFailed();
        node->model = model;
        if (const ZrgSurface* surface = model->GetSurface()) {
            node->periodicU = surface->IsClosed(1, 0) == 1;
            node->periodicV = surface->IsClosed(0, 0) == 1;
        }
        const int status = ModelBox(*model, *node, node->box);
        if (status != 0) return status;
    }
    return 0;
}

int BuildCompareNodeTree(const ZrSArray<CompareModelNode*>& nodes, std::unique_ptr<CompareNodeTree>& root)
{
    if (!root) root = std::make_unique<CompareNodeTree>();
    const unsigned k = nodes.GetSize();
    if (k == 1) {
        // From here the tree deletes the node; the pointer in nodes is only an alias, and the
        // caller must not free it.
        root->leafNode.reset(nodes[0]);
        root->box = nodes[0]->box;
        nodes[0]->treeLeaf = root.get();
        return 0;
    }

    ZrgVector3d mean(0.0, 0.0, 0.0);
    for (const CompareModelNode* node : nodes) mean = mean + BoxCentre(node->box);
    mean = mean * (1.0 / k);
    // The axis whose count of boxes wholly below the mean is nearest to half; a later axis wins
    // only when strictly nearer.
    int axis = 0;
    // Negative means no axis tried yet, so axis 0 is taken first. With k = 5 the half is 2: one
    // box below gives gap 1, four give gap 2.
    long bestGap = -1;
    for (int a = 0; a < 3; ++a) {
        long below = 0;
        for (const CompareModelNode* node : nodes)
            if (Coordinate(node->box.max, a) < Coordinate(mean, a)) ++below;
        const long gap = below > static_cast<long>(k / 2) ? below - static_cast<long>(k / 2) : static_cast<long>(k / 2) - below;
        if (bestGap < 0 || gap < bestGap) bestGap = gap, axis = a;
    }

    ZrSArray<CompareModelNode*> sides[2];
    // A box that straddles or touches the mean goes to side 1, matching the strict count above.
    for (CompareModelNode* node : nodes) sides[Coordinate(mean, axis) <= Coordinate(node->box.max, axis) ? 1 : 0].Add(node);
    // Three equal boxes from 0 to 2 have mean 1 and maximum 2, so all land on side 1; dealing
    // gives nodes 0 and 2 to one side and 1 to the other. With two or more nodes both sides are
    // then filled, which makes the recursion end.
    if (sides[0].GetSize() == 0 || sides[1].GetSize() == 0) {
        sides[0].SetSize(0), sides[1].SetSize(0);
        for (unsigned i = 0; i < k; ++i) sides[i % 2].Add(nodes[static_cast<int>(i)]);
    }
    std::unique_ptr<CompareNodeTree>* children[2] = {&root->child0, &root->child1};
    for (int side = 0; side < 2; ++side) {
        const int status = BuildCompareNodeTree(sides[side], *children[side]);
        if (status != 0) return status;
        (*children[side])->parent = root.get();
        // The child's box is complete only after its own recursion, so it is added here, bottom
        // up.
        root->box.Add((*children[side])->box);
    }
    return 0;
}
