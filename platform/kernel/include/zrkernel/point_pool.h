#pragma once
// Point pools: the float coordinates (three per point) that triangles address by coordinate
// offset (3 x point number). A pool either owns its block or borrows another object's block, kept
// alive by a counted reference to that owner; a borrowed block is never written or freed: the
// first change of a borrowing pool copies the block into the pool's own array.
#include <cstdint>

#include "zrkernel/export.h"
#include "zrkernel/matrix.h"
#include "zrkernel/memory_manageable_object.h"
#include "zrtolm/arrays.h"

class ZRKERNEL_API ZrPoolOfPoints : public ZrMemoryManageableObject {
public:
    ZrPoolOfPoints() = default;
    ZrPoolOfPoints(const ZrPoolOfPoints&) = delete;
    ZrPoolOfPoints& operator=(const ZrPoolOfPoints&) = delete;
    ~ZrPoolOfPoints() override;

    int GetType() const override { return kZrKindPoolOfPoints; }
    bool IsKindOf(int kind) const override { return kind == kZrKindPoolOfPoints || ZrMemoryManageableObject::IsKindOf(kind); }

    // A new pool owning a copy of the points (and normals); reference count 0.
    virtual ZrPoolOfPoints* Clone() const;
    // Count 0; an owned block keeps its capacity, a borrowed one is let go.
    virtual void Clear();
    // Maps every point in place through matrix (row vectors, in doubles, stored back as float).
    virtual void Transform(const ZrMatrix& matrix);
    // Merges points closer than tolerance (per axis, in the pool's units) into the first of them,
    // in point order. map receives, per old point number, the new point number. Returns the new
    // point count.
    virtual unsigned Weld(float tolerance, ZrTArray<int>& map);

    unsigned GetCoordinateCount() const { return m_borrowed ? m_borrowedCount : m_coordinates.GetSize(); }
    unsigned GetNbPoints() const { return GetCoordinateCount() / 3; }
    const float* GetCoordinates() const { return m_borrowed ? m_borrowedBlock : m_coordinates.GetData(); }
    // The pool's own coordinate array (a borrowed block is copied in first).
    ZrTArray<float>& GetCoordinateArray();
    // Raised by every member that can change the coordinates (GetCoordinateArray, and so AddPoint,
    // Transform and Weld, as well as BorrowCoordinates and Clear), so that data derived from the
    // points can tell that they moved; a writer that keeps the array across other calls of the
    // pool's users calls GetCoordinateArray again after writing.
    std::uint64_t GetChangeCount() const { return m_changeCount; }
    // Appends a point; returns its coordinate offset.
    int AddPoint(float x, float y, float z);

    // Borrows count coordinates at block, owned by owner (one reference taken; null allowed when
    // the caller guarantees the block outlives the pool).
    void BorrowCoordinates(const float* block, unsigned count, ZrgCountedObject* owner);
    bool IsBorrowed() const { return m_borrowed; }

protected:
    // Copies a borrowed block into the own arrays and drops the owner.
    virtual void Detach();
    void CopyCoordinatesTo(ZrPoolOfPoints& target) const;

    int m_field1 = -1;
    int m_field2 = -1;
    int m_field3 = 0;
    ZrTArray<float> m_coordinates;
    bool m_borrowed = false;
    ZrPtr<ZrgCountedObject> m_owner;

private:
    const float* m_borrowedBlock = nullptr;
    unsigned m_borrowedCount = 0;
    std::uint64_t m_changeCount = 0;
};

// A pool with one unit normal (three floats) per point.
class ZRKERNEL_API ZrNormalizedPoolOfPoints : public ZrPoolOfPoints {
public:
    ZrNormalizedPoolOfPoints() = default;
    ~ZrNormalizedPoolOfPoints() override;

    int GetType() const override { return kZrKindNormalizedPoolOfPoints; }
    bool IsKindOf(int kind) const override { return kind == kZrKindNormalizedPoolOfPoints || ZrPoolOfPoints::IsKindOf(kind); }

    ZrPoolOfPoints* Clone() const override;
    void Clear() override;
    // Points as the base does; normals by the inverse transpose of the 3 x 3 part, renormalised.
    void Transform(const ZrMatrix& matrix) override;
    // The first point of a merged group keeps its normal.
    unsigned Weld(float tolerance, ZrTArray<int>& map) override;
    // Welds the points within pointTolerance and, apart from them, the normals within
    // normalTolerance (per axis, each into the first of its group in order) into newPool, whose
    // points and normals are replaced; this pool is unchanged. pointMap and normalMap (replaced)
    // give, per point (normal) number of this pool, the coordinate offset of its welded
    // counterpart in newPool. 0; -1 (nothing changed) for a tolerance that is negative or not
    // finite, or newPool being this pool.
    int Weld(float pointTolerance, float normalTolerance, ZrTArray<int>& pointMap, ZrTArray<int>& normalMap, ZrNormalizedPoolOfPoints& newPool) const;

    unsigned GetNormalCoordinateCount() const { return m_borrowedNormals ? m_borrowedNormalCount : m_normals.GetSize(); }
    const float* GetNormals() const { return m_borrowedNormals ? m_borrowedNormals : m_normals.GetData(); }
    ZrTArray<float>& GetNormalArray();
    // Appends a normal; returns its coordinate offset.
    int AddNormal(float x, float y, float z);
    // Borrows the normal block of the owner given to BorrowCoordinates (which must come first).
    void BorrowNormals(const float* block, unsigned count);

protected:
    void Detach() override;

private:
    ZrTArray<float> m_normals;
    const float* m_borrowedNormals = nullptr;
    unsigned m_borrowedNormalCount = 0;
};
