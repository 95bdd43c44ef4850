// Oriented boxes: fitted to points, placed by a side's matrix, and the gap between two of them.
#include "graph_distance/oriented_box.h"

#include <algorithm>
#include <cmath>

#include "collision/symmetric_eigenvectors.h"

namespace {

// What rounding may take off a projection or a placed coordinate, relative to the size of the
// coordinates: a fitted box is grown by 16 units in the last place of its largest coordinate, a
// placed one by this generous fraction of its reach (its distance bounds lose nothing that matters).
constexpr double kFitAllowance = 16.0 * 1.1102230246251565e-16;
constexpr double kPlacedAllowance = 1e-12;
// How far a matrix's rows may stray from equal length and mutual orthogonality (relative to their
// squared length) for its linear part to count as a scaled rotation.
constexpr double kSimilarityTolerance = 1e-12;

double Dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Row r of the matrix's linear part: the image of unit vector r (points are row vectors).
void LinearRow(const ZrMatrix& m, int r, double out[3])
{
    for (int c = 0; c < 3; ++c) out[c] = m(r, c);
}

}  // namespace

ZrGDOrientedBox FitOrientedBox(const double (*points)[3], std::size_t count)
{
    ZrGDOrientedBox box{};
    double mean[3] = {0.0, 0.0, 0.0};
    for (std::size_t k = 0; k < count; ++k)
        for (int a = 0; a < 3; ++a) mean[a] += points[k][a];
    for (double& m : mean) m /= static_cast<double>(count);
    double covariance[3][3] = {};
    for (std::size_t k = 0; k < count; ++k)
        for (int a = 0; a < 3; ++a)
            for (int b = a; b < 3; ++b) covariance[a][b] += (points[k][a] - mean[a]) * (points[k][b] - mean[b]);
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < a; ++b) covariance[a][b] = covariance[b][a];
    SymmetricEigenvectors(covariance, box.axes);

    double low[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL}, high[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    double largest = 0.0;
    for (std::size_t k = 0; k < count; ++k)
        for (int i = 0; i < 3; ++i) {
            const double p = Dot(box.axes[i], points[k]);
            low[i] = std::min(low[i], p), high[i] = std::max(high[i], p);
            largest = std::max(largest, std::fabs(points[k][i]));
        }
    for (int i = 0; i < 3; ++i) box.half[i] = 0.5 * (high[i] - low[i]) + kFitAllowance * largest;
    for (int a = 0; a < 3; ++a) {
        box.centre[a] = 0.0;
        for (int i = 0; i < 3; ++i) box.centre[a] += 0.5 * (low[i] + high[i]) * box.axes[i][a];
    }
    return box;
}

ZrGDBoxPlacement::ZrGDBoxPlacement(const ZrMatrix* matrix) : m_matrix(matrix)
{
    if (!matrix) return;
    double rows[3][3];
    for (int r = 0; r < 3; ++r) LinearRow(*matrix, r, rows[r]);
    const double squared = Dot(rows[0], rows[0]);
    m_similar = squared > 0.0 && std::isfinite(squared);
    for (int r = 0; r < 3 && m_similar; ++r)
        for (int s = r; s < 3; ++s) {
            const double expected = r == s ? squared : 0.0;
            if (!(std::fabs(Dot(rows[r], rows[s]) - expected) <= kSimilarityTolerance * squared)) m_similar = false;
        }
    m_scale = m_similar ? std::sqrt(squared) : 1.0;
}

ZrGDOrientedBox ZrGDBoxPlacement::Place(const ZrGDOrientedBox& box) const
{
    if (!m_matrix) return box;
    ZrGDOrientedBox placed{};
    m_matrix->TransformPoint(box.centre, placed.centre);
    // Each axis carried by the linear part (row vector times matrix).
    double carried[3][3];
    for (int i = 0; i < 3; ++i)
        for (int c = 0; c < 3; ++c) carried[i][c] = box.axes[i][0] * (*m_matrix)(0, c) + box.axes[i][1] * (*m_matrix)(1, c) + box.axes[i][2] * (*m_matrix)(2, c);
    double reach = 0.0;
    if (m_similar) {
        for (int i = 0; i < 3; ++i) {
            for (int c = 0; c < 3; ++c) placed.axes[i][c] = carried[i][c] / m_scale;
            placed.half[i] = m_scale * box.half[i];
            reach += placed.half[i];
        }
    } else {
        // The image is a parallelepiped: its axis-aligned box.
        for (int c = 0; c < 3; ++c) {
            for (int i = 0; i < 3; ++i) placed.axes[c][i] = c == i ? 1.0 : 0.0;
            placed.half[c] = std::fabs(carried[0][c]) * box.half[0] + std::fabs(carried[1][c]) * box.half[1] + std::fabs(carried[2][c]) * box.half[2];
            reach += placed.half[c];
        }
    }
    const double size = std::max({std::fabs(placed.centre[0]), std::fabs(placed.centre[1]), std::fabs(placed.centre[2])}) + reach;
    for (double& h : placed.half) h += kPlacedAllowance * size;
    return placed;
}

double OrientedBoxesSquaredGap(const ZrGDOrientedBox& a, const ZrGDOrientedBox& b, double enough)
{
    const double d[3] = {b.centre[0] - a.centre[0], b.centre[1] - a.centre[1], b.centre[2] - a.centre[2]};
    double r[3][3];  // r[i][j] = |a axis i · b axis j|
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r[i][j] = std::fabs(Dot(a.axes[i], b.axes[j]));
    double inA = 0.0;
    for (int i = 0; i < 3; ++i) {
        const double gapA = std::fabs(Dot(a.axes[i], d)) - a.half[i] - (r[i][0] * b.half[0] + r[i][1] * b.half[1] + r[i][2] * b.half[2]);
        if (gapA > 0.0) inA += gapA * gapA;
    }
    if (inA > enough) return inA;
    double inB = 0.0;
    for (int i = 0; i < 3; ++i) {
        const double gapB = std::fabs(Dot(b.axes[i], d)) - b.half[i] - (r[0][i] * a.half[0] + r[1][i] * a.half[1] + r[2][i] * a.half[2]);
        if (gapB > 0.0) inB += gapB * gapB;
    }
    return std::max(inA, inB);
}

ZrgBoundingBox AxisAlignedHull(const ZrGDOrientedBox& box)
{
    ZrgBoundingBox hull;
    for (int c = 0; c < 3; ++c) {
        const double reach = std::fabs(box.axes[0][c]) * box.half[0] + std::fabs(box.axes[1][c]) * box.half[1] + std::fabs(box.axes[2][c]) * box.half[2];
        hull.min.Data()[c] = box.centre[c] - reach;
        hull.max.Data()[c] = box.centre[c] + reach;
    }
    return hull;
}
