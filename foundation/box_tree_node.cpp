// The box tree over triangles: lifetime, building by splitting planes, and its walks.
#include "foundation/box_tree_node.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "zrtolm/line3d.h"

namespace {

constexpr unsigned kMinItemsToSplit = 20;  // a node with fewer items stays a leaf
constexpr double kMinChildShare = 0.05;    // a split that gives a child a smaller share of the items is undone
constexpr int kCandidateCount = 6;         // planes 0-2: box centre on x, y, z; planes 3-5: mean item centre

// An item lies below a plane when the plane is strictly above its box on the plane's axis.
bool LiesBelow(const ZrgBoundingBox& itemBox, int axis, double plane) { return plane > itemBox.max.Data()[axis]; }

}  // namespace

ZrBoxTreeNode::~ZrBoxTreeNode() { Clear(); }

int ZrBoxTreeNode::Clear()
{
    m_items.SetSize(0);
    m_box.SetEmpty();
    delete m_first;
    delete m_second;
    m_first = nullptr;
    m_second = nullptr;
    return 0;
}

int ZrBoxTreeNode::Split(const ZrSArray<ZrgBoundingBox>& itemBoxes, const ZrTArray<ZrgVector3d>& itemCentres)
{
    const unsigned n = m_items.GetSize();
    if (n < kMinItemsToSplit) return 0;

    double planes[kCandidateCount];
    ZrgVector3d centreSum;
    for (unsigned i = 0; i < n; ++i) {
        const ZrgVector3d& centre = itemCentres[m_items[i]];
        centreSum = centreSum + centre;
    }
    for (int axis = 0; axis < 3; ++axis) {
        planes[axis] = (m_box.min.Data()[axis] + m_box.max.Data()[axis]) / 2.0;
        planes[3 + axis] = centreSum.Data()[axis] / static_cast<double>(n);
    }

    unsigned belowCounts[kCandidateCount] = {};
    for (unsigned i = 0; i < n; ++i) {
        const ZrgBoundingBox& itemBox = itemBoxes[m_items[i]];
        for (int c = 0; c < kCandidateCount; ++c)
            if (LiesBelow(itemBox, c % 3, planes[c])) ++belowCounts[c];
    }

    // The count closest to half the items wins; a later candidate only when strictly closer, so
    // ties keep box-centre planes before mean planes and x before y before z.
    const long long half = n >> 1;
    int winner = 0;
    long long winnerGap = std::llabs(belowCounts[0] - half);
    for (int c = 1; c < kCandidateCount; ++c) {
        const long long gap = std::llabs(belowCounts[c] - half);
        if (gap < winnerGap) {
            winner = c;
            winnerGap = gap;
        }
    }

    // Items that straddle the plane go to the second child with those above it.
    const int axis = winner % 3;
    auto first = std::make_unique<ZrBoxTreeNode>();
    auto second = std::make_unique<ZrBoxTreeNode>();
    for (unsigned i = 0; i < n; ++i) {
        const int item = m_items[i];
        const ZrgBoundingBox& itemBox = itemBoxes[item];
        ZrBoxTreeNode& child = LiesBelow(itemBox, axis, planes[winner]) ? *first : *second;
        child.m_items.Add(item);
        child.m_box.Add(itemBox);
    }

    // A child with exactly the minimum share is kept.
    const double minChildCount = kMinChildShare * n;
    if (minChildCount > first->m_items.GetSize() || minChildCount > second->m_items.GetSize()) return 0;

    m_items.SetCapacity(0);
    m_first = first.release();
    m_second = second.release();
    m_first->Split(itemBoxes, itemCentres);
    m_second->Split(itemBoxes, itemCentres);
    return 0;
}

int ZrBoxTreeNode::CollectLeavesOnLine(const ZrgVector3d& origin, const ZrgVector3d& direction, bool frontOnly,
                                       const double* tolerance, ZrSArray<ZrBoxTreeNode*>& leaves, ZrBoxTreeStats* stats)
{
    if (stats) ++stats->nodesVisited;
    ZrgBoundingBox box = m_box;
    if (tolerance && *tolerance > 0.0) {
        const ZrgVector3d margin(*tolerance, *tolerance, *tolerance);
        box.min = box.min - margin;
        box.max = box.max + margin;
    }
    double entry = 0.0, exit = 0.0;
    if (box.IntersectLine(ZrgLine3d(origin, direction), &entry, &exit) != 0) return 0;
    // A box that holds the origin or lies ahead of it counts; one wholly behind does not.
    if (frontOnly && entry < 0.0 && exit < 0.0) return 0;

    if (IsLeaf()) {
        leaves.Add(this);
        if (stats) ++stats->leavesHit;
        return 0;
    }
    m_first->CollectLeavesOnLine(origin, direction, frontOnly, tolerance, leaves, stats);
    m_second->CollectLeavesOnLine(origin, direction, frontOnly, tolerance, leaves, stats);
    return 0;
}

int CollectTreeItems(const ZrSArray<ZrBoxTreeNode*>& leaves, ZrTArray<int>& out)
{
    const unsigned leafCount = leaves.GetSize();
    if (leafCount == 1 && leaves[0]) {
        out = *leaves[0]->Items();
        return 0;
    }
    std::uint64_t total = 0;
    for (const ZrBoxTreeNode* leaf : leaves)
        if (leaf) total += leaf->Items()->GetSize();
    if (total == 0) {
        out.SetSize(0);
        return 0;
    }
    if (total > ZrTArray<int>::kMaxCapacity) ThrowStrongAssertFailed();
    out.SetSize(static_cast<unsigned>(total));
    unsigned filled = 0;
    for (const ZrBoxTreeNode* leaf : leaves) {
        if (!leaf) continue;
        for (int item : *leaf->Items()) out.GetData()[filled++] = item;
    }
    std::qsort(out.GetData(), filled, sizeof(int), CompareUnsignedInts);
    unsigned kept = 1;
    for (unsigned i = 1; i < filled; ++i)
        if (out.GetData()[i] != out.GetData()[kept - 1]) out.GetData()[kept++] = out.GetData()[i];
    out.SetSize(kept);
    return 0;
}

int CompareUnsignedInts(const void* a, const void* b)
{
    const unsigned ua = *static_cast<const unsigned*>(a);
    const unsigned ub = *static_cast<const unsigned*>(b);
    if (ua < ub) return -1;
    if (ua > ub) return 1;
    return 0;
}
