#include "foundation/line_box_intersection.h"

#include <cmath>
#include <limits>
#include <utility>

// Slab method (Kay and Kajiya 1986): the line's parameter interval inside the box is the
// intersection of its intervals inside the three slabs min_i <= p_i <= max_i. Boundaries count as
// inside, so a line that only touches an edge or a face meets the box.
ZrLineBoxCrossing IntersectLineWithBox(const ZrgVector3d& origin, const ZrgVector3d& direction, const ZrgBoundingBox& box)
{
    // Degenerate input: nothing to cross.
    if (!box.IsValid()) return {};
    const double* o = origin.Data();
    const double* d = direction.Data();
    for (int axis = 0; axis < 3; ++axis)
        if (!std::isfinite(o[axis]) || !std::isfinite(d[axis])) return {};

    const double* low = box.min.Data();
    const double* high = box.max.Data();
    double entry = -std::numeric_limits<double>::infinity();
    double exit = std::numeric_limits<double>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to the slab: inside it everywhere or nowhere.
        if (d[axis] == 0.0) {
            if (o[axis] < low[axis] || o[axis] > high[axis]) return {};
            continue;
        }
        double near = (low[axis] - o[axis]) / d[axis];
        double far = (high[axis] - o[axis]) / d[axis];
        if (near > far) std::swap(near, far);
        if (near > entry) entry = near;
        if (far < exit) exit = far;
        if (entry > exit) return {};
    }
    return {true, entry, exit};
}
