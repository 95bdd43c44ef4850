#pragma once
// How far the distance kernel's squared answer may fall below the true squared distance of two
// triangles by its rounding. The lower bounds that rule triangle pairs out (box gaps, plane
// separations, oriented-box gaps) are taken against the best answer plus this slack, so that a
// pair the kernel answers a few units in the last place below its bound still competes, and every
// measurement reports the pair the walk in triangle order reports.
#include <cfloat>
#include <cmath>

#include "zrtolm/bounding_box.h"

// What rounding may make of a squared distance whose reach (the distance plus the extents of the
// triangles measured) is reach, over coordinates of size scale: orders of magnitude above what the
// kernels' expressions and their differences of coordinates lose, far below what tells one
// triangle pair from the next.
inline double KernelRoundingMargin(double reach, double scale)
{
    constexpr double kRelativeMargin = 1e-9;
    constexpr double kCoordinateMargin = 1e-13;
    return kRelativeMargin * reach * reach + kCoordinateMargin * scale * reach;
}

// The slack of the measurements of one face pair, from the boxes of the two faces.
class ZrGDKernelSlack {
public:
    ZrGDKernelSlack(const ZrgBoundingBox& a, const ZrgBoundingBox& b)
    {
        for (const ZrgBoundingBox* box : {&a, &b}) {
            if (!box->IsValid()) continue;
            m_extent += std::sqrt(SquaredDiagonal(*box));
            for (const ZrgVector3d* corner : {&box->min, &box->max})
                m_scale = std::fmax(m_scale, std::fmax(std::fabs(corner->x), std::fmax(std::fabs(corner->y), std::fabs(corner->z))));
        }
    }

    // The largest lower bound of a triangle pair whose answer may still reach squared.
    double Beyond(double squared) const
    {
        if (!(squared < DBL_MAX)) return squared;
        const double reach = std::sqrt(squared) + m_extent;
        return squared + KernelRoundingMargin(reach, m_scale);
    }

private:
    static double SquaredDiagonal(const ZrgBoundingBox& box)
    {
        const ZrgVector3d d = box.max - box.min;
        return d.x * d.x + d.y * d.y + d.z * d.z;
    }

    double m_extent = 0.0;
    double m_scale = 0.0;
};
