// The reports of the product structure (entity counts, inherited containers and files, the
// originating file's texts) and of named items with their attributes.
#include <gtest/gtest.h>

#include "describer_report.h"
#include "properties/entity_describers.h"
#include "report_fixtures.h"
#include "zrkernel/modeller_attributes.h"
#include "zrkernel/product_occurrence.h"
#include "zrkernel/wire_items.h"

namespace {

ZrOriginatingFile* File(const wchar_t* name, std::initializer_list<const wchar_t*> texts)
{
    auto* file = new ZrOriginatingFile(ZrString(name));
    for (const wchar_t* text : texts) file->GetInformation().Add(ZrString(text));
    return file;
}

ZrPartDefinition* Container(int items)
{
    auto* container = new ZrPartDefinition;
    for (int i = 0; i < items; ++i) container->AddItem(new ZrWireItem);
    return container;
}

ZrModellerAttribute OneAttribute()
{
    ZrModellerAttribute set{ZrString(L"S")};
    set.GetEntries().Add(ZrModellerAttributeEntry::Integer(L"K", 1));
    return set;
}

const wchar_t* const kAttributeBlock = L"\r\nAttributes :\r\n\n S/K = 1\r\n\r\n";

TEST(ProductDescribers, Definitions)
{
    ZrProductDefinition emptyWithTexts;
    emptyWithTexts.OriginatingFile() = File(nullptr, {L"", L"v2"});
    ZrProductDefinition namedWithoutTexts;
    namedWithoutTexts.AddItem(new ZrWireItem);
    namedWithoutTexts.AddItem(nullptr);
    namedWithoutTexts.OriginatingFile() = File(L"part.prt", {});
    ZrProductDefinition withoutFile;
    withoutFile.AddItem(new ZrWireItem);
    ZrTestReport report;
    EXPECT_EQ(report.Write(emptyWithTexts), 0);
    EXPECT_EQ(report.Take(), ReportLines({L"PRODUCT DEFINITION", L"Information ", L"v2"}));
    EXPECT_EQ(report.Write(namedWithoutTexts), 0);
    EXPECT_EQ(report.Take(), ReportLines({L"PRODUCT DEFINITION", L"Number of entities :2", L"Originating file :part.prt", L"Information "}));
    EXPECT_EQ(report.Write(withoutFile), 0);
    EXPECT_EQ(report.Take(), ReportLines({L"PRODUCT DEFINITION", L"Number of entities :1"}));
}

// The attributes come before the count, although the count is found first.
TEST(ProductDescribers, OccurrenceWithItemsAndAttributes)
{
    ZrProductOccurrence occurrence;
    occurrence.EntityContainer() = Container(2);
    ZrAddModellerAttribute(occurrence, OneAttribute());
    ZrTestReport report;
    EXPECT_EQ(report.Write(occurrence), 0);
    EXPECT_EQ(report.Text(), std::wstring(L"PRODUCT OCCURENCE\r\n") + kAttributeBlock + L"Number of entities :2\r\n");
    ZrProductOccurrence bare;
    EXPECT_EQ(report.Write(bare), 0);
    EXPECT_EQ(report.Text(), std::wstring(L"PRODUCT OCCURENCE\r\n") + kAttributeBlock + L"Number of entities :2\r\nPRODUCT OCCURENCE\r\n");
}

// The container comes from the prototype when the occurrence has none; the originating file of the
// prototype chain's last occurrence stands even where the occurrence has its own.
TEST(ProductDescribers, OccurrenceInheritsAlongItsPrototypes)
{
    ZrPtr<ZrProductOccurrence> last = new ZrProductOccurrence;
    last->OriginatingFile() = File(L"proto.prt", {L"rev A"});
    ZrPtr<ZrProductOccurrence> middle = new ZrProductOccurrence;
    middle->Prototype() = last;
    middle->EntityContainer() = Container(3);
    ZrProductOccurrence occurrence;
    occurrence.Prototype() = middle;
    occurrence.OriginatingFile() = File(L"own.prt", {});
    ZrTestReport report;
    EXPECT_EQ(report.Write(occurrence), 0);
    EXPECT_EQ(report.Text(), ReportLines({L"PRODUCT OCCURENCE", L"Number of entities :3", L"Originating file :proto.prt", L"Information ", L"rev A"}));
}

// Prototypes that lead back to the occurrence: the kernel's walks end and so does the report.
TEST(ProductDescribers, CyclicPrototypesEnd)
{
    ZrPtr<ZrProductOccurrence> first = new ZrProductOccurrence;
    ZrPtr<ZrProductOccurrence> second = new ZrProductOccurrence;
    first->Prototype() = second;
    second->Prototype() = first;
    ZrTestReport report;
    EXPECT_EQ(report.Write(*first), 0);
    EXPECT_EQ(report.Text(), ReportLines({L"PRODUCT OCCURENCE"}));
    second->Prototype() = nullptr;  // breaks the cycle of references
}

// An item kind whose attributes the name report leaves out.
class ItemWithoutAttributeLines : public ZrRepresentationItem {
public:
    bool IsKindOf(int kind) const override { return kind == 1000901 || ZrRepresentationItem::IsKindOf(kind); }
};

TEST(ProductDescribers, NamesAndAttributes)
{
    ZrWireItem named, unnamed, emptyName, plain;
    named.SetName(L"Bolt");
    ZrAddModellerAttribute(named, OneAttribute());
    ZrAddModellerAttribute(unnamed, OneAttribute());
    emptyName.SetName(L"");
    ItemWithoutAttributeLines hidden;
    hidden.SetName(L"X");
    ZrAddModellerAttribute(hidden, OneAttribute());
    ZrTestReport report;
    EXPECT_EQ(report.Write(named), 0);
    EXPECT_EQ(report.Take(), std::wstring(L"Name : Bolt\r\n") + kAttributeBlock);
    EXPECT_EQ(report.Write(unnamed), 0);
    EXPECT_EQ(report.Take(), kAttributeBlock);
    EXPECT_EQ(report.Write(emptyName), 0);
    EXPECT_EQ(report.Take(), L"Name : \r\n");
    EXPECT_EQ(report.Write(plain), 0);
    EXPECT_EQ(report.Take(), L"");
    EXPECT_EQ(report.Write(hidden), 0);
    EXPECT_EQ(report.Take(), L"Name : X\r\n");
}

}  // namespace
