// The sample points of an edge, their verdicts on the other version, and the foreign edges kept.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "brep_fixtures.h"
#include "compare/compare_driver.h"
#include "compare/node_build.h"
#include "compare/overlap_search.h"
#include "compare/point_search.h"
#include "compare_test_support.h"

namespace {

ZrTransformation3d* Translation(const ZrgVector3d& offset)
{
    ZrgAxis2Placement placement;
    placement.SetOrigin(offset);
    const double scale[3] = {1.0, 1.0, 1.0};
    return new ZrCartesianTransformation3d(placement, scale);
}

// One version of models as a node tree, built the way the comparison builds it.
struct Version {
    // Each model goes into a counted pointer at once, and the checks are non-fatal because a
    // constructor cannot hold a fatal assertion.
    explicit Version(std::initializer_list<ZrBrepModel*> list)
    {
        for (ZrBrepModel* model : list) models.Add(ZrPtr<ZrBrepModel>(model));
        EXPECT_EQ(BuildCompareModelNode(models, nodes), 0);
        EXPECT_EQ(BuildCompareNodeTree(nodes, root), 0);
    }
    // Members are destroyed from last to first, so the tree goes first, then the node list, and
    // the models last.
    ZrSArray<ZrPtr<ZrBrepModel>> models;
    ZrSArray<CompareModelNode*> nodes;
    std::unique_ptr<CompareNodeTree> root;
};

ZrBrepModel* Model(ZrBrepData* data, ZrTransformation3d* transformation = nullptr)
{
    ZrBrepModel* model = new ZrBrepModel(data);
    if (transformation) model->SetTransformation(transformation);
    return model;
}

std::vector<unsigned char> States(const CompareGroup& group) { return {group.sampleStates.begin(), group.sampleStates.end()}; }

}  // namespace

TEST(GroupSamples, FewStripePointsSampleTheCurveFromTheMiddleOutThenBack)
{
    ComparisonParameters published;
    TestNode square(MakeBrepRectangle(1.0, 1.0), 2.0);
    ASSERT_EQ(BuildNodeFacesAndGroups(&square.node), 0);
    const CompareGroup& group = square.node.faces[0].groups[0];
    ASSERT_LT(group.stripe->offsets.GetSize(), 10u);
    const ZrgCurve* curve = group.edge->GetCurve();
    const ZrgInterval interval = curve->GetInterval();
    // Sample k sits at position 5 + k for the first five and at 9 - k after that: k = 0 gives 5, k
    // = 4 gives 9, k = 5 gives 4 and k = 9 gives 0.
    const int expected[10] = {5, 6, 7, 8, 9, 4, 3, 2, 1, 0};
    for (int k = 0; k < 10; ++k) {
        double p[3];
        int position = -1;
        ASSERT_EQ(SampleGroupPoint(square.node, group, k, p, 1e-6, &position), 0);
        EXPECT_EQ(position, expected[k]);
        ZrgVector3d onCurve;
        // Ten positions make nine steps, so position 0 is the curve's start, 9 its end, and 5 lies
        // at 5/9 of the interval.
        ASSERT_EQ(curve->EvaluatePoint(interval.start + (interval.end - interval.start) * expected[k] / 9.0, onCurve), 0);
        EXPECT_NEAR(p[0], 2.0 * onCurve.x, 1e-12) << "times the unit";
        EXPECT_NEAR(p[1], 2.0 * onCurve.y, 1e-12);
        EXPECT_NEAR(p[2], 2.0 * onCurve.z, 1e-12);
    }
}

TEST(GroupSamples, ManyStripePointsAreTakenThemselvesAndExcludedNodesGiveNone)
{
    // A hand-made edge of 12 stripe points at x = 0, 1, ..., 11.
    CompareModelNode node;
    const ZrPtr<ZrPoolOfPoints> pool(new ZrPoolOfPoints);
    const ZrPtr<ZrStripe> stripe(new ZrStripe);
    for (int i = 0; i < 12; ++i) {
        // x equals the point's index, so p[0] later reads back as the position taken.
        stripe->offsets.Add(pool->AddPoint(float(i), 0.0f, 0.0f));
        stripe->uvs.Add(0.0f), stripe->uvs.Add(0.0f);
    }
    node.tessellation = new ZrArrayOfTessData;
    node.tessellation->SetPoolOfPoints(pool);
    // The group gets no edge, so with these 12 points the samples must come from the stripe alone.
    CompareGroup group;
    group.stripe = stripe;
    std::vector<int> order;
    for (int k = 0; k < 12; ++k) {
        double p[3];
        ASSERT_EQ(SampleGroupPoint(node, group, k, p, 1e-6, nullptr), 0);
        order.push_back(int(p[0]));
    }
    // Half of 12 is 6: up from 6 to 11, then down from 5 to 0.
    EXPECT_EQ(order, (std::vector<int>{6, 7, 8, 9, 10, 11, 5, 4, 3, 2, 1, 0}));
    node.state = kNodeExcluded;
    double p[3];
    EXPECT_EQ(SampleGroupPoint(node, group, 0, p, 1e-6, nullptr), -1);
}

