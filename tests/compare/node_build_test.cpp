// The lazy build of a comparison node: tessellation, tolerance, box, faces, groups and triangle tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "brep_fixtures.h"
#include "compare/node_build.h"
#include "compare_test_support.h"
#include "faceless_brep.h"
#include "tess_fixtures.h"

namespace {

// The chord the model tessellation of a unit square uses: its diagonal / 500.
const double kSquareChord = std::sqrt(2.0) / 500.0;

// A split node has both children, so they are followed without a null check.
int LeafCount(const TriangleBoxTree& tree) { return tree.IsLeaf() ? 1 : LeafCount(*tree.FirstChild()) + LeafCount(*tree.SecondChild()); }

void ExpectBox(const ZrgBoundingBox& box, const ZrgVector3d& min, const ZrgVector3d& max, double tolerance)
{
    EXPECT_NEAR(box.min.x, min.x, tolerance); EXPECT_NEAR(box.min.y, min.y, tolerance); EXPECT_NEAR(box.min.z, min.z, tolerance);
    EXPECT_NEAR(box.max.x, max.x, tolerance); EXPECT_NEAR(box.max.y, max.y, tolerance); EXPECT_NEAR(box.max.z, max.z, tolerance);
}

bool Holds(const ZrgBoundingBox& outer, const ZrgBoundingBox& inner)
{
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.min.z <= inner.min.z && outer.max.x >= inner.max.x &&
           outer.max.y >= inner.max.y && outer.max.z >= inner.max.z;
}

}  // namespace

TEST(NodeBuild, AUnitSquareGivesOneFaceOfFourEdgesAndTwoTrianglesInOneLeaf)
{
    ComparisonParameters published;
    TestNode square(MakeBrepRectangle(1.0, 1.0));
    CompareModelNode& node = square.node;
    ASSERT_EQ(BuildNodeFacesAndGroups(&node), 0);
    ASSERT_EQ(node.state, kNodePending);
    EXPECT_EQ(node.tessLevel, 1);
    const double tolerance = 5.0 * kSquareChord;  // about 0.014142
    EXPECT_NEAR(node.tolerance, tolerance, 1e-8);
    EXPECT_EQ(published.parameters.GetChordHeight(), 500.0) << "the parameters' chord height comes back";
    // The square is flat, yet z is widened as well: x and y run from about -0.014142 to 1.014142,
    // z from about -0.014142 to 0.014142.
    ExpectBox(node.box, {-tolerance, -tolerance, -tolerance}, {1 + tolerance, 1 + tolerance, tolerance}, 1e-7);

    ASSERT_EQ(node.faces.GetSize(), 1u);
    EXPECT_EQ(node.pendingFaces, 1);
    const CompareFace& face = node.faces[0];
    EXPECT_EQ(face.state, kComparePending);
    ASSERT_EQ(face.groups.GetSize(), 4u);
    EXPECT_EQ(face.pendingGroups, 4);
    ExpectBox(face.box, {-tolerance, -tolerance, -tolerance}, {1 + tolerance, 1 + tolerance, tolerance}, 1e-7);
    for (const CompareGroup& group : face.groups) {
        EXPECT_EQ(group.node, &node);
        // Groups point at the face record inside node.faces, so that array must not move its
        // elements once they are linked.
        EXPECT_EQ(group.ownerFace, &face);
        ASSERT_TRUE(group.edge && group.stripe);
        // A straight side has only its two ends as stripe points, which is under ten, so the
        // sample count below is the minimum of 10.
        EXPECT_EQ(group.stripe->offsets.GetSize(), 2u);
        EXPECT_EQ(group.state, kComparePending);
        ASSERT_EQ(group.sampleStates.GetSize(), 10u);
        for (unsigned char sample : group.sampleStates) EXPECT_EQ(sample, kComparePending);
        EXPECT_EQ(group.pendingSamples, 10);
        // The build leaves the deviation negative, a value no real gap can have, so a group not
        // yet measured can be told apart.
        EXPECT_LT(group.chordDeviation, 0.0);
    }
    // Each side's box is the side widened by the tolerance.
    for (const CompareGroup& group : face.groups) {
        const ZrgVector3d extent = group.box.max - group.box.min;
        // A side runs along x or y, so min and max pick the short extent (about 0.028284) and the
        // long one (about 1.028284) whatever the group's direction.
        EXPECT_NEAR(std::min(extent.x, extent.y), 2 * tolerance, 1e-7);
        EXPECT_NEAR(std::max(extent.x, extent.y), 1 + 2 * tolerance, 1e-7);
        EXPECT_NEAR(extent.z, 2 * tolerance, 1e-7);
    }

    EXPECT_TRUE(node.triangleTree.IsLeaf());
    EXPECT_EQ(node.triangleTree.Items()->GetSize(), 2u);
    // Unlike the node's box, the tree's box is that of the bare triangles, so z stays flat at 0.
    ExpectBox(node.triangleTree.Box(), {0, 0, 0}, {1, 1, 0}, 1e-7);
    EXPECT_EQ(node.pointParams.GetSize(), NodeStripeTessellation(node)->GetPool()->GetNbPoints());

    // A second call changes nothing.
    const ZrArrayOfTessData* tessellation = node.tessellation;
    ASSERT_EQ(BuildNodeFacesAndGroups(&node), 0);
    // The pointer is compared, since a repeated tessellation would give equal contents.
    EXPECT_EQ(node.tessellation.Get(), tessellation);
    EXPECT_EQ(node.faces.GetSize(), 1u);
}

