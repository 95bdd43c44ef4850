#pragma once
// Message files for tests: well-formed catalogues, and the damaged ones a lookup must survive.
#include <string>

// The plain (not yet scrambled) bytes of a message file: the header block for catalogue and language
// padded with zeros to 256 bytes, then text in UTF-16 little-endian. Built here independently of the library.
std::string PlainMessageFileBytes(const std::wstring& catalogue, const std::wstring& language, const std::wstring& text);

// Scrambles plain bytes block by block and writes them to path; false when the file cannot be written.
bool WriteScrambledFile(const std::string& path, std::string plainBytes);

// Writes directory/catalogue.language holding text and gives its path.
std::string WriteMessageCatalogue(const std::string& directory, const std::wstring& catalogue,
                                  const std::wstring& language, const std::wstring& text);

// A fresh directory under the system temporary directory, removed with its files at destruction.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// Sets (or, with a null value, removes) an environment variable and restores its earlier state at destruction.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string m_name;
    bool m_hadValue;
    std::string m_oldValue;
};

// A catalogue name no other lookup in this process has used, so that tests do not depend on their order.
std::wstring UniqueCatalogueName(const wchar_t* stem);
