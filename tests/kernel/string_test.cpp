#include <gtest/gtest.h>

#include "zrkernel/string.h"

namespace {

TEST(String, NullAndEmptyTexts)
{
    const ZrString nullText(static_cast<const char*>(nullptr));
    EXPECT_EQ(nullText.GetText(), nullptr);
    EXPECT_EQ(nullText.Find(L"a"), -1);
    const ZrString empty(L"");
    ASSERT_NE(empty.GetText(), nullptr);
    EXPECT_EQ(empty.Find(L""), -1);
}

TEST(String, Find)
{
    const ZrString s("abc");
    EXPECT_EQ(s.Find(L"b"), 1);
    EXPECT_EQ(s.Find(L"x"), -1);
    EXPECT_EQ(s.Find(L"abc"), 0);
}

TEST(String, NarrowTextIsUtf8WithLatin1Fallback)
{
    EXPECT_STREQ(ZrString("\xC3\xA9t\xC3\xA9").GetText(), L"\u00E9t\u00E9");  // valid UTF-8
    EXPECT_STREQ(ZrString("caf\xE9").GetText(), L"caf\u00E9");                // a lone Latin-1 byte
    EXPECT_STREQ(ZrString("\xF0\x9F\x98\x80").GetText(), L"\U0001F600");
    EXPECT_STREQ(ZrString("\xC0\xAF").GetText(), L"\u00C0\u00AF");  // an overlong form is not UTF-8
}

TEST(String, SharingAndSelfAssignment)
{
    ZrString a(L"shared");
    ZrString b = a;
    EXPECT_EQ(a.GetReferenceCount(), 2);
    b = b;
    EXPECT_EQ(b.GetReferenceCount(), 2);
    EXPECT_STREQ(b.GetText(), L"shared");
    b = L"own";
    EXPECT_EQ(b.GetReferenceCount(), 1);
    EXPECT_EQ(a.GetReferenceCount(), 1);
    EXPECT_STREQ(a.GetText(), L"shared");
}

}  // namespace