TEST(NodeBuild, ACylinderFaceHasItsSeamTwice)
{
    ComparisonParameters published;
    TestNode cylinder(MakeBrepCylinderFace(1.0, 2.0));
    ASSERT_EQ(BuildNodeFacesAndGroups(&cylinder.node), 0);
    ASSERT_EQ(cylinder.node.state, kNodePending);
    ASSERT_EQ(cylinder.node.faces.GetSize(), 1u);
    const ZrSArray<CompareGroup>& groups = cylinder.node.faces[0].groups;
    ASSERT_EQ(groups.GetSize(), 4u);
    // Circle, seam, circle, seam: the seam's two groups hold one edge, the circles two.
    const int seam = groups[0].edge->GetKey() == groups[2].edge->GetKey() ? 0 : 1;
    EXPECT_EQ(groups[seam].edge->GetKey(), groups[seam + 2].edge->GetKey());
    // With seam 1 the circles are groups 0 and 2, with seam 0 they are 1 and 3, so these two
    // indices name them either way.
    EXPECT_NE(groups[1 - seam].edge->GetKey(), groups[3 - seam].edge->GetKey());
    for (const CompareGroup& group : groups) {
        const unsigned points = group.stripe->offsets.GetSize();
        // At least ten samples are taken: a stripe of 2 points gets 10, one of 25 gets 25.
        EXPECT_EQ(group.sampleStates.GetSize(), points > 10 ? points : 10u);
    }
}