TEST(GroupSamples, APoleWithoutCurveIsSampledOnItsStripeAndNeverFoundAsAnEdge)
{
    ComparisonParameters published;
    Version sphere({Model(MakeBrepSphere({0, 0, 0}, 1.0))});
    CompareModelNode& node = *sphere.nodes[0];
    ASSERT_EQ(BuildNodeFacesAndGroups(&node), 0);
    const CompareGroup* pole = nullptr;
    // A pole is an edge without a curve; the last one met is kept, and either pole will do.
    for (const CompareGroup& group : node.faces[0].groups)
        if (!group.edge->GetCurve()) pole = &group;
    ASSERT_NE(pole, nullptr);
    StripePoint first;
    // The stripe's first point tells which pole this is, so the sign of its z can be matched
    // against each sample.
    pole->stripe->GetPointAt(0, first, node.tessellation->GetPoolOfPoints());
    for (int k = 0; k < int(pole->sampleStates.GetSize()); ++k) {
        double p[3];
        ASSERT_EQ(SampleGroupPoint(node, *pole, k, p, 1e-6, nullptr), 0);
        EXPECT_NEAR(std::fabs(p[2]), 1.0, 1e-6) << "a pole of the unit sphere";
        EXPECT_EQ(p[2] > 0, first.z > 0);
    }
    // The seam passes through the pole: it may be found, the degenerate edge never.
    const double at[3] = {first.x, first.y, first.z};
    CompareGroup* found = nullptr;
    double parameter = 0.0;
    ASSERT_EQ(FindPointOnEdges(at, sphere.root.get(), 0.01, found, parameter, nullptr, nullptr), 0);
    // Finding nothing is also accepted; what may not come back is the edge without a curve.
    if (found) {
        EXPECT_NE(found->edge->GetCurve(), nullptr);
    }
}

TEST(OverlapSearch, AnEdgeFoundExactlyOnTheOtherVersionResolvesBothEdgesWhole)
{
    ComparisonParameters published;
    Version before({Model(MakeBrepRectangle(1.0, 1.0))}), after({Model(MakeBrepRectangle(1.0, 1.0))});
    CompareModelNode& oldNode = *before.nodes[0];
    CompareModelNode& newNode = *after.nodes[0];
    const double tolerance = 0.01;
    // No build comes first: the search builds the faces and groups of the nodes it reaches, so
    // they can be read only after this call.
    ASSERT_EQ(FindOverlappingNodes(before.root.get(), after.root.get(), newNode.box, &tolerance), 0);
    // One call settles both sides, so the old node's edges are resolved too although the box
    // passed was the new node's.
    for (const CompareModelNode* node : {&newNode, &oldNode}) {
        EXPECT_EQ(node->pendingFaces, 0);
        EXPECT_TRUE(node->allFacesSame);
        EXPECT_EQ(node->faces[0].state, kCompareOnEdge);
        for (const CompareGroup& group : node->faces[0].groups) {
            EXPECT_EQ(group.pendingSamples, 0);
            EXPECT_EQ(group.state, kCompareOnEdge);
            EXPECT_EQ(States(group), std::vector<unsigned char>(10, kCompareOnEdge));
        }
    }
    // Hits on an edge leave no interior record here, unlike samples that fall inside a face.
    EXPECT_EQ(oldNode.interiorParams.GetSize(), 0u);
}

