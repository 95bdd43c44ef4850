// The distance record: its start limit, the distance-mode update rules, the face-pair matrix and its
// copies, and the current record.
#include <gtest/gtest.h>

#include "aabb_tree_fixtures.h"

namespace {

TEST(CollisionParamAndResult, TheStartLimitAddsTolerancesAndOneDistanceInFloat)
{
    EXPECT_EQ(MakeDistanceRecord(0.3, 0.1).GetLimitDist(), 0.3f);
    EXPECT_EQ(MakeDistanceRecord(0.0, 0.1, 0.01, 0.02).GetLimitDist(), (0.01f + 0.02f) + 0.1f);
    EXPECT_EQ(MakeDistanceRecord(-1.0, 0.25, 0.5).GetLimitDist(), 0.75f);
    const CCollisionParamAndResult record = MakeDistanceRecord(0.3, 0.1);
    EXPECT_EQ(record.GetCollisionType(), -1);
    double value = 7.0;
    EXPECT_EQ(record.GetClearanceValue(value), -1);
    EXPECT_EQ(value, -1.0);
    EXPECT_EQ(record.GetFaceCount1(), 0u);
}

TEST(CollisionParamAndResult, DistanceModeUpdates)
{
    struct Step {
        double distance;
        int type;
        float limit;
        double minimum;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"clearance findings lower the limit and keep the least",
         {{0.25, 0, 0.25f, 0.25}, {0.28, 0, 0.25f, 0.25}, {0.2, 0, 0.2f, 0.2}}},
        {"a clash sets the limit to 0 and is never lowered back", {{0.2, 0, 0.2f, 0.2}, {0.05, 1, 0.0f, 0.05}, {0.15, 1, 0.0f, 0.05}}},
        {"a zero distance is contact from any state", {{0.05, 1, 0.0f, 0.05}, {0.0, 2, 0.0f, 0.05}}},
        {"beyond the clearance nothing changes", {{0.31, -1, 0.3f, -1.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCollisionParamAndResult record = MakeDistanceRecord(0.3, 0.1);
        for (const Step& s : c.steps) {
            EXPECT_EQ(record.UpdateCollisionResult(s.distance, 0, 0, true), 0);
            EXPECT_EQ(record.GetCollisionType(), s.type);
            EXPECT_EQ(record.GetLimitDist(), s.limit);
            EXPECT_EQ(record.GetRunningMinimum(), s.minimum);
        }
        // Distance mode does not mark face pairs.
        EXPECT_FALSE(record.GetFaceFaceCoupleInterference(0, 0));
    }
    CCollisionParamAndResult clearance = MakeDistanceRecord(0.3, 0.1);
    clearance.UpdateCollisionResult(0.2, 0, 0, true);
    double value = 0.0;
    EXPECT_EQ(clearance.GetClearanceValue(value), 0);
    EXPECT_EQ(value, 0.2);
}

TEST(CollisionParamAndResult, TheFacePairMatrixIsBoundedAndChecked)
{
    CCollisionParamAndResult record = MakeDistanceRecord(0.3, 0.1);
    ASSERT_EQ(record.InitFaceFaceCoupleInterference(3, 2), 0);
    record.SetFaceFaceCoupleInterference(2, 1, true);
    EXPECT_TRUE(record.GetFaceFaceCoupleInterference(2, 1));
    EXPECT_FALSE(record.GetFaceFaceCoupleInterference(1, 2));
    // Outside the matrix: false, and setting does nothing.
    record.SetFaceFaceCoupleInterference(3, 0, true);
    record.SetFaceFaceCoupleInterference(0, 2, true);
    EXPECT_FALSE(record.GetFaceFaceCoupleInterference(3, 0));
    EXPECT_FALSE(record.GetFaceFaceCoupleInterference(0, 2));

    // 65536 · 65537 bytes pass 32 bits (their 32-bit product would be 65536): refused.
    EXPECT_EQ(record.InitFaceFaceCoupleInterference(65536, 65537), -1);
    EXPECT_EQ(record.GetFaceCount1(), 0u);
    EXPECT_FALSE(record.GetFaceFaceCoupleInterference(0, 0));
    EXPECT_EQ(record.InitFaceFaceCoupleInterference(0, 5), 0);
    EXPECT_FALSE(record.GetFaceFaceCoupleInterference(0, 0));

    // A new matrix is zeroed, also when it takes the place of one of the same size.
    ASSERT_EQ(record.InitFaceFaceCoupleInterference(2, 2), 0);
    record.SetFaceFaceCoupleInterference(1, 1, true);
    ASSERT_EQ(record.InitFaceFaceCoupleInterference(4, 1), 0);
    EXPECT_EQ(record.GetFaceCount1(), 4u);
    for (unsigned i = 0; i < 4; ++i) EXPECT_FALSE(record.GetFaceFaceCoupleInterference(i, 0));
    record.DeleteFaceFaceCoupleInterference();
    EXPECT_EQ(record.GetFaceCount2(), 0u);
}

TEST(CollisionParamAndResult, CopiesHoldTheirOwnMatrix)
{
    CCollisionParamAndResult source = MakeDistanceRecord(0.3, 0.1);
    ASSERT_EQ(source.InitFaceFaceCoupleInterference(4, 4), 0);
    source.SetFaceFaceCoupleInterference(1, 3, true);
    source.UpdateCollisionResult(0.2, 0, 0, true);
    CCollisionParamAndResult copy(source);
    CCollisionParamAndResult assigned = MakeDistanceRecord(1.0, 1.0);
    assigned.InitFaceFaceCoupleInterference(2, 2);
    assigned = source;
    source.SetFaceFaceCoupleInterference(1, 3, false);
    source.DeleteFaceFaceCoupleInterference();
    for (const CCollisionParamAndResult* r : {&copy, &assigned}) {
        EXPECT_TRUE(r->GetFaceFaceCoupleInterference(1, 3));
        EXPECT_EQ(r->GetFaceCount1(), 4u);
        EXPECT_EQ(r->GetCollisionType(), 0);
        EXPECT_EQ(r->GetLimitDist(), 0.2f);
        EXPECT_EQ(r->ClearanceDist(), 0.3);
    }
}

TEST(CollisionParamAndResult, ADestroyedRecordStopsBeingCurrent)
{
    CCollisionParamAndResult kept = MakeDistanceRecord(0.3, 0.1);
    {
        CCollisionParamAndResult record = MakeDistanceRecord(0.3, 0.1);
        SetCurrentCollisionParamAndResult(&record);
        EXPECT_EQ(GetCurrentCollisionParamAndResult(), &record);
    }
    EXPECT_EQ(GetCurrentCollisionParamAndResult(), nullptr);
    SetCurrentCollisionParamAndResult(&kept);
    { CCollisionParamAndResult other = MakeDistanceRecord(0.3, 0.1); }
    EXPECT_EQ(GetCurrentCollisionParamAndResult(), &kept);
    SetCurrentCollisionParamAndResult(nullptr);
}

}  // namespace
