// Product occurrences: what each accessor inherits along prototype chains and external-data links,
// and that cycles of links end every walk.
#include <gtest/gtest.h>
#include "zrkernel/product_occurrence.h"

namespace {

using Occurrence = ZrPtr<ZrProductOccurrence>;

Occurrence New() { return Occurrence(new ZrProductOccurrence); }

std::vector<ZrProductOccurrence*> Collect(const ZrProductOccurrence& occurrence)
{
    ZrSArray<ZrPtr<ZrProductOccurrence>> out;
    occurrence.CollectChildren(out);
    std::vector<ZrProductOccurrence*> result;
    for (const ZrPtr<ZrProductOccurrence>& child : out) result.push_back(child.Get());
    return result;
}

TEST(ProductOccurrence, FieldsComeFromThePrototypeChain)
{
    const Occurrence o = New(), p = New(), q = New();
    o->Prototype() = p;
    p->Prototype() = q;
    const ZrPtr<ZrPartDefinition> part(new ZrPartDefinition);
    q->EntityContainer() = part;
    const Occurrence link = New(), child = New();
    p->ExternalData() = link;
    q->ExternalData() = New();
    q->AddChild(child);

    EXPECT_EQ(&o->FindEntityContainer(), &q->EntityContainer());
    EXPECT_EQ(&o->GetExternalLinkRef(), &p->ExternalData());
    EXPECT_EQ(&o->GetChildrenRef(), &q->GetChildren());
    // Nothing along the chain: the field of its last occurrence.
    const Occurrence bare = New(), last = New();
    bare->Prototype() = last;
    EXPECT_EQ(&bare->GetExternalLinkRef(), &last->ExternalData());
    EXPECT_EQ(&bare->GetChildrenRef(), &last->GetChildren());
    EXPECT_EQ(&bare->FindEntityContainer(), &bare->EntityContainer());
}

TEST(ProductOccurrence, OwnChildrenStopTheExternalLink)
{
    const Occurrence withChildren = New(), leaf = New(), linked = New();
    linked->EntityContainer() = new ZrPartDefinition;
    linked->AddChild(New());
    withChildren->AddChild(New());
    withChildren->ExternalData() = linked;
    leaf->ExternalData() = linked;

    EXPECT_EQ(&withChildren->FindEntityContainer(), &withChildren->EntityContainer());
    EXPECT_EQ(&leaf->FindEntityContainer(), &linked->EntityContainer());
    // The linked occurrence's own children are not the children of one that has its own.
    EXPECT_EQ(Collect(*withChildren), (std::vector<ZrProductOccurrence*>{withChildren->GetChildren()[0].Get(), linked.Get()}));
    EXPECT_EQ(Collect(*leaf), (std::vector<ZrProductOccurrence*>{linked->GetChildren()[0].Get()}));
    EXPECT_TRUE(leaf->HasChildren());
}

TEST(ProductOccurrence, CollectChildrenFollowsLinksUntilChildrenAreFound)
{
    // a -> b -> c through external links; c's prototype has two children, and c links on to d.
    const Occurrence a = New(), b = New(), c = New(), cPrototype = New(), d = New();
    a->ExternalData() = b;
    b->Prototype() = New();
    b->Prototype()->ExternalData() = c;
    c->Prototype() = cPrototype;
    const Occurrence first = New(), second = New();
    cPrototype->AddChild(first);
    cPrototype->AddChild(second);
    c->ExternalData() = d;

    EXPECT_EQ(Collect(*a), (std::vector<ZrProductOccurrence*>{first.Get(), second.Get(), d.Get()}));
    EXPECT_TRUE(a->HasChildren());
    EXPECT_FALSE(d->HasChildren());
    EXPECT_TRUE(Collect(*d).empty());
}

TEST(ProductOccurrence, OriginatingFileIsThatOfTheLastOccurrenceReached)
{
    const Occurrence o = New(), p = New(), linked = New();
    o->OriginatingFile() = new ZrOriginatingFile(ZrString("own.prt"));
    o->Prototype() = p;
    p->ExternalData() = linked;
    linked->OriginatingFile() = new ZrOriginatingFile(ZrString("linked.prt"));
    // Past the prototype, even though the occurrence has a file of its own.
    EXPECT_EQ(&o->GetOriginatingFileRef(), &linked->OriginatingFile());
    p->AddChild(New());
    EXPECT_EQ(&o->GetOriginatingFileRef(), &p->OriginatingFile());
    const Occurrence alone = New();
    EXPECT_EQ(&alone->GetOriginatingFileRef(), &alone->OriginatingFile());
}

TEST(ProductOccurrence, CyclesOfLinksEndEveryWalk)
{
    // A prototype cycle a -> b -> a.
    const Occurrence a = New(), b = New();
    a->Prototype() = b;
    b->Prototype() = a;
    EXPECT_EQ(&a->GetExternalLinkRef(), &b->ExternalData());
    EXPECT_EQ(&a->GetChildrenRef(), &b->GetChildren());
    EXPECT_EQ(&a->FindEntityContainer(), &a->EntityContainer());
    EXPECT_EQ(&a->GetOriginatingFileRef(), &b->OriginatingFile());
    EXPECT_FALSE(a->HasChildren());
    EXPECT_TRUE(Collect(*a).empty());

    // An external-link cycle c -> d -> c, neither with children nor container.
    const Occurrence c = New(), d = New();
    c->ExternalData() = d;
    d->ExternalData() = c;
    EXPECT_EQ(&c->FindEntityContainer(), &d->EntityContainer());
    EXPECT_EQ(&c->GetOriginatingFileRef(), &d->OriginatingFile());
    EXPECT_FALSE(c->HasChildren());
    EXPECT_TRUE(Collect(*c).empty());

    // A link back to itself from an occurrence with children is kept as a child: no walk repeats.
    const Occurrence e = New(), child = New();
    e->AddChild(child);
    e->ExternalData() = e;
    EXPECT_EQ(Collect(*e), (std::vector<ZrProductOccurrence*>{child.Get(), e.Get()}));

    // Break the cycles, so that the counted references free the occurrences.
    a->Prototype() = nullptr;
    c->ExternalData() = nullptr;
    e->ExternalData() = nullptr;
}

}  // namespace
