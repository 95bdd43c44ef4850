// ZrBoxHierarchy: a box hierarchy over face boxes, built in Morton order.
#include "graph_distance/box_hierarchy.h"

#include <algorithm>
#include <cstdint>
#include <cmath>

#include "foundation/morton_code.h"

ZrBoxHierarchy::ZrBoxHierarchy(const ZrSArray<ZrgBoundingBox>& boxes, const ZrTArray<int>* faces)
{
    const unsigned n = faces ? faces->GetSize() : boxes.GetSize();
    for (unsigned i = 0; i < n; ++i) {
        const int face = faces ? (*faces)[static_cast<int>(i)] : static_cast<int>(i);
        const ZrgBoundingBox& box = boxes[face];
        if (box.IsValid()) Add(box, face);
    }
    Build();
}

// The items are sorted once along the Morton curve of their centres, and every node splits its run
// in the middle: a balanced hierarchy whose nodes stay compact, built in one sort.
void ZrBoxHierarchy::Build()
{
    m_nodes.clear();
    if (m_items.empty()) return;
    double lo[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL}, hi[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (const Item& item : m_items)
        for (int k = 0; k < 3; ++k) lo[k] = std::min(lo[k], item.centre.Data()[k]), hi[k] = std::max(hi[k], item.centre.Data()[k]);
    for (Item& item : m_items) {
        item.key = 0;
        for (int k = 0; k < 3; ++k) {
            const double extent = hi[k] - lo[k];
            const double t = extent > 0.0 ? (item.centre.Data()[k] - lo[k]) / extent : 0.0;
            item.key |= SpreadTenBits(static_cast<std::uint32_t>(std::clamp(t, 0.0, 1.0) * 1023.0)) << k;
        }
    }
    std::sort(m_items.begin(), m_items.end(), [](const Item& p, const Item& q) { return p.key < q.key || (p.key == q.key && p.id < q.id); });
    m_nodes.reserve(2 * m_items.size());
    Build(0, m_items.size());
}

int ZrBoxHierarchy::Build(std::size_t first, std::size_t last)
{
    const int index = static_cast<int>(m_nodes.size());
    m_nodes.emplace_back();
    if (last - first == 1) {
        m_nodes[index].id = m_items[first].id;
        m_nodes[index].box = m_items[first].box;
        return index;
    }
    const std::size_t middle = first + (last - first) / 2;
    const int left = Build(first, middle);
    const int right = Build(middle, last);
    Node& node = m_nodes[index];
    node.left = left;
    node.right = right;
    node.box = m_nodes[left].box;
    node.box.Add(m_nodes[right].box);
    return index;
}
