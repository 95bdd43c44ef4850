// The notifier that stands in for message boxes: standard error unless the host installs its own.
#include "zros/notifier.h"

#include <cstdio>
#include <string>

#include "zros/code_page.h"

namespace {

// Written as UTF-8 bytes so that the stream keeps its narrow orientation.
void NotifyOnStandardError(const wchar_t* caption, const wchar_t* text)
{
    const std::string line = ZrOsWideToUtf8(caption) + ": " + ZrOsWideToUtf8(text) + "\n";
    std::fputs(line.c_str(), stderr);
}

ZrOsNotifier g_notifier = NotifyOnStandardError;

}  // namespace

ZrOsNotifier ZrOsSetNotifier(ZrOsNotifier receiver)
{
    const ZrOsNotifier previous = g_notifier;
    g_notifier = receiver ? receiver : NotifyOnStandardError;
    return previous;
}

void ZrOsNotify(const wchar_t* caption, const wchar_t* text)
{
    g_notifier(caption ? caption : L"", text ? text : L"");
}
