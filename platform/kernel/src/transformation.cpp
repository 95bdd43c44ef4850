// ZrTransformation3d: identity, scale and placement of an item's transformation.
#include "zrkernel/transformation.h"

#include <cmath>

// Tests, reads and changes a 4x4 matrix that acts on row vectors: rows 0 to 2 hold the scaled
// axes, row 3 the translation. Scale is therefore read as the length of a row. The identity test
// wants an exact last column, then compares translation, row lengths and unit directions with
// separate tolerances. Tests written as a negated comparison make NaN fail, as in the identity
// test, or count as scaled.
bool ZrTransformation3d::IsIdentity(double linearTolerance, double angularTolerance, double scaleTolerance) const
{
    const ZrMatrix& m = m_matrix;
    if (!(m(0, 3) == 0.0 && m(1, 3) == 0.0 && m(2, 3) == 0.0 && m(3, 3) == 1.0)) return false;
    for (int c = 0; c < 3; ++c)
        if (!(std::fabs(m(3, c)) <= linearTolerance)) return false;
    for (int r = 0; r < 3; ++r) {
        const double length = std::sqrt(m(r, 0) * m(r, 0) + m(r, 1) * m(r, 1) + m(r, 2) * m(r, 2));
        if (!(std::fabs(length - 1.0) <= scaleTolerance)) return false;
        for (int c = 0; c < 3; ++c)
            if (!(std::fabs(m(r, c) / length - (r == c ? 1.0 : 0.0)) <= angularTolerance)) return false;
    }
    return true;
}

// The placement is computed only because ToPlacement yields both; its return code is passed on.
int ZrTransformation3d::GetScale(double scale[3]) const
{
    ZrgAxis2Placement placement;
    return m_matrix.ToPlacement(placement, scale);
}

int ZrTransformation3d::GetPlacement(ZrgAxis2Placement& placement) const
{
    double scale[3];
    return m_matrix.ToPlacement(placement, scale);
}

bool ZrTransformation3d::HasScale() const
{
    for (int r = 0; r < 3; ++r) {
        const double squared = m_matrix(r, 0) * m_matrix(r, 0) + m_matrix(r, 1) * m_matrix(r, 1) + m_matrix(r, 2) * m_matrix(r, 2);
        // Squared lengths: |l² - 1| ≈ 2 |l - 1| near 1.
        if (!(std::fabs(squared - 1.0) <= 2.0 * kFrameTolerance)) return true;
    }
    return false;
}

// Takes the longest row, so row lengths 1, 2 and 3 give 3; the translation has no part in it.
double ZrTransformation3d::GetScaleFactor() const
{
    double largest = 0.0;
    for (int r = 0; r < 3; ++r)
        largest = std::fmax(largest, std::sqrt(m_matrix(r, 0) * m_matrix(r, 0) + m_matrix(r, 1) * m_matrix(r, 1) + m_matrix(r, 2) * m_matrix(r, 2)));
    return largest;
}

// True unless the rows are perpendicular, equally long and right-handed; a uniform scale alone
// does not count.
bool ZrTransformation3d::HasSpecialFrame() const
{
    ZrgVector3d rows[3];
    for (int r = 0; r < 3; ++r) rows[r] = ZrgVector3d(m_matrix(r, 0), m_matrix(r, 1), m_matrix(r, 2));
    const double squared = Dot(rows[0], rows[0]);
    if (!(squared > 0.0) || !std::isfinite(squared)) return true;
    // Dot products grow with the square of the scale, so the tolerance does too: rows of length 10
    // allow 100 times kFrameTolerance.
    const double tolerance = kFrameTolerance * squared;
    if (std::fabs(Dot(rows[1], rows[1]) - squared) > tolerance || std::fabs(Dot(rows[2], rows[2]) - squared) > tolerance) return true;
    if (std::fabs(Dot(rows[0], rows[1])) > tolerance || std::fabs(Dot(rows[0], rows[2])) > tolerance || std::fabs(Dot(rows[1], rows[2])) > tolerance)
        return true;
    // A right-handed frame: z = x × y up to the scale.
    return Dot(Cross(rows[0], rows[1]), rows[2]) <= 0.0;
}

int ZrTransformation3d::SetScale(double factor)
{
    if (!(factor > 0.0) || !std::isfinite(factor)) return -1;
    // All rows are measured before one is written, so a return of -1 leaves the matrix unchanged.
    double lengths[3];
    for (int r = 0; r < 3; ++r) {
        lengths[r] = std::sqrt(m_matrix(r, 0) * m_matrix(r, 0) + m_matrix(r, 1) * m_matrix(r, 1) + m_matrix(r, 2) * m_matrix(r, 2));
        if (!(lengths[r] > 0.0) || !std::isfinite(lengths[r])) return -1;
    }
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) m_matrix(r, c) = m_matrix(r, c) / lengths[r] * factor;
    return 0;
}

void ZrTransformation3d::TransformPoints(ZrgVector3d* points, int count) const
{
    for (int i = 0; i < count; ++i) points[i] = TransformPoint(points[i]);
}

ZrgVector3d ZrTransformation3d::TransformPoint(const ZrgVector3d& point) const
{
    ZrgVector3d out;
    m_matrix.TransformPoint(point.Data(), out.Data());
    return out;
}

// Inverts the matrix on every call; if that fails, out is not written.
int ZrTransformation3d::InverseTransformPoint(const ZrgVector3d& point, ZrgVector3d& out) const
{
    ZrMatrix inverse;
    if (inverse.SetInverse(m_matrix) != 0) return -1;
    inverse.TransformPoint(point.Data(), out.Data());
    return 0;
}

ZrCartesianTransformation3d* ZrTransformation3d::Compose(const ZrTransformation3d& next) const
{
    // Row vectors: p · this · next; operator*= forms other x this, so start from next.
    ZrMatrix product = next.m_matrix;
    product *= m_matrix;
    // Newly allocated on each call, and no pointer to it is kept here.
    return new ZrCartesianTransformation3d(product);
}

ZrCartesianTransformation3d::ZrCartesianTransformation3d(const ZrgAxis2Placement& placement, const double scale[3])
{
    ZrMatrix m;
    // Rows 0, 1 and 2 take Axis3, Axis2 and Axis1, in that order, so scale[0] applies to Axis3.
    const ZrgVector3d axes[3] = {placement.Axis3(), placement.Axis2(), placement.Axis1()};
    for (int r = 0; r < 3; ++r) {
        m(r, 0) = axes[r].x * scale[r];
        m(r, 1) = axes[r].y * scale[r];
        m(r, 2) = axes[r].z * scale[r];
    }
    m(3, 0) = placement.Origin().x;
    m(3, 1) = placement.Origin().y;
    m(3, 2) = placement.Origin().z;
    SetMatrix(m);
}

void ZrTransformationHolder::GetMatrix(ZrMatrix& matrix) const
{
    if (m_transformation) {
        m_transformation->GetMatrix(matrix);
        return;
    }
    // No transformation held means identity, so callers always get a usable matrix.
    matrix.SetIdentity();
}
