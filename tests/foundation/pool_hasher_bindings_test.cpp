#include <gtest/gtest.h>

#include "foundation/pool_hasher.h"
#include "zrkernel/point_pool.h"
#include "zrkernel/stored_tess_data.h"

namespace {

TEST(PoolHasherBindings, PoolWelderExtendsThePoolAndHoldsOneReference)
{
    ZrPtr<ZrPoolOfPoints> pool(new ZrPoolOfPoints);
    pool->AddPoint(0.0f, 0.0f, 0.0f);
    pool->AddPoint(0.001f, 0.0f, 0.0f);  // same cell as the first at tolerance 0.01
    ZrTArray<int> mapping;
    {
        ZrPoolHasherPoolofPoint welder(pool, 0.01f, &mapping);
        EXPECT_EQ(pool->GetReferenceCount(), 2);
        EXPECT_EQ(mapping[1], 0);
        bool isNew = false;
        const float far[3] = {5.0f, 5.0f, 5.0f};
        EXPECT_EQ(welder.AddPoint(far, isNew), 6);
        EXPECT_TRUE(isNew);
        EXPECT_EQ(pool->GetCoordinateArray().GetSize(), 9u);
        EXPECT_EQ(welder.GetPool().Get(), pool.Get());
    }
    EXPECT_EQ(pool->GetReferenceCount(), 1);
}

TEST(PoolHasherBindings, NullPoolThrowsAndNullTessellationIsInvalid)
{
    ZrPtr<ZrPoolOfPoints> none;
    EXPECT_THROW(ZrPoolHasherPoolofPoint(none, 0.1f, nullptr), ZrStrongAssertFailed);
    ZrPoolHasherStoredTessData invalid(nullptr, 0.1f, nullptr);
    EXPECT_FALSE(invalid.IsValid());
    EXPECT_EQ(invalid.GetPool().Get(), nullptr);
}

TEST(PoolHasherBindings, TessellationWelderFindsItsPoints)
{
    ZrPtr<ZrStoredSTessData> tessellation(new ZrStoredSTessData);
    tessellation->AddPoint(1.0f, 2.0f, 3.0f);
    tessellation->AddPoint(-4.0f, 0.5f, 2.0f);
    ZrPoolHasherStoredTessData welder(tessellation.Get(), 0.001f, nullptr);
    EXPECT_EQ(welder.Find(-4.0, 0.5, 2.0), 3);
    EXPECT_EQ(welder.Find(1.0, 2.0, 3.0), 0);
}

}  // namespace
