#pragma once
// Gaps between boxes and from a point to a box, the lower bounds of the searches.
#include <cfloat>
#include <cmath>

#include "zrtolm/bounding_box.h"

// Per axis a.min - b.max when a.min > b.max, else b.min - a.max when b.min > a.max, else 0
// (overlapping or touching extents); the sum of their squares. Validity is not tested.
inline double SquaredBoxGap(const ZrgBoundingBox& a, const ZrgBoundingBox& b)
{
    const auto axis = [](double aMin, double aMax, double bMin, double bMax) {
        if (aMin > bMax) return aMin - bMax;
        if (bMin > aMax) return bMin - aMax;
        return 0.0;
    };
    const double gx = axis(a.min.x, a.max.x, b.min.x, b.max.x);
    const double gy = axis(a.min.y, a.max.y, b.min.y, b.max.y);
    const double gz = axis(a.min.z, a.max.z, b.min.z, b.max.z);
    return gx * gx + gy * gy + gz * gz;
}

// The squared gap as the searches store it: the gap's length formed and squared again.
inline double BoxGapLowerBound(const ZrgBoundingBox& a, const ZrgBoundingBox& b)
{
    const double length = std::sqrt(SquaredBoxGap(a, b));
    return length * length;
}

// Whether two boxes whose squared gap (SquaredBoxGap) is squared may have a gap as the searches
// store it (BoxGapLowerBound) of at most limit: the root and the square lose less than 4 units in
// the last place (nothing is known of gaps below the normal range).
inline bool BoxGapMayReach(double squared, double limit)
{
    constexpr double kRootAndSquare = 1.0 + 1e-15;
    return !(squared > limit * kRootAndSquare) || squared < DBL_MIN;
}

// Squared distance from point to box; closest receives the nearest point of the box (per axis
// box.min when box.min >= p, else p when box.max >= p, else box.max; the point itself inside).
inline double DistancePointBox(const double point[3], const ZrgBoundingBox& box, double closest[3])
{
    const double lo[3] = {box.min.x, box.min.y, box.min.z};
    const double hi[3] = {box.max.x, box.max.y, box.max.z};
    double sum = 0.0;
    for (int k = 0; k < 3; ++k) {
        closest[k] = lo[k] >= point[k] ? lo[k] : hi[k] >= point[k] ? point[k] : hi[k];
        const double d = point[k] - closest[k];
        sum += d * d;
    }
    return sum;
}
