#include <gtest/gtest.h>

#include "foundation/wide_format.h"

namespace {

TEST(HaveSameConversions, AcceptsOnlyFormatsTakingTheSameArguments)
{
    struct Case {
        const wchar_t* candidate;
        const wchar_t* reference;
        bool same;
    };
    const Case cases[] = {
        {L"\n  FEHLER %d : [%s]\n", L"\n  ERROR %d : [%s]\n", true},
        {L"%5d%% done %-8s", L"%d %s", true},  // flags, width and %% do not change the arguments
        {L"no conversions", L"none either", true},
        {L"%s %d", L"%d %s", false},
        {L"%d", L"%d %s", false},
        {L"%ld %s", L"%d %s", false},
        {L"%*d %s", L"%d %s", false},  // a '*' width takes an argument of its own
        {L"%d %n", L"%d %n", false},    // %n is never accepted
        {L"%1$d", L"%d", false},        // positional arguments are not accepted
        {L"trailing %", L"trailing ", false},
        {L"%y", L"%d", false},
        {nullptr, L"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HaveSameConversions(c.candidate, c.reference), c.same) << (c.candidate ? c.candidate : L"null");
    }
}

TEST(WithWideStringConversions, MarksPlainStringConversionsWide)
{
    EXPECT_EQ(WithWideStringConversions(L"%d [%s] %-4s %%s %ls"), L"%d [%ls] %-4ls %%s %ls");
}

}  // namespace
