// The report of parameter lists: the display codes of the entry callback, the typed values, the
// children one level deeper, the bounded indentation and its return to the top after every report.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "describer_report.h"
#include "report_fixtures.h"
#include "zrkernel/geometric_items.h"
#include "zrkernel/parameter_list.h"
#include "zrtolm/strong_assert.h"

namespace {

struct Entry {
    std::wstring name;
    int code;
};

// What the entry callback answers, by entry: a name and a display code (entries not listed: no
// name, code 0).
std::map<const ZrStep*, Entry> gEntries;

int QueryEntry(ZrParameterQuery* query)
{
    const auto found = gEntries.find(query->item);
    if (found == gEntries.end()) return 0;
    *query->name = found->second.name.c_str();
    return found->second.code;
}

// Enumeration 7 holds (1, A) and (2, B); the others cannot be looked up.
int QueryEnumeration(ZrEnumerationQuery* query, int)
{
    if (query->identifier != 7) return -1;
    query->entries.Add(ZrEnumerationEntry{1, ZrString(L"A")});
    query->entries.Add(ZrEnumerationEntry{2, ZrString(L"B")});
    return 0;
}

const ZrParameterCallbacks kCallbacks{QueryEntry, QueryEnumeration};

class ParameterListDescriber : public ::testing::Test {
protected:
    void TearDown() override { gEntries.clear(); }

