// Face-couple refinement on exact B-reps: the faces of a close pair are tessellated again by the
// kernel at the record's chord height, and the fine faces decide the distance.
#include <gtest/gtest.h>

#include "aabb_tree_fixtures.h"
#include "brep_fixtures.h"
#include "zrkernel/brep_data.h"
#include "zrkernel/graphic_parameters.h"
#include "zrmivo/collision.h"

namespace {

// A coarse tessellation of the block's data (chord height coarse), its pointer and tree.
std::unique_ptr<ZrTestTree> CoarseTree(ZrBrepData& data)
{
    ZrGraphicParameters coarse(0.5, 40.0, 0);
    if (data.Tessellate(coarse) != 0) return nullptr;
    return MakeTestTree(ZrPtr<ZrAnyTessData>(data.GetTessellation().Get()));
}

TEST(FaceCoupleOnBreps, FineFacesOfTwoBlocksGiveTheirGap)
{
    ZrPtr<ZrBrepModel> block1(MakeBrepModel(MakeBrepBlockAt({0, 0, 0}, {1, 1, 1})));
    ZrPtr<ZrBrepModel> block2(MakeBrepModel(MakeBrepBlockAt({1.2, 0, 0}, {2.2, 1, 1})));
    ASSERT_TRUE(block1 && block2);
    auto tree1 = CoarseTree(*block1->GetBrepData());
    auto tree2 = CoarseTree(*block2->GetBrepData());
    ASSERT_TRUE(tree1 && tree2);
    ZrCollisionBVTree cache;
    CCollisionParamAndResult record(0.3, 0.1, 0.05, 0.05, 0.01, true, true, block1, block2, nullptr, nullptr, tree1->pointer, tree2->pointer,
                                    &cache);
    ASSERT_EQ(ZrCollision::IsCollisionAtDistances(tree1->pointer, tree2->pointer, nullptr, nullptr, &tree1->tree, &tree2->tree, &record), 0);
    EXPECT_EQ(record.GetCollisionType(), 0);
    double value = 0.0;
    EXPECT_EQ(record.GetClearanceValue(value), 0);
    EXPECT_NEAR(value, 0.2, 1e-6);
    EXPECT_GT(cache.GetAnyTessDataPointerCount(), 0u);  // the kernel made fine faces
    SetCurrentCollisionParamAndResult(nullptr);
}

}  // namespace
