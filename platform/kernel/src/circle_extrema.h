#pragma once
// Private to the kernel's face/face distance: the critical pairs of the distance between a line
// and a circle, and between two circles, in closed form (circle_extrema.cpp).
#include <vector>

#include "zrtolm/vector3d.h"

namespace zr_extrema {

// The points origin + t direction, direction of length 1.
struct Line {
    ZrgVector3d origin, direction;
};

// The points centre + radius (cos u xAxis + sin u yAxis), the axes orthonormal, radius > 0.
struct Circle {
    ZrgVector3d centre, xAxis, yAxis;
    double radius = 0.0;
};

// A pair of points (one on each curve, by their parameters) where the gradient of their squared
// distance vanishes.
struct CriticalPair {
    double first = 0.0, second = 0.0;  // t on a line, u on a circle
    ZrgVector3d onFirst, onSecond;
};

enum class CriticalKind {
    kIsolated,      // every critical pair is given
    kWholeCircles,  // the line is the circle's axis, or the circles share an axis: whole circles of
                    // pairs lie at one distance, and no pair is given
    kUnsettled,     // the roots' isolation ran out of its budget: pairs may be missing
};

struct CriticalPairs {
    CriticalKind kind = CriticalKind::kIsolated;
    std::vector<CriticalPair> pairs;
};

// Every critical pair of a line and a circle (at most 4): the critical points of the squared
// distance of the circle's points to the line, a trigonometric polynomial of degree 2.
CriticalPairs LineCircleCriticalPairs(const Line& line, const Circle& circle);

// Every critical pair of two circles (at most 8 with the first circle's parameter, each with the
// second circle's nearest or farthest point from it, whichever is critical).
CriticalPairs CircleCircleCriticalPairs(const Circle& first, const Circle& second);

}  // namespace zr_extrema
