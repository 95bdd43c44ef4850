#pragma once
// Private to the box sweep (box_sweep_pairs.cpp: the pair forms; box_sweep_filter.cpp: the index
// forms; box_comparators.cpp: the comparators): the axis entries, their order, the per-axis
// interval that this order implies, and the replacement of the callers' outputs.
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <vector>
#include "zrmivo/collision_boxes.h"

namespace zr_box_sweep {

using Entry = ZrCollisionBrepBoxes::AxisEntry;

// The sweep order: ascending value; at equal values a start comes before an end, so that boxes
// that touch are active together; two starts (or two ends) at one value are equal.
inline int CompareEntries(const Entry& a, const Entry& b)
{
    if (a.value < b.value) return -1;
    if (a.value > b.value) return 1;
    const bool aStarts = a.start != 0;
    const bool bStarts = b.start != 0;
    if (aStarts == bStarts) return 0;
    return aStarts ? -1 : 1;
}

// Function objects rather than functions, so that the sorts inline them.
struct EntryPrecedes {
    bool operator()(const Entry& a, const Entry& b) const { return CompareEntries(a, b) < 0; }
};

// Pair order: by the first index, then the second, both as signed 32-bit integers.
inline int ComparePairs(std::int32_t first1, std::int32_t second1, std::int32_t first2, std::int32_t second2)
{
    if (first1 != first2) return first1 < first2 ? -1 : 1;
    if (second1 != second2) return second1 < second2 ? -1 : 1;
    return 0;
}

struct PairPrecedes {
    bool operator()(const BoxIntersect& a, const BoxIntersect& b) const
    {
        return ComparePairs(static_cast<std::int32_t>(a.first), static_cast<std::int32_t>(a.second), static_cast<std::int32_t>(b.first),
                            static_cast<std::int32_t>(b.second)) < 0;
    }
};

inline double Low(const ZrgBoundingBox& box, int axis) { return box.min.Data()[axis]; }

// The end of a box on an axis as the sweep sees it: an inverted interval (maximum below minimum)
// has its end entry sorted before its start, so it is never closed and reaches to +infinity.
// Two boxes are active together on the axis exactly when their closed intervals [Low, SweepHigh]
// meet (touching included; a NaN bound meets nothing).
inline double SweepHigh(const ZrgBoundingBox& box, int axis)
{
    const double high = box.max.Data()[axis];
    return high < Low(box, axis) ? std::numeric_limits<double>::infinity() : high;
}

// The start and end entries of a box on an axis. A box with a NaN bound there gets none: it
// meets nothing on that axis, and the sort order stays a strict weak order.
inline void AppendEntries(std::vector<Entry>& entries, std::uint32_t set, std::uint32_t box, const ZrgBoundingBox& bounds, int axis)
{
    const double low = bounds.min.Data()[axis];
    const double high = bounds.max.Data()[axis];
    if (std::isnan(low) || std::isnan(high)) return;
    entries.push_back({set, box, low, 1});
    entries.push_back({set, box, high, 0});
}

// The boxes active at a point of the walk: insertion, removal and clearing without searching.
// Member is a record whose field box names its box; the members are kept packed, in no order.
template <class Member>
class ActiveSet {
public:
    explicit ActiveSet(std::size_t boxCount) : m_slot(boxCount, kAbsent) {}
    const std::vector<Member>& Members() const { return m_members; }
    void Insert(const Member& member)
    {
        m_slot[member.box] = static_cast<std::uint32_t>(m_members.size());
        m_members.push_back(member);
    }
    // An end entry of a box that is not active (an inverted box) removes nothing.
    void Remove(std::uint32_t box)
    {
        const std::uint32_t slot = m_slot[box];
        if (slot == kAbsent) return;
        m_members[slot] = m_members.back();
        m_slot[m_members[slot].box] = slot;
        m_members.pop_back();
        m_slot[box] = kAbsent;
    }
    void Clear()
    {
        for (const Member& member : m_members) m_slot[member.box] = kAbsent;
        m_members.clear();
    }

private:
    static constexpr std::uint32_t kAbsent = 0xFFFFFFFFu;
    std::vector<Member> m_members;
    std::vector<std::uint32_t> m_slot;
};

// Replaces out by found; the one allocation comes before any change of out.
inline void ReplacePairs(ZrSArray<BoxIntersect>& out, const std::vector<BoxIntersect>& found)
{
    if (found.size() > std::numeric_limits<std::uint32_t>::max()) throw std::bad_alloc();
    out.Alloc(static_cast<unsigned>(found.size()));
    out.SetSize(0);
    for (const BoxIntersect& pair : found) out.Add(pair);
}

// Replaces out1 by found1 and out2 by found2; both allocations come before any change.
inline void ReplaceIndices(ZrTArray<unsigned>& out1, const std::vector<std::uint32_t>& found1, ZrTArray<unsigned>& out2,
                           const std::vector<std::uint32_t>& found2)
{
    if (out1.GetCapacity() < found1.size()) out1.SetCapacity(static_cast<unsigned>(found1.size()));
    if (out2.GetCapacity() < found2.size()) out2.SetCapacity(static_cast<unsigned>(found2.size()));
    out1.SetSize(0);
    out2.SetSize(0);
    for (std::uint32_t index : found1) out1.Add(index);
    for (std::uint32_t index : found2) out2.Add(index);
}

}  // namespace zr_box_sweep
