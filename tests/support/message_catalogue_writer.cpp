#include "message_catalogue_writer.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

#include "zrmivo/messages.h"
#include "zros/code_page.h"
#include "zros/temporary_file.h"

namespace {

constexpr std::size_t kBlock = 256;

void AppendUnit(std::string& out, unsigned unit)
{
    out.push_back(static_cast<char>(unit & 0xFF));
    out.push_back(static_cast<char>((unit >> 8) & 0xFF));
}

}  // namespace

std::string PlainMessageFileBytes(const std::wstring& catalogue, const std::wstring& language, const std::wstring& text)
{
    std::string bytes = "FICHIER de MESSAGES:" + ZrOsWideToUtf8(catalogue.c_str()) + ":" + ZrOsWideToUtf8(language.c_str()) + "\n";
    bytes.resize(kBlock, '\0');
    for (wchar_t c : text) {
        const unsigned code = static_cast<unsigned>(c);
        if (code >= 0x10000) {
            AppendUnit(bytes, 0xD800 + ((code - 0x10000) >> 10));
            AppendUnit(bytes, 0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            AppendUnit(bytes, code);
        }
    }
    return bytes;
}

bool WriteScrambledFile(const std::string& path, std::string plainBytes)
{
    auto* data = reinterpret_cast<unsigned char*>(plainBytes.data());
    for (std::size_t start = 0; start < plainBytes.size(); start += kBlock) {
        ScrambleMessageFileBlock(data + start, std::min(kBlock, plainBytes.size() - start));
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(plainBytes.data(), 1, plainBytes.size(), file) == plainBytes.size();
    return std::fclose(file) == 0 && written;
}

std::string WriteMessageCatalogue(const std::string& directory, const std::wstring& catalogue,
                                  const std::wstring& language, const std::wstring& text)
{
    const std::string path = directory + "/" + ZrOsWideToUtf8(catalogue.c_str()) + "." + ZrOsWideToUtf8(language.c_str());
    if (!WriteScrambledFile(path, PlainMessageFileBytes(catalogue, language, text))) throw std::runtime_error("cannot write " + path);
    return path;
}

TemporaryDirectory::TemporaryDirectory()
{
    std::string pattern = ZrOsTemporaryDirectory() + "/zrmivo-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary directory");
    m_path = pattern;
}

TemporaryDirectory::~TemporaryDirectory()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

ScopedEnvironment::ScopedEnvironment(const char* name, const char* value) : m_name(name)
{
    const char* old = std::getenv(name);
    m_hadValue = old != nullptr;
    if (old) m_oldValue = old;
    if (value) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
}

ScopedEnvironment::~ScopedEnvironment()
{
    if (m_hadValue) {
        setenv(m_name.c_str(), m_oldValue.c_str(), 1);
    } else {
        unsetenv(m_name.c_str());
    }
}

std::wstring UniqueCatalogueName(const wchar_t* stem)
{
    static int serial = 0;
    return std::wstring(stem) + L"P" + std::to_wstring(getpid()) + L"N" + std::to_wstring(++serial);
}
