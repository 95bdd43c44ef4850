// ZrBoxGrid: a regular grid of cells over a box, and rays cast through it.
#include "zrkernel/box_grid.h"

#include <algorithm>
#include <cmath>

namespace {

double Coordinate(const ZrgVector3d& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

}  // namespace

ZrBoxGrid* ZrBoxGrid::Create(const ZrgBoundingBox& box, const int cells[3], void* const* elements, const ZrgBoundingBox* const* boxes,
                             unsigned count)
{
    if (!cells || (count && (!elements || !boxes)) || !box.IsValid() || !IsFinite(box.min) || !IsFinite(box.max)) return nullptr;
    long long total = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (cells[axis] < 1 || cells[axis] > kMaxCells) return nullptr;
        total *= cells[axis];
        if (total > kMaxCells) return nullptr;
    }
    ZrBoxGrid* grid = new ZrBoxGrid;
    grid->m_box = box;
    for (int axis = 0; axis < 3; ++axis) {
        grid->m_cells[axis] = cells[axis];
        grid->m_cellSize[axis] = (Coordinate(box.max, axis) - Coordinate(box.min, axis)) / cells[axis];
    }
    grid->m_elements.assign(elements, elements + count);
    grid->m_boxes.resize(count);
    grid->m_lowestCell.assign(count, 0);

    // Two passes over the cells each box overlaps: count, then fill (cells in compressed rows).
    struct Range {
        int low[3];
        int high[3];
    };
    std::vector<Range> ranges(count);
    std::vector<bool> listed(count, false);
    grid->m_cellStart.assign(static_cast<std::size_t>(total) + 1, 0);
    for (unsigned e = 0; e < count; ++e) {
        if (!boxes[e] || !boxes[e]->IsValid() || !IsFinite(boxes[e]->min) || !IsFinite(boxes[e]->max)) continue;
        listed[e] = true;
        grid->m_boxes[e] = *boxes[e];
        Range& r = ranges[e];
        for (int axis = 0; axis < 3; ++axis) {
            r.low[axis] = grid->CellIndex(axis, Coordinate(boxes[e]->min, axis));
            r.high[axis] = grid->CellIndex(axis, Coordinate(boxes[e]->max, axis));
        }
        grid->m_lowestCell[e] = r.low[2];
        for (int z = r.low[2]; z <= r.high[2]; ++z)
            for (int y = r.low[1]; y <= r.high[1]; ++y)
                for (int x = r.low[0]; x <= r.high[0]; ++x) ++grid->m_cellStart[static_cast<std::size_t>(grid->CellNumber(x, y, z)) + 1];
    }
    for (std::size_t c = 1; c < grid->m_cellStart.size(); ++c) grid->m_cellStart[c] += grid->m_cellStart[c - 1];
    grid->m_cellElements.resize(grid->m_cellStart.back());
    std::vector<unsigned> next(grid->m_cellStart.begin(), grid->m_cellStart.end() - 1);
    for (unsigned e = 0; e < count; ++e) {
        if (!listed[e]) continue;
        const Range& r = ranges[e];
        for (int z = r.low[2]; z <= r.high[2]; ++z)
            for (int y = r.low[1]; y <= r.high[1]; ++y)
                for (int x = r.low[0]; x <= r.high[0]; ++x) grid->m_cellElements[next[static_cast<std::size_t>(grid->CellNumber(x, y, z))]++] = static_cast<int>(e);
    }
    return grid;
}

int ZrBoxGrid::CellIndex(int axis, double value) const
{
    const double size = m_cellSize[axis];
    if (!(size > 0.0)) return 0;
    const double cell = std::floor((value - Coordinate(m_box.min, axis)) / size);
    if (!(cell >= 0.0)) return 0;
    return cell >= m_cells[axis] - 1 ? m_cells[axis] - 1 : static_cast<int>(cell);
}

int ZrBoxGrid::CastRay(const ZrgVector3d& point, const ZrgVector3d& direction, std::vector<int>& numbers) const
{
    numbers.clear();
    if (!IsFinite(point) || !(direction.x == 0.0 && direction.y == 0.0 && direction.z > 0.0)) return -1;
    const int x = CellIndex(0, point.x), y = CellIndex(1, point.y), first = CellIndex(2, point.z);
    for (int z = first; z < m_cells[2]; ++z) {
        const std::size_t cell = static_cast<std::size_t>(CellNumber(x, y, z));
        for (unsigned k = m_cellStart[cell]; k < m_cellStart[cell + 1]; ++k) {
            const int e = m_cellElements[k];
            // A box spanning several cells of the column is taken in the first of them only.
            if (z > first && m_lowestCell[static_cast<std::size_t>(e)] < z) continue;
            const ZrgBoundingBox& b = m_boxes[static_cast<std::size_t>(e)];
            if (point.x >= b.min.x && point.x <= b.max.x && point.y >= b.min.y && point.y <= b.max.y && b.max.z >= point.z) numbers.push_back(e);
        }
    }
    std::sort(numbers.begin(), numbers.end());
    return 0;
}

void ZrReleaseBoxGrid(void* grid) { delete static_cast<ZrBoxGrid*>(grid); }
