// ZrProductOccurrence: a node of the product structure, its children, links and files.
#include <unordered_set>
#include "zrkernel/product_occurrence.h"

// The occurrences one walk has reached. Each walk below is a function of the occurrence it stands
// on, so reaching one again would repeat the walk forever: Enter refuses it, and the link that led
// there counts as absent.
struct ZrProductOccurrence::Trail {
    // occurrence when it is not null and not reached yet (it is reached from now on), else null.
    const ZrProductOccurrence* Enter(const ZrProductOccurrence* occurrence)
    {
        return occurrence && reached.insert(occurrence).second ? occurrence : nullptr;
    }

    // The first occurrence along the prototype chain of start (start included) that satisfies wants,
    // else null with last set to the last occurrence of the chain.
    template <class Wants>
    static const ZrProductOccurrence* FirstAlongPrototypes(const ZrProductOccurrence& start, Wants wants, const ZrProductOccurrence*& last)
    {
        Trail chain;
        const ZrProductOccurrence* current = chain.Enter(&start);
        for (;;) {
            if (wants(*current)) return current;
            const ZrProductOccurrence* next = chain.Enter(current->m_prototype.Get());
            if (!next) break;
            current = next;
        }
        last = current;
        return nullptr;
    }

    std::unordered_set<const ZrProductOccurrence*> reached;
};

const ZrPtr<ZrOriginatingFile>& ZrProductOccurrence::GetOriginatingFileRef() const
{
    Trail trail;
    const ZrProductOccurrence* current = trail.Enter(this);
    for (;;) {
        if (const ZrProductOccurrence* prototype = trail.Enter(current->m_prototype.Get())) {
            current = prototype;
            continue;
        }
        if (current->m_children.GetSize() != 0) break;
        const ZrProductOccurrence* linked = trail.Enter(current->m_externalData.Get());
        if (!linked) break;
        current = linked;
    }
    return current->m_originatingFile;
}

const ZrPtr<ZrProductOccurrence>& ZrProductOccurrence::GetExternalLinkRef() const
{
    const ZrProductOccurrence* last = nullptr;
    const ZrProductOccurrence* found = Trail::FirstAlongPrototypes(*this, [](const ZrProductOccurrence& o) { return bool(o.m_externalData); }, last);
    return (found ? found : last)->m_externalData;
}

const ZrSArray<ZrPtr<ZrProductOccurrence>>& ZrProductOccurrence::GetChildrenRef() const
{
    const ZrProductOccurrence* last = nullptr;
    const ZrProductOccurrence* found = Trail::FirstAlongPrototypes(*this, [](const ZrProductOccurrence& o) { return o.m_children.GetSize() != 0; }, last);
    return (found ? found : last)->m_children;
}

const ZrPtr<ZrPartDefinition>& ZrProductOccurrence::FindEntityContainer() const
{
    Trail trail;
    const ZrProductOccurrence* current = trail.Enter(this);
    for (;;) {
        const ZrProductOccurrence* last = nullptr;
        const ZrProductOccurrence* found = Trail::FirstAlongPrototypes(*current, [](const ZrProductOccurrence& o) { return bool(o.m_entityContainer); }, last);
        if (found) return found->m_entityContainer;
        if (current->m_children.GetSize() != 0) break;
        const ZrProductOccurrence* linked = trail.Enter(current->GetExternalLinkRef().Get());
        if (!linked) break;
        current = linked;
    }
    return current->m_entityContainer;
}

bool ZrProductOccurrence::HasChildren() const
{
    Trail trail;
    for (const ZrProductOccurrence* current = trail.Enter(this); current; current = trail.Enter(current->GetExternalLinkRef().Get()))
        if (current->GetChildrenRef().GetSize() != 0) return true;
    return false;
}

void ZrProductOccurrence::CollectChildren(ZrSArray<ZrPtr<ZrProductOccurrence>>& out) const
{
    Trail trail;
    const ZrProductOccurrence* current = trail.Enter(this);
    out = current->GetChildrenRef();
    for (;;) {
        const ZrPtr<ZrProductOccurrence>& link = current->GetExternalLinkRef();
        if (!link) return;
        // An occurrence with children keeps the linked occurrence as one more child.
        if (out.GetSize() != 0) {
            out.Add(link);
            return;
        }
        current = trail.Enter(link.Get());
        if (!current) return;
        out = current->GetChildrenRef();
    }
}
