// The index forms of the sweep: for each axis, sort the ends of the candidate boxes of both lists
// and walk them; a box that starts while a box of the other list is active overlaps it, and so
// are all the active boxes of the other list. Each box is flagged once, so a walk costs its sort
// plus one visit per box, never one per overlapping pair.
#include <algorithm>

#include "collision/box_sweep.h"

using namespace zr_box_sweep;

namespace {

// Candidate indices of the two lists, ascending and distinct; an entry's box field holds its
// position among its list's candidates.
struct Candidates {
    const ZrgBoundingBox* boxes[2];
    std::vector<std::uint32_t> indices[2];
};

// flags[s][c] = 1 when candidate c of list s overlaps some candidate of the other list on axis.
void FlagOverlapsOnAxis(const Candidates& candidates, int axis, std::vector<char> (&flags)[2])
{
    std::vector<Entry> entries;
    entries.reserve(2 * (candidates.indices[0].size() + candidates.indices[1].size()));
    for (std::uint32_t set = 0; set < 2; ++set) {
        const std::vector<std::uint32_t>& indices = candidates.indices[set];
        for (std::uint32_t c = 0; c < indices.size(); ++c) AppendEntries(entries, set, c, candidates.boxes[set][indices[c]], axis);
    }
    std::sort(entries.begin(), entries.end(), EntryPrecedes());

    std::size_t activeCount[2] = {0, 0};
    std::vector<char> isActive[2];
    struct Member {
        std::uint32_t box;
    };
    std::vector<ActiveSet<Member>> unflagged;  // the active candidates not flagged yet
    for (std::uint32_t set = 0; set < 2; ++set) {
        const std::size_t n = candidates.indices[set].size();
        flags[set].assign(n, 0);
        isActive[set].assign(n, 0);
        unflagged.emplace_back(n);
    }

    for (const Entry& entry : entries) {
        const std::uint32_t set = entry.set;
        if (!entry.start) {
            if (!isActive[set][entry.box]) continue;  // an inverted box: its end came first
            isActive[set][entry.box] = 0;
            --activeCount[set];
            unflagged[set].Remove(entry.box);
            continue;
        }
        const std::uint32_t other = 1 - set;
        if (activeCount[other] != 0) {
            flags[set][entry.box] = 1;
            for (const Member& m : unflagged[other].Members()) flags[other][m.box] = 1;
            unflagged[other].Clear();
        } else {
            unflagged[set].Insert({entry.box});
        }
        isActive[set][entry.box] = 1;
        ++activeCount[set];
    }
}

// Keeps the candidates whose flag is set.
void KeepFlagged(std::vector<std::uint32_t>& indices, const std::vector<char>& flags)
{
    std::size_t kept = 0;
    for (std::size_t c = 0; c < indices.size(); ++c)
        if (flags[c]) indices[kept++] = indices[c];
    indices.resize(kept);
}

// The distinct entries of subset, ascending; an entry beyond the list throws ZrStrongAssertFailed.
std::vector<std::uint32_t> CandidatesOf(const ZrTArray<unsigned>& subset, unsigned listSize)
{
    std::vector<std::uint32_t> indices(subset.begin(), subset.end());
    for (std::uint32_t index : indices)
        if (index >= listSize) ThrowStrongAssertFailed();
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
}

}  // namespace

enum_ZrStatus ZrCollisionBrepBoxes::IntersectStaticObjectBox(const ZrSArray<ZrgBoundingBox>& list1, const ZrSArray<ZrgBoundingBox>& list2,
                                                             ZrTArray<unsigned>& indices1, ZrTArray<unsigned>& indices2)
{
    Candidates all{{list1.GetData(), list2.GetData()}, {}};
    all.indices[0].resize(list1.GetSize());
    all.indices[1].resize(list2.GetSize());
    for (std::uint32_t set = 0; set < 2; ++set)
        for (std::uint32_t i = 0; i < all.indices[set].size(); ++i) all.indices[set][i] = i;

    // Each axis filters all the boxes on its own; a box survives when every axis flags it.
    std::vector<char> survives[2] = {std::vector<char>(list1.GetSize(), 1), std::vector<char>(list2.GetSize(), 1)};
    std::vector<char> flags[2];
    for (int axis = 0; axis < 3; ++axis) {
        FlagOverlapsOnAxis(all, axis, flags);
        for (std::uint32_t set = 0; set < 2; ++set)
            for (std::size_t i = 0; i < flags[set].size(); ++i) survives[set][i] &= flags[set][i];
    }
    for (std::uint32_t set = 0; set < 2; ++set) KeepFlagged(all.indices[set], survives[set]);

    ReplaceIndices(indices1, all.indices[0], indices2, all.indices[1]);
    return ZrStatusSuccess;
}

enum_ZrStatus ZrCollisionBrepBoxes::IntersectStaticObjectBox(const ZrSArray<ZrgBoundingBox>& list1, const ZrSArray<ZrgBoundingBox>& list2,
                                                             const ZrTArray<unsigned>& subset1, const ZrTArray<unsigned>& subset2,
                                                             ZrTArray<unsigned>& indices1, ZrTArray<unsigned>& indices2)
{
    Candidates candidates{{list1.GetData(), list2.GetData()}, {CandidatesOf(subset1, list1.GetSize()), CandidatesOf(subset2, list2.GetSize())}};

    // The survivors of each axis are the candidates of the next.
    std::vector<char> flags[2];
    for (int axis = 0; axis < 3; ++axis) {
        FlagOverlapsOnAxis(candidates, axis, flags);
        for (std::uint32_t set = 0; set < 2; ++set) KeepFlagged(candidates.indices[set], flags[set]);
    }

    ReplaceIndices(indices1, candidates.indices[0], indices2, candidates.indices[1]);
    return ZrStatusSuccess;
}
