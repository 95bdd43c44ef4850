// The registry of the demo's sections.
#include "demo_sections.h"

std::vector<DemoSection>& DemoSections()
{
    static std::vector<DemoSection> sections;
    return sections;
}
