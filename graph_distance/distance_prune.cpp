// PruneEntries: the entries that can no longer be among the minima dropped.
#include "graph_distance/sort_entries.h"
#include "zrmivo/geometry_helpers.h"

int PruneEntries(ZrSArray<sDISTANCE>& entries, unsigned numberOfMinima, int mode, double bound, double slack)
{
    if (mode != 0 && mode != 1) return -1;

    // Mark: bits are only cleared here. Equality and NaN keep the bit.
    const double squaredBound = bound * bound;
    for (sDISTANCE& entry : entries) {
        const bool beyond = mode == 0 ? entry.lowerBound - slack > squaredBound : entry.distance - slack > bound;
        if (beyond) entry.flags &= static_cast<std::uint8_t>(~sDISTANCE::kKept);
    }

    SortEntries(entries, CompareKept);
    unsigned kept = 0;
    while (kept < entries.GetSize() && (entries[kept].flags & sDISTANCE::kKept)) ++kept;

    if (kept < numberOfMinima && entries.GetSize() >= numberOfMinima) {
        // Too few kept: the first N stay, whichever the kept-first order put there.
        entries.SetSize(numberOfMinima);
        for (sDISTANCE& entry : entries) entry.flags |= sDISTANCE::kKept;
    } else {
        entries.SetSize(kept);
    }

    if (kept > 0) SortEntries(entries, mode == 0 ? CompareFirstDouble : CompareDistance);
    return static_cast<int>(entries.GetSize());
}
