#include "foundation/wide_format.h"

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <vector>

namespace {

struct Conversion {
    std::size_t letter;      // position of the conversion letter in the format
    std::wstring signature;  // length modifier and letter, or "*" for a width or precision argument
};

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// Lists the conversions of format; false when a conversion is incomplete, unknown, %n or positional.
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
        while (i < text.size() && std::wcschr(L"-+ #0'", text[i])) ++i;
        auto numberOrStar = [&]() {
            if (i < text.size() && text[i] == L'*') {
                out.push_back({i, L"*"});
                ++i;
                return;
            }
            while (i < text.size() && IsDigit(text[i])) ++i;
        };
        numberOrStar();
        if (i < text.size() && text[i] == L'$') return false;
        if (i < text.size() && text[i] == L'.') {
            ++i;
            numberOrStar();
        }
        const std::size_t lengthStart = i;
        while (i < text.size() && std::wcschr(L"hlLqjzt", text[i])) ++i;
        if (i >= text.size() || text[i] == L'n' || !std::wcschr(L"diouxXeEfFgGaAcCsSp", text[i])) return false;
        out.push_back({i, std::wstring(text.substr(lengthStart, i + 1 - lengthStart))});
        ++i;
    }
    return true;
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
