// ZrMatrix: assignment, identity and products of 4 x 4 row-major matrices.
#include "zrkernel/matrix.h"

ZrMatrix ZrMatrix::ScratchMatrix;

ZrMatrix ZrMatrix::operator=(const ZrMatrix& other)
{
    for (int i = 0; i < 16; ++i) m_elements[i] = other.m_elements[i];
    return *this;
}

void ZrMatrix::SetIdentity()
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) m_elements[4 * r + c] = r == c ? 1.0 : 0.0;
}

bool ZrMatrix::IsIdentity() const
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (!(m_elements[4 * r + c] == (r == c ? 1.0 : 0.0))) return false;
    return true;
}

void ZrMatrix::operator*=(const ZrMatrix& other)
{
    double* t = ScratchMatrix.m_elements;
    for (int i = 0; i < 16; ++i) t[i] = m_elements[i];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k) sum += other.m_elements[4 * r + k] * t[4 * k + c];
            m_elements[4 * r + c] = sum;
        }
}

