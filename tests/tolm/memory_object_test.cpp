#include <gtest/gtest.h>

#include "zrtolm/counted_ptr.h"
#include "zrtolm/memory_object.h"

namespace {

struct Tracked : ZrgObjectWithAdditionalData {
    explicit Tracked(int* deletions) : deletions(deletions) {}
    ~Tracked() override { ++*deletions; }
    int* deletions;
};

struct Typed : ZrgObjectWithAdditionalData {
    static constexpr int kKind = 4242;
    int GetType() const override { return kKind; }
    bool IsKindOf(int kind) const override { return kind == kKind || ZrgObjectWithAdditionalData::IsKindOf(kind); }
};

TEST(CountedPointer, SelfAssignmentKeepsCountAndObject)
{
    int deletions = 0;
    ZrPtr<Tracked> p(new Tracked(&deletions));
    Tracked* raw = p.Get();
    p = raw;
    p = p;
    EXPECT_EQ(p->GetReferenceCount(), 1);
    EXPECT_EQ(deletions, 0);
}

TEST(CountedPointer, LastDropDeletesExactlyOnce)
{
    int deletions = 0;
    ZrPtr<Tracked> a(new Tracked(&deletions));
    {
        ZrPtr<Tracked> b = a;
        EXPECT_EQ(a->GetReferenceCount(), 2);
    }
    EXPECT_EQ(deletions, 0);
    a = nullptr;
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(a.Get(), nullptr);
}

TEST(CountedPointer, NewObjectStartsAtZero)
{
    int deletions = 0;
    Tracked* t = new Tracked(&deletions);
    EXPECT_EQ(t->GetReferenceCount(), 0);
    ZrPtr<Tracked> p(t);
    EXPECT_EQ(t->GetReferenceCount(), 1);
}

TEST(KindTests, DefaultsAndDynamicCast)
{
    int deletions = 0;
    ZrPtr<Tracked> plain(new Tracked(&deletions));
    EXPECT_EQ(plain->GetType(), kZrKindMemoryObject);
    EXPECT_EQ(DynamicCast(plain.Get(), kZrKindMemoryObject), plain.Get());
    EXPECT_EQ(DynamicCast(plain.Get(), Typed::kKind), nullptr);
    ZrPtr<Typed> typed(new Typed);
    ZrgCountedObjectWithType* base = typed.Get();
    EXPECT_EQ(DynamicCast<Typed>(base, Typed::kKind), typed.Get());
    EXPECT_EQ(DynamicCast<Typed>(base, kZrKindMemoryObject), typed.Get());
    EXPECT_EQ(DynamicCast<Typed>(base, 1000222), nullptr);
    EXPECT_EQ(DynamicCast<Typed>(static_cast<ZrgCountedObjectWithType*>(nullptr), Typed::kKind), nullptr);
    EXPECT_EQ(base->ZeroStub(), 0);
}

TEST(KindTests, CopyOfAnObjectHasItsOwnCount)
{
    int deletions = 0;
    ZrPtr<Tracked> a(new Tracked(&deletions));
    a->SetAdditionalData(5);
    Tracked copy(*a);
    EXPECT_EQ(copy.GetReferenceCount(), 0);
    EXPECT_EQ(copy.GetAdditionalData(), 5);
}

}  // namespace
