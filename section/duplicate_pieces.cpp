// Duplicate removal over the exact pieces: an edge of the model lying in the section plane is cut
// from each of its faces, so that it would be chained twice, there and back.
#include <vector>

#include "section/piece_chaining.h"

namespace {

// The point in the middle of the curve's interval, or false when it has none.
bool MiddleOf(const ZrgCurve& curve, ZrgVector3d& middle)
{
    const ZrgInterval range = curve.GetInterval();
    return curve.EvaluatePoint(0.5 * (range.start + range.end), middle) == 0;
}

bool SamePiece(const ZrSectionElement& a, const ZrgVector3d& middleA, const ZrSectionElement& b, const ZrgVector3d& middleB, double tolerance)
{
    if (a.shell != b.shell || !(Distance(middleA, middleB) <= tolerance)) return false;
    const bool along = Distance(a.startPoint, b.startPoint) <= tolerance && Distance(a.endPoint, b.endPoint) <= tolerance;
    const bool reversed = Distance(a.startPoint, b.endPoint) <= tolerance && Distance(a.endPoint, b.startPoint) <= tolerance;
    return along || reversed;
}

}  // namespace

void RemoveDuplicatePieces(ZrSArray<ZrSectionElement>& pieces, double tolerance)
{
    const unsigned n = pieces.GetSize();
    std::vector<ZrgVector3d> middles(n);
    std::vector<char> measured(n, 0);
    for (unsigned i = 0; i < n; ++i)
        measured[i] = pieces[static_cast<int>(i)].curve && MiddleOf(*pieces[static_cast<int>(i)].curve, middles[i]);
    // Exact pieces are few (a handful per cut face): every pair is compared.
    unsigned kept = 0;
    for (unsigned i = 0; i < n; ++i) {
        bool later = false;
        for (unsigned j = i + 1; j < n && !later && measured[i]; ++j)
            later = measured[j] && SamePiece(pieces[static_cast<int>(i)], middles[i], pieces[static_cast<int>(j)], middles[j], tolerance);
        if (later) continue;
        if (kept != i) pieces[static_cast<int>(kept)] = pieces[static_cast<int>(i)];
        ++kept;
    }
    for (unsigned i = kept; i < n; ++i) pieces[static_cast<int>(i)] = ZrSectionElement();
    pieces.SetSize(kept);
}
