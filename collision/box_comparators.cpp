// The comparators of the box sweep: axis extents, box intersections and indices.
#include <cstring>

#include "collision/box_sweep.h"

int ZrCollisionBrepBoxes::CompareBoxAxisExtent(const void* a, const void* b)
{
    return zr_box_sweep::CompareEntries(*static_cast<const AxisEntry*>(a), *static_cast<const AxisEntry*>(b));
}

// The records may be any that begin with two 32-bit integers, so they are read bytewise.
int ZrCollisionBrepBoxes::CompareBoxIntersect(const void* a, const void* b)
{
    std::int32_t pa[2];
    std::int32_t pb[2];
    std::memcpy(pa, a, sizeof pa);
    std::memcpy(pb, b, sizeof pb);
    return zr_box_sweep::ComparePairs(pa[0], pa[1], pb[0], pb[1]);
}

// Compared, not subtracted: the difference of two unsigned indices does not fit an int.
int ZrCollisionBrepBoxes::CompareIndex(const void* a, const void* b)
{
    unsigned ia;
    unsigned ib;
    std::memcpy(&ia, a, sizeof ia);
    std::memcpy(&ib, b, sizeof ib);
    if (ia != ib) return ia < ib ? -1 : 1;
    return 0;
}
