#pragma once
// Whether two nodes of prepared hierarchies, each in its own tessellation's frame and placed by its
// own affine map (row vectors: the rows of the upper 3 x 3 part are the images of the frame's axes,
// row 3 the translation), lie farther apart than a margin. With oriented tests and two
// similarities (rotations with a uniform scale) it is the separating-axis test of two oriented
// boxes, run in the first frame (Gottschalk, Lin and Manocha, "OBBTree", 1996); otherwise the
// placed boxes' world boxes are compared. Either test only separates nodes whose contents lie
// farther apart than the margin (on some world axis, for the world boxes).
#include <cmath>

#include "collision/prepared_tessellation.h"

class ZrMatrix;

// Rounding a placed vertex to float moves it by at most 2^-24 of its magnitude: a margin of this
// fraction of the largest placed coordinate of two bodies' boxes covers the shift of a bound on
// both sides of a pair, with room for the double arithmetic of the tests.
double PlacedRoundingMargin(const ZrgBoundingBox& first, const ZrgBoundingBox& second);

class ZrBoxPairSeparation {
public:
    // Null maps are the identity.
    ZrBoxPairSeparation(const ZrMatrix* first, const ZrMatrix* second, bool oriented);

    // margin: a length in the common (world) frame.
    bool Separated(const ZrPreparedTessellation::Node& a, const ZrPreparedTessellation::Node& b, double margin) const;
    // A lower bound of the distance between the nodes' contents (0 or less when the test sees them
    // overlap), the largest gap along the tested directions; the first gap found above stopAbove
    // (a length) is answered at once.
    double Gap(const ZrPreparedTessellation::Node& a, const ZrPreparedTessellation::Node& b, double stopAbove = HUGE_VAL) const;

private:
    double LargestGap(const ZrPreparedTessellation::Node& a, const ZrPreparedTessellation::Node& b, double stopAbove) const;
    // Calls take(gap, sine2) per separating axis of the oriented test (see the source).
    template <class Take>
    void VisitOrientedGaps(const ZrPreparedTessellation::Node& a, const ZrPreparedTessellation::Node& b, Take&& take) const;
    double OrientedGap(const ZrPreparedTessellation::Node& a, const ZrPreparedTessellation::Node& b, double stopAbove) const;
    bool OrientedSeparated(const ZrPreparedTessellation::Node& a, const ZrPreparedTessellation::Node& b, double margin) const;
    double WorldBoxesGap(const ZrPreparedTessellation::Node& a, const ZrPreparedTessellation::Node& b, double stopAbove) const;

    bool m_oriented = false;
    // Oriented test: the second frame in the first, p1 = p2·m_rotation·m_scale + m_translation; a
    // length of the first frame is m_firstScale times the world length.
    double m_rotation[3][3];
    double m_scale = 1.0;
    double m_translation[3];
    double m_firstScale = 1.0;
    // World boxes: both maps.
    double m_linear[2][3][3];
    double m_offset[2][3];
};
