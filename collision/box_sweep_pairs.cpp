// The pair forms of the sweep: sweep and prune (sort the box ends along x, walk them keeping the
// active boxes), with the y and z overlap of each pair met on x tested directly. A pair is kept
// exactly when sweeps along y and z would find it too, so the result is the set of pairs that
// overlap on all three axes, reported once and sorted.
#include <algorithm>

#include "collision/box_sweep.h"

using namespace zr_box_sweep;

namespace {

constexpr int kSweepAxis = 0;  // x

// An active box with its y and z intervals as the sweep sees them, packed for the inner loop.
struct ActiveBox {
    double yLow, yHigh, zLow, zHigh;
    std::uint32_t box;
};

ActiveBox Active(const ZrgBoundingBox& bounds, std::uint32_t box) { return {Low(bounds, 1), SweepHigh(bounds, 1), Low(bounds, 2), SweepHigh(bounds, 2), box}; }

// Closed intervals on y and on z; NaN bounds meet nothing.
bool OverlapOffSweepAxis(const ActiveBox& a, const ActiveBox& b)
{
    return a.yLow <= b.yHigh && b.yLow <= a.yHigh && a.zLow <= b.zHigh && b.zLow <= a.zHigh;
}

// The sorted x entries of the boxes of one or two lists.
std::vector<Entry> SortedEntries(const ZrgBoundingBox* const* boxes, const unsigned* counts, std::uint32_t setCount)
{
    std::size_t total = 0;
    for (std::uint32_t set = 0; set < setCount; ++set) total += counts[set];
    std::vector<Entry> entries;
    entries.reserve(2 * total);
    for (std::uint32_t set = 0; set < setCount; ++set)
        for (std::uint32_t i = 0; i < counts[set]; ++i) AppendEntries(entries, set, i, boxes[set][i], kSweepAxis);
    std::sort(entries.begin(), entries.end(), EntryPrecedes());
    return entries;
}

}  // namespace

enum_ZrStatus ZrCollisionBrepBoxes::IntersectStaticObjectBox(const ZrSArray<ZrgBoundingBox>& list1, const ZrSArray<ZrgBoundingBox>& list2,
                                                             ZrSArray<BoxIntersect>& pairs)
{
    const ZrgBoundingBox* boxes[2] = {list1.GetData(), list2.GetData()};
    const unsigned counts[2] = {list1.GetSize(), list2.GetSize()};
    const std::vector<Entry> entries = SortedEntries(boxes, counts, 2);

    ActiveSet<ActiveBox> active[2] = {ActiveSet<ActiveBox>(counts[0]), ActiveSet<ActiveBox>(counts[1])};
    std::vector<BoxIntersect> found;
    for (const Entry& entry : entries) {
        if (!entry.start) {
            active[entry.set].Remove(entry.box);
            continue;
        }
        const ActiveBox starting = Active(boxes[entry.set][entry.box], entry.box);
        for (const ActiveBox& m : active[1 - entry.set].Members()) {
            if (!OverlapOffSweepAxis(starting, m)) continue;
            found.push_back(entry.set == 0 ? BoxIntersect{entry.box, m.box} : BoxIntersect{m.box, entry.box});
        }
        active[entry.set].Insert(starting);
    }

    std::sort(found.begin(), found.end(), PairPrecedes());
    ReplacePairs(pairs, found);
    return ZrStatusSuccess;
}

enum_ZrStatus ZrCollisionBrepBoxes::IntersectStaticObjectBox(const ZrSArray<ZrgBoundingBox>& list, ZrSArray<BoxIntersect>& pairs)
{
    const ZrgBoundingBox* boxes[1] = {list.GetData()};
    const unsigned counts[1] = {list.GetSize()};
    const std::vector<Entry> entries = SortedEntries(boxes, counts, 1);

    ActiveSet<ActiveBox> active(counts[0]);
    std::vector<BoxIntersect> found;
    for (const Entry& entry : entries) {
        if (!entry.start) {
            active.Remove(entry.box);
            continue;
        }
        // The box is inserted after this loop, so it never pairs with itself.
        const ActiveBox starting = Active(boxes[0][entry.box], entry.box);
        for (const ActiveBox& m : active.Members()) {
            if (!OverlapOffSweepAxis(starting, m)) continue;
            found.push_back(BoxIntersect{std::min(entry.box, m.box), std::max(entry.box, m.box)});
        }
        active.Insert(starting);
    }

    std::sort(found.begin(), found.end(), PairPrecedes());
    ReplacePairs(pairs, found);
    return ZrStatusSuccess;
}
