#pragma once
// Brute-force references for the box sweep, and random box lists on a coarse grid so that equal
// coordinates (touching, flat and point boxes) are common.
#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "zrtolm/arrays.h"
#include "zrtolm/bounding_box.h"

namespace box_oracle {

using Pair = std::pair<std::uint32_t, std::uint32_t>;

// Boxes with integer corners in [0, extent + maxSize]; sizes 0 to maxSize on each axis.
inline ZrSArray<ZrgBoundingBox> RandomBoxes(std::mt19937& rng, unsigned count, int extent, int maxSize)
{
    std::uniform_int_distribution<int> corner(0, extent);
    std::uniform_int_distribution<int> size(0, maxSize);
    ZrSArray<ZrgBoundingBox> boxes;
    for (unsigned i = 0; i < count; ++i) {
        const ZrgVector3d low(corner(rng), corner(rng), corner(rng));
        boxes.Add(ZrgBoundingBox(low, low + ZrgVector3d(size(rng), size(rng), size(rng))));
    }
    return boxes;
}

inline bool IntervalsMeet(const ZrgBoundingBox& a, const ZrgBoundingBox& b, int axis)
{
    return a.min.Data()[axis] <= b.max.Data()[axis] && b.min.Data()[axis] <= a.max.Data()[axis];
}

// Every (i, j) of overlapping boxes, ascending.
inline std::vector<Pair> Pairs(const ZrSArray<ZrgBoundingBox>& list1, const ZrSArray<ZrgBoundingBox>& list2)
{
    std::vector<Pair> pairs;
    for (std::uint32_t i = 0; i < list1.GetSize(); ++i)
        for (std::uint32_t j = 0; j < list2.GetSize(); ++j)
            if (BoxesOverlap(list1[i], list2[j])) pairs.emplace_back(i, j);
    return pairs;
}

// Every (i, j), i < j, of overlapping boxes of one list, ascending.
inline std::vector<Pair> SelfPairs(const ZrSArray<ZrgBoundingBox>& list)
{
    std::vector<Pair> pairs;
    for (std::uint32_t i = 0; i < list.GetSize(); ++i)
        for (std::uint32_t j = i + 1; j < list.GetSize(); ++j)
            if (BoxesOverlap(list[i], list[j])) pairs.emplace_back(i, j);
    return pairs;
}

// Of the candidates of each list, those whose interval on axis meets that of a candidate of the other.
inline std::pair<std::vector<std::uint32_t>, std::vector<std::uint32_t>> FilterOnAxis(const ZrSArray<ZrgBoundingBox>& list1,
                                                                                      const std::vector<std::uint32_t>& candidates1,
                                                                                      const ZrSArray<ZrgBoundingBox>& list2,
                                                                                      const std::vector<std::uint32_t>& candidates2, int axis)
{
    std::vector<std::uint32_t> kept1, kept2;
    for (std::uint32_t i : candidates1)
        if (std::any_of(candidates2.begin(), candidates2.end(), [&](std::uint32_t j) { return IntervalsMeet(list1[i], list2[j], axis); }))
            kept1.push_back(i);
    for (std::uint32_t j : candidates2)
        if (std::any_of(candidates1.begin(), candidates1.end(), [&](std::uint32_t i) { return IntervalsMeet(list1[i], list2[j], axis); }))
            kept2.push_back(j);
    return {kept1, kept2};
}

inline std::vector<std::uint32_t> Intersection(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b)
{
    std::vector<std::uint32_t> both;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(both));
    return both;
}

inline std::vector<std::uint32_t> AllIndices(unsigned count)
{
    std::vector<std::uint32_t> all(count);
    for (std::uint32_t i = 0; i < count; ++i) all[i] = i;
    return all;
}

// The per-axis filter over the whole lists: flagged on x, on y and on z, each axis on its own.
inline std::pair<std::vector<std::uint32_t>, std::vector<std::uint32_t>> Filter(const ZrSArray<ZrgBoundingBox>& list1,
                                                                                const ZrSArray<ZrgBoundingBox>& list2)
{
    const std::vector<std::uint32_t> all1 = AllIndices(list1.GetSize()), all2 = AllIndices(list2.GetSize());
    auto kept = FilterOnAxis(list1, all1, list2, all2, 0);
    for (int axis = 1; axis < 3; ++axis) {
        const auto onAxis = FilterOnAxis(list1, all1, list2, all2, axis);
        kept.first = Intersection(kept.first, onAxis.first);
        kept.second = Intersection(kept.second, onAxis.second);
    }
    return kept;
}

// The filter cascaded: the survivors of one axis are the candidates of the next. Candidates
// sorted and distinct.
inline std::pair<std::vector<std::uint32_t>, std::vector<std::uint32_t>> Cascade(const ZrSArray<ZrgBoundingBox>& list1,
                                                                                 std::vector<std::uint32_t> candidates1,
                                                                                 const ZrSArray<ZrgBoundingBox>& list2,
                                                                                 std::vector<std::uint32_t> candidates2)
{
    for (auto* c : {&candidates1, &candidates2}) {
        std::sort(c->begin(), c->end());
        c->erase(std::unique(c->begin(), c->end()), c->end());
    }
    for (int axis = 0; axis < 3; ++axis) std::tie(candidates1, candidates2) = FilterOnAxis(list1, candidates1, list2, candidates2, axis);
    return {candidates1, candidates2};
}

}  // namespace box_oracle
