// The demo host: builds a small scene and runs each capability of the library on it.
#include <algorithm>
#include <cstdio>
#include <string>

#include "demo_sections.h"

int main(int argc, char** argv)
{
    // An argument starting with a dash is taken as an option, never as a folder.
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        std::printf("usage: %s [OUTPUT_FOLDER]\n"
                    "Runs each capability of the library on a small scene; its pictures go to OUTPUT_FOLDER (default: .).\n",
                    argv[0]);
        // Asking for help exits with 0, wrong usage with 2.
        return argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h") ? 0 : 2;
    }
    const std::string outputDir = argc > 1 ? argv[1] : ".";
    std::printf("ZrMivo demo host (pictures go to %s)\n", outputDir.c_str());
    // Sorts a copy, leaving the registry in registration order. Sections with equal order keep
    // their registered sequence, which the stable sort guarantees.
    std::vector<DemoSection> sections = DemoSections();
    std::stable_sort(sections.begin(), sections.end(), [](const DemoSection& a, const DemoSection& b) { return a.order < b.order; });
    for (const DemoSection& section : sections) {
        std::printf("\n== %s ==\n", section.title);
        section.run(outputDir);
    }
    return 0;
}
