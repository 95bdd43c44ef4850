// A node's model frame and the common frame: units and the model's transformation, both ways.
#include "compare/node_geometry.h"

namespace {

// Every function below reaches the model through here, the point mappings even without a unit to
// apply, since NodeTransformation asks for it too.
const ZrBrepModel& NodeModel(const CompareModelNode& node)
{
    if (!node.model) ThrowStrongAssertFailed();
    return *node.model;
}

}  // namespace

// Null has one meaning, a model without holder, because a holder that yields no transformation
// throws; the point mappings then skip the placement step.
ZrPtr<ZrTransformation3d> NodeTransformation(const CompareModelNode& node)
{
    const ZrTransformationHolder* holder = NodeModel(node).GetTransformationHolder();
    if (!holder) return nullptr;
    ZrPtr<ZrTransformation3d> transformation = holder->GetTransformation3d();
    if (!transformation) ThrowStrongAssertFailed();
    return transformation;
}

const ZrgSurface& NodeSurface(const CompareModelNode& node)
{
    const ZrBrepModel& model = NodeModel(node);
    if (!model.GetBrepData()) ThrowStrongAssertFailed();
    const ZrgSurface* surface = model.GetSurface();
    if (!surface) ThrowStrongAssertFailed();
    return *surface;
}

int TransformNodePoint(const CompareModelNode& node, const double in[3], double out[3], bool applyUnit, int)
{
    ZrgVector3d p(in);
    // The unit must come before the transformation: with unit 10 and a translation of 5 along x, 2
    // becomes 20 and then 25, while the other order would give 70.
    if (applyUnit) p = p * NodeModel(node).GetUnit();
    if (const ZrPtr<ZrTransformation3d> transformation = NodeTransformation(node)) p = transformation->TransformPoint(p);
    out[0] = p.x, out[1] = p.y, out[2] = p.z;
    return 0;
}

int InverseTransformNodePoint(const CompareModelNode& node, const double in[3], double out[3], bool applyUnit, int)
{
    ZrgVector3d p(in);
    // The forward steps are undone in reverse order: with the same numbers, 25 goes back to 20 and
    // then to 2.
    if (const ZrPtr<ZrTransformation3d> transformation = NodeTransformation(node)) {
        ZrgVector3d local;
        const int status = transformation->InverseTransformPoint(p, local);
        if (status != 0) return status;
        p = local;
    }
    if (applyUnit) {
        const double unit = NodeModel(node).GetUnit();
        p = ZrgVector3d(p.x / unit, p.y / unit, p.z / unit);
    }
    out[0] = p.x, out[1] = p.y, out[2] = p.z;
    return 0;
}
