// The nodes of the box trees: the tight box, the lazy split and its tries, deep copies, and the line
// walk with its slab test.
#include <gtest/gtest.h>

#include <cfloat>
#include <vector>

#include "aabb_tree_fixtures.h"

namespace {

// Triangles as nine floats each; a node over them points into this storage.
struct Soup {
    std::vector<float> coordinates;
    void Add(std::initializer_list<float> nine) { coordinates.insert(coordinates.end(), nine); }
    // A node over every triangle, face index = triangle number, its box updated.
    CAABBoxTree Node() const
    {
        CAABBoxTree node;
        for (unsigned t = 0; t < coordinates.size() / 9; ++t) {
            for (int v = 0; v < 3; ++v) node.AddTriangle(coordinates.data() + 9 * t + 3 * v);
            node.AddTriangleFaceIndice(t);
        }
        node.UpdateBox();
        return node;
    }
};

// The face indices (here triangle numbers) of a node.
std::vector<unsigned> Faces(const CAABBoxTree& node)
{
    return std::vector<unsigned>(node.GetTriangleFaceInidce().begin(), node.GetTriangleFaceInidce().end());
}

// A flat triangle over x in [x0, x1] and y in [y0, y1] at z.
void AddFlat(Soup& soup, float x0, float x1, float y0, float y1, float z = 0.0f) { soup.Add({x0, y0, z, x1, y0, z, x0, y1, z}); }

TEST(AABBoxTreeNode, UpdateBoxIsTheTightBoxAndEmptyWithoutTriangles)
{
    Soup soup;
    soup.Add({1, 2, 3, -1, 5, 0, 4, -2, 1});
    const CAABBoxTree node = soup.Node();
    EXPECT_EQ(node.Box().min[0], -1.0f);
    EXPECT_EQ(node.Box().min[1], -2.0f);
    EXPECT_EQ(node.Box().min[2], 0.0f);
    EXPECT_EQ(node.Box().max[0], 4.0f);
    EXPECT_EQ(node.Box().max[1], 5.0f);
    EXPECT_EQ(node.Box().max[2], 3.0f);

    CAABBoxTree empty;
    EXPECT_EQ(empty.UpdateBox(), 0);
    EXPECT_EQ(empty.Box().min[0], FLT_MAX);
    EXPECT_EQ(empty.Box().max[2], -FLT_MAX);
}

TEST(AABBoxTreeNode, OneTriangleAndCoincidentTrianglesStayLeaves)
{
    Soup one;
    AddFlat(one, 0, 1, 0, 1);
    CAABBoxTree single = one.Node();
    EXPECT_EQ(single.Split(), 0);
    EXPECT_EQ(single.Child(), nullptr);

    // Every centre lies on every split plane's first side: three failed tries.
    Soup twins;
    AddFlat(twins, 0, 1, 0, 1);
    AddFlat(twins, 0, 1, 0, 1);
    AddFlat(twins, 0, 1, 0, 1);
    CAABBoxTree node = twins.Node();
    EXPECT_EQ(node.Split(), 0);
    EXPECT_EQ(node.Child(), nullptr);
    ZrTArray<const CAABBoxTree*> leaves;
    EXPECT_EQ(node.RayIntersect({0.25f, 0.25f, -5.0f}, {0.0f, 0.0f, 1.0f}, true, leaves), 0);
    ASSERT_EQ(leaves.GetSize(), 1u);
    EXPECT_EQ(leaves[0], &node);
}

TEST(AABBoxTreeNode, TheBoxPairWalkSplitsNeitherOneTriangleNorCoincidentOnes)
{
    Soup one, twins;
    AddFlat(one, 0, 1, 0, 1, 0.1f);
    for (int i = 0; i < 4; ++i) AddFlat(twins, 0, 1, 0, 1);
    CAABBoxTree a = one.Node(), b = twins.Node();
    CCollisionParamAndResult record = MakeDistanceRecord(0.3, 0.0);
    record.InitFaceFaceCoupleInterference(1, 4);
    SetCurrentCollisionParamAndResult(&record);
    EXPECT_EQ(a.Intersect(true, true, b), 0);
    SetCurrentCollisionParamAndResult(nullptr);
    EXPECT_EQ(a.Child(), nullptr);
    EXPECT_EQ(b.Child(), nullptr);
    EXPECT_EQ(record.GetStats().splits, 0u);
    EXPECT_EQ(record.GetStats().hits, 4u);
    EXPECT_EQ(record.GetCollisionType(), 0);
}

TEST(AABBoxTreeNode, SplitsAtTheBoxMiddleOfTheLongestAxisCentreOnThePlaneToTheFirstChild)
{
    // Box x in [0, 4]: split 2. Triangle 1 spans [1, 3], its centre on the plane.
    Soup soup;
    AddFlat(soup, 0, 1, 0, 1);
    AddFlat(soup, 1, 3, 0, 1);
    AddFlat(soup, 3, 4, 0, 1);
    CAABBoxTree node = soup.Node();
    node.Split();
    ASSERT_NE(node.Child(), nullptr);
    EXPECT_EQ(Faces(node.Child()[0]), (std::vector<unsigned>{0, 1}));
    EXPECT_EQ(Faces(node.Child()[1]), (std::vector<unsigned>{2}));
    // The children's boxes are tight, and the node keeps its own lists.
    EXPECT_EQ(node.Child()[0].Box().max[0], 3.0f);
    EXPECT_EQ(node.Child()[1].Box().min[0], 3.0f);
    EXPECT_EQ(node.TriangleCount(), 3u);
}

TEST(AABBoxTreeNode, AxisTiesChooseXThenY)
{
    // Splitting on x puts triangle 0 first; on y, triangle 1; on z, a failed try.
    struct Case {
        const char* name;
        float zExtent, xExtent;
        unsigned firstOfChild0;
    };
    for (const Case& c : {Case{"x = y > z: x", 1.0f, 4.0f, 0u}, Case{"y = z > x: y", 4.0f, 3.0f, 1u}}) {
        SCOPED_TRACE(c.name);
        Soup soup;
        const float x1 = c.xExtent;
        soup.Add({0, 3, 0, 0.5f, 4, 0, 0, 4, c.zExtent});   // x low, y high
        soup.Add({x1 - 0.5f, 0, 0, x1, 1, 0, x1, 0, 0});     // x high, y low
        CAABBoxTree node = soup.Node();
        node.Split();
        ASSERT_NE(node.Child(), nullptr);
        EXPECT_EQ(Faces(node.Child()[0]), (std::vector<unsigned>{c.firstOfChild0}));
    }
}

TEST(AABBoxTreeNode, AFailedTryMovesToTheNextAxis)
{
    // Both centres sit on the x middle; the y split separates them.
    Soup soup;
    AddFlat(soup, 0, 4, 0, 1);
    AddFlat(soup, 0, 4, 2, 3);
    CAABBoxTree node = soup.Node();
    node.Split();
    ASSERT_NE(node.Child(), nullptr);
    EXPECT_EQ(Faces(node.Child()[0]), (std::vector<unsigned>{0}));
    EXPECT_EQ(Faces(node.Child()[1]), (std::vector<unsigned>{1}));
}

TEST(AABBoxTreeNode, CopiesAreDeep)
{
    Soup soup;
    for (int i = 0; i < 8; ++i) AddFlat(soup, static_cast<float>(i), i + 0.5f, 0, 1);
    CAABBoxTree copy;
    {
        CAABBoxTree node = soup.Node();
        ZrTArray<const CAABBoxTree*> leaves;
        node.RayIntersect({0.1f, 0.1f, 1.0f}, {0, 0, 1}, true, leaves);  // splits down to one leaf
        copy = node;
        CAABBoxTree second(node);
        EXPECT_NE(second.Child(), node.Child());
        // Assigning a node its own descendant keeps the descendant's content.
        second = second.Child()[0];
        EXPECT_EQ(second.TriangleCount(), node.Child()[0].TriangleCount());
    }
    ASSERT_NE(copy.Child(), nullptr);
    unsigned nodes = 0, leaves = 0;
    CountNodes(copy, nodes, leaves);
    EXPECT_GT(nodes, 3u);
    EXPECT_EQ(copy.TriangleCount(), 8u);
}

// The line walk over one node holding a unit box's worth of triangles.
struct RayCase {
    const char* name;
    Vector3df origin, direction;
    bool met;
};

TEST(AABBoxTreeNode, RayIntersectMeetsTheWholeLine)
{
    Soup soup;
    soup.Add({0, 0, 0, 1, 0, 0, 0, 1, 1});  // box [0, 1]^3
    const RayCase cases[] = {
        {"ahead", {-5, 0.5f, 0.5f}, {1, 0, 0}, true},
        {"behind the origin", {5, 0.5f, 0.5f}, {1, 0, 0}, true},
        {"beside", {-5, 1.5f, 0.5f}, {1, 0, 0}, false},
        {"touching at a corner", {0, 2, 1}, {1, -1, 0}, true},
        {"passing a corner", {0, 2.01f, 1}, {1, -1, 0}, false},
        {"parallel to y within FLT_EPSILON, inside in y", {-5, 0.5f, 0.5f}, {1, 1e-8f, 0}, true},
        {"parallel to y within FLT_EPSILON, beside in y", {-5, 1.5f, 0.5f}, {1, 1e-8f, 0}, false},
        {"along z", {0.5f, 0.5f, 9}, {0, 0, -2}, true},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        CAABBoxTree node = soup.Node();
        ZrTArray<const CAABBoxTree*> leaves;
        EXPECT_EQ(node.RayIntersect(c.origin, c.direction, true, leaves), 0);
        EXPECT_EQ(leaves.GetSize(), c.met ? 1u : 0u);
    }
}

TEST(AABBoxTreeNode, RayIntersectVisitsOnlyTheLeavesOnTheLine)
{
    const auto plate = MakeTestTree(MakePlateMesh({0, 0, 0}, 1.0, 32));  // 2048 triangles
    ASSERT_EQ(plate->status, 0);
    ZrTArray<const CAABBoxTree*> leaves;
    EXPECT_EQ(plate->tree.GetRoot()->RayIntersect({0.3f, 0.6f, 1.0f}, {0, 0, 1}, true, leaves), 0);
    ASSERT_GE(leaves.GetSize(), 1u);
    EXPECT_LE(leaves.GetSize(), 8u);
    for (const CAABBoxTree* leaf : leaves) {
        EXPECT_LE(leaf->Box().min[0], 0.3f);
        EXPECT_GE(leaf->Box().max[0], 0.3f);
    }
}

}  // namespace
