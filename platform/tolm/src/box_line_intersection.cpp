// ZrgBoundingBox::IntersectLine: the part of a line inside a box (slab method).
#include <algorithm>
#include <cmath>
#include <limits>

#include "zrtolm/bounding_box.h"
#include "zrtolm/line3d.h"

// Slab method (Kay and Kajiya): the line's parameter interval inside each pair of parallel faces,
// intersected over the three axes. An axis the line runs parallel to constrains nothing when the
// origin lies between its two faces (faces included) and rejects the line otherwise.
int ZrgBoundingBox::IntersectLine(const ZrgLine3d& line, double* entry, double* exit) const
{
    // Relative gap between entry and exit that still counts as touching: the divisions round, so a
    // line through an edge or a corner may come out a few ulps short of it.
    constexpr double kTouchingSlack = 8.0 * std::numeric_limits<double>::epsilon();

    if (!IsValid() || !line.IsValid()) return -1;
    const double* origin = line.Origin().Data();
    const double* direction = line.Direction().Data();
    const double* low = min.Data();
    const double* high = max.Data();

    double tEnter = -std::numeric_limits<double>::infinity();
    double tExit = std::numeric_limits<double>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0.0) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) return 1;
            continue;
        }
        double t0 = (low[axis] - origin[axis]) / direction[axis];
        double t1 = (high[axis] - origin[axis]) / direction[axis];
        if (t0 > t1) std::swap(t0, t1);
        tEnter = std::max(tEnter, t0);
        tExit = std::min(tExit, t1);
    }

    const double slack = kTouchingSlack * std::max(std::fabs(tEnter), std::fabs(tExit));
    if (tEnter > tExit + slack) return 1;
    if (tEnter > tExit) tEnter = tExit = 0.5 * (tEnter + tExit);  // a touch: one parameter
    if (entry) *entry = tEnter;
    if (exit) *exit = tExit;
    return 0;
}
