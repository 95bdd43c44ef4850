#include "foundation/map_ptr_to_ptr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace {

void* Key(std::uintptr_t k) { return reinterpret_cast<void*>(k); }
void* Value(std::uintptr_t v) { return reinterpret_cast<void*>(v); }

std::vector<void*> KeysOf(const ZrMapPtrToPtr& map)
{
    ZrSArray<void*> keys;
    keys.Add(Key(0xDEAD));  // GetKeys empties the array first
    map.GetKeys(keys);
    return std::vector<void*>(keys.begin(), keys.end());
}

TEST(MapPtrToPtr, LookupOnAFreshMapAllocatesNothing)
{
    const ZrMapPtrToPtr map;
    void* value = Value(42);
    EXPECT_FALSE(map.Lookup(Key(0x1230), value));
    EXPECT_EQ(value, Value(42));
    EXPECT_FALSE(map.HasHashTable());
    EXPECT_EQ(map.GetHashTableSize(), 4099u);
    EXPECT_EQ(map.GetStartPosition(), nullptr);
    EXPECT_TRUE(KeysOf(map).empty());
}

TEST(MapPtrToPtr, SameKeyGivesTheSameSlotAndCountsOnce)
{
    ZrMapPtrToPtr map;
    void*& slot = map[Key(0x5000)];
    EXPECT_EQ(slot, nullptr);
    EXPECT_TRUE(map.HasHashTable());
    slot = Value(7);
    EXPECT_EQ(&map[Key(0x5000)], &slot);
    EXPECT_EQ(map.GetCount(), 1);
    void* value = nullptr;
    EXPECT_TRUE(map.Lookup(Key(0x5000), value));
    EXPECT_EQ(value, Value(7));
}

TEST(MapPtrToPtr, KeysDifferingInTheLowFourBitsShareABucket)
{
    ZrMapPtrToPtr map;
    EXPECT_EQ(map.BucketOf(Key(0x1230)), map.BucketOf(Key(0x123F)));
    map[Key(0x1230)] = Value(1);
    map[Key(0x123F)] = Value(2);
    map[nullptr] = Value(3);  // null is an ordinary key
    void* value = nullptr;
    EXPECT_TRUE(map.Lookup(Key(0x1230), value));
    EXPECT_EQ(value, Value(1));
    EXPECT_TRUE(map.Lookup(Key(0x123F), value));
    EXPECT_EQ(value, Value(2));
    EXPECT_TRUE(map.Lookup(nullptr, value));
    EXPECT_EQ(value, Value(3));
    EXPECT_FALSE(map.Lookup(Key(0x1231), value));
}

TEST(MapPtrToPtr, IteratesByBucketNewestFirstWithinABucket)
{
    ZrMapPtrToPtr map;
    // 0x10, 0x11 and 0x10 + 4099 * 16 fall into bucket 1; 0x0 and 0x5 into bucket 0; 0x20 into 2.
    const std::uintptr_t inserted[] = {0x20, 0x10, 0x0, 0x11, 0x10 + 4099 * 16, 0x5};
    for (std::uintptr_t k : inserted) map[Key(k)] = Value(k + 1);
    EXPECT_EQ(KeysOf(map), (std::vector<void*>{Key(0x5), Key(0x0), Key(0x10 + 4099 * 16), Key(0x11), Key(0x10), Key(0x20)}));

    ZrMapPtrToPtr::Position position = map.GetStartPosition();
    EXPECT_EQ(position, ZrMapPtrToPtr::BeforeStart());
    void* key = nullptr;
    void* value = nullptr;
    int steps = 0;
    while (position) {
        map.GetNextAssoc(position, key, value);
        EXPECT_EQ(value, Value(reinterpret_cast<std::uintptr_t>(key) + 1));
        ++steps;
    }
    EXPECT_EQ(steps, 6);
    map.GetNextAssoc(position, key, value);  // a null position stays null
    EXPECT_EQ(position, nullptr);
}

