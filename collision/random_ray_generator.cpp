// The random rays of the inclusion test: the linear congruential generator and its seed seam.
#include <ctime>

#include "collision/random_ray_inclusion.h"

namespace {

std::uint32_t ClockSeed() { return static_cast<std::uint32_t>(std::time(nullptr)); }

// Process-wide, like the generator the test has always used; the host serialises collision calls.
std::uint32_t g_state = 1;
std::uint32_t (*g_seedSource)() = ClockSeed;

}  // namespace

void SetRandomRaySeedSource(std::uint32_t (*source)()) { g_seedSource = source ? source : ClockSeed; }

void ReseedRandomRays() { g_state = g_seedSource(); }

// The classic linear congruential rule.
int DrawRandomRay()
{
    g_state = g_state * 214013u + 2531011u;
    return static_cast<int>((g_state >> 16) & 0x7FFFu);
}
