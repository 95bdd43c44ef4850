// The attribute lines of the reports: header, reserved sets, titles joined by "/", values by type.
#include <gtest/gtest.h>

#include <initializer_list>

#include "describer_report.h"
#include "properties/modeller_attribute_writer.h"
#include "zrkernel/geometric_items.h"

namespace {

ZrModellerAttribute Set(const wchar_t* title, std::initializer_list<ZrModellerAttributeEntry> entries)
{
    ZrModellerAttribute set{ZrString(title)};
    for (const ZrModellerAttributeEntry& entry : entries) set.GetEntries().Add(entry);
    return set;
}

std::wstring Written(std::initializer_list<ZrModellerAttribute> sets, bool withHeader)
{
    ZrSArray<ZrModellerAttribute> array;
    for (const ZrModellerAttribute& set : sets) array.Add(set);
    ZrTestReport report(0, 2.0);
    EXPECT_EQ(WriteModellerAttributes(array, &report.data, withHeader), 0);
    return report.Text();
}

TEST(ModellerAttributeWriter, SetWithHeader)
{
    const std::wstring text = Written({Set(L"Material", {ZrModellerAttributeEntry::Real(L"Density", 7.85), ZrModellerAttributeEntry::Text(L"Name", "Steel")})}, true);
    EXPECT_EQ(text, L"\r\nAttributes :\r\n\n Material/Density = 7.850000\r\n\r\n Material/Name = Steel\r\n\r\n");
}

// Sets whose titles begin with a reserved prefix are left out; the header comes once, before the
// first set written, and not at all when every set is left out.
TEST(ModellerAttributeWriter, ReservedSetsAndTheHeader)
{
    const ZrModellerAttributeEntry one = ZrModellerAttributeEntry::Integer(L"K", 1);
    EXPECT_EQ(Written({Set(L"__PRC_EXTERNAL_ATTRIBUTE_more", {one}), Set(L"x__PRC_RESERVED_ATTRIBUTE", {one}), Set(L"__PRC_RESERVED_ATTRIBUTE", {one}),
                       Set(L"S", {one})},
                      true),
              L"\r\nAttributes :\r\n\n x__PRC_RESERVED_ATTRIBUTE/K = 1\r\n\r\n S/K = 1\r\n\r\n");
    EXPECT_EQ(Written({Set(L"__PRC_EXTERNAL_ATTRIBUTE", {one}), Set(L"__PRC_RESERVED_ATTRIBUTEs", {one})}, true), L"");
    EXPECT_EQ(Written({Set(L"S", {one})}, false), L" S/K = 1\r\n\r\n");
}

TEST(ModellerAttributeWriter, TitlesAndValues)
{
    struct Case {
        const char* name;
        ZrModellerAttribute set;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {"no set title: the key alone", Set(L"", {ZrModellerAttributeEntry::Integer(L"Key", -4)}), L"Key = -4\r\n\r\n"},
        {"no key: the set title alone", Set(L"S", {ZrModellerAttributeEntry::Integer(L"", 3)}), L" S = 3\r\n\r\n"},
        {"neither", Set(L"", {ZrModellerAttributeEntry::Integer(L"", 3)}), L" = 3\r\n\r\n"},
        {"real, not scaled", Set(L"S", {ZrModellerAttributeEntry::Real(L"R", -1.5)}), L" S/R = -1.500000\r\n\r\n"},
        {"time of 0 cannot be formatted", Set(L"S", {ZrModellerAttributeEntry::Time(L"T", 0)}), L" S/T = 0\r\n\r\n"},
        {"time", Set(L"S", {ZrModellerAttributeEntry::Time(L"T", 86400)}), L" S/T = 1970-01-02 00:00:00\r\n\r\n"},
        {"UTF-8 text", Set(L"S", {ZrModellerAttributeEntry::Text(L"X", "\xC3\xA9t\xC3\xA9")}), L" S/X = \u00e9t\u00e9\r\n\r\n"},
        {"text that is not UTF-8", Set(L"S", {ZrModellerAttributeEntry::Text(L"X", "\xE9t\xE9")}), L" S/X = \u00e9t\u00e9\r\n\r\n"},
        {"no text", Set(L"S", {ZrModellerAttributeEntry::Text(L"X", nullptr)}), L" S/X = \r\n\r\n"},
        {"unknown type", Set(L"S", {ZrModellerAttributeEntry(ZrString(L"U"), 9)}), L" S/U = \r\n\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(Written({c.set}, false), c.expected) << c.name;
}

TEST(ModellerAttributeWriter, ItemAttributesAndForeignWriterData)
{
    ZrGeometricSet item, bare;
    ZrAddModellerAttribute(item, Set(L"S", {ZrModellerAttributeEntry::Integer(L"K", 2)}));
    ZrTestReport report;
    EXPECT_EQ(WriteItemAttributes(bare, &report.data, true), 0);
    EXPECT_EQ(report.Text(), L"");
    EXPECT_EQ(WriteItemAttributes(item, &report.data, true), 0);
    EXPECT_EQ(report.Text(), L"\r\nAttributes :\r\n\n S/K = 2\r\n\r\n");
    ZrWriterData foreign;
    EXPECT_EQ(WriteItemAttributes(item, &foreign, true), 0);
    EXPECT_EQ(WriteItemAttributes(item, nullptr, true), 0);
}

}  // namespace
