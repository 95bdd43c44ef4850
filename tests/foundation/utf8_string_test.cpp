/*
 * Checks that Utf8ToZrString always replaces the old text: with the converted text, with an empty
 * string for empty input, or with none for null or malformed input.
 */
#include <gtest/gtest.h>

#include "zrkernel/string.h"
#include "zrmivo/messages.h"

namespace {

TEST(Utf8ToZrString, ConvertsOrLeavesAStringWithoutText)
{
    ZrString out(L"old");
    Utf8ToZrString("A\xF0\x9F\x98\x80", out);
    ASSERT_NE(out.GetText(), nullptr);
    EXPECT_STREQ(out.GetText(), L"A\U0001F600");

    // 0x80 is a continuation byte without a lead byte, so it is not valid UTF-8.
    Utf8ToZrString("\x80", out);
    EXPECT_EQ(out.GetText(), nullptr);
    out = L"again";
    Utf8ToZrString(nullptr, out);
    EXPECT_EQ(out.GetText(), nullptr);
    Utf8ToZrString("", out);
    ASSERT_NE(out.GetText(), nullptr);
    EXPECT_STREQ(out.GetText(), L"");
}

}  // namespace
