// ZrArrayOfPolyLines::Join: polylines chained where their ends are close.
#include <vector>
#include "polyline_array_detail.h"

using zr_polyline_array_detail::ArePointsClose;

namespace {

// Appends points[from], points[from + step], ... up to and including points[to].
void AppendRun(ZrTStructArray<ZrgVector3d>& out, const ZrTStructArray<ZrgVector3d>& points, int from, int to, int step)
{
    for (int k = from; step > 0 ? k <= to : k >= to; k += step) out.Add(points[k]);
}

// The polyline made of a and b when an end of a is close to an end of b, the end pairs tried in
// the order first-first, first-last, last-first, last-last; the shared point is kept once, taken
// from a. Null when no ends are close (a polyline without points has no ends) or when the joined
// points do not make a polyline.
ZrgPolyLine* JoinTwo(const ZrgPolyLine& a, const ZrgPolyLine& b, double precision)
{
    const ZrTStructArray<ZrgVector3d>& p = a.Points();
    const ZrTStructArray<ZrgVector3d>& q = b.Points();
    const int lastP = static_cast<int>(p.GetSize()) - 1;
    const int lastQ = static_cast<int>(q.GetSize()) - 1;
    if (lastP < 0 || lastQ < 0) return nullptr;

    constexpr int kForwards = 1, kBackwards = -1;
    ZrTStructArray<ZrgVector3d> joined;
    if (ArePointsClose(p[0], q[0], precision)) {
        AppendRun(joined, q, lastQ, 1, kBackwards);
        AppendRun(joined, p, 0, lastP, kForwards);
    } else if (ArePointsClose(p[0], q[lastQ], precision)) {
        AppendRun(joined, q, 0, lastQ, kForwards);
        AppendRun(joined, p, 1, lastP, kForwards);
    } else if (ArePointsClose(p[lastP], q[0], precision)) {
        AppendRun(joined, p, 0, lastP, kForwards);
        AppendRun(joined, q, 1, lastQ, kForwards);
    } else if (ArePointsClose(p[lastP], q[lastQ], precision)) {
        AppendRun(joined, p, 0, lastP, kForwards);
        AppendRun(joined, q, lastQ - 1, 0, kBackwards);
    } else {
        return nullptr;
    }
    ZrgPolyLine* line = nullptr;
    ZrgPolyLine::Create(joined, 3, line);
    return line;
}

}  // namespace

int ZrArrayOfPolyLines::Join()
{
    const int count = static_cast<int>(m_polyLines.GetSize());
    if (count < 2) return 0;
    zr_polyline_array_detail::RequireNoNull(m_polyLines);

    std::vector<bool> absorbed(count, false);
    bool anyJoined = false;
    for (int i = 0; i < count; ++i) {
        if (absorbed[i]) continue;
        // After each join the grown polyline is tried again against every remaining one.
        for (int j = i + 1; j < count; ++j) {
            if (absorbed[j]) continue;
            ZrgPolyLine* joined = JoinTwo(*m_polyLines[i], *m_polyLines[j], m_precision);
            if (!joined) continue;
            m_polyLines[i] = joined;
            absorbed[j] = anyJoined = true;
            j = i;
        }
    }
    if (!anyJoined) return 0;

    ZrSArray<ZrPtr<ZrgPolyLine>> kept;
    for (int i = 0; i < count; ++i)
        if (!absorbed[i]) kept.Add(m_polyLines[i]);
    RemoveAll();
    m_polyLines = kept;
    return 0;
}
