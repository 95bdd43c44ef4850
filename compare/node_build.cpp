// The lazy build of a node: model tessellation, node tolerance and box, face and edge records.
#include "compare/node_build.h"

#include "compare/compare_state.h"
#include "zrkernel/brep_data.h"
#include "compare/node_geometry.h"
#include "zrmivo/geometry_helpers.h"

namespace {

// The node tolerance, in chords of the node tessellation.
constexpr double kChordsPerNodeTolerance = 5.0;
// Sample points of an edge: one per stripe point, at least this many.
constexpr unsigned kMinSamples = 10;

// Puts the parameters' chord height back when the build leaves, whatever the way out.
class ChordHeightKeeper {
public:
    explicit ChordHeightKeeper(ZrGraphicParameters& parameters) : m_parameters(parameters), m_chordHeight(parameters.GetChordHeight()) {}
    ~ChordHeightKeeper() { m_parameters.SetChordHeight(m_chordHeight); }
    ChordHeightKeeper(const ChordHeightKeeper&) = delete;
    ChordHeightKeeper& operator=(const ChordHeightKeeper&) = delete;

private:
    ZrGraphicParameters& m_parameters;
    double m_chordHeight;
};

// A valid box grows by margin on every side; an empty one stays empty.
void Widen(ZrgBoundingBox& box, double margin)
{
    if (!box.IsValid()) return;
    const ZrgVector3d m(margin, margin, margin);
    box.min = box.min - m;
    box.max = box.max + m;
}

ZrFace* DataFace(const ZrBrepData& data, int index)
{
    ZrFace* face = data.GetFace(index);
    if (!face) ThrowStrongAssertFailed();
    return face;
}

int Exclude(CompareModelNode& node)
{
    node.state = kNodeExcluded;
    return 0;
}

// The faces of the data's one shell, in shell order; the faces of data without any shell (a bare
// face) count as one shell. False unless there is exactly one.
bool OneShellFaces(const ZrBrepData& data, ZrSArray<int>& faces)
{
    ZrSArray<ZrPtr<ZrShell>> shells;
    data.GetShells(shells);
    if (shells.GetSize() == 0 && data.GetNbFaces() > 0) {
        for (int face = 0; face < data.GetNbFaces(); ++face) faces.Add(face);
        return true;
    }
    if (shells.GetSize() != 1) return false;
    faces = shells[0]->GetFaces();
    return true;
}

// The edges of face, loop after loop (outer loop first), in loop order: a seam comes twice.
ZrSArray<ZrPtr<ZrEdge>> FaceEdges(const ZrFace& face)
{
    ZrSArray<ZrPtr<ZrLoop>> loops;
    face.GetLoops(loops);
    ZrSArray<ZrPtr<ZrEdge>> edges;
    for (const ZrPtr<ZrLoop>& loop : loops)
        for (const ZrPtr<ZrCoedge>& coedge : loop->GetCoedges()) edges.Add(ZrPtr<ZrEdge>(coedge->GetEdge()));
    return edges;
}

// Fills face record from face and its stripe set; false when their edge and stripe counts differ.
bool BuildFaceGroups(CompareModelNode& node, CompareFace& record, ZrFace* face, const ZrArrayOfStripes& stripes, const ZrPoolOfPoints* pool)
{
    const ZrSArray<ZrPtr<ZrEdge>> edges = FaceEdges(*face);
    if (edges.GetSize() != stripes.stripes.GetSize()) return false;
    record.face = face;
    record.state = kComparePending;
    record.groups.SetSize(edges.GetSize());
    record.pendingGroups = static_cast<std::int32_t>(edges.GetSize());
    for (unsigned j = 0; j < edges.GetSize(); ++j) {
        CompareGroup& group = record.groups[static_cast<int>(j)];
        ZrStripe* stripe = stripes.stripes[static_cast<int>(j)];
        stripe->ComputeBoundingBox(group.box, pool, nullptr);
        Widen(group.box, node.tolerance);
        record.box.Add(group.box);
        group.edge = edges[static_cast<int>(j)];
        group.node = &node;
        group.stripe = stripe;
        group.ownerFace = &record;
        group.state = kComparePending;
        const unsigned samples = stripe->offsets.GetSize() > kMinSamples ? stripe->offsets.GetSize() : kMinSamples;
        group.sampleStates.SetSize(samples);
        for (unsigned char& sample : group.sampleStates) sample = kComparePending;
        group.pendingSamples = static_cast<std::int32_t>(samples);
    }
    return true;
}

}  // namespace

