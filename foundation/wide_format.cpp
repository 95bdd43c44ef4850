// The wide printf-style formatter behind the printers, bounded on every field.
#include "foundation/wide_format.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <vector>

namespace {

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

bool IsOneOf(wchar_t c, const wchar_t* set) { return c != L'\0' && std::wcschr(set, c); }

// Digits from position i on, as a number saturated far above any bound of the printers.
std::uint64_t ReadNumber(std::wstring_view text, std::size_t& i)
{
    constexpr std::uint64_t kSaturation = 0xFFFFFFFFull;
    std::uint64_t value = 0;
    while (i < text.size() && IsDigit(text[i])) {
        value = std::min(kSaturation, value * 10 + static_cast<std::uint64_t>(text[i] - L'0'));
        ++i;
    }
    return value;
}

// One conversion, read from just after its '%' the way the C library reads it:
// [argument$] flags [width | *[argument$]] [. precision | .*[argument$]] length letter.
struct LexedConversion {
    std::size_t next = 0;                // where reading goes on after this conversion
    std::vector<std::size_t> stars;      // positions of '*' widths and precisions, which take arguments
    bool positional = false;             // an argument number with '$' was given
    std::size_t lengthStart = 0;         // position of the length modifier
    bool complete = false;               // the text did not end before the conversion letter
    std::uint64_t widestField = 0;       // the largest literal width or precision
};

LexedConversion LexConversion(std::wstring_view text, std::size_t i)
{
    LexedConversion c;
    auto argumentNumber = [&]() {
        std::size_t j = i;
        ReadNumber(text, j);
        if (j > i && j < text.size() && text[j] == L'$') {
            c.positional = true;
            i = j + 1;
        }
    };
    auto widthOrPrecision = [&]() {
        if (i < text.size() && text[i] == L'*') {
            c.stars.push_back(i);
            ++i;
            argumentNumber();
            return;
        }
        c.widestField = std::max(c.widestField, ReadNumber(text, i));
    };
    argumentNumber();
    while (i < text.size() && IsOneOf(text[i], L"-+ #0'")) ++i;
    widthOrPrecision();
    if (i < text.size() && text[i] == L'.') {
        ++i;
        widthOrPrecision();
    }
    c.lengthStart = i;
    while (i < text.size() && IsOneOf(text[i], L"hlLqjzt")) ++i;
    c.complete = i < text.size();
    c.next = c.complete ? i + 1 : i;
    return c;
}

struct Conversion {
    std::size_t letter;      // position of the conversion letter in the format
    std::wstring signature;  // length modifier and letter, or "*" for a width or precision argument
};

// Lists the conversions of format; false when a conversion is incomplete, unknown, %n or positional, or
// has a literal width or precision that cannot fit the printers' bound.
bool ParseConversions(const wchar_t* format, std::vector<Conversion>& out)
{
    if (!format) return false;
    const std::wstring_view text(format);
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != L'%') {
            ++i;
            continue;
        }
        ++i;
        if (i < text.size() && text[i] == L'%') {
            ++i;
            continue;
        }
        const LexedConversion c = LexConversion(text, i);
        if (c.positional || !c.complete || c.widestField > kPrinterTextLimit) return false;
        const std::size_t letter = c.next - 1;
        if (text[letter] == L'n' || !IsOneOf(text[letter], L"diouxXeEfFgGaAcCsSp")) return false;
        for (std::size_t star : c.stars) out.push_back({star, L"*"});
        out.push_back({letter, std::wstring(text.substr(c.lengthStart, c.next - c.lengthStart))});
        i = c.next;
    }
    return true;
}

// The largest literal width or precision of any conversion of the format, well formed or not.
std::uint64_t WidestField(std::wstring_view text)
{
    std::uint64_t widest = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != L'%') {
            ++i;
            continue;
        }
        ++i;
        if (i < text.size() && text[i] == L'%') {
            ++i;
            continue;
        }
        const LexedConversion c = LexConversion(text, i);
        widest = std::max(widest, c.widestField);
        i = c.next;
    }
    return widest;
}

}  // namespace

WideFormatResult FormatWide(const wchar_t* format, va_list args)
{
    WideFormatResult result{{}, -1};
    if (!format) return result;
    wchar_t* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* stream = open_wmemstream(&buffer, &size);
    if (!stream) return result;
    const int written = std::vfwprintf(stream, format, args);
    std::fclose(stream);
    if (written >= 0 && buffer) result = {std::wstring(buffer, size), written};
    std::free(buffer);
    return result;
}

WideFormatResult FormatWideBounded(const wchar_t* format, va_list args)
{
    WideFormatResult result{{}, -1};
    // A field wider than the bound could only be cut, and the C library would still produce (or, for a
    // precision, allocate) all of it first.
    if (!format || WidestField(format) > kPrinterTextLimit) return result;
    // The C library writes at most kPrinterTextLimit characters and, when the text is longer, no terminator:
    // the spare zeros end the text in every case.
    std::vector<wchar_t> buffer(kPrinterTextLimit + 2, L'\0');
    result.status = std::vswprintf(buffer.data(), kPrinterTextLimit + 1, format, args);
    result.text.assign(buffer.data());
    return result;
}

bool HaveSameConversions(const wchar_t* candidate, const wchar_t* reference)
{
    std::vector<Conversion> candidateConversions;
    std::vector<Conversion> referenceConversions;
    if (!ParseConversions(candidate, candidateConversions) || !ParseConversions(reference, referenceConversions)) return false;
    if (candidateConversions.size() != referenceConversions.size()) return false;
    for (std::size_t k = 0; k < candidateConversions.size(); ++k) {
        if (candidateConversions[k].signature != referenceConversions[k].signature) return false;
    }
    return true;
}

std::wstring WithWideStringConversions(const wchar_t* format)
{
    std::vector<Conversion> conversions;
    std::wstring text(format ? format : L"");
    if (!ParseConversions(text.c_str(), conversions)) return text;
    // Insert from the back so that earlier positions stay valid.
    for (auto it = conversions.rbegin(); it != conversions.rend(); ++it) {
        if (it->signature == L"s") text.insert(it->letter, 1, L'l');
    }
    return text;
}
