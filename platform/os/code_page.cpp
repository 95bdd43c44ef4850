// Code-page conversion: strict UTF-8 with a Latin-1 fallback, to and from wide text.
#include "zros/code_page.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Decodes one strict UTF-8 sequence at text; 0 when it is not a valid, shortest-form sequence.
int DecodeStrictUtf8(const unsigned char* text, char32_t& out)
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

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSupplementary = 0x10000;

void AppendUtf8(std::string& out, char32_t code)
{
    if (code > kLastCodePoint || (code >= 0xD800 && code <= 0xDFFF)) code = kReplacementCharacter;
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < kFirstSupplementary) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

}  // namespace

std::wstring ZrOsNarrowToWide(const char* text)
{
    std::wstring wide;
    if (!text) return wide;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    while (*bytes) {
        char32_t code;
        const int used = DecodeStrictUtf8(bytes, code);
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

std::string ZrOsWideToUtf8(const wchar_t* text)
{
    std::string narrow;
    if (!text) return narrow;
    for (; *text; ++text) AppendUtf8(narrow, static_cast<char32_t>(*text));
    return narrow;
}

int DecodeUtf8(const unsigned char* position, int bytesLeft, const unsigned char** next)
{
    const unsigned char* cursor = position;
    auto finish = [&](int result) {
        if (next) *next = cursor;
        return result;
    };
    if (bytesLeft < 1) return finish(kUtf8EndsInsideSequence);
    const unsigned char lead = *cursor;
    if (lead < 0x80) {
        ++cursor;
        return finish(lead);
    }
    if ((lead & 0xC0) == 0x80) return finish(kUtf8StrayContinuation);

    // One continuation byte per leading 1 bit after the first, at most five.
    int continuations = 0;
    for (unsigned char bit = 0x40; (lead & bit) && continuations < 5; bit >>= 1) ++continuations;
    static constexpr std::uint32_t kValueMask[6] = {0, 0x7FF, 0xFFFF, 0x1FFFFF, 0x3FFFFFF, 0x7FFFFFFF};
    std::uint32_t value = lead;
    ++cursor;
    for (int i = 0; i < continuations; ++i) {
        if (cursor - position >= bytesLeft) return finish(kUtf8EndsInsideSequence);
        if ((*cursor & 0xC0) != 0x80) return finish(kUtf8MissingContinuation);
        value = (value << 6) | (*cursor & 0x3F);
        ++cursor;
    }
    return finish(static_cast<int>(value & kValueMask[continuations]));
}

void Utf8ToUtf16(const char* utf8, char16_t** out)
{
    constexpr std::size_t kGrowthUnits = 256;
    *out = nullptr;
    if (!utf8) return;
    const auto* cursor = reinterpret_cast<const unsigned char*>(utf8);
    const auto* end = cursor + std::strlen(utf8);

    std::size_t capacity = kGrowthUnits;
    std::size_t length = 0;
    auto* units = static_cast<char16_t*>(std::malloc(capacity * sizeof(char16_t)));
    if (!units) return;
    auto push = [&](char16_t unit) {
        if (length == capacity) {
            auto* grown = static_cast<char16_t*>(std::realloc(units, (capacity + kGrowthUnits) * sizeof(char16_t)));
            if (!grown) return false;
            units = grown;
            capacity += kGrowthUnits;
        }
        units[length++] = unit;
        return true;
    };

    bool ok = true;
    while (ok && cursor < end) {
        const int code = DecodeUtf8(cursor, static_cast<int>(end - cursor), &cursor);
        if (code < 0 || static_cast<char32_t>(code) > kLastCodePoint) {
            ok = false;
        } else if (static_cast<char32_t>(code) < kFirstSupplementary) {
            ok = push(static_cast<char16_t>(code));
        } else {
            const char32_t offset = static_cast<char32_t>(code) - kFirstSupplementary;
            ok = push(static_cast<char16_t>(0xD800 | (offset >> 10))) && push(static_cast<char16_t>(0xDC00 | (offset & 0x3FF)));
        }
    }
    if (ok) ok = push(u'\0');
    if (!ok) {
        std::free(units);
        return;
    }
    auto* shrunk = static_cast<char16_t*>(std::realloc(units, length * sizeof(char16_t)));
    *out = shrunk ? shrunk : units;
}
