// Face records whose triangle counts do not fit the tessellation's arrays.
#include <gtest/gtest.h>

#include <climits>

#include "collision/face_record_counts.h"
#include "collision_scenes.h"
#include "zrmivo/aabb_tree.h"
#include "zrmivo/collision_boxes.h"
#include "zrmivo/solid_intersect.h"

using namespace collision_scenes;

namespace {

// A unit cube (stored, faces of two triangles) whose first face's counts are replaced.
ZrTestSolid CubeWithCounts(std::initializer_list<int> counts, const ZrgVector3d& origin = {0, 0, 0})
{
    const ZrPtr<ZrStoredSTessData> cube = MakeStoredTess(MakeCubeMesh(origin, 1.0), false);
    ZrTArray<int>& first = cube->GetFaceRecords()[0].GetTriangleCounts();
    first.SetSize(0);
    for (const int count : counts) first.Add(count);
    return MakeTestSolid(ZrPtr<ZrAnyTessData>(cube));
}

TEST(FaceRecordCounts, FitWhenTheirSumInSixtyFourBitsStaysInTheIndexArray)
{
    struct Case {
        const char* name;
        std::initializer_list<int> counts;
        bool fits;
    };
    const Case cases[] = {
        {"as built", {2}, true},
        {"in blocks", {1, 1}, true},
        {"negative counts count nothing, as the kernel sums them", {2, -5}, true},
        {"fewer than the face holds", {1}, true},
        {"the whole index array", {12}, true},
        {"one triangle past the array's end", {13}, false},
        {"INT_MAX", {INT_MAX}, false},
        {"a sum past 2^32 that wraps to the face and its neighbour", {INT_MAX, INT_MAX, 6}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FaceRecordCountsFit(*CubeWithCounts(c.counts).Tess()), c.fits);
    }
}

// The answer is kept with the tessellation: counts edited after it, through the tessellation or
// through a record kept from before, are seen.
TEST(FaceRecordCounts, TheKeptAnswerFollowsEditedCounts)
{
    const ZrPtr<ZrStoredSTessData> cube = MakeStoredTess(MakeCubeMesh({0, 0, 0}, 1.0), false);
    ZrAnySolidFaceTessData& kept = cube->GetFaceRecords()[0];
    const auto setCounts = [](ZrAnySolidFaceTessData& record, std::initializer_list<int> counts) {
        ZrTArray<int>& array = record.GetTriangleCounts();
        array.SetSize(0);
        for (const int count : counts) array.Add(count);
    };
    EXPECT_TRUE(FaceRecordCountsFit(*cube));
    setCounts(kept, {INT_MAX});
    EXPECT_FALSE(FaceRecordCountsFit(*cube));
    setCounts(cube->GetFaceRecords()[0], {2});
    EXPECT_TRUE(FaceRecordCountsFit(*cube));
    setCounts(kept, {INT_MAX, INT_MAX, 4});  // sums to 2^32 + 2: the kernel's int count reads 2 again
    EXPECT_FALSE(FaceRecordCountsFit(*cube));
}

// Counts summing past 2^32 made the first face of a cube read its neighbour's triangles as its
// own (a volume of 0.5 instead of 0.328125 was seen), and a count of INT_MAX made every walk over
// the face loop 2^31 times. Every tessellated entry now answers -1 at once.
TEST(FaceRecordCounts, CountsThatDoNotFitTheArraysAreRefusedByEveryEntry)
{
    for (const std::initializer_list<int> counts : {std::initializer_list<int>{INT_MAX, INT_MAX, 6}, std::initializer_list<int>{INT_MAX}}) {
        const ZrTestSolid bad = CubeWithCounts(counts);
        const ZrTestSolid other = MakeCubePolyBrep({0.25, 0.25, 0.25}, 1.0);
        ZrCollisionResult result;
        ZrCollisionParameters volume = Params(bad, other, 1, 1);
        volume.SetComputeVolume(true);
        EXPECT_EQ(ZrCollision::Intersect(*bad.item, *other.item, volume, result), -1);
        EXPECT_EQ(ZrCollision::Intersect(*other.item, *bad.item, Params(other, bad, 2, 0), result), -1);

        ZrCollisionBrepBoxes boxes;
        EXPECT_EQ(boxes.Init(bad.item, bad.tessellation, 1e-6, 0.001), -1);
        BVTree<CAABBoxTree> tree;
        EXPECT_EQ(tree.Init(bad.tessellation, nullptr), -1);
        ZrMivoSolidIntersect* solid = nullptr;
        EXPECT_EQ(ZrMivoSolidIntersect::Create(bad.Tess(), nullptr, nullptr, solid), -1);
        EXPECT_EQ(solid, nullptr);
    }
}

}  // namespace