TEST(NodeBuild, ATransformedModelWidensEveryAncestorBoxOfItsLeaf)
{
    ComparisonParameters published;
    const ZrgVector3d offset(10, 20, 30);
    TestNode square(MakeBrepRectangle(1.0, 1.0), 1.0, MakeTranslation(offset));
    CompareNodeTree root;
    root.child0 = std::make_unique<CompareNodeTree>();
    root.child1 = std::make_unique<CompareNodeTree>();
    // The parent links let the build climb from the leaf to the root; without them only child0
    // could grow.
    root.child0->parent = root.child1->parent = &root;
    // The root starts with only the sibling's far box, so the checks below fail if the build
    // replaces that box instead of joining the new one to it.
    root.child1->box = root.box = ZrgBoundingBox({-5, -5, -5}, {-4, -4, -4});
    square.node.treeLeaf = root.child0.get();

    ASSERT_EQ(BuildNodeFacesAndGroups(&square.node), 0);
    const double tolerance = 5.0 * kSquareChord;
    ExpectBox(square.node.box, {10 - tolerance, 20 - tolerance, 30 - tolerance}, {11 + tolerance, 21 + tolerance, 30 + tolerance}, 1e-6);
    EXPECT_TRUE(Holds(root.child0->box, square.node.box));
    EXPECT_TRUE(Holds(root.box, square.node.box));
    EXPECT_TRUE(Holds(root.box, root.child1->box));
    // The sibling is off the path from leaf to root, so it must stay exactly as it was.
    ExpectBox(root.child1->box, {-5, -5, -5}, {-4, -4, -4}, 0.0);
}

namespace {

// A model whose tessellation leaves another number of tessellations than one.
class MiscountingModel : public ZrBrepModel {
public:
    MiscountingModel(ZrBrepData* data, int extra) : ZrBrepModel(data), m_extra(extra) {}
    // Runs the real tessellation first and then alters the array it left in the parameters, so the
    // status is still the real one and only the count is off.
    int Tessellate(ZrGraphicParameters& parameters) override
    {
        const int status = ZrBrepModel::Tessellate(parameters);
        ZrArrayOfTessData& made = *parameters.GetTessellations();
        if (m_extra < 0) made.GetTessellations().SetCapacity(0);
        for (int k = 0; k < m_extra; ++k) made.Add(made[0]);
        return status;
    }

private:
    int m_extra;
};

}  // namespace

TEST(NodeBuild, AModelWithTwoTessellationsOrNoneIsExcluded)
{
    ComparisonParameters published;
    for (int extra : {1, -1}) {
        const ZrPtr<ZrBrepModel> model(new MiscountingModel(MakeBrepRectangle(1.0, 1.0), extra));
        CompareModelNode node;
        node.model = model;
        // Exclusion is a result, not a failure: the status is 0 and the state tells.
        EXPECT_EQ(BuildNodeFacesAndGroups(&node), 0) << extra;
        EXPECT_EQ(node.state, kNodeExcluded) << extra;
        EXPECT_EQ(node.tessLevel, 0) << extra;
        EXPECT_EQ(published.parameters.GetChordHeight(), 500.0);
        // An excluded node is not built again.
        EXPECT_EQ(BuildNodeFacesAndGroups(&node), 0);
        EXPECT_FALSE(node.tessellation);
    }
}

TEST(NodeBuild, ModelsWithoutDataOrFacesGiveTheirStatuses)
{
    ComparisonParameters published;
    TestNode none(nullptr);
    EXPECT_EQ(BuildNodeFacesAndGroups(&none.node), -1);
    EXPECT_EQ(none.node.tessLevel, 0);

    // A surface model whose shell holds no face builds with no face records.
    TestNode emptyShell(MakeEmptyShellBrepData());
    // An empty shell counts as built: status 0, level 1 and nothing pending.
    ASSERT_EQ(BuildNodeFacesAndGroups(&emptyShell.node), 0);
    EXPECT_EQ(emptyShell.node.state, kNodePending);
    EXPECT_EQ(emptyShell.node.tessLevel, 1);
    EXPECT_EQ(emptyShell.node.faces.GetSize(), 0u);
    EXPECT_EQ(emptyShell.node.pendingFaces, 0);
    EXPECT_EQ(emptyShell.node.triangleTree.Items()->GetSize(), 0u);

    // Data without any face or shell has no shell to build from.
    TestNode faceless(MakeFacelessBrepData());
    // Without a shell the build fails instead: status -1 and the level stays 0, as for a model
    // without data.
    EXPECT_EQ(BuildNodeFacesAndGroups(&faceless.node), -1);
    EXPECT_EQ(faceless.node.tessLevel, 0);
    EXPECT_EQ(faceless.node.faces.GetSize(), 0u);
}

