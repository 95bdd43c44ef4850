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
    using Node = ZrPreparedTessellation::Node;

    // Null maps are the identity.
    ZrBoxPairSeparation(const ZrMatrix* first, const ZrMatrix* second, bool oriented);

    // A node of the first (first true) or second hierarchy placed once for its tests against
    // several nodes of the other: the walks open one node of a pair and test both children
    // against the other. Serves the object that made it only.
    class Fixed {
        friend class ZrBoxPairSeparation;
        const Node* m_node = nullptr;
        bool m_first = true;
        // Oriented test. A first node: its axes in the second frame (rows) and, per axis, the
        // offset of the second frame's origin from its centre. A second node: its axes, centre and
        // half sizes in the first frame.
        double m_axes[3][3];
        double m_centre[3];
        double m_half[3];
    };
    Fixed Fix(const Node& node, bool first) const;

    // margin: a length in the common (world) frame.
    bool Separated(const Node& a, const Node& b, double margin) const { return Separated(Fix(b, false), a, margin); }
    bool Separated(const Fixed& fixed, const Node& other, double margin) const;
    // A lower bound of the distance between the nodes' contents (0 or less when the test sees them
    // overlap), the largest gap along the tested directions; the first gap found above stopAbove
    // (a length) is answered at once.
    double Gap(const Node& a, const Node& b, double stopAbove = HUGE_VAL) const { return Gap(Fix(b, false), a, stopAbove); }
    double Gap(const Fixed& fixed, const Node& other, double stopAbove = HUGE_VAL) const;

private:
    // Calls take(gap, sine2) per separating axis of the oriented test (see the source).
    template <class Take>
    void VisitOrientedGaps(const Fixed& fixed, const Node& other, Take&& take) const;
    double WorldBoxesGap(const Node& a, const Node& b, double stopAbove) const;
    double WorldBoxesGap(const Fixed& fixed, const Node& other, double stopAbove) const
    {
        return fixed.m_first ? WorldBoxesGap(*fixed.m_node, other, stopAbove) : WorldBoxesGap(other, *fixed.m_node, stopAbove);
    }

    bool m_oriented = false;
    // Oriented test: the second frame in the first, p1 = p2·m_rotation·m_scale + m_translation; a
    // unit length of the first frame is m_firstScale world lengths (the first map's scale).
    double m_rotation[3][3];
    double m_scale = 1.0;
    double m_translation[3];
    double m_firstScale = 1.0;
    // World boxes: both maps.
    double m_linear[2][3][3];
    double m_offset[2][3];
};
