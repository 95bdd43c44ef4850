// ZrArrayOfPolyLines::Check: duplicate polylines dropped.
#include <vector>
#include "polyline_array_detail.h"

using zr_polyline_array_detail::ArePointsClose;

namespace {

// Equal when both have the same number of points, at least one, and every point is close to the
// point of the same index in the other, read forwards or backwards.
bool ArePolyLinesEqual(const ZrgPolyLine& a, const ZrgPolyLine& b, double precision)
{
    const ZrTStructArray<ZrgVector3d>& p = a.Points();
    const ZrTStructArray<ZrgVector3d>& q = b.Points();
    const int n = static_cast<int>(p.GetSize());
    if (n == 0 || q.GetSize() != p.GetSize()) return false;
    // Quick rejection: the first point of a must be close to some point of b.
    bool firstMatches = false;
    for (int k = 0; k < n && !firstMatches; ++k) firstMatches = ArePointsClose(p[0], q[k], precision);
    if (!firstMatches) return false;
    bool forwards = true;
    for (int k = 0; k < n && forwards; ++k) forwards = ArePointsClose(p[k], q[k], precision);
    if (forwards) return true;
    for (int k = 0; k < n; ++k)
        if (!ArePointsClose(p[k], q[n - 1 - k], precision)) return false;
    return true;
}

}  // namespace

int ZrArrayOfPolyLines::Check()
{
    const int count = static_cast<int>(m_polyLines.GetSize());
    if (count < 2) return 0;
    zr_polyline_array_detail::RequireNoNull(m_polyLines);
    if (count == 2 && !ArePolyLinesEqual(*m_polyLines[0], *m_polyLines[1], m_precision)) return 0;

    // Of equal polylines the earlier ones are dropped, so the last of each group stays.
    std::vector<bool> dropped(count, false);
    bool anyDropped = false;
    for (int i = 0; i + 1 < count; ++i)
        for (int j = i + 1; j < count && !dropped[i]; ++j)
            if (ArePolyLinesEqual(*m_polyLines[i], *m_polyLines[j], m_precision)) dropped[i] = anyDropped = true;
    if (!anyDropped) return count;

    ZrSArray<ZrPtr<ZrgPolyLine>> kept;
    for (int i = 0; i < count; ++i)
        if (!dropped[i]) kept.Add(m_polyLines[i]);
    // Emptied first so that the dropped polylines are released now, not when a slot is reused.
    RemoveAll();
    m_polyLines = kept;
    return static_cast<int>(m_polyLines.GetSize());
}