namespace {

// A node whose working tessellation holds the given triangles (corners at the points given).
struct TriangleNode {
    // Takes corners three at a time; one or two left over are ignored. Each triangle adds its own
    // three points, so none are shared.
    explicit TriangleNode(const std::vector<ZrgVector3d>& corners)
    {
        const ZrPtr<ZrPoolOfPoints> pool(new ZrPoolOfPoints);
        const ZrPtr<ZrStripeTessData> tessellation(new ZrStripeTessData(pool, 1.0));
        for (std::size_t k = 0; k + 2 < corners.size(); k += 3) {
            int offsets[3];
            for (int c = 0; c < 3; ++c) offsets[c] = pool->AddPoint(float(corners[k + c].x), float(corners[k + c].y), float(corners[k + c].z));
            tessellation->GetTriangles().Add(ZrTriangle(offsets[0], offsets[1], offsets[2]));
        }
        node.tessellation = new ZrArrayOfTessData;
        node.tessellation->Add(tessellation);
        // The array and the stripe data must hold the same pool, because triangle offsets have
        // meaning only within it.
        node.tessellation->SetPoolOfPoints(pool);
    }
    CompareModelNode node;
};

// count small triangles at x in [0, 1] and the rest at x in [100, 101], all on one (y, z) box.
std::vector<ZrgVector3d> TwoClusters(int left, int total)
{
    std::vector<ZrgVector3d> corners;
    for (int t = 0; t < total; ++t) {
        const double x = t < left ? 0.0 : 100.0;
        // Triangles of one cluster are identical, so no position separates them: a cluster of 50
        // or 95 stays one leaf although it holds more than nineteen.
        corners.push_back({x, 0, 0}), corners.push_back({x + 1, 0, 0}), corners.push_back({x, 1, 1});
    }
    return corners;
}

}  // namespace

TEST(NodeTriangleTree, LeavesHoldFewerThanTwentyAndASplitLeavingUnderFivePercentIsUndone)
{
    // 19 triangles are few enough for one leaf. Of 100, a split that puts 4 on one side is under
    // five percent and undone, while 5 is exactly five percent and kept; 50 is an even split.
    const struct {
        int left, total, leaves;
    } cases[] = {{0, 19, 1}, {4, 100, 1}, {5, 100, 2}, {50, 100, 2}};
    for (const auto& c : cases) {
        TriangleNode t(TwoClusters(c.left, c.total));
        ASSERT_EQ(BuildNodeTriangleTree(&t.node), 0);
        EXPECT_EQ(LeafCount(t.node.triangleTree), c.leaves) << c.left << " of " << c.total;
        ExpectBox(t.node.triangleTree.Box(), {c.left ? 0.0 : 100.0, 0, 0}, {101, 1, 1}, 0.0);
        if (c.leaves == 2) {
            // The first child is the side of low x, so it holds the left cluster.
            EXPECT_EQ(t.node.triangleTree.FirstChild()->Items()->GetSize(), unsigned(c.left));
            // A split hands every triangle down, leaving none on the parent.
            EXPECT_EQ(t.node.triangleTree.Items()->GetSize(), 0u);
        }
    }
}

TEST(NodeTriangleTree, ATriangleOutsideItsPoolGivesTheBoxStatus)
{
    TriangleNode t({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // Three points fill the offsets 0, 3 and 6, so 300 lies far beyond the pool.
    NodeStripeTessellation(t.node)->GetTriangles().Add(ZrTriangle(0, 3, 300));
    EXPECT_NE(BuildNodeTriangleTree(&t.node), 0);
    CompareModelNode bare;
    // A node without a tessellation is a broken precondition, so it throws instead of giving a
    // status.
    EXPECT_THROW(BuildNodeTriangleTree(&bare), ZrStrongAssertFailed);
}
