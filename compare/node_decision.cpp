// The centroid tests of a node and the area vote of its regions.
#include <cmath>
#include <vector>

#include "compare/compare_state.h"
#include "compare/node_decision.h"
#include "compare/node_geometry.h"
#include "compare/point_search.h"

namespace {

// Vote classes of a region: mark its triangles not found, mark them found, or leave each flag.
constexpr std::uint8_t kVoteNotFound = 0;
// The two deciding votes have the same values as kTriangleNotFound and kTriangleFound, because
// VoteRegionStates writes a vote straight into the triangle flags; changing one set means changing
// the other.
constexpr std::uint8_t kVoteFound = 2;
// Not a flag value: the vote loop tests for it and never stores it.
constexpr std::uint8_t kVoteKeep = 3;
// Shares of a region's area found (percent) below which it counts as not found, above which as found.
constexpr double kNotFoundBelowPercent = 40.0;
// Both comparisons are strict, so a share of exactly 40 or 60 percent leaves the flags as they
// are.
constexpr double kFoundAbovePercent = 60.0;

constexpr std::uint8_t kTriangleFound = 2;
constexpr std::uint8_t kTriangleNotFound = 0;

ZrgVector3d PoolPoint(const ZrPoolOfPoints& pool, int offset)
{
    // offset addresses the x of three consecutive floats. The sign is tested before the cast,
    // which would turn a negative offset into a huge unsigned, and the + 2 keeps z inside the
    // pool.
    if (offset < 0 || static_cast<unsigned>(offset) + 2 >= pool.GetCoordinateCount()) ThrowStrongAssertFailed();
    const float* p = pool.GetCoordinates() + offset;
    return {p[0], p[1], p[2]};
}

// Half the length of the cross product of the two sides leaving corner 0: sides (2,0,0) and
// (0,3,0) give (0,0,6), so area 3. Collinear corners give 0 and carry no weight in the vote.
double TriangleArea(const ZrPoolOfPoints& pool, const ZrTriangle& triangle)
{
    const ZrgVector3d p0 = PoolPoint(pool, triangle.Point(0));
    const ZrgVector3d a = PoolPoint(pool, triangle.Point(1)) - p0, b = PoolPoint(pool, triangle.Point(2)) - p0;
    const ZrgVector3d c(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
    return 0.5 * std::sqrt(Dot(c, c));
}

}  // namespace

// Null when the node hangs in no tree.
CompareNodeTree* NodeTreeRoot(const CompareModelNode& node)
{
    CompareNodeTree* tree = node.treeLeaf;
    while (tree && tree->parent) tree = tree->parent;
    return tree;
}

const ZrPolyBrepData& WorkingPolyBrep(const ZrPtr<ZrArrayOfTessData>& tessellation)
{
    if (!tessellation || tessellation->GetSize() == 0) ThrowStrongAssertFailed();
    const ZrPolyBrepData* data = DynamicCast<ZrPolyBrepData>((*tessellation)[0].Get(), kZrKindPolyBrepData);
    if (!data || !data->GetPool()) ThrowStrongAssertFailed();
    return *data;
}

// Each triangle's centroid parameters are evaluated on the node's surface, transformed and
// searched for under otherRoot; misses become flags, which the region vote may then smooth before
// the report is written. An error status leaves before any report, with node.state and the shared
// compare state already altered.
int DecideNodeState(CompareModelNode& node, CompareNodeTree* otherRoot, double tolerance, const ZrPtr<ZrArrayOfTessData>& tessellation,
                    const ZrTArray<ZrUVRecord>* params, const ZrTArray<int>& regions, CompareNodeTree* oldRoot, CompareNodeTree* newRoot,
                    bool firstPassSucceeded)
{
    const ZrPolyBrepData& working = WorkingPolyBrep(tessellation);
    CompareState& state = TheCompareState();
    state.currentNode = &node;
    // One miss is enough to turn this into kNodeChanged. The later vote changes flags only, so a
    // node can stay changed although all its triangles end up found.
    node.state = kNodeUnchanged;
    state.lastFoundNode = nullptr;

    const ZrSArray<ZrTriangle>& triangles = working.GetTriangles();
    const unsigned n = triangles.GetSize();
    ZrTArray<std::uint8_t> flags;
    flags.SetSize(n);
    const ZrgSurface& surface = NodeSurface(node);
    for (unsigned i = 0; i < n; ++i) {
        flags[static_cast<int>(i)] = kTriangleFound;
        ZrUVRecord uv;
        TriangleCentroidParameters(node, triangles[static_cast<int>(i)], uv, params);
        ZrgVector3d onSurface;
        int status = surface.EvaluatePoint(uv.u, uv.v, onSurface);
        double p[3];
        if (status == 0) status = TransformNodePoint(node, onSurface.Data(), p, true, 1);
        if (status != 0) return status;
        state.currentUV = uv;

        // The search overwrites its (u, v) with the foot's; the current parameters stay the centroid's.
        ZrUVRecord searchUV = uv;
        CompareModelNode* found = nullptr;
        bool allSame = false;
        double foundPoint[3];
        // Only the first triangle passes allSame, so the shortcut below is taken at the start or
        // not at all.
        if (FindPointOnNodeSurfaces(p, otherRoot, tolerance, found, searchUV, foundPoint, i == 0 ? &allSame : nullptr, true) != 0) return -1;
        // No miss has been recorded yet, so the node stays kNodeUnchanged, and lastFoundNode stays
        // null because the loop ends before it is set.
        if (i == 0 && allSame) {
            for (std::uint8_t& flag : flags) flag = kTriangleFound;
            break;
        }
        if (!found) {
            node.state = kNodeChanged;
            flags[static_cast<int>(i)] = kTriangleNotFound;
        }
        // Also stores null after a miss, so the next search never sees a node from an earlier
        // triangle.
        state.lastFoundNode = found;
    }

    if (firstPassSucceeded) {
        const int status = VoteRegionStates(node, tessellation, regions, flags);
        if (status != 0) return status;
    }
    return WriteCompareReport(node, tessellation, flags, regions, oldRoot, newRoot);
}

int VoteRegionStates(const CompareModelNode& node, const ZrPtr<ZrArrayOfTessData>& tessellation, const ZrTArray<int>& regions,
                     ZrTArray<std::uint8_t>& flags)
{
    if (node.state == kNodeExcluded || regions.GetSize() == 0) return 0;
    const ZrPolyBrepData& working = WorkingPolyBrep(tessellation);
    const ZrSArray<ZrTriangle>& triangles = working.GetTriangles();
    // Regions and flags are parallel to the triangles, one entry each.
    if (regions.GetSize() != triangles.GetSize() || flags.GetSize() != triangles.GetSize()) return -1;

    // Found and total area per region number.
    std::vector<double> found, total;
    for (unsigned i = 0; i < triangles.GetSize(); ++i) {
        const int r = regions.GetData()[i];
        if (r < 1) ThrowStrongAssertFailed();
        // Both vectors grow together to r + 1 entries, so region numbers index them directly and
        // slot 0 stays unused.
        if (static_cast<unsigned>(r) >= total.size()) found.resize(r + 1, 0.0), total.resize(r + 1, 0.0);
        const double area = TriangleArea(*working.GetPool(), triangles[static_cast<int>(i)]);
        total[r] += area;
        if (flags.GetData()[i] == kTriangleFound) found[r] += area;
    }
    std::vector<std::uint8_t> vote(total.size(), kVoteNotFound);
    for (std::size_t r = 0; r < total.size(); ++r) {
        // Skips the division for a region without area, which keeps its initial kVoteNotFound.
        if (!(total[r] > 0.0)) continue;
        // With 3 of 4 area units found the share is 75, so the region's missed triangles become
        // found too; with 2 of 4 it is 50 and each triangle keeps its own flag.
        const double percent = found[r] * 100.0 / total[r];
        vote[r] = percent < kNotFoundBelowPercent ? kVoteNotFound : percent > kFoundAbovePercent ? kVoteFound : kVoteKeep;
    }
    for (unsigned i = 0; i < triangles.GetSize(); ++i) {
        const std::uint8_t v = vote[regions.GetData()[i]];
        if (v != kVoteKeep) flags.GetData()[i] = v;
    }
    return 0;
}
