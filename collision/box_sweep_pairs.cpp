// The pair forms of the sweep: sweep and prune (sort the box ends along x, walk them keeping the
// active boxes), with the y and z overlap of each pair met on x tested directly. A pair is kept
// exactly when sweeps along y and z would find it too, so the result is the set of pairs that
// overlap on all three axes, reported once and sorted.
#include <algorithm>

#include "collision/box_sweep.h"

using namespace zr_box_sweep;

namespace {

constexpr int kSweepAxis = 0;  // x

bool OverlapOffSweepAxis(const ZrgBoundingBox& a, const ZrgBoundingBox& b) { return OverlapOnAxis(a, b, 1) && OverlapOnAxis(a, b, 2); }

}  // namespace

enum_ZrStatus ZrCollisionBrepBoxes::IntersectStaticObjectBox(const ZrSArray<ZrgBoundingBox>& list1, const ZrSArray<ZrgBoundingBox>& list2,
                                                             ZrSArray<BoxIntersect>& pairs)
{
    const ZrgBoundingBox* boxes[2] = {list1.GetData(), list2.GetData()};
    const unsigned counts[2] = {list1.GetSize(), list2.GetSize()};

    std::vector<Entry> entries;
    entries.reserve(2 * (static_cast<std::size_t>(counts[0]) + counts[1]));
    for (std::uint32_t set = 0; set < 2; ++set)
        for (std::uint32_t i = 0; i < counts[set]; ++i) AppendEntries(entries, set, i, boxes[set][i], kSweepAxis);
    std::sort(entries.begin(), entries.end(), EntryPrecedes);

    ActiveSet active[2] = {ActiveSet(counts[0]), ActiveSet(counts[1])};
    std::vector<BoxIntersect> found;
    for (const Entry& entry : entries) {
        if (!entry.start) {
            active[entry.set].Remove(entry.box);
            continue;
        }
        const std::uint32_t other = 1 - entry.set;
        const ZrgBoundingBox& box = boxes[entry.set][entry.box];
        for (std::uint32_t m : active[other].Members()) {
            if (!OverlapOffSweepAxis(box, boxes[other][m])) continue;
            found.push_back(entry.set == 0 ? BoxIntersect{entry.box, m} : BoxIntersect{m, entry.box});
        }
        active[entry.set].Insert(entry.box);
    }

    std::sort(found.begin(), found.end(), PairPrecedes);
    ReplacePairs(pairs, found);
    return ZrStatusSuccess;
}

enum_ZrStatus ZrCollisionBrepBoxes::IntersectStaticObjectBox(const ZrSArray<ZrgBoundingBox>& list, ZrSArray<BoxIntersect>& pairs)
{
    const ZrgBoundingBox* boxes = list.GetData();
    const unsigned count = list.GetSize();

    std::vector<Entry> entries;
    entries.reserve(2 * static_cast<std::size_t>(count));
    for (std::uint32_t i = 0; i < count; ++i) AppendEntries(entries, 0, i, boxes[i], kSweepAxis);
    std::sort(entries.begin(), entries.end(), EntryPrecedes);

    ActiveSet active(count);
    std::vector<BoxIntersect> found;
    for (const Entry& entry : entries) {
        if (!entry.start) {
            active.Remove(entry.box);
            continue;
        }
        // The box is inserted after this loop, so it never pairs with itself.
        for (std::uint32_t m : active.Members()) {
            if (!OverlapOffSweepAxis(boxes[entry.box], boxes[m])) continue;
            found.push_back(BoxIntersect{std::min(entry.box, m), std::max(entry.box, m)});
        }
        active.Insert(entry.box);
    }

    std::sort(found.begin(), found.end(), PairPrecedes);
    ReplacePairs(pairs, found);
    return ZrStatusSuccess;
}
