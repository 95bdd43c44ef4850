#pragma once
// A binary tree of axis-aligned boxes over items (the triangles of one face) indexed by their
// boxes, so that the items near a line are found without testing all of them. The builder gives
// the root the box of all items and the list of their indices, then calls Split; queries call
// CollectLeavesOnLine and merge the leaves' items with CollectTreeItems. The tree owns its nodes;
// the item boxes and centres stay with the caller.
#include "zrtolm/arrays.h"
#include "zrtolm/bounding_box.h"
#include "zrtolm/vector3d.h"

// What one line query touched, so that tests and benchmarks can see the pruning.
struct ZrBoxTreeStats {
    int nodesVisited = 0;  // nodes whose box was tested against the line
    int leavesHit = 0;     // leaves appended to the result
};

class ZrBoxTreeNode {
public:
    // An empty box, no children, no items.
    ZrBoxTreeNode() = default;
    // Destroys the whole subtree.
    ~ZrBoxTreeNode();
    ZrBoxTreeNode(const ZrBoxTreeNode&) = delete;
    ZrBoxTreeNode& operator=(const ZrBoxTreeNode&) = delete;

    // Empties the node in place: no items (storage kept), the empty box, the children destroyed.
    // Returns 0.
    int Clear();

    // The node's item indices (into the caller's item arrays); the builder fills the root's.
    ZrTArray<int>* Items() { return &m_items; }
    const ZrTArray<int>* Items() const { return &m_items; }
    // The node's box; the builder sets the root's, Split sets each child's to its items' union.
    ZrgBoundingBox& Box() { return m_box; }
    const ZrgBoundingBox& Box() const { return m_box; }
    bool IsLeaf() const { return m_first == nullptr; }
    // Null for a leaf.
    const ZrBoxTreeNode* FirstChild() const { return m_first; }
    const ZrBoxTreeNode* SecondChild() const { return m_second; }

    // Splits the node recursively by the item boxes and centres (both indexed by item index) until
    // a leaf holds fewer than 20 items or no plane divides it usefully. An item index outside
    // either array throws ZrStrongAssertFailed. For a node without children; returns 0.
    int Split(const ZrSArray<ZrgBoundingBox>& itemBoxes, const ZrTArray<ZrgVector3d>& itemCentres);

    // Appends every leaf whose box, widened by *tolerance on every side when it is positive (null
    // for none), the line origin + t * direction meets; with frontOnly, a box met only at t < 0
    // is skipped. Counts the visit in *stats when given. Returns 0.
    int CollectLeavesOnLine(const ZrgVector3d& origin, const ZrgVector3d& direction, bool frontOnly, const double* tolerance,
                            ZrSArray<ZrBoxTreeNode*>& leaves, ZrBoxTreeStats* stats = nullptr);

private:
    ZrgBoundingBox m_box;
    ZrBoxTreeNode* m_first = nullptr;
    ZrBoxTreeNode* m_second = nullptr;
    ZrTArray<int> m_items;
};

// out := the item indices of the leaves (null leaves skipped). One leaf: its items as they are,
// in order and with repeats. Several: the distinct indices in ascending order (as unsigned).
// Returns 0.
int CollectTreeItems(const ZrSArray<ZrBoxTreeNode*>& leaves, ZrTArray<int>& out);

// qsort comparator of two ints compared as unsigned values.
int CompareUnsignedInts(const void* a, const void* b);
