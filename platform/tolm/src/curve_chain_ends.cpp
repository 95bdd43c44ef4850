// ZrgChainEnds: the pieces' ends cell by cell, blocks of cells in Morton order, and the nearest free end.
#include "curve_chain_ends.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Cells are 64 tolerances wide: a search looks across a cell's face only where its point lies
// within the tolerance of that face, on each axis one time in 32, so about 0.1 neighbouring cells
// a search.
constexpr double kCellTolerances = 64.0;
// Cells are at least this fraction of the largest coordinate wide (2^-40), so that cell numbers
// stay below 2^40 in magnitude.
constexpr double kSmallestCellRatio = 9.094947017729282e-13;
// A point's position in its cell is rounded by up to 2^-12 cells (2^40 cells, 53-bit doubles, a
// rounded inverse width); the reach across a face is widened by more than twice that (2^-10 cells).
constexpr double kReachSlack = 9.765625e-4;
// The Morton order takes 10 bits of each axis' cell number: blocks of cells small enough that the
// ends near a chain's end are near it in the table too.
constexpr unsigned kOrderBits = 10;

// The low 10 bits of v moved to every third bit.
std::uint64_t SpreadBits(std::uint64_t v)
{
    v &= (std::uint64_t{1} << kOrderBits) - 1;
    v = (v | v << 16) & 0x30000ffull;
    v = (v | v << 8) & 0x300f00full;
    v = (v | v << 4) & 0x30c30c3ull;
    v = (v | v << 2) & 0x9249249ull;
    return v;
}

// 32 bits of a hash of the cell, never 0. Cells may share a tag; a search then measures more ends,
// never fewer.
std::uint32_t TagOf(const std::array<std::int64_t, 3>& cell)
{
    std::uint64_t h = static_cast<std::uint64_t>(cell[0]) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<std::uint64_t>(cell[1]) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
    h ^= static_cast<std::uint64_t>(cell[2]) * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
    return static_cast<std::uint32_t>(h >> 32) | 1u;
}

struct Keyed {
    std::uint64_t key;
    unsigned end;
};

// A radix sort by key, least significant digit first, 11 bits a pass; a pass where every key has
// the same digit is skipped.
void SortByKey(std::vector<Keyed>& items)
{
    constexpr unsigned kDigitBits = 11, kPasses = 6;
    constexpr std::size_t kBuckets = std::size_t{1} << kDigitBits;
    const auto digit = [](const Keyed& k, unsigned pass) { return static_cast<std::size_t>(k.key >> (pass * kDigitBits)) & (kBuckets - 1); };
    std::vector<std::array<unsigned, kBuckets>> counts(kPasses);
    for (const Keyed& k : items)
        for (unsigned pass = 0; pass < kPasses; ++pass) ++counts[pass][digit(k, pass)];
    std::vector<Keyed> sorted(items.size());
    for (unsigned pass = 0; pass < kPasses; ++pass) {
        std::array<unsigned, kBuckets>& first = counts[pass];
        if (items.empty() || first[digit(items[0], pass)] == items.size()) continue;
        unsigned sum = 0;
        for (unsigned& c : first) sum += std::exchange(c, sum);
        for (const Keyed& k : items) sorted[first[digit(k, pass)]++] = k;
        items.swap(sorted);
    }
}

}  // namespace

ZrgChainEnds::ZrgChainEnds(const std::vector<ZrgVector3d>& points, double tolerance) : m_tolerance(tolerance)
{
    // The box of the finite ends.
    ZrgVector3d low, high;
    bool anyFinite = false;
    for (const ZrgVector3d& p : points) {
        if (!IsFinite(p)) continue;
        low = anyFinite ? ZrgVector3d(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)) : p;
        high = anyFinite ? ZrgVector3d(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)) : p;
        anyFinite = true;
    }
    const double scale = std::max({std::fabs(low.x), std::fabs(low.y), std::fabs(low.z), std::fabs(high.x), std::fabs(high.y), std::fabs(high.z)});
    // Normal widths only, so that the inverse stays finite.
    const double width = std::max({kCellTolerances * tolerance, scale * kSmallestCellRatio, std::numeric_limits<double>::min()});
    m_cellsPerLength = 1.0 / width;
    // An infinite tolerance gives one infinite cell that holds every finite end, and no reach (NaN).
    m_reach = tolerance * m_cellsPerLength + kReachSlack;
    Build(points, CellOf(low), CellOf(high));
}

ZrgChainEnds::Cell ZrgChainEnds::CellOf(const ZrgVector3d& point) const
{
    const auto number = [&](double coordinate) { return static_cast<std::int64_t>(std::floor(coordinate * m_cellsPerLength)); };
    return {number(point.x), number(point.y), number(point.z)};
}

