#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

#include "zros/code_page.h"

namespace {

struct DecodeCase {
    const char* name;
    std::string bytes;
    int expected;
    int consumed;  // how far *next moves
};

TEST(DecodeUtf8, ReadsOneSequenceOrNamesItsFailure)
{
    const DecodeCase cases[] = {
        {"ascii", "A", 'A', 1},
        {"two bytes", "\xC3\xA9", 0xE9, 2},
        {"four bytes", "\xF0\x9F\x98\x80", 0x1F600, 4},
        {"overlong form is accepted", "\xC0\x80", 0, 2},
        {"surrogate value is accepted", "\xED\xA0\x80", 0xD800, 3},
        {"five continuation bytes keep 31 bits", "\xFD\xBF\xBF\xBF\xBF\xBF", 0x7FFFFFFF, 6},
        {"stray continuation byte", "\x80", kUtf8StrayContinuation, 0},
        {"input ends inside a sequence", "\xE2\x82", kUtf8EndsInsideSequence, 2},
        {"byte that does not continue", "\xC3\x41", kUtf8MissingContinuation, 1},
    };
    for (const DecodeCase& c : cases) {
        const auto* start = reinterpret_cast<const unsigned char*>(c.bytes.data());
        const unsigned char* next = nullptr;
        EXPECT_EQ(DecodeUtf8(start, static_cast<int>(c.bytes.size()), &next), c.expected) << c.name;
        EXPECT_EQ(next - start, c.consumed) << c.name;
    }
}

std::u16string ConvertToUtf16(const char* utf8, bool& failed)
{
    char16_t* out = reinterpret_cast<char16_t*>(1);
    Utf8ToUtf16(utf8, &out);
    failed = out == nullptr;
    std::u16string text = out ? out : u"";
    std::free(out);
    return text;
}

TEST(Utf8ToUtf16, SupplementaryCharacterBecomesSurrogatePair)
{
    bool failed;
    const std::u16string text = ConvertToUtf16("A\xF0\x9F\x98\x80", failed);
    ASSERT_FALSE(failed);
    EXPECT_EQ(text, (std::u16string{0x0041, 0xD83D, 0xDE00}));
}

TEST(Utf8ToUtf16, FailuresGiveNull)
{
    const char* failing[] = {"\x80", "ok\xC3", "\xF4\x90\x80\x80" /* 0x110000 */, nullptr};
    for (const char* input : failing) {
        bool failed;
        ConvertToUtf16(input, failed);
        EXPECT_TRUE(failed) << (input ? input : "null");
    }
}

TEST(Utf8ToUtf16, LongTextGrowsPastSeveralSteps)
{
    std::string input;
    for (int i = 0; i < 700; ++i) input += "\xC3\xA9";  // U+00E9
    bool failed;
    const std::u16string text = ConvertToUtf16(input.c_str(), failed);
    ASSERT_FALSE(failed);
    EXPECT_EQ(text, std::u16string(700, u'\u00E9'));
    EXPECT_TRUE(ConvertToUtf16("", failed).empty());
    EXPECT_FALSE(failed);
}

TEST(CodePage, WideAndUtf8RoundTrip)
{
    const wchar_t* wide = L"A\u00E9\u20AC\U0001F600";
    EXPECT_EQ(ZrOsWideToUtf8(wide), "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(ZrOsNarrowToWide(ZrOsWideToUtf8(wide).c_str()), wide);
    const wchar_t notACodePoint[] = {static_cast<wchar_t>(0xD800), 0};
    EXPECT_EQ(ZrOsWideToUtf8(notACodePoint), "\xEF\xBF\xBD");
    EXPECT_EQ(ZrOsNarrowToWide("caf\xE9"), L"caf\u00E9");  // Latin-1 fallback
}

}  // namespace
