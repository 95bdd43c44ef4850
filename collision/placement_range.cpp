// IsWorkablePlacement: a finite matrix that keeps the placed body within the range of float.
#include "collision/placement_range.h"

#include <cmath>
#include <limits>

#include "zrkernel/matrix.h"
#include "zrtolm/bounding_box.h"

bool IsWorkablePlacement(const ZrMatrix* matrix, const ZrgBoundingBox& box)
{
    // The largest coordinate a placed body may reach (model units): the largest float.
    constexpr double kLargestCoordinate = std::numeric_limits<float>::max();
    static const ZrMatrix identity;
    if (!matrix) matrix = &identity;
    for (int i = 0; i < 16; ++i)
        if (!std::isfinite(matrix->Data()[i])) return false;
    if (!box.IsValid()) return true;
    for (int corner = 0; corner < 8; ++corner) {
        const double p[3] = {(corner & 1 ? box.max : box.min).x, (corner & 2 ? box.max : box.min).y, (corner & 4 ? box.max : box.min).z};
        double placed[3];
        matrix->TransformPoint(p, placed);
        for (const double c : placed)
            if (!(std::fabs(c) <= kLargestCoordinate)) return false;
    }
    return true;
}
