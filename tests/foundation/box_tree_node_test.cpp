#include "foundation/box_tree_node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <set>
#include <vector>

namespace {

// Items as the solid intersector gives them: a box and a centre per item, the root holding the box
// of all items and every item index.
struct ItemSet {
    ZrSArray<ZrgBoundingBox> boxes;
    ZrTArray<ZrgVector3d> centres;

    void Add(const ZrgBoundingBox& box)
    {
        boxes.Add(box);
        centres.Add((box.min + box.max) * 0.5);
    }
    void AddPoint(const ZrgVector3d& p) { Add({p, p}); }

    std::unique_ptr<ZrBoxTreeNode> BuildTree() const
    {
        auto root = std::make_unique<ZrBoxTreeNode>();
        for (unsigned i = 0; i < boxes.GetSize(); ++i) {
            root->Items()->Add(static_cast<int>(i));
            root->Box().Add(boxes[static_cast<int>(i)]);
        }
        EXPECT_EQ(root->Split(boxes, centres), 0);
        return root;
    }
};

// Random small triangles in [-10, 10]^3: their boxes and centroids.
ItemSet RandomTriangles(int count, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> place(-10.0, 10.0);
    std::uniform_real_distribution<double> spread(-0.6, 0.6);
    ItemSet items;
    for (int i = 0; i < count; ++i) {
        const ZrgVector3d anchor(place(random), place(random), place(random));
        ZrgBoundingBox box;
        ZrgVector3d centroid;
        for (int corner = 0; corner < 3; ++corner) {
            const ZrgVector3d p = anchor + ZrgVector3d(spread(random), spread(random), spread(random));
            box.AddPoint(p);
            centroid = centroid + p;
        }
        items.boxes.Add(box);
        items.centres.Add(centroid * (1.0 / 3.0));
    }
    return items;
}

void CollectAllLeaves(const ZrBoxTreeNode* node, std::vector<const ZrBoxTreeNode*>& leaves)
{
    if (node->IsLeaf()) {
        leaves.push_back(node);
        return;
    }
    CollectAllLeaves(node->FirstChild(), leaves);
    CollectAllLeaves(node->SecondChild(), leaves);
}

int CountNodes(const ZrBoxTreeNode* node)
{
    return node->IsLeaf() ? 1 : 1 + CountNodes(node->FirstChild()) + CountNodes(node->SecondChild());
}

unsigned SubtreeItemCount(const ZrBoxTreeNode* node)
{
    if (node->IsLeaf()) return node->Items()->GetSize();
    return SubtreeItemCount(node->FirstChild()) + SubtreeItemCount(node->SecondChild());
}

std::vector<int> ItemsOf(const ZrBoxTreeNode* node) { return {node->Items()->begin(), node->Items()->end()}; }

// The shape that a split must leave: only leaves hold items, every leaf's box is the union of its
// items' boxes, and every split gives each child at least 5 % of its parent's items.
void CheckSplitInvariants(const ZrBoxTreeNode* node, const ItemSet& items)
{
    if (node->IsLeaf()) {
        ZrgBoundingBox expected;
        for (int item : *node->Items()) expected.Add(items.boxes[item]);
        if (node->Items()->GetSize() > 0) {
            EXPECT_EQ(node->Box().min, expected.min);
            EXPECT_EQ(node->Box().max, expected.max);
        }
        return;
    }
    ASSERT_NE(node->SecondChild(), nullptr);
    EXPECT_EQ(node->Items()->GetSize(), 0u);
    EXPECT_EQ(node->Items()->GetCapacity(), 0u);  // a split node releases its item storage
    const unsigned n = SubtreeItemCount(node);
    EXPECT_GE(n, 20u);
    for (const ZrBoxTreeNode* child : {node->FirstChild(), node->SecondChild()})
        EXPECT_FALSE(0.05 * n > SubtreeItemCount(child)) << "a child below 5 % of " << n;
    CheckSplitInvariants(node->FirstChild(), items);
    CheckSplitInvariants(node->SecondChild(), items);
}

TEST(BoxTreeSplit, KeepsFewerThanTwentyItemsInOneLeaf)
{
    ItemSet items;
    for (int i = 0; i < 19; ++i) items.AddPoint({double(i), 0.0, 0.0});
    EXPECT_TRUE(items.BuildTree()->IsLeaf());
    items.AddPoint({19.0, 0.0, 0.0});
    const auto tree = items.BuildTree();
    ASSERT_FALSE(tree->IsLeaf());
    CheckSplitInvariants(tree.get(), items);
}

TEST(BoxTreeSplit, NeverSplitsOneItem)
{
    ItemSet items;
    items.Add({{0.0, 0.0, 0.0}, {1.0, 2.0, 3.0}});
    const auto tree = items.BuildTree();
    EXPECT_TRUE(tree->IsLeaf());
    EXPECT_EQ(ItemsOf(tree.get()), std::vector<int>{0});
}

TEST(BoxTreeSplit, CoincidentItemsStayInOneLeaf)
{
    ItemSet identical;
    for (int i = 0; i < 500; ++i) identical.Add({{1.0, 1.0, 1.0}, {2.0, 3.0, 4.0}});
    const auto single = identical.BuildTree();
    EXPECT_TRUE(single->IsLeaf());
    EXPECT_EQ(single->Items()->GetSize(), 500u);

    // A cluster of 60 coincident items among 400 others ends up whole in one leaf.
    ItemSet mixed = RandomTriangles(400, 7);
    const ZrgBoundingBox cluster({0.5, 0.5, 0.5}, {0.7, 0.6, 0.9});
    for (int i = 0; i < 60; ++i) mixed.Add(cluster);
    const auto tree = mixed.BuildTree();
    CheckSplitInvariants(tree.get(), mixed);
    std::vector<const ZrBoxTreeNode*> leaves;
    CollectAllLeaves(tree.get(), leaves);
    int leavesWithCluster = 0;
    for (const ZrBoxTreeNode* leaf : leaves) {
        const auto inCluster = std::count_if(leaf->Items()->begin(), leaf->Items()->end(), [](int item) { return item >= 400; });
        if (inCluster == 0) continue;
        ++leavesWithCluster;
        EXPECT_EQ(inCluster, 60);
    }
    EXPECT_EQ(leavesWithCluster, 1);
}

TEST(BoxTreeSplit, UndoesASplitWhenEveryItemStraddlesEveryPlane)
{
    // Nested boxes around the origin: every candidate plane passes through all of them.
    ItemSet items;
    for (int i = 1; i <= 40; ++i) items.Add({{-double(i), -double(i), -double(i)}, {double(i), double(i), double(i)}});
    const auto tree = items.BuildTree();
    EXPECT_TRUE(tree->IsLeaf());
    EXPECT_EQ(tree->Items()->GetSize(), 40u);
}

// 19 or 20 identical boxes straddle every plane; one small item lies below all of them.
ItemSet OneItemBelowTheRest(int straddlers)
{
    ItemSet items;
    items.Add({{-0.9, -0.9, -0.9}, {-0.8, -0.8, -0.8}});
    for (int i = 0; i < straddlers; ++i) items.Add({{-1.0, -1.0, -1.0}, {1.0, 1.0, 1.0}});
    return items;
}

TEST(BoxTreeSplit, AcceptsAChildOfExactlyFivePercent)
{
    const ItemSet items = OneItemBelowTheRest(19);  // 1 of 20 items
    const auto tree = items.BuildTree();
    ASSERT_FALSE(tree->IsLeaf());
    EXPECT_EQ(ItemsOf(tree->FirstChild()), std::vector<int>{0});
    EXPECT_EQ(tree->SecondChild()->Items()->GetSize(), 19u);
    EXPECT_EQ(tree->FirstChild()->Box().max, ZrgVector3d(-0.8, -0.8, -0.8));
}

TEST(BoxTreeSplit, UndoesAChildBelowFivePercent)
{
    const ItemSet items = OneItemBelowTheRest(20);  // 1 of 21 items
    const auto tree = items.BuildTree();
    EXPECT_TRUE(tree->IsLeaf());
    EXPECT_EQ(tree->Items()->GetSize(), 21u);
}

TEST(BoxTreeSplit, TiesKeepTheEarlierCandidate)
{
    // x and y both split the 20 points 10 : 10; the box-centre plane on x comes first.
    ItemSet items;
    for (int i = 0; i < 20; ++i) items.AddPoint({double(i), double((i * 7) % 20), 0.0});
    const auto tree = items.BuildTree();
    ASSERT_FALSE(tree->IsLeaf());
    EXPECT_EQ(ItemsOf(tree->FirstChild()), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(BoxTreeSplit, StrictlyCloserLaterCandidateWins)
{
    // On x, 19 points sit at 0 and one at 100: both x planes put 19 below. y splits 10 : 10.
    ItemSet items;
    std::vector<int> belowOnY;
    for (int i = 0; i < 20; ++i) {
        const double y = double((i * 7) % 20);
        items.AddPoint({i == 0 ? 100.0 : 0.0, y, 0.0});
        if (y < 9.5) belowOnY.push_back(i);
    }
    const auto tree = items.BuildTree();
    ASSERT_FALSE(tree->IsLeaf());
    EXPECT_EQ(ItemsOf(tree->FirstChild()), belowOnY);
}

TEST(BoxTreeSplit, ItemEndingOnThePlaneGoesToTheSecondChild)
{
    // Symmetric about x = 9.5, so the box-centre plane and the mean plane are both x = 9.5; item 20
    // ends exactly on it and so does not lie below it.
    ItemSet items;
    for (int i = 0; i < 20; ++i) items.AddPoint({double(i), 0.0, 0.0});
    items.Add({{9.0, 0.0, 0.0}, {9.5, 0.0, 0.0}});
    items.Add({{9.5, 0.0, 0.0}, {10.0, 0.0, 0.0}});
    const auto tree = items.BuildTree();
    ASSERT_FALSE(tree->IsLeaf());
    EXPECT_EQ(ItemsOf(tree->FirstChild()), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(BoxTreeSplit, RandomTrianglesKeepTheInvariants)
{
    for (unsigned seed : {1u, 2u, 3u}) {
        const ItemSet items = RandomTriangles(2000, seed);
        const auto tree = items.BuildTree();
        CheckSplitInvariants(tree.get(), items);
        std::vector<const ZrBoxTreeNode*> leaves;
        CollectAllLeaves(tree.get(), leaves);
        std::vector<int> seen;
        for (const ZrBoxTreeNode* leaf : leaves) {
            EXPECT_GT(leaf->Items()->GetSize(), 0u);
            seen.insert(seen.end(), leaf->Items()->begin(), leaf->Items()->end());
        }
        std::sort(seen.begin(), seen.end());
        std::vector<int> all(2000);
        for (int i = 0; i < 2000; ++i) all[i] = i;
        EXPECT_EQ(seen, all);  // every item reaches exactly one leaf
    }
}

TEST(BoxTreeSplit, ItemIndexOutsideTheArraysThrows)
{
    ItemSet items = RandomTriangles(30, 5);
    ZrBoxTreeNode root;
    for (int i = 0; i < 30; ++i) root.Items()->Add(i);
    root.Items()->Add(30);
    EXPECT_THROW(root.Split(items.boxes, items.centres), ZrStrongAssertFailed);
}

TEST(BoxTreeNode, ClearEmptiesTheNodeInPlace)
{
    const ItemSet items = RandomTriangles(300, 9);
    const auto tree = items.BuildTree();
    ASSERT_FALSE(tree->IsLeaf());
    EXPECT_EQ(tree->Clear(), 0);
    EXPECT_TRUE(tree->IsLeaf());
    EXPECT_EQ(tree->SecondChild(), nullptr);
    EXPECT_EQ(tree->Items()->GetSize(), 0u);
    EXPECT_FALSE(tree->Box().IsValid());
}

// --- Line queries -------------------------------------------------------------------------------

// The line or, with frontOnly, the ray t >= 0 against a box, by separating axes on a segment
// (Ericson, Real-Time Collision Detection 5.3.3). A line is a segment long enough to pass every
// box of these scenes on both sides of its origin.
bool SegmentMeetsBox(const ZrgVector3d& p0, const ZrgVector3d& p1, const ZrgBoundingBox& box)
{
    const ZrgVector3d e = (box.max - box.min) * 0.5;
    const ZrgVector3d m = (p0 + p1) * 0.5 - (box.min + box.max) * 0.5;
    const ZrgVector3d h = (p1 - p0) * 0.5;
    const ZrgVector3d a(std::fabs(h.x), std::fabs(h.y), std::fabs(h.z));
    if (std::fabs(m.x) > e.x + a.x || std::fabs(m.y) > e.y + a.y || std::fabs(m.z) > e.z + a.z) return false;
    if (std::fabs(m.y * h.z - m.z * h.y) > e.y * a.z + e.z * a.y) return false;
    if (std::fabs(m.z * h.x - m.x * h.z) > e.x * a.z + e.z * a.x) return false;
    if (std::fabs(m.x * h.y - m.y * h.x) > e.x * a.y + e.y * a.x) return false;
    return true;
}

bool LineMeetsBoxOracle(const ZrgVector3d& origin, const ZrgVector3d& direction, bool frontOnly, ZrgBoundingBox box, double tolerance)
{
    const ZrgVector3d margin(tolerance, tolerance, tolerance);
    box.min = box.min - margin;
    box.max = box.max + margin;
    const double reach = 1e4 / std::sqrt(Dot(direction, direction));
    return SegmentMeetsBox(frontOnly ? origin : origin - direction * reach, origin + direction * reach, box);
}

struct Query {
    ZrgVector3d origin;
    ZrgVector3d direction;
    bool frontOnly;
    double tolerance;
};

std::vector<Query> RandomQueries(int count, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> place(-14.0, 14.0);
    std::uniform_real_distribution<double> heading(-1.0, 1.0);
    std::uniform_int_distribution<int> pick(0, 9);
    std::vector<Query> queries;
    for (int i = 0; i < count; ++i) {
        Query q{{place(random), place(random), place(random)}, {heading(random), heading(random), heading(random)}, pick(random) < 5, 0.0};
        const int parallel = pick(random);
        if (parallel < 3) q.direction.Data()[parallel] = 0.0;  // parallel to a slab
        if (parallel == 3) q.direction.x = q.direction.y = 0.0;
        const int widen = pick(random);
        q.tolerance = widen < 3 ? 0.0 : widen < 6 ? 0.05 : 0.5;
        queries.push_back(q);
    }
    return queries;
}

TEST(BoxTreeQuery, LeavesAndItemsMatchBruteForce)
{
    const ItemSet items = RandomTriangles(3000, 11);
    const auto tree = items.BuildTree();
    std::vector<const ZrBoxTreeNode*> allLeaves;
    CollectAllLeaves(tree.get(), allLeaves);
    const int nodeCount = CountNodes(tree.get());
    long long visits = 0;
    int queriesWithItems = 0;
    for (const Query& q : RandomQueries(600, 12)) {
        ZrSArray<ZrBoxTreeNode*> leaves;
        ZrBoxTreeStats stats;
        const double* tolerance = q.tolerance > 0.0 ? &q.tolerance : nullptr;
        ASSERT_EQ(tree->CollectLeavesOnLine(q.origin, q.direction, q.frontOnly, tolerance, leaves, &stats), 0);

        // The leaves: exactly those whose widened box the line meets, in depth-first order.
        std::vector<const ZrBoxTreeNode*> expected;
        for (const ZrBoxTreeNode* leaf : allLeaves)
            if (LineMeetsBoxOracle(q.origin, q.direction, q.frontOnly, leaf->Box(), q.tolerance)) expected.push_back(leaf);
        ASSERT_EQ(std::vector<const ZrBoxTreeNode*>(leaves.begin(), leaves.end()), expected);
        EXPECT_EQ(stats.leavesHit, static_cast<int>(expected.size()));
        EXPECT_LE(stats.nodesVisited, nodeCount);
        visits += stats.nodesVisited;

        // The items: the distinct items of those leaves, ascending, and among them every item whose
        // own widened box the line meets.
        ZrTArray<int> found;
        ASSERT_EQ(CollectTreeItems(leaves, found), 0);
        std::set<int> expectedItems;
        for (const ZrBoxTreeNode* leaf : expected) expectedItems.insert(leaf->Items()->begin(), leaf->Items()->end());
        if (expected.size() != 1) {
            ASSERT_EQ(std::vector<int>(found.begin(), found.end()), std::vector<int>(expectedItems.begin(), expectedItems.end()));
        } else {
            ASSERT_EQ(std::vector<int>(found.begin(), found.end()), ItemsOf(expected[0]));
        }
        for (unsigned item = 0; item < items.boxes.GetSize(); ++item) {
            if (LineMeetsBoxOracle(q.origin, q.direction, q.frontOnly, items.boxes[int(item)], q.tolerance)) {
                EXPECT_TRUE(expectedItems.count(int(item))) << "item " << item << " missed";
            }
        }
        if (!expectedItems.empty()) ++queriesWithItems;
    }
    EXPECT_GT(queriesWithItems, 200);
    // Pruning: a line visits a small part of the tree.
    EXPECT_LT(visits, 600LL * nodeCount / 5);
}

TEST(BoxTreeQuery, LineMissingTheRootGivesNoLeaf)
{
    const ItemSet items = RandomTriangles(500, 13);
    const auto tree = items.BuildTree();
    ZrSArray<ZrBoxTreeNode*> leaves;
    ZrBoxTreeStats stats;
    tree->CollectLeavesOnLine({0.0, 0.0, 50.0}, {1.0, 1.0, 0.0}, false, nullptr, leaves, &stats);
    EXPECT_EQ(leaves.GetSize(), 0u);
    EXPECT_EQ(stats.nodesVisited, 1);
}

TEST(BoxTreeQuery, FrontOnlySkipsATreeBehindTheOrigin)
{
    const ItemSet items = RandomTriangles(500, 14);
    const auto tree = items.BuildTree();
    const ZrgVector3d beyond(0.0, 0.0, 30.0);
    const ZrgVector3d away(0.0, 0.0, 1.0);
    ZrSArray<ZrBoxTreeNode*> leaves;
    tree->CollectLeavesOnLine(beyond, away, true, nullptr, leaves);
    EXPECT_EQ(leaves.GetSize(), 0u);
    tree->CollectLeavesOnLine(beyond, away, false, nullptr, leaves);
    EXPECT_GT(leaves.GetSize(), 0u);

    // From inside the root box a ray still finds leaves both ahead and around the origin.
    ZrSArray<ZrBoxTreeNode*> fromInside;
    tree->CollectLeavesOnLine({0.0, 0.0, 0.0}, away, true, nullptr, fromInside);
    EXPECT_GT(fromInside.GetSize(), 0u);
    EXPECT_LE(fromInside.GetSize(), leaves.GetSize());
}

TEST(BoxTreeQuery, ZeroOrNaNDirectionIsDefined)
{
    const ItemSet items = RandomTriangles(500, 15);
    const auto tree = items.BuildTree();
    ZrSArray<ZrBoxTreeNode*> leaves;
    tree->CollectLeavesOnLine({100.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, false, nullptr, leaves);
    EXPECT_EQ(leaves.GetSize(), 0u);  // a point outside every box
    tree->CollectLeavesOnLine({0.0, 0.0, 0.0}, {std::nan(""), 0.0, 0.0}, false, nullptr, leaves);
    EXPECT_EQ(leaves.GetSize(), 0u);
}

TEST(CollectTreeItems, OneLeafIsCopiedAsItIs)
{
    ZrBoxTreeNode leaf;
    for (int item : {5, 3, 5}) leaf.Items()->Add(item);
    ZrSArray<ZrBoxTreeNode*> leaves;
    leaves.Add(&leaf);
    ZrTArray<int> out;
    EXPECT_EQ(CollectTreeItems(leaves, out), 0);
    EXPECT_EQ(std::vector<int>(out.begin(), out.end()), (std::vector<int>{5, 3, 5}));
}

TEST(CollectTreeItems, SeveralLeavesGiveDistinctItemsAscendingAsUnsigned)
{
    ZrBoxTreeNode a, b, c, empty;
    for (int item : {5, 3}) a.Items()->Add(item);
    for (int item : {3, 7}) b.Items()->Add(item);
    for (int item : {-1, 0}) c.Items()->Add(item);
    ZrTArray<int> out;
    ZrSArray<ZrBoxTreeNode*> two;
    two.Add(&a);
    two.Add(&b);
    CollectTreeItems(two, out);
    EXPECT_EQ(std::vector<int>(out.begin(), out.end()), (std::vector<int>{3, 5, 7}));

    ZrSArray<ZrBoxTreeNode*> withNullAndNegative;
    withNullAndNegative.Add(&c);
    withNullAndNegative.Add(nullptr);
    withNullAndNegative.Add(&a);
    CollectTreeItems(withNullAndNegative, out);
    EXPECT_EQ(std::vector<int>(out.begin(), out.end()), (std::vector<int>{0, 3, 5, -1}));

    ZrSArray<ZrBoxTreeNode*> empties;
    empties.Add(&empty);
    empties.Add(nullptr);
    CollectTreeItems(empties, out);
    EXPECT_EQ(out.GetSize(), 0u);
    CollectTreeItems(ZrSArray<ZrBoxTreeNode*>(), out);
    EXPECT_EQ(out.GetSize(), 0u);
    ZrSArray<ZrBoxTreeNode*> oneNull;
    oneNull.Add(nullptr);
    CollectTreeItems(oneNull, out);
    EXPECT_EQ(out.GetSize(), 0u);
}

}  // namespace
