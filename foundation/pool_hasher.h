#pragma once
// The point welder: a grid of cubic cells whose edge is the welding tolerance, laid over the points
// of a float coordinate array (x, y, z per point). Every point is mapped to the representative of
// its cell, the first point that fell into it; a point's coordinate offset is 3 × its index.
//
// Cell of a point, per axis: floor(coordinate × inverse tolerance) with the inverse tolerance
// 1.0f / tolerance and the product formed in single precision, as the coordinates are stored;
// an index beyond the 32-bit range is clamped to its end. A NaN coordinate gives no cell, and so
// does every point when the tolerance is zero or NaN or so small that its inverse overflows: such
// a point is never welded (it is its own representative and Find never answers it).
#include <cstdint>
#include <vector>

#include "zrtolm/arrays.h"
#include "zrtolm/counted_ptr.h"

class ZrPoolOfPoints;
class ZrStoredTessData;

class ZrPoolHasher {
public:
    // Welds the points already in *coordinates in index order, so that a cell's representative is
    // its lowest-indexed point. The array is not owned, must outlive the hasher and receives the
    // points of AddPoint. When mapping is given it is sized to the point count and entry i set to
    // the coordinate offset of point i's representative (3i for a point that starts a cell).
    // A null array gives a hasher that is not valid.
    ZrPoolHasher(ZrTArray<float>* coordinates, float tolerance, ZrTArray<int>* mapping);
    virtual ~ZrPoolHasher();
    ZrPoolHasher(const ZrPoolHasher&) = delete;
    ZrPoolHasher& operator=(const ZrPoolHasher&) = delete;

    // The coordinate offset of the representative of xyz's cell. When the cell was empty (or xyz has
    // no cell), the three coordinates are appended to the array, isNew = true and the new offset
    // (the array's old count) is returned; else isNew = false. -1 when the hasher is not valid.
    int AddPoint(const float xyz[3], bool& isNew);

    // The coordinate offset of the representative of the cell of (x, y, z), each first rounded to
    // float so that the cell is the one AddPoint gives the same point; -1 when the cell holds no
    // point, the point has no cell or the hasher is not valid.
    int Find(double x, double y, double z) const;

    // The point pool the welder is bound to, with one reference added; none in the base.
    virtual ZrPtr<ZrPoolOfPoints> GetPool() const;

    bool IsValid() const { return m_valid != 0; }
    // Buckets of the cell table: 5003 below 5003 points at construction, 17003 below 17003, else
    // 53003; the table takes the next of these sizes when the occupied cells reach its own size.
    int GetTableSize() const { return m_tableSize; }
    // Number of occupied cells, that is of distinct welded points.
    unsigned GetCellCount() const { return static_cast<unsigned>(m_cells.size()); }

private:
    struct Cell {
        std::int32_t x, y, z;
        bool operator==(const Cell&) const = default;
    };
    // One per occupied cell; the cells of a bucket are chained newest first.
    struct CellNode {
        Cell cell;
        int offset;  // coordinate offset of the cell's representative
        int next;    // index of the next node of the same bucket, -1 at the chain's end
    };
    static constexpr int kNoNode = -1;

    bool CellOf(const float xyz[3], Cell& cell) const;
    int BucketOf(const Cell& cell) const;
    int FindNode(const Cell& cell, int bucket) const;
    // Welds the point at offset: the representative's offset, offset itself for a new cell, which is
    // then linked at the head of its bucket.
    int InsertNode(const float xyz[3], int offset);
    // Links a new cell, represented by the point at offset, at the head of its bucket.
    void LinkCell(const Cell& cell, int bucket, int offset);
    void Rehash(int tableSize);

    int m_valid;
    ZrTArray<float>* m_coordinates;
    int m_tableSize;
    float m_inverseTolerance;
    bool m_hasGrid;              // the inverse tolerance is a finite number
    std::vector<int> m_buckets;  // head node of each bucket, kNoNode when empty
    std::vector<CellNode> m_cells;
};

// A welder over the coordinates of a point pool, holding a counted reference to the pool; points it
// adds extend that pool. A null pool throws ZrStrongAssertFailed.
class ZrPoolHasherPoolofPoint : public ZrPoolHasher {
public:
    ZrPoolHasherPoolofPoint(ZrPtr<ZrPoolOfPoints>& pool, float tolerance, ZrTArray<int>* mapping);
    ~ZrPoolHasherPoolofPoint() override;
    ZrPtr<ZrPoolOfPoints> GetPool() const override;

private:
    ZrPtr<ZrPoolOfPoints> m_pool;  // released before the base's table
};

// A welder over the point coordinates of a stored tessellation (not owned; it must outlive the
// welder). A null tessellation gives a welder that is not valid.
class ZrPoolHasherStoredTessData : public ZrPoolHasher {
public:
    ZrPoolHasherStoredTessData(ZrStoredTessData* tessellation, float tolerance, ZrTArray<int>* mapping);
};
