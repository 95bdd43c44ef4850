#include <gtest/gtest.h>
#include <string>

#include "message_catalogue_writer.h"
#include "zrkernel/string.h"
#include "zrmivo/messages.h"
#include "zros/notifier.h"

namespace {

constexpr const wchar_t* kDefault = L"the default";
constexpr std::ptrdiff_t kBufferSize = 512;

struct Notice {
    std::wstring caption;
    std::wstring text;
};
std::vector<Notice> g_notices;
void RecordNotice(const wchar_t* caption, const wchar_t* text) { g_notices.push_back({caption, text}); }

// Every test leaves no library loaded and the default notifier installed.
class MessageLibrary : public testing::Test {
protected:
    void SetUp() override
    {
        g_notices.clear();
        previous = ZrOsSetNotifier(RecordNotice);
    }
    void TearDown() override
    {
        ZrMivoUnloadMessageLibrary();
        ZrOsSetNotifier(previous);
    }
    ZrOsNotifier previous = nullptr;
    ScopedEnvironment noDirectory{"VUSKMSGS", nullptr};
};

TEST_F(MessageLibrary, LoadedLibraryAnswersEveryLookupUntilUnloaded)
{
    ASSERT_TRUE(ZrMivoLoadMessageLibrary(ZrString(ZR_TEST_MESSAGE_LIBRARY)));
    EXPECT_TRUE(g_notices.empty());
    EXPECT_STREQ(LookupMessage(L"STEP:435", kDefault), L"library text for STEP:435");
    EXPECT_STREQ(LookupMessage(L"no colon", kDefault), L"library text for no colon");  // the library sees every key
    EXPECT_EQ(ZrMivoUnloadMessageLibrary(), 0);
    EXPECT_EQ(LookupMessage(L"STEP:435", kDefault), kDefault);
    EXPECT_EQ(ZrMivoUnloadMessageLibrary(), 0);  // unloading twice is harmless
}

TEST_F(MessageLibrary, NothingWrittenGivesTheDefaultAndStillUsesABuffer)
{
    ASSERT_TRUE(ZrMivoLoadMessageLibrary(ZrString(ZR_TEST_MESSAGE_LIBRARY)));
    const wchar_t* before = LookupMessage(L"A:1", kDefault);
    EXPECT_EQ(LookupMessage(L"LIB:ZERO", kDefault), kDefault);
    const wchar_t* after = LookupMessage(L"A:2", kDefault);
    const std::ptrdiff_t advance = (after - before) / kBufferSize;
    EXPECT_TRUE(advance == 2 || advance == 2 - 20) << advance;
}

TEST_F(MessageLibrary, UnterminatedAnswerIsTerminated)
{
    ASSERT_TRUE(ZrMivoLoadMessageLibrary(ZrString(ZR_TEST_MESSAGE_LIBRARY)));
    EXPECT_EQ(std::wstring(LookupMessage(L"LIB:LONG", kDefault)), std::wstring(kBufferSize - 1, L'x'));
}

TEST_F(MessageLibrary, ExceptionInTheEntryPointIsNoticedAndPassedOn)
{
    ASSERT_TRUE(ZrMivoLoadMessageLibrary(ZrString(ZR_TEST_MESSAGE_LIBRARY)));
    EXPECT_THROW(LookupMessage(L"LIB:THROW", kDefault), std::exception);
    ASSERT_EQ(g_notices.size(), 1u);
    EXPECT_EQ(g_notices[0].caption, L"Error");
    EXPECT_EQ(g_notices[0].text, L"Abnormal call to message function !");
}

TEST_F(MessageLibrary, LibraryWithoutEntryPointIsRefused)
{
    const ZrString name(ZR_TEST_LIBRARY_WITHOUT_ENTRY);
    EXPECT_FALSE(ZrMivoLoadMessageLibrary(name));
    ASSERT_EQ(g_notices.size(), 1u);
    EXPECT_EQ(g_notices[0].caption, std::wstring(L"No message function in DLL ") + name.GetText());
    EXPECT_NE(g_notices[0].text.find(L"VuskOrGetTxt"), std::wstring::npos);  // the loader's reason
    EXPECT_EQ(LookupMessage(L"STEP:435", kDefault), kDefault);
}

TEST_F(MessageLibrary, MissingLibraryIsRefusedAndReplacesTheLoadedOne)
{
    ASSERT_TRUE(ZrMivoLoadMessageLibrary(ZrString(ZR_TEST_MESSAGE_LIBRARY)));
    EXPECT_FALSE(ZrMivoLoadMessageLibrary(ZrString("/nonexistent/libmessages.so")));
    ASSERT_EQ(g_notices.size(), 1u);
    EXPECT_EQ(g_notices[0].caption, L"Error in loading resource DLL /nonexistent/libmessages.so");
    EXPECT_FALSE(g_notices[0].text.empty());
    EXPECT_EQ(LookupMessage(L"STEP:435", kDefault), kDefault);  // the earlier library was freed
    EXPECT_FALSE(ZrMivoLoadMessageLibrary(ZrString()));         // a name without text
}

TEST_F(MessageLibrary, LongNameGivesABoundedCaption)
{
    const std::string longName = "/nonexistent/" + std::string(1000, 'n') + ".so";
    EXPECT_FALSE(ZrMivoLoadMessageLibrary(ZrString(longName.c_str())));
    ASSERT_EQ(g_notices.size(), 1u);
    EXPECT_EQ(g_notices[0].caption.size(), 812u);
}

}  // namespace
