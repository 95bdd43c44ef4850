// UTF-8 text into ZrString, one code point per wide character.
#include <cstring>
#include <string>

#include "zrkernel/string.h"
#include "zrmivo/messages.h"
#include "zros/code_page.h"

// Decodes with the rules of Utf8ToUtf16 (the same failures give a string without text), one code point per
// wide character as ZrString holds them here.
void Utf8ToZrString(const char* utf8, ZrString& out)
{
    constexpr int kLastCodePoint = 0x10FFFF;
    if (!utf8) {
        out = ZrString();
        return;
    }
    const auto* cursor = reinterpret_cast<const unsigned char*>(utf8);
    const auto* end = cursor + std::strlen(utf8);
    std::wstring wide;
    while (cursor < end) {
        const int code = DecodeUtf8(cursor, static_cast<int>(end - cursor), &cursor);
        if (code < 0 || code > kLastCodePoint) {
            out = ZrString();
            return;
        }
        wide.push_back(static_cast<wchar_t>(code));
    }
    out = ZrString(wide.c_str());
}
