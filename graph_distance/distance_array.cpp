// ZrArrayOfDistances: face indices, exact counts, pruning and the two sort orders.
#include <cstdlib>

#include "graph_distance/sort_entries.h"
#include "zrmivo/geometry_helpers.h"

void SortEntries(ZrSArray<sDISTANCE>& entries, int (*compare)(const void*, const void*))
{
    if (entries.GetSize() > 1) std::qsort(entries.GetData(), entries.GetSize(), sizeof(sDISTANCE), compare);
}

void ZrArrayOfDistances::GetFaceIndices(bool sideA, ZrTArray<int>& out) const
{
    const unsigned count = m_entries.GetSize();
    out.SetSize(count);
    for (unsigned i = 0; i < count; ++i) out[i] = sideA ? m_entries[i].faceA : m_entries[i].faceB;
}

int ZrArrayOfDistances::CountExact() const
{
    int exact = 0;
    for (const sDISTANCE& entry : m_entries)
        if (entry.flags & sDISTANCE::kExact) ++exact;
    return exact;
}

int ZrArrayOfDistances::Prune(int mode, double bound, double slack)
{
    return PruneEntries(m_entries, static_cast<unsigned>(m_numberOfMinima), mode, bound, slack);
}

void ZrArrayOfDistances::SortByLowerBound() { SortEntries(m_entries, CompareFirstDouble); }
void ZrArrayOfDistances::SortByDistance() { SortEntries(m_entries, CompareDistance); }
void ZrArrayOfDistances::SortKeptFirst() { SortEntries(m_entries, CompareKept); }
