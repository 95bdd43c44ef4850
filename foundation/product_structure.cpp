// Walks over a model file's product structure: every occurrence once, shared sub-assemblies and cycles included.
#include <deque>
#include <unordered_set>
#include "zrmivo/product_structure.h"

void VisitAllOccurrences(ZrModelFile& file, const ZrOccurrenceVisitor& visit)
{
    // A copy, so that a visitor may change the roots without moving the array under the walk.
    const ZrSArray<ZrPtr<ZrProductOccurrence>> roots = file.GetRootOccurrences();
    // Every occurrence object is visited once, on the first path that reaches it: a sub-assembly shared by
    // several parents is walked once, not once per path (2^n times for a ladder n levels deep), and a cycle
    // ends where it closes.
    std::unordered_set<const ZrProductOccurrence*> visited;
    // The walk keeps its own stack, one level per depth, so that a deep chain cannot exhaust the call stack;
    // a deque never moves the levels it holds.
    struct Level {
        ZrSArray<ZrPtr<ZrProductOccurrence>> children;
        unsigned next = 0;
    };
    std::deque<Level> levels;
    auto enter = [&](ZrProductOccurrence& occurrence) {
        if (!visited.insert(&occurrence).second) return;
        visit(occurrence, static_cast<int>(levels.size()));
        Level& level = levels.emplace_back();
        if (occurrence.HasChildren()) occurrence.CollectChildren(level.children);
    };
    for (const ZrPtr<ZrProductOccurrence>& root : roots) {
        if (!root) continue;
        enter(*root);
        while (!levels.empty()) {
            Level& level = levels.back();
            if (level.next == level.children.GetSize()) {
                levels.pop_back();
                continue;
            }
            ZrProductOccurrence* child = level.children[static_cast<int>(level.next++)];
            if (child) enter(*child);
        }
    }
}

int InvalidateAllPolyBrepDataInAnyTessData(ZrModelFile& file)
{
    ZrSArray<ZrPtr<ZrArrayOfTessData>> holders;
    file.GetTessellationHolders(holders);
    for (const ZrPtr<ZrArrayOfTessData>& holder : holders) {
        if (!holder) ThrowStrongAssertFailed();
        for (const ZrPtr<ZrAnyTessData>& entry : holder->GetTessellations()) {
            if (!entry) ThrowStrongAssertFailed();
            entry->InvalidatePolyBrepData();
        }
    }
    return 0;
}
