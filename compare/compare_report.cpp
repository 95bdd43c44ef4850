// The difference geometry of a decided node: per region and category, the triangles welded into a
// pool of their own, made a sealed coloured tessellation and a polygonal item.
#include <algorithm>
#include <cwchar>
#include <memory>

#include "compare/compare_state.h"
#include "compare/node_decision.h"
#include "foundation/pool_hasher.h"
#include "zrkernel/kernel_globals.h"
#include "zrkernel/stored_tess_data.h"

namespace {

// Categories of a region's triangles: those not found, and those found (kept for new nodes only).
constexpr int kCategoryNotFound = 0;
constexpr int kCategoryFound = 1;
constexpr std::uint8_t kTriangleFound = 2;
constexpr std::uint8_t kTriangleNotFound = 0;

// Welding tolerance of the category pools (a length per axis, in the pool's units).
constexpr float kWeldTolerance = 1e-6f;
// The value the category poly-brep data keep.
constexpr double kPolyBrepValue = 0.1;
// Line attribute of the difference styles, and the attribute byte of the found triangles' style.
constexpr double kLineWidth = 1.0;
constexpr std::uint8_t kLineByte = 255;
constexpr std::uint8_t kFoundStyleByte = 100;
// Option bit that the sealed difference tessellations carry.
constexpr std::uint16_t kDifferenceOption = 0x20;

// One category of one region: its pool, the welder over it and the poly-brep data on it.
struct CategoryGeometry {
    CategoryGeometry(bool withNormals, bool active)
        : pool(withNormals ? new ZrNormalizedPoolOfPoints : new ZrPoolOfPoints), data(new ZrPolyBrepData(pool, kPolyBrepValue))
    {
        if (active) welder = std::make_unique<ZrPoolHasherPoolofPoint>(pool, kWeldTolerance, nullptr);
    }
    ZrPtr<ZrPoolOfPoints> pool;
    ZrPtr<ZrPolyBrepData> data;
    std::unique_ptr<ZrPoolHasherPoolofPoint> welder;
    bool empty = true;
};

// Where the items of a category go: the caller's set (named), a category set, or nowhere.
struct ReportTargets {
    ZrSet* callerSet = nullptr;
    ZrSet* categorySet[2] = {nullptr, nullptr};
};

ReportTargets TargetsOf(const CompareState& state, bool oldNode)
{
    ReportTargets targets;
    const bool anyCategorySet = state.categorySets[0] || state.categorySets[1] || state.categorySets[2];
    if (!anyCategorySet) {
        targets.callerSet = state.callerSet;
        return targets;
    }
    targets.categorySet[kCategoryNotFound] = state.categorySets[oldNode ? 1 : 2];
    targets.categorySet[kCategoryFound] = state.categorySets[0];
    return targets;
}

// Adds one corner to the category: its point welded, and with normals its normal appended.
ZrIndexPair AddCorner(CategoryGeometry& category, const ZrPoolOfPoints& source, const ZrIndexPair& corner)
{
    const float* p = source.GetCoordinates() + corner.point;
    bool isNew = false;
    ZrIndexPair added;
    added.point = category.welder->AddPoint(p, isNew);
    if (const auto* normals = DynamicCast<const ZrNormalizedPoolOfPoints>(&source, kZrKindNormalizedPoolOfPoints)) {
        const int at = corner.normal >= 0 ? corner.normal : corner.point;
        if (static_cast<unsigned>(at) + 2 >= normals->GetNormalCoordinateCount()) ThrowStrongAssertFailed();
        const float* n = normals->GetNormals() + at;
        added.normal = static_cast<ZrNormalizedPoolOfPoints&>(*category.pool).AddNormal(n[0], n[1], n[2]);
    }
    return added;
}

void AddTriangle(CategoryGeometry& category, const ZrPoolOfPoints& source, const ZrTriangle& triangle, bool withNormals)
{
    for (int k = 0; k < 3; ++k) {
        const int offset = triangle.Point(k);
        if (offset < 0 || static_cast<unsigned>(offset) + 2 >= source.GetCoordinateCount()) ThrowStrongAssertFailed();
    }
    // The corners are welded last to first.
    ZrIndexPair corners[3];
    for (int k = 2; k >= 0; --k) corners[k] = AddCorner(category, source, triangle.corners[k]);
    if (withNormals) {
        ZrTriangle record;
        for (int k = 0; k < 3; ++k) record.corners[k] = corners[k];
        category.data->GetTriangles().Add(record);
    } else {
        ZrTriangleNoNormal record(corners[0].point, corners[1].point, corners[2].point);
        record.Complete(category.pool);
        category.data->GetTrianglesNoNormal().Add(record);
    }
    category.empty = false;
}

// "Old Face no 12 Group 1": the version, the node's sweep position and the region.
std::wstring ItemName(bool oldNode, int sweepPosition, int region)
{
    wchar_t name[64];
    std::swprintf(name, sizeof name / sizeof name[0], L"%ls Face no %d Group %d", oldNode ? L"Old" : L"New", sweepPosition, region);
    return name;
}

// Makes the item of one category and hands it to its target. A category whose data cannot fill a
// stored tessellation is dropped.
void DeliverCategory(const CompareModelNode& node, CategoryGeometry& category, int kind, const ZrRgbColor& colour, const ReportTargets& targets,
                     bool oldNode, int region)
{
    ZrSet* target = targets.callerSet ? targets.callerSet : targets.categorySet[kind];
    if (category.empty || !target || category.data->Update() != 0) return;
    ZrKernelGlobals& globals = ZrKernelGlobals::Instance();
    ZrStyle style(globals.GetColorTable().GetIndex(colour), 0, ZrStyle::MakeAttributeIndex(kLineWidth, kLineByte, 0));
    if (kind == kCategoryFound) style.SetAttributeByte(kFoundStyleByte);
    const std::uint16_t styleIndex = globals.GetStyleTable().GetIndex(style);

    const ZrPtr<ZrStoredSRawTessData> tessellation(new ZrStoredSRawTessData);
    if (tessellation->SetFromPolyBrepData(styleIndex, category.data, 0) != 0) return;
    tessellation->SetFlags(tessellation->GetFlags() | kDifferenceOption);
    tessellation->Seal();
    ZrRepresentationItem* made = nullptr;
    if (ZrRepresentationItem::CreateByKind(tessellation, kZrKindCreateColouredPolyBrep, made) != 0) return;
    const ZrPtr<ZrRepresentationItem> item(made);
    if (node.model->GetTransformationHolder()) item->SetTransformation(*node.model);
    if (targets.callerSet) {
        ZrSource source(styleIndex);
        source.SetName(ItemName(oldNode, TheCompareState().sweepPosition, region).c_str());
        item->SetSource(source);
    }
    target->Add(item);
}

}  // namespace

