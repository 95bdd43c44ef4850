// Whether two placed hierarchy nodes lie farther apart than a margin, and their gap.
#include "collision/box_pair_separation.h"

#include <cmath>

#include "zrkernel/matrix.h"

namespace {

using Node = ZrBoxPairSeparation::Node;

// Rounding in the relative rotation: added to its absolute values, so that nearly parallel edges
// never separate by accident (the usual guard of the oriented-box test).
constexpr double kRotationSlack = 1e-12;
// Cross products of nearly parallel edge directions (sine below this) are left out: their gap is
// also seen along the face axes.
constexpr double kParallelSine = 1e-6;
// How far from a similarity a map may be and still be taken as one (relative, on L·Lᵀ = s²·I).
constexpr double kSimilarityTolerance = 1e-9;

void LinearPart(const ZrMatrix* m, double linear[3][3], double offset[3])
{
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) linear[r][c] = m ? (*m)(r, c) : (r == c ? 1.0 : 0.0);
        offset[r] = m ? (*m)(3, r) : 0.0;
    }
}

// The scale s of a linear part that is s times a rotation, or 0 when it is not one.
double SimilarityScale(const double l[3][3])
{
    double gram[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) gram[i][j] = l[i][0] * l[j][0] + l[i][1] * l[j][1] + l[i][2] * l[j][2];
    const double s2 = (gram[0][0] + gram[1][1] + gram[2][2]) / 3.0;
    if (!(s2 > 0.0) || !std::isfinite(s2)) return 0.0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (std::fabs(gram[i][j] - (i == j ? s2 : 0.0)) > kSimilarityTolerance * s2) return 0.0;
    const double det = l[0][0] * (l[1][1] * l[2][2] - l[1][2] * l[2][1]) - l[0][1] * (l[1][0] * l[2][2] - l[1][2] * l[2][0]) +
                       l[0][2] * (l[1][0] * l[2][1] - l[1][1] * l[2][0]);
    return det > 0.0 ? std::sqrt(s2) : 0.0;  // a mirror keeps distances too, but is left to the world test
}

}  // namespace

ZrBoxPairSeparation::ZrBoxPairSeparation(const ZrMatrix* first, const ZrMatrix* second, bool oriented)
{
    LinearPart(first, m_linear[0], m_offset[0]);
    LinearPart(second, m_linear[1], m_offset[1]);
    const double s1 = SimilarityScale(m_linear[0]), s2 = SimilarityScale(m_linear[1]);
    m_oriented = oriented && s1 > 0.0 && s2 > 0.0;
    if (!m_oriented) return;
    // p1 = (p2·L2 + t2 - t1)·L1⁻¹ with L1⁻¹ = L1ᵀ / s1²: rotation (L2·L1ᵀ) / (s1·s2), scale s2 / s1.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m_rotation[i][j] =
                (m_linear[1][i][0] * m_linear[0][j][0] + m_linear[1][i][1] * m_linear[0][j][1] + m_linear[1][i][2] * m_linear[0][j][2]) / (s1 * s2);
    m_scale = s2 / s1;
    const double d[3] = {m_offset[1][0] - m_offset[0][0], m_offset[1][1] - m_offset[0][1], m_offset[1][2] - m_offset[0][2]};
    for (int j = 0; j < 3; ++j) m_translation[j] = (d[0] * m_linear[0][j][0] + d[1] * m_linear[0][j][1] + d[2] * m_linear[0][j][2]) / (s1 * s1);
    m_firstScale = s1;
}

double PlacedRoundingMargin(const ZrgBoundingBox& first, const ZrgBoundingBox& second)
{
    constexpr double kPlacedFloatRounding = 1.0 / (1 << 22);
    double largest = 0.0;
    for (const ZrgBoundingBox* box : {&first, &second})
        for (const ZrgVector3d* corner : {&box->min, &box->max})
            largest = std::fmax(largest, std::fmax(std::fabs(corner->x), std::fmax(std::fabs(corner->y), std::fabs(corner->z))));
    return kPlacedFloatRounding * largest;
}

