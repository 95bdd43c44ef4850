// ZrSet: membership and reachability of set entries.
#include "zrkernel/set.h"

#include <vector>

int ZrSet::Add(ZrRepresentationItem* item)
{
    if (!item) return -1;
    return static_cast<int>(m_items.Add(ZrPtr<ZrRepresentationItem>(item)));
}

// Refuses a set that already reaches this one, or is this one, because the link would close a
// cycle.
int ZrSet::Add(ZrSet* set)
{
    if (!set || IsReachedFrom(*set)) return -1;
    return static_cast<int>(m_sets.Add(ZrPtr<ZrSet>(set)));
}

// Walks down from set with an explicit stack, relying on Add to keep cycles out so that it ends.
bool ZrSet::IsReachedFrom(const ZrSet& set) const
{
    std::vector<const ZrSet*> pending{&set};
    while (!pending.empty()) {
        const ZrSet* current = pending.back();
        pending.pop_back();
        if (current == this) return true;
        for (const ZrPtr<ZrSet>& child : current->m_sets) pending.push_back(child.Get());
    }
    return false;
}