// The iteration order of random keys against the stated rule: bucket (key >> 4) mod 4099 in
// increasing order, the latest inserted key first within a bucket.
TEST(MapPtrToPtr, RandomKeysFollowTheIterationRule)
{
    std::mt19937 random(99);
    std::uniform_int_distribution<std::uint32_t> address(0, 1u << 20);
    ZrMapPtrToPtr map(3);
    std::vector<std::vector<void*>> buckets(4099);
    for (int i = 0; i < 20000; ++i) {
        void* key = Key(address(random));
        void* value = nullptr;
        if (map.Lookup(key, value)) continue;
        map[key] = key;
        auto& bucket = buckets[(reinterpret_cast<std::uintptr_t>(key) >> 4) % 4099];
        bucket.insert(bucket.begin(), key);
    }
    std::vector<void*> expected;
    for (const auto& bucket : buckets) expected.insert(expected.end(), bucket.begin(), bucket.end());
    EXPECT_EQ(KeysOf(map), expected);
    EXPECT_EQ(map.GetCount(), int(expected.size()));
}

TEST(MapPtrToPtr, RemoveAllForgetsEveryKeyAndKeepsTheTableSize)
{
    ZrMapPtrToPtr map(0);  // a block size below 1 stands for 10
    map.InitHashTable(101, false);
    EXPECT_FALSE(map.HasHashTable());
    for (std::uintptr_t k = 0; k < 500; ++k) map[Key(k * 16)] = Value(k);
    EXPECT_EQ(map.GetCount(), 500);
    map.RemoveAll();
    EXPECT_EQ(map.GetCount(), 0);
    EXPECT_FALSE(map.HasHashTable());
    void* value = nullptr;
    for (std::uintptr_t k = 0; k < 500; ++k) EXPECT_FALSE(map.Lookup(Key(k * 16), value));
    EXPECT_TRUE(KeysOf(map).empty());
    map[Key(0x40)] = Value(1);
    EXPECT_TRUE(map.HasHashTable());
    EXPECT_EQ(map.GetHashTableSize(), 101u);
    EXPECT_EQ(KeysOf(map), std::vector<void*>{Key(0x40)});
}

// Regression: replacing the table of a map that held entries dropped them from every chain while
// the count stayed, so iteration walked a null table. The entries are now relinked.
TEST(MapPtrToPtr, InitHashTableOnAFilledMapKeepsItsEntries)
{
    ZrMapPtrToPtr map;
    for (std::uintptr_t k = 1; k <= 40; ++k) map[Key(k * 16)] = Value(k);
    map.InitHashTable(7, false);
    EXPECT_TRUE(map.HasHashTable());
    EXPECT_EQ(map.GetHashTableSize(), 7u);
    EXPECT_EQ(map.GetCount(), 40);
    void* value = nullptr;
    for (std::uintptr_t k = 1; k <= 40; ++k) {
        ASSERT_TRUE(map.Lookup(Key(k * 16), value));
        EXPECT_EQ(value, Value(k));
    }
    const std::vector<void*> keys = KeysOf(map);
    ASSERT_EQ(keys.size(), 40u);
    for (std::size_t i = 1; i < keys.size(); ++i) EXPECT_LE(map.BucketOf(keys[i - 1]), map.BucketOf(keys[i]));
}

TEST(MapPtrToPtr, SurvivesAMillionInsertionsAndRemoval)
{
    constexpr std::uintptr_t kKeys = 1000000;
    auto map = std::make_unique<ZrMapPtrToPtr>(10);
    map->InitHashTable(1000003, true);  // chains of about one entry keep the test fast
    for (int round = 0; round < 2; ++round) {
        for (std::uintptr_t k = 0; k < kKeys; ++k) map->operator[](Key(k * 8 + 0x1000)) = Value(k ^ 0x5A5A);
        ASSERT_EQ(map->GetCount(), int(kKeys));
        void* value = nullptr;
        for (std::uintptr_t k = 0; k < kKeys; k += 7) {
            ASSERT_TRUE(map->Lookup(Key(k * 8 + 0x1000), value));
            ASSERT_EQ(value, Value(k ^ 0x5A5A));
        }
        EXPECT_FALSE(map->Lookup(Key(0x1004), value));
        ZrSArray<void*> keys;
        map->GetKeys(keys);
        EXPECT_EQ(keys.GetSize(), kKeys);
        map->RemoveAll();
        EXPECT_EQ(map->GetCount(), 0);
        EXPECT_FALSE(map->Lookup(Key(0x1000), value));
    }
}

}  // namespace