int WriteCompareReport(const CompareModelNode& node, const ZrPtr<ZrArrayOfTessData>& tessellation, const ZrTArray<std::uint8_t>& flags,
                       const ZrTArray<int>& regions, CompareNodeTree* oldRoot, CompareNodeTree* newRoot)
{
    (void)newRoot;
    const bool oldNode = NodeTreeRoot(node) == oldRoot;
    const ReportTargets targets = TargetsOf(TheCompareState(), oldNode);
    const ZrRgbColor colours[2] = {oldNode ? ZrRgbColor(1.0f, 0.0f, 1.0f) : ZrRgbColor(0.0f, 0.0f, 1.0f), ZrRgbColor(1.0f, 1.0f, 1.0f)};
    if (node.state == kNodeExcluded) return 0;
    const bool active[2] = {targets.callerSet || targets.categorySet[kCategoryNotFound], !oldNode && (targets.callerSet || targets.categorySet[kCategoryFound])};
    if (!active[0] && !active[1]) return 0;

    const ZrPolyBrepData& working = WorkingPolyBrep(tessellation);
    const ZrSArray<ZrTriangle>& triangles = working.GetTriangles();
    const ZrPoolOfPoints& source = *working.GetPool();
    const bool withNormals = source.IsKindOf(kZrKindNormalizedPoolOfPoints);
    if (flags.GetSize() != triangles.GetSize() || (regions.GetSize() != 0 && regions.GetSize() != triangles.GetSize())) ThrowStrongAssertFailed();
    const auto regionOf = [&regions](unsigned i) { return regions.GetSize() == 0 ? 0 : regions.GetData()[i]; };

    int regionCount = 1;
    for (unsigned i = 0; i < triangles.GetSize(); ++i) regionCount = std::max(regionCount, regionOf(i) + 1);
    for (int r = 0; r < regionCount; ++r) {
        CategoryGeometry categories[2] = {CategoryGeometry(withNormals, active[0]), CategoryGeometry(withNormals, active[1])};
        for (unsigned i = 0; i < triangles.GetSize(); ++i) {
            if (regionOf(i) != r) continue;
            const std::uint8_t flag = flags.GetData()[i];
            const int kind = flag == kTriangleNotFound ? kCategoryNotFound : flag == kTriangleFound ? kCategoryFound : -1;
            if (kind < 0 || !active[kind]) continue;
            AddTriangle(categories[kind], source, triangles[static_cast<int>(i)], withNormals);
        }
        for (int kind : {kCategoryNotFound, kCategoryFound}) DeliverCategory(node, categories[kind], kind, colours[kind], targets, oldNode, r);
    }
    return 0;
}
