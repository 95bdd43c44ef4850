// IsSamePoint: two points equal within a tolerance on each coordinate.
#include "collision/triangle_pair.h"

bool IsSamePoint(double tolerance, const double* a, const double* b)
{
    for (int axis = 0; axis < 3; ++axis)
        if (!(b[axis] >= a[axis] - tolerance && a[axis] + tolerance >= b[axis])) return false;
    return true;
}
