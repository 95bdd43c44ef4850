// ZrPoolHasher: the point welder's grid-cell hash table and its growth.
#include "foundation/pool_hasher.h"

#include <cmath>
#include <limits>

namespace {

// Table sizes by the number of points at construction, and then by the number of occupied cells
// as AddPoint fills them, so that chains stay short.
constexpr unsigned kSmallSetPoints = 5003;
constexpr unsigned kMediumSetPoints = 17003;
constexpr int kSmallTableSize = 5003;
constexpr int kMediumTableSize = 17003;
constexpr int kLargeTableSize = 53003;

int TableSizeFor(unsigned pointCount)
{
    if (pointCount < kSmallSetPoints) return kSmallTableSize;
    if (pointCount < kMediumSetPoints) return kMediumTableSize;
    return kLargeTableSize;
}

// 1.0f / tolerance; a zero tolerance gives +infinity without dividing by it.
float InverseOf(float tolerance)
{
    if (tolerance == 0.0f) return std::numeric_limits<float>::infinity();
    return 1.0f / tolerance;
}

// floor(c × inverse) in single precision, clamped to the 32-bit range; false for NaN.
bool CellIndex(float c, float inverseTolerance, std::int32_t& index)
{
    constexpr float kTwoTo31 = 2147483648.0f;
    const float scaled = std::floor(c * inverseTolerance);
    if (std::isnan(scaled)) return false;
    if (scaled >= kTwoTo31)
        index = std::numeric_limits<std::int32_t>::max();
    else if (scaled < -kTwoTo31)
        index = std::numeric_limits<std::int32_t>::min();
    else
        index = static_cast<std::int32_t>(scaled);
    return true;
}

}  // namespace

ZrPoolHasher::ZrPoolHasher(ZrTArray<float>* coordinates, float tolerance, ZrTArray<int>* mapping)
    : m_valid(coordinates != nullptr),
      m_coordinates(coordinates),
      m_tableSize(TableSizeFor(coordinates ? coordinates->GetSize() / 3 : 0)),
      m_inverseTolerance(InverseOf(tolerance)),
      m_hasGrid(std::isfinite(m_inverseTolerance)),
      m_buckets(m_tableSize, kNoNode)
{
    const unsigned pointCount = coordinates ? coordinates->GetSize() / 3 : 0;
    if (mapping) mapping->SetSize(pointCount);
    m_cells.reserve(pointCount);
    for (unsigned i = 0; i < pointCount; ++i) {
        const int offset = static_cast<int>(3 * i);
        const int representative = InsertNode(coordinates->GetData() + offset, offset);
        if (mapping) (*mapping)[static_cast<int>(i)] = representative;
    }
}

ZrPoolHasher::~ZrPoolHasher() = default;

int ZrPoolHasher::AddPoint(const float xyz[3], bool& isNew)
{
    if (!m_valid) return -1;
    // xyz may lie in the coordinate array, which the append below may move.
    const float point[3] = {xyz[0], xyz[1], xyz[2]};
    Cell cell;
    const bool hasCell = CellOf(point, cell);
    const int bucket = hasCell ? BucketOf(cell) : 0;
    if (hasCell) {
        const int node = FindNode(cell, bucket);
        if (node != kNoNode) {
            isNew = false;
            return m_cells[node].offset;
        }
    }
    // The point is appended whole or not at all, and before its cell is linked.
    const unsigned offset = m_coordinates->GetSize();
    try {
        for (float c : point) m_coordinates->Add(c);
    } catch (...) {
        m_coordinates->SetSize(offset);
        throw;
    }
    if (hasCell) LinkCell(cell, bucket, static_cast<int>(offset));
    isNew = true;
    return static_cast<int>(offset);
}

int ZrPoolHasher::Find(double x, double y, double z) const
{
    if (!m_valid) return -1;
    const float point[3] = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    Cell cell;
    if (!CellOf(point, cell)) return -1;
    const int node = FindNode(cell, BucketOf(cell));
    return node == kNoNode ? -1 : m_cells[node].offset;
}

bool ZrPoolHasher::CellOf(const float xyz[3], Cell& cell) const
{
    if (!m_hasGrid) return false;
    return CellIndex(xyz[0], m_inverseTolerance, cell.x) && CellIndex(xyz[1], m_inverseTolerance, cell.y) &&
           CellIndex(xyz[2], m_inverseTolerance, cell.z);
}

// h = 17 kx + 101 ky + kz wraps around in 32 bits and is read as a signed value; the remainder
// keeps h's sign, so a negative one is lifted by the table size.
int ZrPoolHasher::BucketOf(const Cell& cell) const
{
    const std::uint32_t wrapped = 17u * static_cast<std::uint32_t>(cell.x) + 101u * static_cast<std::uint32_t>(cell.y) +
                                  static_cast<std::uint32_t>(cell.z);
    const int bucket = static_cast<std::int32_t>(wrapped) % m_tableSize;
    return bucket < 0 ? bucket + m_tableSize : bucket;
}

int ZrPoolHasher::FindNode(const Cell& cell, int bucket) const
{
    for (int node = m_buckets[bucket]; node != kNoNode; node = m_cells[node].next)
        if (m_cells[node].cell == cell) return node;
    return kNoNode;
}

int ZrPoolHasher::InsertNode(const float xyz[3], int offset)
{
    Cell cell;
    if (!CellOf(xyz, cell)) return offset;
    const int bucket = BucketOf(cell);
    const int node = FindNode(cell, bucket);
    if (node != kNoNode) return m_cells[node].offset;
    LinkCell(cell, bucket, offset);
    return offset;
}

void ZrPoolHasher::LinkCell(const Cell& cell, int bucket, int offset)
{
    m_cells.push_back({cell, offset, m_buckets[bucket]});
    m_buckets[bucket] = static_cast<int>(m_cells.size() - 1);
    if (TableSizeFor(GetCellCount()) > m_tableSize) Rehash(TableSizeFor(GetCellCount()));
}

// Cells are relinked in creation order, so each chain stays newest first. No answer depends on the
// table size: a cell has at most one node.
void ZrPoolHasher::Rehash(int tableSize)
{
    m_tableSize = tableSize;
    m_buckets.assign(tableSize, kNoNode);
    for (int node = 0; node < static_cast<int>(m_cells.size()); ++node) {
        const int bucket = BucketOf(m_cells[node].cell);
        m_cells[node].next = m_buckets[bucket];
        m_buckets[bucket] = node;
    }
}
