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
    std::printf("capacity of an array of ints as 1..87 are added (grows to 5, by 5 up to 50, then by a tenth):");
    unsigned last = 0;
    for (int i = 1; i <= 87; ++i) {
        numbers.Add(i);
        if (numbers.GetCapacity() != last) std::printf(" %u", last = numbers.GetCapacity());
    }
    std::printf("\n");
    ZrgVector3d v(3, 0, 4);
    v.Normalize();
    std::printf("(3, 0, 4) normalised to unit length: (%.6g, %.6g, %.6g), length %.6g\n", v.x, v.y, v.z, Length(v));
    ZrgBoundingBox a({0, 0, 0}, {1, 1, 1});
    const ZrgBoundingBox b({1, 0, 0}, {2, 1, 1});
    const int status = a.IntersectWith(b);
    std::printf("the boxes [0, 1]^3 and [1, 2] x [0, 1]^2 touch: their intersection has x in [%g, %g], status %d (0: not empty)\n", a.min.x,
                a.max.x, status);
}

const DemoRegistration registration(10, "containers and value helpers", RunContainers);

}  // namespace
