// ZrosStream: the kernel's wide output stream and its field width.
#include "zrkernel/os_stream.h"

#include <cstdio>
#include <string>

namespace {

// Room for every ordinary number; a wider one is formatted again into room of its own length.
constexpr int kNumberBufferSize = 64;

}  // namespace

ZrosStream& ZrosStream::operator<<(double value)
{
    const int width = static_cast<int>(m_stream->width());
    const int precision = static_cast<int>(m_stream->precision());
    char buffer[kNumberBufferSize];
    const int length = std::snprintf(buffer, sizeof buffer, "%*.*f", width, precision, value);
    if (length < 0) return *this;
    std::wstring text;
    if (length < kNumberBufferSize) {
        text.assign(buffer, buffer + length);
    } else {
        std::string longText(static_cast<std::size_t>(length) + 1, '\0');
        std::snprintf(longText.data(), longText.size(), "%*.*f", width, precision, value);
        text.assign(longText.begin(), longText.begin() + length);
    }
    // The text already fills the width, so the insertion only resets it to 0.
    *m_stream << text;
    return *this;
}

void ZrosStream::SetWidth(int width) { m_stream->width(width); }
