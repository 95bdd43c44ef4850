// Containers and value helpers at work.
#include <cstdio>

#include "demo_sections.h"
#include "zrmivo/geometry_helpers.h"
#include "zrtolm/arrays.h"
#include "zrtolm/vector3d.h"

namespace {

void RunContainers(const std::string&)
{
    ZrTArray<int> numbers;
    std::printf("capacities while adding 1..87:");
    unsigned last = 0;
    for (int i = 1; i <= 87; ++i) {
        numbers.Add(i);
        if (numbers.GetCapacity() != last) std::printf(" %u", last = numbers.GetCapacity());
    }
    std::printf("\n");
    ZrgVector3d v(3, 0, 4);
    v.Normalize();
    std::printf("Normalize(3, 0, 4) = (%.17g, %.17g, %.17g)\n", v.x, v.y, v.z);
    ZrgBoundingBox a({0, 0, 0}, {1, 1, 1});
    const ZrgBoundingBox b({1, 0, 0}, {2, 1, 1});
    const int status = a.IntersectWith(b);
    std::printf("touching boxes intersect in x = [%g, %g], status %d\n", a.min.x, a.max.x, status);
}

const DemoRegistration registration(10, "containers and value helpers", RunContainers);

}  // namespace
