// Message files: the byte substitution they are stored with, their header, reading and writing.
#include <array>
#include <cstring>
#include <unistd.h>
#include <vector>

#include "foundation/message_catalogue.h"
#include "zros/code_page.h"

namespace {

using ByteTable = std::array<unsigned char, 256>;

// The substitution key: a permutation of the byte values, shuffled (Fisher-Yates) by a fixed linear
// congruential sequence. Message files written with another key do not read.
const ByteTable& SubstitutionKey()
{
    static const ByteTable key = [] {
        ByteTable table;
        for (unsigned i = 0; i < 256; ++i) table[i] = static_cast<unsigned char>(i);
        unsigned state = 0x56534B4Du;
        for (unsigned i = 255; i > 0; --i) {
            state = state * 1103515245u + 12345u;
            const unsigned j = (state >> 16) % (i + 1);
            std::swap(table[i], table[j]);
        }
        return table;
    }();
    return key;
}

const ByteTable& InverseSubstitutionKey()
{
    static const ByteTable inverse = [] {
        ByteTable table;
        const ByteTable& key = SubstitutionKey();
        for (unsigned i = 0; i < 256; ++i) table[key[i]] = static_cast<unsigned char>(i);
        return table;
    }();
    return inverse;
}

// Reads up to size bytes, across short reads; gives how many were read (fewer only at the end or on an error).
std::size_t ReadFully(int descriptor, unsigned char* data, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = read(descriptor, data + done, size - done);
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

void AppendUtf16LittleEndian(std::vector<unsigned char>& out, char16_t unit)
{
    out.push_back(static_cast<unsigned char>(unit & 0xFF));
    out.push_back(static_cast<unsigned char>(unit >> 8));
}

}  // namespace

// Each byte after the first is chained to the scrambled byte before it: s[i] = key[(c[i] + s[i-1]) mod 256].
void ScrambleMessageFileBlock(unsigned char* block, std::size_t size)
{
    const ByteTable& key = SubstitutionKey();
    for (std::size_t i = 1; i < size && i < kMessageFileBlockSize; ++i) {
        block[i] = key[static_cast<unsigned char>(block[i] + block[i - 1])];
    }
}

// The inverse, from the last byte down so that each step still sees the scrambled byte before it.
void RestoreMessageFileBlock(unsigned char* block, std::size_t size)
{
    const ByteTable& inverse = InverseSubstitutionKey();
    if (size > kMessageFileBlockSize) size = kMessageFileBlockSize;
    for (std::size_t i = size; i-- > 1;) {
        block[i] = static_cast<unsigned char>(inverse[block[i]] - block[i - 1]);
    }
}

std::string MessageFileHeader(const wchar_t* catalogue, const wchar_t* language)
{
    return "FICHIER de MESSAGES:" + ZrOsWideToUtf8(catalogue) + ":" + ZrOsWideToUtf8(language) + "\n";
}

int ReadMessageFile(int descriptor, std::FILE* out, const wchar_t* catalogue, const wchar_t* language)
{
    unsigned char block[kMessageFileBlockSize];
    if (ReadFully(descriptor, block, sizeof block) < sizeof block) return -1;
    RestoreMessageFileBlock(block, sizeof block);
    // The header is compared as a zero-terminated text that must end inside the block.
    const std::string expected = MessageFileHeader(catalogue, language);
    const auto* headerEnd = static_cast<const unsigned char*>(std::memchr(block, 0, sizeof block));
    if (!headerEnd || static_cast<std::size_t>(headerEnd - block) != expected.size() ||
        std::memcmp(block, expected.data(), expected.size()) != 0) {
        return -1;
    }
    for (;;) {
        const std::size_t got = ReadFully(descriptor, block, sizeof block);
        if (got == 0) break;
        RestoreMessageFileBlock(block, got);
        if (std::fwrite(block, 1, got, out) != got) return -1;
        if (got < sizeof block) break;
    }
    return 0;
}

bool WriteMessageFile(const char* path, const wchar_t* catalogue, const wchar_t* language, const wchar_t* text)
{
    const std::string header = MessageFileHeader(catalogue, language);
    if (!path || header.size() >= kMessageFileBlockSize) return false;
    std::vector<unsigned char> bytes(header.begin(), header.end());
    bytes.resize(kMessageFileBlockSize, 0);
    for (const wchar_t* c = text ? text : L""; *c; ++c) {
        const char32_t code = static_cast<char32_t>(*c);
        if (code >= 0x10000 && code <= 0x10FFFF) {
            AppendUtf16LittleEndian(bytes, static_cast<char16_t>(0xD800 | ((code - 0x10000) >> 10)));
            AppendUtf16LittleEndian(bytes, static_cast<char16_t>(0xDC00 | ((code - 0x10000) & 0x3FF)));
        } else {
            AppendUtf16LittleEndian(bytes, static_cast<char16_t>(code > 0x10FFFF ? 0xFFFD : code));
        }
    }
    for (std::size_t start = 0; start < bytes.size(); start += kMessageFileBlockSize) {
        ScrambleMessageFileBlock(bytes.data() + start, std::min(kMessageFileBlockSize, bytes.size() - start));
    }
    std::FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}
