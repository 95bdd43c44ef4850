#include <gtest/gtest.h>
#include <string>

#include "zros/notifier.h"

namespace {

std::wstring g_lastCaption;
std::wstring g_lastText;

void Record(const wchar_t* caption, const wchar_t* text)
{
    g_lastCaption = caption;
    g_lastText = text;
}

TEST(Notifier, DefaultWritesCaptionAndTextToStandardError)
{
    const ZrOsNotifier previous = ZrOsSetNotifier(nullptr);
    testing::internal::CaptureStderr();
    ZrOsNotify(L"Error", L"caf\u00E9");
    ZrOsNotify(L"Caption", nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: caf\xC3\xA9\nCaption: \n");
    ZrOsSetNotifier(previous);
}

TEST(Notifier, InstalledReceiverGetsNoticesAndIsReplacedInTurn)
{
    const ZrOsNotifier previous = ZrOsSetNotifier(Record);
    ZrOsNotify(L"Title", L"body");
    EXPECT_EQ(g_lastCaption, L"Title");
    EXPECT_EQ(g_lastText, L"body");
    EXPECT_EQ(ZrOsSetNotifier(previous), Record);
}

}  // namespace
