// The centroid decision of a node and the area vote of its regions.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "brep_fixtures.h"
#include "compare/compare_driver.h"
#include "compare/compare_state.h"
#include "compare/node_build.h"
#include "compare/node_decision.h"
#include "compare_test_support.h"

namespace {

// A working tessellation of triangles (x, y) in the plane z = 0 given corner by corner, with the
// (u, v) of each point equal to its (x, y).
struct PlaneTriangles {
    explicit PlaneTriangles(std::initializer_list<std::array<double, 6>> triangles)
    {
        const ZrPtr<ZrPoolOfPoints> pool(new ZrPoolOfPoints);
        const ZrPtr<ZrPolyBrepData> data(new ZrPolyBrepData(pool));
        for (const auto& t : triangles) {
            int offsets[3];
            for (int k = 0; k < 3; ++k) {
                offsets[k] = pool->AddPoint(float(t[2 * k]), float(t[2 * k + 1]), 0.0f);
                params.Add(ZrUVRecord{float(t[2 * k]), float(t[2 * k + 1])});
            }
            data->GetTriangles().Add(ZrTriangle(offsets[0], offsets[1], offsets[2]));
        }
        tessellation = new ZrArrayOfTessData;
        tessellation->Add(ZrPtr<ZrAnyTessData>(data.Get()));
        tessellation->SetPoolOfPoints(pool);
    }
    ZrPtr<ZrArrayOfTessData> tessellation;
    ZrTArray<ZrUVRecord> params;
};

// Area of the right triangle with legs a along x and 1 along y, at x0.
std::array<double, 6> RightTriangle(double x0, double a) { return {x0, 0.0, x0 + a, 0.0, x0, 1.0}; }

// Restores the comparison's current and last found nodes when a test has decided a node by hand.
struct DecisionScope {
    ~DecisionScope() { TheCompareState().currentNode = TheCompareState().lastFoundNode = nullptr; }
};

}  // namespace

TEST(VoteRegionStates, ARegionFollowsTheShareOfItsAreaFound)
{
    // Region r holds a found triangle of area f and one not found of area 100 - f (in hundredths).
    struct Case {
        double foundPercent;
        std::uint8_t expectFound, expectNotFound;
    };
    const Case cases[] = {{39.9, 0, 0}, {60.1, 2, 2}, {50.0, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.foundPercent);
        const double a = c.foundPercent / 50.0, b = (100.0 - c.foundPercent) / 50.0;  // areas a / 2 and b / 2
        PlaneTriangles mesh({RightTriangle(0.0, a), RightTriangle(5.0, b)});
        ZrTArray<int> regions;
        regions.Add(1), regions.Add(1);
        ZrTArray<std::uint8_t> flags;
        flags.Add(2), flags.Add(0);
        CompareModelNode node;
        ASSERT_EQ(VoteRegionStates(node, mesh.tessellation, regions, flags), 0);
        EXPECT_EQ(flags[0], c.expectFound);
        EXPECT_EQ(flags[1], c.expectNotFound);
    }
}

TEST(VoteRegionStates, RegionsVoteApartAndBadRegionArraysAreRefused)
{
    // Region 1: all found; region 3: nothing found; region 2 holds no triangle; region 4 has no area.
    PlaneTriangles mesh({RightTriangle(0.0, 1.0), RightTriangle(2.0, 1.0), {5.0, 0.0, 6.0, 0.0, 7.0, 0.0}});
    ZrTArray<int> regions;
    regions.Add(1), regions.Add(3), regions.Add(4);
    ZrTArray<std::uint8_t> flags;
    flags.Add(2), flags.Add(0), flags.Add(2);
    CompareModelNode node;
    ASSERT_EQ(VoteRegionStates(node, mesh.tessellation, regions, flags), 0);
    EXPECT_EQ(flags[0], 2);
    EXPECT_EQ(flags[1], 0);
    EXPECT_EQ(flags[2], 0) << "a region without area counts as not found";

    ZrTArray<int> shorter;
    shorter.Add(1);
    EXPECT_EQ(VoteRegionStates(node, mesh.tessellation, shorter, flags), -1);
    ZrTArray<int> none;
    EXPECT_EQ(VoteRegionStates(node, mesh.tessellation, none, flags), 0);
    ZrTArray<int> zero;
    zero.Add(1), zero.Add(0), zero.Add(1);
    EXPECT_THROW(VoteRegionStates(node, mesh.tessellation, zero, flags), ZrStrongAssertFailed);
}

TEST(DecideNodeState, OneCentroidNotFoundLeavesTheNodeChangedThoughTheVoteFindsItsTriangle)
{
    ComparisonParameters published;
    DecisionScope scope;
    ZrSArray<ZrPtr<ZrBrepModel>> oldModels, newModels;
    oldModels.Add(ZrPtr<ZrBrepModel>(new ZrBrepModel(MakeBrepRectangle(1.0, 1.0))));
    newModels.Add(ZrPtr<ZrBrepModel>(new ZrBrepModel(MakeBrepRectangle(2.0, 1.0))));
    ZrSArray<CompareModelNode*> oldNodes, newNodes;
    std::unique_ptr<CompareNodeTree> oldRoot, newRoot;
    ASSERT_EQ(BuildCompareModelNode(oldModels, oldNodes), 0);
    ASSERT_EQ(BuildCompareNodeTree(oldNodes, oldRoot), 0);
    ASSERT_EQ(BuildCompareModelNode(newModels, newNodes), 0);
    ASSERT_EQ(BuildCompareNodeTree(newNodes, newRoot), 0);
    CompareModelNode& node = *newNodes[0];
    ASSERT_EQ(BuildNodeFacesAndGroups(&node), 0);

    // A large triangle over the old square (area 0.405) and a small one beyond it (area 0.005), one region.
    PlaneTriangles mesh({{0.0, 0.0, 0.9, 0.0, 0.0, 0.9}, {1.5, 0.0, 1.6, 0.0, 1.5, 0.1}});
    ZrTArray<int> regions;
    regions.Add(1), regions.Add(1);
    const ZrPtr<ZrSet> found(new ZrSet), notFound(new ZrSet);
    TheCompareState().callerSet = nullptr;
    TheCompareState().categorySets[0] = found;
    TheCompareState().categorySets[1] = nullptr;
    TheCompareState().categorySets[2] = notFound;
    const int status = DecideNodeState(node, oldRoot.get(), 0.01, mesh.tessellation, &mesh.params, regions, oldRoot.get(), newRoot.get(), true);
    for (ZrSet*& set : TheCompareState().categorySets) set = nullptr;
    ASSERT_EQ(status, 0);
    EXPECT_EQ(node.state, kNodeChanged);
    ASSERT_EQ(found->GetItems().GetSize(), 1u) << "the vote marks both triangles found";
    EXPECT_EQ(notFound->GetItems().GetSize(), 0u);
}
