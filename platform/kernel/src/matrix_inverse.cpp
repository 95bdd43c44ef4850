// ZrMatrix: comparison, inversion and conversion to an axis placement.
#include <cmath>
#include <utility>

#include "zrkernel/matrix.h"
#include "zrtolm/axis2_placement.h"

bool ZrMatrix::IsEqual(const ZrMatrix& other, double tolerance) const
{
    for (int i = 0; i < 16; ++i)
        if (!(std::fabs(m_elements[i] - other.m_elements[i]) <= tolerance)) return false;
    return true;
}

// Gauss-Jordan elimination with partial pivoting on [source | I].
int ZrMatrix::SetInverse(const ZrMatrix& source)
{
    // A pivot at most this (relative to the largest element) makes the matrix singular.
    constexpr double kRelativePivotTolerance = 1e-14;
    double a[4][8];
    double largest = 0.0;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            a[r][c] = source(r, c);
            a[r][c + 4] = r == c ? 1.0 : 0.0;
            if (!std::isfinite(a[r][c])) return -1;
            largest = std::fmax(largest, std::fabs(a[r][c]));
        }
    if (largest == 0.0) return -1;
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        if (std::fabs(a[pivot][col]) <= kRelativePivotTolerance * largest) return -1;
        if (pivot != col)
            for (int c = 0; c < 8; ++c) std::swap(a[pivot][c], a[col][c]);
        const double inv = 1.0 / a[col][col];
        for (int c = 0; c < 8; ++c) a[col][c] *= inv;
        for (int r = 0; r < 4; ++r) {
            if (r == col || a[r][col] == 0.0) continue;
            const double f = a[r][col];
            for (int c = 0; c < 8; ++c) a[r][c] -= f * a[col][c];
        }
    }
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) m_elements[4 * r + c] = a[r][c + 4];
    return 0;
}

int ZrMatrix::ToPlacement(ZrgAxis2Placement& placement, double scale[3]) const
{
    ZrgVector3d axes[3];
    for (int r = 0; r < 3; ++r) {
        const ZrgVector3d row(m_elements[4 * r], m_elements[4 * r + 1], m_elements[4 * r + 2]);
        const double length = Length(row);
        if (!(length > 0.0) || !std::isfinite(length)) return -1;
        scale[r] = length;
        axes[r] = row * (1.0 / length);
    }
    placement.SetOrigin(ZrgVector3d(m_elements[12], m_elements[13], m_elements[14]));
    placement.SetAxis3(axes[0]);
    placement.SetAxis2(axes[1]);
    placement.SetAxis1(axes[2]);
    return 0;
}
