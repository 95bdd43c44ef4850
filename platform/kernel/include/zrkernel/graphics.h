#pragma once
// ZrGraphics: the 16-byte attribute record embedded in entities and tessellations.
#include <cstdint>

struct ZrGraphics {
    std::int32_t style = -1;
    std::int32_t layer = -1;
    std::int32_t color = -1;
    std::uint32_t flags = 0;
};
