#pragma once
// Morton (Z-order) codes of three 10-bit cell coordinates: boxes whose centres are near in space get
// near codes, so sorting by code keeps hierarchies and tables compact.
#include <cstdint>

// The low 10 bits of v spread to every third bit (bit k goes to bit 3k).
inline std::uint32_t SpreadTenBits(std::uint32_t v)
{
    v &= 0x3FF;
    v = (v | v << 16) & 0x30000FF;
    v = (v | v << 8) & 0x300F00F;
    v = (v | v << 4) & 0x30C30C3;
    v = (v | v << 2) & 0x9249249;
    return v;
}
