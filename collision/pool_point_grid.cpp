// ZrPoolPointGrid: the points of a pool in a grid of cells, for the retriangulation's lookups.
#include "collision/pool_point_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Cells far smaller than the coordinates would overflow the cell numbers.
constexpr double kSmallestCellFraction = 0x1p-40;
constexpr double kCellNumberLimit = 0x1p60;

bool IsFinite(const float* p) { return std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]); }

}  // namespace

ZrPoolPointGrid::ZrPoolPointGrid(const ZrPoolOfPoints& pool, const ZrgBoundingBox& region)
{
    const float* c = pool.GetCoordinates();
    const unsigned all = pool.GetNbPoints();
    const auto inRegion = [&region](const float* p) {
        return p[0] >= region.min.x && p[0] <= region.max.x && p[1] >= region.min.y && p[1] <= region.max.y && p[2] >= region.min.z &&
               p[2] <= region.max.z;
    };
    ZrgBoundingBox box;
    double largest = 0.0;
    unsigned count = 0;
    for (unsigned p = 0; p < all; ++p)
        if (IsFinite(c + 3 * p) && inRegion(c + 3 * p)) {
            box.AddPoint(ZrgVector3d(c[3 * p], c[3 * p + 1], c[3 * p + 2]));
            largest = std::max({largest, std::fabs(double(c[3 * p])), std::fabs(double(c[3 * p + 1])), std::fabs(double(c[3 * p + 2]))});
            ++count;
        }
    // Points of a surface: about the square root of the count along each side of the box.
    const ZrgVector3d extent = box.IsValid() ? box.max - box.min : ZrgVector3d();
    const double side = std::max({extent.x, extent.y, extent.z});
    m_cell = std::max({side / std::max(1.0, std::sqrt(static_cast<double>(count))), largest * kSmallestCellFraction,
                       std::numeric_limits<double>::min()});
    std::size_t slots = 16;
    while (slots < 2 * static_cast<std::size_t>(count)) slots *= 2;
    m_slots.resize(slots);
    m_previous.assign(all, -1);
    for (unsigned p = 0; p < all; ++p)
        if (IsFinite(c + 3 * p) && inRegion(c + 3 * p)) Add(pool, static_cast<int>(3 * p));
}

long long ZrPoolPointGrid::Index(double c) const
{
    return static_cast<long long>(std::clamp(std::floor(c / m_cell), -kCellNumberLimit, kCellNumberLimit));
}

std::size_t ZrPoolPointGrid::SlotOf(const Cell& cell) const
{
    const std::size_t mask = m_slots.size() - 1;
    // The cell numbers mixed by splitmix64's finaliser.
    std::uint64_t h = static_cast<std::uint64_t>(cell.x) * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(cell.y) * 0xC2B2AE3D27D4EB4Full +
                      static_cast<std::uint64_t>(cell.z) * 0x165667B19E3779F9ull;
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
    std::size_t slot = static_cast<std::size_t>(h ^ (h >> 31)) & mask;
    while (m_slots[slot].last >= 0 && !(m_slots[slot].cell == cell)) slot = (slot + 1) & mask;
    return slot;
}

void ZrPoolPointGrid::Grow()
{
    std::vector<Slot> old;
    old.swap(m_slots);
    m_slots.resize(2 * old.size());
    for (const Slot& s : old)
        if (s.last >= 0) m_slots[SlotOf(s.cell)] = s;
}

void ZrPoolPointGrid::Add(const ZrPoolOfPoints& pool, int offset)
{
    const float* p = pool.GetCoordinates() + offset;
    const std::size_t point = static_cast<std::size_t>(offset / 3);
    if (m_previous.size() <= point) m_previous.resize(point + 1, -1);
    if (!IsFinite(p)) {
        m_unplaced.push_back(offset);
        return;
    }
    if (2 * (m_used + 1) > m_slots.size()) Grow();
    Slot& slot = m_slots[SlotOf({Index(p[0]), Index(p[1]), Index(p[2])})];
    if (slot.last < 0) {
        slot.cell = {Index(p[0]), Index(p[1]), Index(p[2])};
        ++m_used;
    }
    m_previous[point] = slot.last;
    slot.last = static_cast<int>(point);
}

void ZrPoolPointGrid::Collect(const ZrPoolOfPoints& pool, const ZrgBoundingBox& box, std::vector<int>& out) const
{
    out.clear();
    if (!box.IsValid()) return;
    const float* c = pool.GetCoordinates();
    const auto take = [&](int point) {
        const float* p = c + 3 * point;
        if (p[0] >= box.min.x && p[0] <= box.max.x && p[1] >= box.min.y && p[1] <= box.max.y && p[2] >= box.min.z && p[2] <= box.max.z)
            out.push_back(3 * point);
    };
    const long long x0 = Index(box.min.x), x1 = Index(box.max.x), y0 = Index(box.min.y), y1 = Index(box.max.y), z0 = Index(box.min.z),
                    z1 = Index(box.max.z);
    // A box spanning more cells than the grid holds is read slot by slot.
    const double spanned = double(x1 - x0 + 1) * double(y1 - y0 + 1) * double(z1 - z0 + 1);
    if (spanned > static_cast<double>(m_used)) {
        for (const Slot& s : m_slots)
            if (s.last >= 0 && s.cell.x >= x0 && s.cell.x <= x1 && s.cell.y >= y0 && s.cell.y <= y1 && s.cell.z >= z0 && s.cell.z <= z1)
                for (int q = s.last; q >= 0; q = m_previous[static_cast<std::size_t>(q)]) take(q);
    } else {
        for (long long x = x0; x <= x1; ++x)
            for (long long y = y0; y <= y1; ++y)
                for (long long z = z0; z <= z1; ++z) {
                    const Slot& s = m_slots[SlotOf({x, y, z})];
                    for (int q = s.last; q >= 0; q = m_previous[static_cast<std::size_t>(q)]) take(q);
                }
    }
    std::sort(out.begin(), out.end());
}
