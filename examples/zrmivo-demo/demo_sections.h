#pragma once
// Each capability of the library shows itself in one demo section. Its pictures use DemoPicture
// (demo_svg.h): a title, panels captioned with the view they show, and a legend of every colour.
#include <string>
#include <vector>

struct DemoSection {
    int order;  // sections run by ascending order, whatever the link order
    const char* title;
    void (*run)(const std::string& outputDir);
};

// The sections in the order they run; each demo_*.cpp registers its own.
std::vector<DemoSection>& DemoSections();

struct DemoRegistration {
    DemoRegistration(int order, const char* title, void (*run)(const std::string&)) { DemoSections().push_back({order, title, run}); }
};
