#include "zros/code_page.h"

#include <cstdint>

namespace {

// Decodes one UTF-8 sequence at text; 0 when it is not a valid, shortest-form sequence.
int DecodeUtf8(const unsigned char* text, char32_t& out)
{
    const unsigned char lead = text[0];
    int length;
    char32_t value;
    if (lead < 0x80) {
        out = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    } else {
        return 0;
    }
    for (int i = 1; i < length; ++i) {
        if ((text[i] & 0xC0) != 0x80) return 0;
        value = (value << 6) | (text[i] & 0x3F);
    }
    static constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    out = value;
    return length;
}

}  // namespace

std::wstring ZrOsNarrowToWide(const char* text)
{
    std::wstring wide;
    if (!text) return wide;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    while (*bytes) {
        char32_t code;
        const int used = DecodeUtf8(bytes, code);
        if (used == 0) {
            wide.push_back(static_cast<wchar_t>(*bytes));  // Latin-1: the byte is the code point
            ++bytes;
        } else {
            wide.push_back(static_cast<wchar_t>(code));
            bytes += used;
        }
    }
    return wide;
}