// low and high: the cells of the box's corners, so that every finite end's cell lies between them
// (the cell numbers grow with the coordinates).
void ZrgChainEnds::Build(const std::vector<ZrgVector3d>& points, const Cell& low, const Cell& high)
{
    const unsigned count = static_cast<unsigned>(points.size());
    std::uint64_t span = 0;
    for (int axis = 0; axis < 3; ++axis) span = std::max(span, static_cast<std::uint64_t>(high[axis] - low[axis]));

    // The finite ends in Morton order of blocks of cells, coarsened until the cell numbers span 10
    // bits an axis, and within a block by tag: the ends of one cell make one run.
    unsigned coarsen = 0;
    while ((span >> coarsen) >> kOrderBits) ++coarsen;
    std::vector<Keyed> ordered;
    std::vector<unsigned> apart;
    ordered.reserve(count);
    for (unsigned end = 0; end < count; ++end) {
        if (!IsFinite(points[end])) {
            apart.push_back(end);
            continue;
        }
        const Cell cell = CellOf(points[end]);
        std::uint64_t block = 0;
        for (int axis = 0; axis < 3; ++axis) block |= SpreadBits(static_cast<std::uint64_t>(cell[axis] - low[axis]) >> coarsen) << axis;
        ordered.push_back({block << 32 | TagOf(cell), end});
    }
    SortByKey(ordered);

    m_apart = static_cast<unsigned>(ordered.size());
    m_ends.resize(count);
    m_indexOf.resize(count);
    m_pieceTaken.assign(count / 2, 0);
    std::size_t runs = 0;
    for (std::size_t k = 0; k < ordered.size(); ++k) runs += k == 0 || ordered[k].key != ordered[k - 1].key;
    std::size_t slots = 16;
    unsigned slotBits = 4;
    while (slots < 2 * runs) slots *= 2, ++slotBits;  // at most half full, so that every probe ends
    m_slotShift = 32 - slotBits;
    m_slots.assign(slots, Slot{});
    const auto closeRun = [&](unsigned begin, unsigned end) {
        for (unsigned k = begin; k < end; ++k) m_ends[k].runBegin = begin, m_ends[k].runEnd = end;
    };
    unsigned runBegin = 0;
    for (unsigned k = 0; k < count; ++k) {
        const unsigned end = k < m_apart ? ordered[k].end : apart[k - m_apart];
        End& e = m_ends[k];  // field by field: a whole temporary would be copied through the stack
        e.point = points[end];
        e.piece = end / 2;
        e.atStart = end % 2 == 0;
        m_indexOf[end] = k;
        if (k < m_apart && (k == 0 || ordered[k].key != ordered[runBegin].key)) {
            closeRun(runBegin, k);
            runBegin = k;
            const std::uint32_t tag = static_cast<std::uint32_t>(ordered[k].key);
            std::size_t slot = FirstSlot(tag);
            while (m_slots[slot].tag != 0) slot = (slot + 1) & (slots - 1);
            m_slots[slot] = {tag, k};
        }
    }
    closeRun(runBegin, m_apart);
    closeRun(m_apart, count);
    for (End& e : m_ends) e.partner = m_indexOf[2 * e.piece + (e.atStart ? 1 : 0)];
}

// Fibonacci hashing: the top bits of the product.
std::size_t ZrgChainEnds::FirstSlot(std::uint32_t tag) const { return static_cast<std::size_t>((tag * 0x9E3779B9u) >> m_slotShift); }

void ZrgChainEnds::Take(unsigned end)
{
    End& e = m_ends[end];
    e.taken = m_ends[e.partner].taken = true;
    m_pieceTaken[e.piece] = 1;
}

int ZrgChainEnds::NearestFreeEnd(unsigned from) const
{
    const End& origin = m_ends[from];
    const ZrgVector3d& point = origin.point;
    Best best;
    ConsiderRun(m_apart, static_cast<unsigned>(m_ends.size()), point, best);
    if (from >= m_apart) {
        // A point that is not finite is measured against every end, as a scan of all would.
        ConsiderRun(0, m_apart, point, best);
        return best.end;
    }
    ConsiderRun(origin.runBegin, origin.runEnd, point, best);
    // The neighbouring cells across the faces that the tolerance ball around point reaches.
    const Cell cell = CellOf(point);
    const double coordinates[3] = {point.x, point.y, point.z};
    int low[3], high[3];
    for (int axis = 0; axis < 3; ++axis) {
        const double inCell = coordinates[axis] * m_cellsPerLength - static_cast<double>(cell[axis]);
        low[axis] = inCell < m_reach ? -1 : 0;
        high[axis] = inCell > 1.0 - m_reach ? 1 : 0;
    }
    for (int dx = low[0]; dx <= high[0]; ++dx)
        for (int dy = low[1]; dy <= high[1]; ++dy)
            for (int dz = low[2]; dz <= high[2]; ++dz) {
                if (dx == 0 && dy == 0 && dz == 0) continue;
                const std::uint32_t tag = TagOf({cell[0] + dx, cell[1] + dy, cell[2] + dz});
                for (std::size_t slot = FirstSlot(tag); m_slots[slot].tag != 0; slot = (slot + 1) & (m_slots.size() - 1))
                    if (m_slots[slot].tag == tag) ConsiderRun(m_slots[slot].begin, m_ends[m_slots[slot].begin].runEnd, point, best);
            }
    return best.end;
}

// Keeps each free end of the run within the tolerance of point that comes before the best so far
// in the order (distance, piece, start before end).
void ZrgChainEnds::ConsiderRun(unsigned begin, unsigned end, const ZrgVector3d& point, Best& best) const
{
    for (unsigned k = begin; k < end; ++k) {
        const End& e = m_ends[k];
        if (e.taken) continue;
        const double d = Length(e.point - point);
        if (!(d <= m_tolerance)) continue;
        if (best.end >= 0) {
            const End& b = m_ends[static_cast<unsigned>(best.end)];
            const bool before = d < best.distance || (d == best.distance && (e.piece < b.piece || (e.piece == b.piece && e.atStart)));
            if (!before) continue;
        }
        best = {static_cast<int>(k), d};
    }
}