namespace {

// The separating-axis test of two oriented boxes in a's frame, given R[i][j] = aᵢ·bⱼ (with its
// absolute values, slackened), t (the centre offset along a's axes) and both half sizes as lengths
// of a's frame. take(gap, sine2) receives the gap along each axis scaled by the axis' length, whose
// square is sine2 (1 for the face axes, sin² of the edges' angle for aᵢ × bⱼ); it answers true to
// stop. Cross axes of nearly parallel edges are left out: their gap is also seen along face axes.
template <class Take>
void VisitAxisGaps(const double R[3][3], const double absR[3][3], const double t[3], const double ha[3], const double hb[3], Take&& take)
{
    for (int i = 0; i < 3; ++i)
        if (take(std::fabs(t[i]) - (ha[i] + hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2]), 1.0)) return;
    for (int j = 0; j < 3; ++j)
        if (take(std::fabs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) - (ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j] + hb[j]),
                 1.0))
            return;
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const double cosine2 = R[i][j] * R[i][j], sine2 = cosine2 < 1.0 ? 1.0 - cosine2 : 0.0;
            if (!(sine2 > kParallelSine * kParallelSine)) continue;
            const double reach = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j] + hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
            if (take(std::fabs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) - reach, sine2)) return;
        }
    }
}

}  // namespace

ZrBoxPairSeparation::Fixed ZrBoxPairSeparation::Fix(const Node& node, bool first) const
{
    Fixed fixed;
    fixed.m_node = &node;
    fixed.m_first = first;
    if (!m_oriented) return fixed;
    if (first) {
        // aᵢ in the second frame is m_rotation·aᵢ; the second origin lies at m_translation.
        for (int i = 0; i < 3; ++i) {
            for (int k = 0; k < 3; ++k)
                fixed.m_axes[i][k] = m_rotation[k][0] * node.axes[i][0] + m_rotation[k][1] * node.axes[i][1] + m_rotation[k][2] * node.axes[i][2];
            fixed.m_centre[i] = (m_translation[0] - node.centre[0]) * node.axes[i][0] + (m_translation[1] - node.centre[1]) * node.axes[i][1] +
                                (m_translation[2] - node.centre[2]) * node.axes[i][2];
            fixed.m_half[i] = node.half[i];
        }
        return fixed;
    }
    for (int j = 0; j < 3; ++j) {
        fixed.m_half[j] = node.half[j] * m_scale;
        for (int c = 0; c < 3; ++c)
            fixed.m_axes[j][c] = node.axes[j][0] * m_rotation[0][c] + node.axes[j][1] * m_rotation[1][c] + node.axes[j][2] * m_rotation[2][c];
    }
    for (int c = 0; c < 3; ++c)
        fixed.m_centre[c] =
            (node.centre[0] * m_rotation[0][c] + node.centre[1] * m_rotation[1][c] + node.centre[2] * m_rotation[2][c]) * m_scale + m_translation[c];
    return fixed;
}

