#include <algorithm>
#include <vector>
#include "zrmivo/product_structure.h"

namespace {

// path: the occurrences from the root down to the one visited (it included).
void VisitOccurrence(ZrProductOccurrence& occurrence, std::vector<const ZrProductOccurrence*>& path, const ZrOccurrenceVisitor& visit)
{
    visit(occurrence, static_cast<int>(path.size()) - 1);
    if (!occurrence.HasChildren()) return;
    ZrSArray<ZrPtr<ZrProductOccurrence>> children;
    occurrence.CollectChildren(children);
    for (const ZrPtr<ZrProductOccurrence>& child : children) {
        if (!child || std::find(path.begin(), path.end(), child.Get()) != path.end()) continue;
        path.push_back(child.Get());
        VisitOccurrence(*child, path, visit);
        path.pop_back();
    }
}

}  // namespace

void VisitAllOccurrences(ZrModelFile& file, const ZrOccurrenceVisitor& visit)
{
    // A copy, so that a visitor may change the roots without moving the array under the walk.
    const ZrSArray<ZrPtr<ZrProductOccurrence>> roots = file.GetRootOccurrences();
    std::vector<const ZrProductOccurrence*> path;
    for (const ZrPtr<ZrProductOccurrence>& root : roots) {
        if (!root) continue;
        path.assign(1, root.Get());
        VisitOccurrence(*root, path, visit);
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