    // entity gets name and code from the callback.
    template <class Entity>
    Entity* Named(Entity* entity, const wchar_t* name, int code)
    {
        gEntries[entity] = {name, code};
        return entity;
    }
    // A new group holding the items, named when name is given.
    ZrParameterGroup* Group(std::initializer_list<ZrStep*> items, const wchar_t* name = nullptr)
    {
        auto* group = new ZrParameterGroup;
        for (ZrStep* item : items) group->AddItem(item);
        if (name) Named(group, name, 0);
        return group;
    }
    // The indentation is back at the top: a top-level report starts with its empty line.
    void ExpectAtTopLevel()
    {
        ZrParameterList hidden(&kCallbacks);
        Named(&hidden, L"", 3);
        ZrTestReport report;
        EXPECT_EQ(report.Write(hidden), 0);
        EXPECT_EQ(report.Text(), L"\r\n");
    }
};

TEST_F(ParameterListDescriber, ListWithOneChildOfTwoValues)
{
    ZrParameterList params(&kCallbacks);
    Named(&params, L"Params", 0);
    params.AddChild(Group({Named(new ZrIntegerParameter(&kCallbacks, 3), L"Count", 2), Named(new ZrRealParameter(&kCallbacks, 2.5), L"Length", 2)}, L"G"));
    ZrTestReport report;
    EXPECT_EQ(report.Write(params), 0);
    EXPECT_EQ(report.Text(), L"\r\nParams\r\n G\r\n  Count : 3\r\n  Length : 2.500000\r\n");
    ExpectAtTopLevel();
}

TEST_F(ParameterListDescriber, TopLevelEntries)
{
    ZrIntegerParameter hidden(&kCallbacks, 1), nothing(&kCallbacks, 1), unnamed(&kCallbacks, 5);
    ZrEnumeratedParameter labelled(&kCallbacks, 7, 2), unlabelled(&kCallbacks, 7, 3), noEnumeration(&kCallbacks, 0, 2);
    ZrTextParameter noText(&kCallbacks, ZrString()), text(&kCallbacks, ZrString(L"abc"));
    ZrRealParameter real(&kCallbacks, 2.5);
    struct Case {
        const char* name;
        const ZrParameterList& entry;
        int result;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {"code -1: not described", *Named(&hidden, L"H", -1), -1, L"\r\n"},
        {"code 3: an empty line", *Named(&nothing, L"N", 3), 0, L"\r\n"},
        {"typed value without name", *Named(&unnamed, L"", 2), 0, L"\r\nNo name : 5\r\n"},
        {"enumerated value with its label", *Named(&labelled, L"E", 2), 0, L"\r\nE : 2 (B) \r\n"},
        {"value the enumeration does not hold", *Named(&unlabelled, L"E", 2), 0, L"\r\nE : 3\r\n"},
        {"no enumeration to look up", *Named(&noEnumeration, L"E", 2), 0, L"\r\nE : 2\r\n"},
        {"text without text", *Named(&noText, L"T", 2), 0, L"\r\nT : <Empty>\r\n"},
        {"text", *Named(&text, L"T", 2), 0, L"\r\nT : abc\r\n"},
        {"real, not scaled", *Named(&real, L"R", 2), 0, L"\r\nR : 2.500000\r\n"},
    };
    for (const Case& c : cases) {
        ZrTestReport report(0, 2.0);
        EXPECT_EQ(report.Write(c.entry), c.result) << c.name;
        EXPECT_EQ(report.Text(), c.expected) << c.name;
    }
    ExpectAtTopLevel();
}

TEST_F(ParameterListDescriber, WithoutEntryCallbackNothingIsWritten)
{
    const ZrParameterCallbacks enumerationOnly{nullptr, QueryEnumeration};
    ZrParameterList bare, withoutEntry(&enumerationOnly);
    ZrTestReport report;
    EXPECT_EQ(report.Write(bare), -1);
    EXPECT_EQ(report.Write(withoutEntry), -1);
    EXPECT_EQ(report.Text(), L"");
}

// Codes 1 and 4 and the other codes with children; the flag 0x1 leaves the children out. Items of
// other classes are written by their own describers, without indentation.
TEST_F(ParameterListDescriber, ChildrenByCode)
{
    auto* set = new ZrGeometricSet;
    const auto makeList = [&](ZrParameterList* list) {
        list->AddChild(Group({Named(new ZrIntegerParameter(&kCallbacks, 1), L"I", 2)}, L"G"));
        list->AddChild(Group({set}));
        return list;
    };
    ZrPtr<ZrParameterList> childrenOnly = makeList(Named(new ZrParameterList(&kCallbacks), L"L", 1));
    ZrPtr<ZrParameterList> nameAndChildren = makeList(Named(new ZrIntegerParameter(&kCallbacks, 9), L"N", 4));
    ZrPtr<ZrParameterList> valueAndChildren = makeList(Named(new ZrIntegerParameter(&kCallbacks, 9), L"N", 0));
    const std::wstring children = L" G\r\n  I : 1\r\nGEOMETRIC SET\r\nNumber of entities :0\r\n";
    struct Case {
        const ZrParameterList& list;
        int options;
        std::wstring expected;
    };
    const Case cases[] = {
        {*childrenOnly, 0, L"\r\n" + children},
        {*nameAndChildren, 0, L"\r\nN\r\n" + children},
        {*valueAndChildren, 0, L"\r\nN : 9\r\n" + children},
        {*valueAndChildren, 0x1, L"\r\nN : 9\r\n"},
        {*childrenOnly, 0x1, L"\r\n"},
    };
    for (const Case& c : cases) {
        ZrTestReport report(c.options);
        EXPECT_EQ(report.Write(c.list), 0);
        EXPECT_EQ(report.Text(), c.expected);
    }
    ExpectAtTopLevel();
}

// Each nested list stands two spaces deeper than its parent, never deeper than 85 spaces.
TEST_F(ParameterListDescriber, IndentationStopsAt85Spaces)
{
    constexpr int kLevels = 50;
    ZrStep* inner = Named(new ZrIntegerParameter(&kCallbacks, 1), L"I", 2);
    std::wstring innerLines = std::wstring(85, L' ') + L"I : 1\r\n";
    for (int k = kLevels - 1; k >= 0; --k) {
        auto* list = Named(new ZrParameterList(&kCallbacks), (L"L" + std::to_wstring(k)).c_str(), 0);
        list->AddChild(Group({inner}));
        inner = list;
        innerLines = std::wstring(static_cast<std::size_t>(std::min(2 * k, 85)), L' ') + L"L" + std::to_wstring(k) + L"\r\n" + innerLines;
    }
    const ZrPtr<ZrStep> top = inner;
    ZrTestReport report;
    EXPECT_EQ(report.Write(*top), 0);
    EXPECT_EQ(report.Text(), L"\r\n" + innerLines);
    ExpectAtTopLevel();
}

// A null item ends the report; the indentation is back at the top afterwards.
TEST_F(ParameterListDescriber, NullItemEndsTheReportAndIndentationReturns)
{
    auto* nested = Named(new ZrParameterList(&kCallbacks), L"Q", 0);
    nested->AddChild(Group({nullptr}));
    ZrParameterList top(&kCallbacks);
    Named(&top, L"P", 0);
    top.AddChild(Group({nested}));
    ZrTestReport report;
    EXPECT_THROW(report.Write(top), ZrStrongAssertFailed);
    EXPECT_EQ(report.Text(), L"\r\nP\r\n  Q\r\n");
    ExpectAtTopLevel();
}

// A list that holds itself is written once; inside its own report it is not described again.
TEST_F(ParameterListDescriber, ListHoldingItselfIsWrittenOnce)
{
    auto* list = Named(new ZrParameterList(&kCallbacks), L"A", 0);
    const ZrPtr<ZrParameterList> held = list;
    ZrParameterGroup* group = Group({list}, L"G");
    list->AddChild(group);
    ZrTestReport report;
    EXPECT_EQ(report.Write(*list), 0);
    EXPECT_EQ(report.Text(), L"\r\nA\r\n G\r\n");
    ExpectAtTopLevel();
    int count = 0;
    const_cast<ZrPtr<ZrStep>&>(group->GetGroupItems(count)[0]) = nullptr;  // breaks the cycle of references
}

}  // namespace