int ExtendNodeTreeBoxes(const ZrgBoundingBox& box, CompareNodeTree* leaf)
{
    for (CompareNodeTree* tree = leaf; tree; tree = tree->parent) tree->box.Add(box);
    return 0;
}

int BuildNodeFacesAndGroups(CompareModelNode* node)
{
    if (!node || !node->model) ThrowStrongAssertFailed();
    if (node->tessLevel != 0 || node->state == kNodeExcluded) return 0;
    ZrBrepModel& model = *node->model;
    int status = model.CheckStatus();
    if (status != 0) return status;

    // The model's tessellation, alone in the parameters' array (a failed one leaves it empty).
    ZrGraphicParameters* parameters = TheCompareState().graphicParameters;
    if (!parameters || !parameters->GetTessellations()) ThrowStrongAssertFailed();
    ZrArrayOfTessData& made = *parameters->GetTessellations();
    {
        const ChordHeightKeeper keeper(*parameters);
        made.GetTessellations().SetCapacity(0);
        model.Tessellate(*parameters);
        node->tolerance = kChordsPerNodeTolerance * parameters->GetChordHeight();
    }
    if (made.GetSize() != 1 || !made[0]) return Exclude(*node);
    const ZrPtr<ZrArrayOfTessData> array(new ZrArrayOfTessData);
    array->Add(made[0]);
    array->SetPoolOfPoints(made.GetPoolOfPoints());
    array->GetGraphics() = made.GetGraphics();

    ZrStripeTessData* tessellation = DynamicCast<ZrStripeTessData>((*array)[0].Get(), kZrKindStripeTessData);
    if (!tessellation) return Exclude(*node);
    try {
        node->pointParams.SetSize(0);
        if (ZrTessellate(tessellation, model.GetSurface(), 0, 0, node->pointParams, nullptr, nullptr) != 0) return Exclude(*node);
    } catch (...) {
        return Exclude(*node);
    }

    node->tessellation = array;
    status = array->ComputeBoundingBox(node->box, nullptr);
    if (status != 0) return status;
    Widen(node->box, node->tolerance);
    if (const ZrPtr<ZrTransformation3d> transformation = NodeTransformation(*node); DynamicCast(transformation.Get(), kZrKindCartesianTransformation)) {
        ZrgAxis2Placement placement;
        status = transformation->GetPlacement(placement);
        if (status != 0) return status;
        TransformBoxByPlacement(node->box, placement, nullptr);
    }
    ExtendNodeTreeBoxes(node->box, node->treeLeaf);

    const ZrBrepData* data = model.GetBrepData();
    if (!data) return -1;
    ZrSArray<int> shellFaces;
    if (!OneShellFaces(*data, shellFaces) || array->GetSize() != 1) return -1;

    const unsigned n = shellFaces.GetSize();
    unsigned tessellated = 0;
    for (int face : shellFaces)
        if (!DataFace(*data, face)->IsUntessellated()) ++tessellated;
    const ZrSArray<ZrArrayOfStripes>& stripeSets = tessellation->GetFaceStripeSets();
    if (tessellated != stripeSets.GetSize() && !(model.IsSurface() && n == 0)) return Exclude(*node);

    // Stripe sets come in shell order, one per tessellated face.
    node->faces.SetSize(n);
    node->pendingFaces = static_cast<std::int32_t>(n);
    int set = 0;
    for (unsigned i = 0; i < n; ++i) {
        ZrFace* face = DataFace(*data, shellFaces[static_cast<int>(i)]);
        if (face->IsUntessellated()) continue;
        if (tessellation->GetFaceIndex(set) != face->GetIndex() ||
            !BuildFaceGroups(*node, node->faces[static_cast<int>(i)], face, stripeSets[set], array->GetPoolOfPoints()))
            return Exclude(*node);
        ++set;
    }

    if (BuildNodeTriangleTree(node) != 0) return Exclude(*node);
    node->tessLevel = 1;
    return 0;
}
