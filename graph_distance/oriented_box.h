#pragma once
// Oriented boxes: the bounds of the prepared hierarchies, fitted in a tessellation's own frame and
// carried by a side's matrix for each search, and the lower bound of the distance between the
// contents of two of them.
#include <cfloat>
#include <cstddef>

#include "zrkernel/matrix.h"
#include "zrtolm/bounding_box.h"

struct ZrGDOrientedBox {
    double centre[3];
    double axes[3][3];  // orthonormal rows
    double half[3];     // half sizes along the axes
};

// The box of count finite points: the axes of their covariance (Gottschalk, Lin and Manocha,
// "OBBTree", 1996), their extents along them, grown by what rounding may take off a projection.
ZrGDOrientedBox FitOrientedBox(const double (*points)[3], std::size_t count);

// How one side's matrix carries the boxes fitted in its frame (a null matrix: the identity). A
// matrix whose linear part is a scaled rotation (or reflection) keeps a box oriented; any other
// turns it into the axis-aligned box of its image. Either way the placed box holds every point of
// the fitted box placed as PlaceVertex places it.
class ZrGDBoxPlacement {
public:
    explicit ZrGDBoxPlacement(const ZrMatrix* matrix);

    bool IsIdentity() const { return m_matrix == nullptr; }
    ZrGDOrientedBox Place(const ZrGDOrientedBox& box) const;

private:
    const ZrMatrix* m_matrix;
    bool m_similar = false;
    double m_scale = 1.0;
};

// A lower bound of the squared distance between the contents of a and b: each box seen in the
// other's axes as the axis-aligned box that holds it, the larger of the two box gaps. A gap in a's
// axes beyond enough is answered as it is (b's axes are then not looked at).
double OrientedBoxesSquaredGap(const ZrGDOrientedBox& a, const ZrGDOrientedBox& b, double enough = DBL_MAX);

// The axis-aligned box that holds box.
ZrgBoundingBox AxisAlignedHull(const ZrGDOrientedBox& box);
