// The region tessellation of a node that foreign edges cross: a fresh tessellation of its model
// with those edges imprinted, triangulated with region numbers.
#include "compare/imprint.h"
#include "compare/node_build.h"
#include "compare/node_geometry.h"
#include "compare/seam_split.h"
#include "zrkernel/brep_data.h"

namespace {

// Welding tolerance of the first two passes (scaled model frame).
constexpr float kFineWeldTolerance = 1e-8f;
// The gap threshold, in node tolerances.
constexpr double kGapsPerNodeTolerance = 5.0;

// The imposed polyline of group on node: each of its points carried into node's scaled model frame,
// projected onto node's face and welded; a point that welds to the previous one is not repeated,
// one whose projection is not found is left out. 0, or the status of a mapping or projection.
int ImposedPolyline(const CompareModelNode& node, const CompareGroup& group, const ImprintWork& work, ZrStripe& polyline)
{
    if (!group.node || !group.stripe) ThrowStrongAssertFailed();
    const ZrStripeTessData* source = NodeStripeTessellation(*group.node);
    if (!source) ThrowStrongAssertFailed();
    for (unsigned i = 0; i < group.stripe->offsets.GetSize(); ++i) {
        StripePoint point;
        group.stripe->GetPointAt(static_cast<int>(i), point, source->GetPool());
        const double own[3] = {point.x, point.y, point.z};
        double common[3], local[3];
        int status = TransformNodePoint(*group.node, own, common, false, 1);
        if (status == 0) status = InverseTransformNodePoint(node, common, local, false, 1);
        bool found = false;
        ZrUVRecord uv;
        double onFace[3], distance = 0.0;
        if (status == 0) status = PointToFaceDistance(node, local, work.weldTolerance, found, uv, onFace, distance);
        if (status != 0) return status;
        if (!found) continue;
        bool isNew = false;
        const int o = work.Weld(ZrgVector3d(onFace), isNew);
        if (o < 0) continue;
        const unsigned n = polyline.offsets.GetSize();
        if (n != 0 && polyline.offsets[static_cast<int>(n - 1)] == o) continue;
        const float parameters[2] = {static_cast<float>(uv.u), static_cast<float>(uv.v)};
        InsertStripePoint(polyline, n, o, parameters);
    }
    return 0;
}

// A polyline of fewer than two points cuts nothing (and has no seam side to be split on).
void DropPointPolylines(ZrArrayOfStripes& imposed)
{
    ZrSArray<ZrPtr<ZrStripe>> kept;
    for (const ZrPtr<ZrStripe>& polyline : imposed.stripes)
        if (polyline->offsets.GetSize() >= 2) kept.Add(polyline);
    imposed.stripes = kept;
}

}  // namespace

int TessellateImprintedRegions(CompareModelNode& node, ZrPtr<ZrArrayOfTessData>& tessellation, ZrTArray<ZrUVRecord>& params, ZrTArray<int>* regions,
                               double tolerance, bool extendEnds, bool coarseWelding)
{
    if (!node.model) ThrowStrongAssertFailed();
    if (node.state == kNodeExcluded) return -1;
    ZrBrepModel& model = *node.model;

    // Step 1: a fresh tessellation; one that is not exactly one tessellation excludes the node
    // and fails the pass, so that no pass hands out a missing tessellation.
    double chordHeight = 0.0;
    const ZrPtr<ZrArrayOfTessData> fresh = TessellateNodeModel(model, chordHeight);
    ZrStripeTessData* stripeTessellation = fresh ? DynamicCast<ZrStripeTessData>((*fresh)[0].Get(), kZrKindStripeTessData) : nullptr;
    if (!stripeTessellation || !stripeTessellation->GetPool()) {
        node.state = kNodeExcluded;
        return -1;
    }
    tessellation = fresh;

    const float w = coarseWelding ? static_cast<float>(tolerance) : kFineWeldTolerance;
    ZrPtr<ZrPoolOfPoints> pool(stripeTessellation->GetPool());
    ZrPoolHasherPoolofPoint welder(pool, w, nullptr);
    const ZrPtr<ZrArrayOfStripes> imposed(new ZrArrayOfStripes);
    ImprintWork work{node,     NodeSurface(node),        model.GetUnit(), *pool, welder, w, node.tolerance / kGapsPerNodeTolerance,
                     *imposed, stripeTessellation->GetFaceStripeSets(), {}};

    for (CompareGroup* group : node.imposedGroups) {
        if (!group) ThrowStrongAssertFailed();
        const ZrPtr<ZrStripe> polyline(new ZrStripe);
        imposed->stripes.Add(polyline);
        const int status = ImposedPolyline(node, *group, work, *polyline);
        if (status != 0) return status;
    }
    DropPointPolylines(*imposed);
    int status = SplitStripesAtSeams(node, imposed.Get());
    if (status != 0) return status;
    stripeTessellation->AddStripeSet(imposed.Get());

    work.OpenAllEnds();
    JoinSharedEnds(work);
    IntersectWithFaceBoundaries(work);
    if (extendEnds) ExtendDanglingEnds(work);
    CloseEndGaps(work);

    params.SetSize(0);
    if (regions) regions->SetSize(0);
    const bool regionsFlag = !coarseWelding;
    try {
        status = ZrTessellate(stripeTessellation, model.GetSurface(), 0, 0, params, &regionsFlag, regionsFlag ? regions : nullptr);
    } catch (...) {
        return -1;
    }
    return status;
}
