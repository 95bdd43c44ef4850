// Message lookup: the default texts, then a catalogue written beside the demo's pictures, where it stays.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "demo_sections.h"
#include "zrmivo/io_and_progress.h"
#include "zrmivo/messages.h"

namespace {

void Show(const wchar_t* key, const wchar_t* defaultText)
{
    std::printf("  %-12ls -> \"%ls\"\n", key, LookupMessage(key, defaultText));
}

// Points a variable at the demo's value and puts the host's own back afterwards.
class DemoEnvironment {
public:
    DemoEnvironment(const char* name, const std::string& value) : m_name(name)
    {
        const char* old = std::getenv(name);
        m_had = old != nullptr;
        if (old) m_old = old;
        setenv(name, value.c_str(), 1);
    }
    ~DemoEnvironment()
    {
        if (m_had) {
            setenv(m_name, m_old.c_str(), 1);
        } else {
            unsetenv(m_name);
        }
    }

private:
    const char* m_name;
    bool m_had;
    std::string m_old;
};

void RunMessages(const std::string& outputDir)
{
    std::printf("without a catalogue:\n");
    Show(L"DEMO:435", L"BLOCK SOLID");
    Show(L"DEMO:43", L"CONE");

    std::error_code error;
    const std::filesystem::path directory = std::filesystem::path(outputDir) / "messages";
    std::filesystem::create_directories(directory, error);
    const std::string file = (directory / "DEMOCAT.ENU").string();
    if (!WriteMessageFile(file.c_str(), L"DEMOCAT", L"ENU",
                          L"# demo catalogue\n435:Quader\r\n43:Kegel\n7:Tab\\there, backslash \\\\ kept\n")) {
        std::printf("cannot write %s\n", file.c_str());
        return;
    }
    {
        const DemoEnvironment messages("VUSKMSGS", directory.string());
        const DemoEnvironment language("VUSKLNG", "ENU");
        std::printf("with the catalogue %s (VUSKMSGS = its folder, VUSKLNG = ENU; the file stays there):\n", file.c_str());
        Show(L"DEMOCAT:435", L"BLOCK SOLID");
        Show(L"DEMOCAT:43", L"CONE");
        Show(L"DEMOCAT:7", L"TAB");
        Show(L"DEMOCAT:8", L"not in the catalogue: the default");
    }

    std::printf("the default error printer:");
    PrintError(L"demo", L"a face without tessellation (%d)\n", 12);
}

const DemoRegistration registration(20, "message lookup", RunMessages);

}  // namespace