template <class Take>
void ZrBoxPairSeparation::VisitOrientedGaps(const Fixed& fixed, const Node& other, Take&& take) const
{
    double R[3][3], absR[3][3], t[3];
    if (fixed.m_first) {
        // R[i][j] = aᵢ·(bⱼ·m_rotation) = (m_rotation·aᵢ)·bⱼ; t along aᵢ: the second's centre placed.
        const double* c = other.centre;
        double halfB[3];
        for (int i = 0; i < 3; ++i) {
            const double* u = fixed.m_axes[i];
            t[i] = (c[0] * u[0] + c[1] * u[1] + c[2] * u[2]) * m_scale + fixed.m_centre[i];
            halfB[i] = other.half[i] * m_scale;
            for (int j = 0; j < 3; ++j) {
                R[i][j] = u[0] * other.axes[j][0] + u[1] * other.axes[j][1] + u[2] * other.axes[j][2];
                absR[i][j] = std::fabs(R[i][j]) + kRotationSlack;
            }
        }
        VisitAxisGaps(R, absR, t, fixed.m_half, halfB, take);
        return;
    }
    const Node& a = other;
    const double d[3] = {fixed.m_centre[0] - a.centre[0], fixed.m_centre[1] - a.centre[1], fixed.m_centre[2] - a.centre[2]};
    for (int i = 0; i < 3; ++i) {
        t[i] = d[0] * a.axes[i][0] + d[1] * a.axes[i][1] + d[2] * a.axes[i][2];
        for (int j = 0; j < 3; ++j) {
            R[i][j] = a.axes[i][0] * fixed.m_axes[j][0] + a.axes[i][1] * fixed.m_axes[j][1] + a.axes[i][2] * fixed.m_axes[j][2];
            absR[i][j] = std::fabs(R[i][j]) + kRotationSlack;
        }
    }
    VisitAxisGaps(R, absR, t, a.half, fixed.m_half, take);
}

bool ZrBoxPairSeparation::Separated(const Fixed& fixed, const Node& other, double margin) const
{
    if (!m_oriented) return WorldBoxesGap(fixed, other, margin) > margin;
    // As Gap with stopAbove = margin, without its square roots: along an axis of length sine,
    // gap / sine > m is gap > 0 and gap² > m²·sine². A NaN gap separates nothing.
    const double m = margin / m_firstScale, m2 = m * m;
    bool separated = false;
    VisitOrientedGaps(fixed, other, [&](double gap, double sine2) {
        separated = m >= 0.0 ? gap > 0.0 && gap * gap > m2 * sine2 : gap > m * std::sqrt(sine2);
        return separated;
    });
    return separated;
}

double ZrBoxPairSeparation::Gap(const Fixed& fixed, const Node& other, double stopAbove) const
{
    if (!m_oriented) return WorldBoxesGap(fixed, other, stopAbove);
    // Gaps in the first frame; stopAbove and the answer in world lengths.
    const double stop = stopAbove / m_firstScale;
    double largest = -HUGE_VAL;
    VisitOrientedGaps(fixed, other, [&](double gap, double sine2) {
        // A NaN gap (a bound that is not finite) tells nothing and is left out.
        const double along = sine2 == 1.0 ? gap : gap / std::sqrt(sine2);
        if (along > largest) largest = along;
        return largest > stop;
    });
    return largest * m_firstScale;
}

double ZrBoxPairSeparation::WorldBoxesGap(const Node& a, const Node& b, double stopAbove) const
{
    // The distance of the two world boxes: the gaps on the axes combined.
    double gap2 = 0.0, largest = -HUGE_VAL;
    for (int c = 0; c < 3; ++c) {
        double centre[2] = {m_offset[0][c], m_offset[1][c]}, reach[2] = {0.0, 0.0};
        const Node* nodes[2] = {&a, &b};
        for (int k = 0; k < 2; ++k) {
            const Node& n = *nodes[k];
            for (int r = 0; r < 3; ++r) centre[k] += n.centre[r] * m_linear[k][r][c];
            for (int i = 0; i < 3; ++i)
                reach[k] += n.half[i] *
                            std::fabs(n.axes[i][0] * m_linear[k][0][c] + n.axes[i][1] * m_linear[k][1][c] + n.axes[i][2] * m_linear[k][2][c]);
        }
        // A NaN gap (a bound that is not finite) tells nothing and is left out.
        const double gap = std::fabs(centre[0] - centre[1]) - (reach[0] + reach[1]);
        if (gap > largest) largest = gap;
        if (gap > 0.0) gap2 += gap * gap;
        if (largest > stopAbove) return largest;
    }
    return gap2 > 0.0 ? std::sqrt(gap2) : largest;
}
