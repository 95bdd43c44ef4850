#pragma once
// ZrMatrix: 4 x 4 doubles, row-major, element (r, c) at 4r + c; points are row vectors placed as
// x' = x·m00 + y·m10 + z·m20 + m30 (translation in row 3). A new matrix is the identity.

class ZrMatrix {
public:
    ZrMatrix() { SetIdentity(); }
    ZrMatrix(const ZrMatrix& other) = default;
    virtual ~ZrMatrix() = default;

    // Copies other's elements and hands back a copy of this matrix (by value).
    ZrMatrix operator=(const ZrMatrix& other);

    double& operator()(int r, int c) { return m_elements[4 * r + c]; }
    double operator()(int r, int c) const { return m_elements[4 * r + c]; }
    double* Data() { return m_elements; }
    const double* Data() const { return m_elements; }

    void SetIdentity();
    // Exactly the identity: diagonal 1.0, 0.0 elsewhere (a NaN gives false).
    bool IsIdentity() const;
    // Replaces this matrix T by other x T, through the kernel's static work matrix.
    void operator*=(const ZrMatrix& other);

    // Places a point: row vector times the matrix.
    void TransformPoint(const double in[3], double out[3]) const;

    // The work matrix of the in-place product (process-wide).
    static ZrMatrix ScratchMatrix;

private:
    double m_elements[16];
};