TEST(OverlapSearch, EdgesInsideAForeignSurfaceAreRecordedOnItsNode)
{
    ComparisonParameters published;
    // A square of side 0.5 in the middle of a unit square of the other version: each of its samples
    // lies inside that surface, on no edge.
    Version big({Model(MakeBrepRectangle(1.0, 1.0))}), small({Model(MakeBrepRectangle(0.5, 0.5), Translation({0.25, 0.25, 0.0}))});
    CompareModelNode& holder = *big.nodes[0];
    CompareModelNode& inner = *small.nodes[0];
    const double tolerance = 0.01;
    ASSERT_EQ(FindOverlappingNodes(big.root.get(), small.root.get(), inner.box, &tolerance), 0);
    EXPECT_EQ(inner.pendingFaces, 0);
    // Being resolved is not the same as being unchanged: the edges lie inside the foreign face and
    // match none of its edges.
    EXPECT_FALSE(inner.allFacesSame);
    EXPECT_EQ(inner.state, kNodePending) << "no sample was lost";
    for (const CompareGroup& group : inner.faces[0].groups) {
        EXPECT_EQ(group.state, kCompareInsideFace);
        EXPECT_EQ(States(group), std::vector<unsigned char>(10, kCompareInsideFace));
    }
    // Four edges of 10 samples give 40; a corner shared by two edges is recorded twice, once from
    // each.
    ASSERT_EQ(holder.interiorParams.GetSize(), 40u);
    ASSERT_EQ(holder.interiorPoints.GetSize(), 40u);
    for (unsigned i = 0; i < 40; ++i) {
        const ZrgVector3d& p = holder.interiorPoints[int(i)];
        const ZrUVRecord& uv = holder.interiorParams[int(i)];
        EXPECT_NEAR(p.z, 0.0, 1e-9);
        EXPECT_GE(p.x, 0.25 - 1e-9);
        EXPECT_LE(p.x, 0.75 + 1e-9);
        EXPECT_NEAR(uv.u, p.x, 1e-9) << "the plane z = 0 runs (u, v) along (x, y)";
        EXPECT_NEAR(uv.v, p.y, 1e-9);
    }
    ASSERT_EQ(holder.imposedGroups.GetSize(), 4u);
    // The holder keeps pointers to the other node's groups, not copies, so that node's faces must
    // outlive their use and stay in place.
    for (unsigned g = 0; g < 4; ++g) EXPECT_EQ(holder.imposedGroups[int(g)], &inner.faces[0].groups[int(g)]);
}

TEST(OverlapSearch, AnEdgeAwayFromTheOtherVersionMakesItsNodeChanged)
{
    ComparisonParameters published;
    // A lift of 0.1 is ten times the tolerance, so no sample can reach the other square.
    Version before({Model(MakeBrepRectangle(1.0, 1.0))}), after({Model(MakeBrepRectangle(1.0, 1.0), Translation({0.0, 0.0, 0.1}))});
    CompareModelNode& moved = *after.nodes[0];
    const double tolerance = 0.01;
    ASSERT_EQ(FindOverlappingNodes(before.root.get(), after.root.get(), moved.box, &tolerance), 0);
    // Missed samples settle the node here, with no centroid decision run.
    EXPECT_EQ(moved.state, kNodeChanged);
    // All ten states are filled in, not just that of the first miss.
    for (const CompareGroup& group : moved.faces[0].groups) EXPECT_EQ(States(group), std::vector<unsigned char>(10, kCompareNotFound));
}

TEST(OverlapSearch, DuplicateForeignEdgesAreDroppedKeepingTheOrder)
{
    ComparisonParameters published;
    // The same square twice gives different group objects on equal curves, so the duplicate has to
    // be recognised by its geometry and not by its address.
    TestNode first(MakeBrepRectangle(1.0, 1.0)), second(MakeBrepRectangle(1.0, 1.0));
    ASSERT_EQ(BuildNodeFacesAndGroups(&first.node), 0);
    ASSERT_EQ(BuildNodeFacesAndGroups(&second.node), 0);
    CompareGroup* a = &first.node.faces[0].groups[0];
    CompareGroup* b = &first.node.faces[0].groups[1];
    CompareGroup* aAgain = &second.node.faces[0].groups[0];
    CompareModelNode node;
    node.imposedGroups.Add(a), node.imposedGroups.Add(b), node.imposedGroups.Add(aAgain);
    ASSERT_EQ(RemoveDuplicateCandidates(node), 0);
    ASSERT_EQ(node.imposedGroups.GetSize(), 2u);
    // Of two duplicates the earlier pointer survives, so a stays and aAgain goes.
    EXPECT_EQ(node.imposedGroups[0], a);
    EXPECT_EQ(node.imposedGroups[1], b);
}
