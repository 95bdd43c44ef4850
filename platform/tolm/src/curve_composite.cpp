// ZrgCompositeCurve: segments, their parameters and the composite's interval.
#include <algorithm>
#include <cmath>
#include <vector>
#include "geometry_checks.h"
#include "zrtolm/curve_compound.h"

namespace {

bool IsBoundedCurve(const ZrgCurve* c)
{
    // Null is tested here so that callers can pass pointers unchecked. Finite bounds matter
    // because the lengths of the segments are added up into offsets.
    if (!c) return false;
    const ZrgInterval i = c->GetInterval();
    return !i.IsEmpty() && std::isfinite(i.start) && std::isfinite(i.end);
}

// The segment's own parameter at distance d from the start of its run (reversed runs start at its end).
double SegmentParameter(const ZrgCurve& segment, bool forward, double d)
{
    // On a segment with interval 2 to 5, distance 1 is parameter 3 when forward and 4 when
    // reversed.
    const ZrgInterval i = segment.GetInterval();
    return forward ? i.start + d : i.end - d;
}

}  // namespace

// Builds the composite from parallel arrays: segment i runs forward when senses[i] is true. The
// closed flag is recorded as given, without comparing end points. Distances along the composite
// are parameter lengths of the segments, not arc lengths.
int ZrgCompositeCurve::Create(const ZrSArray<ZrPtr<ZrgCurve>>& curves, bool closed, const ZrTArray<bool>& senses, int dimension, ZrgCompositeCurve*& out)
{
    out = nullptr;
    if (dimension != 3 || curves.GetSize() == 0 || curves.GetSize() != senses.GetSize()) return -1;
    for (const ZrPtr<ZrgCurve>& c : curves)
        if (!IsBoundedCurve(c)) return -1;
    ZrgCompositeCurve* composite = new ZrgCompositeCurve;
    composite->m_segments = curves;
    composite->m_senses = senses;
    composite->m_closed = closed;
    composite->UpdateInterval();
    out = composite;
    return 0;
}

// Adding at the start shifts the existing parameters: a new first segment of length 2 moves what
// was at 1 to 3. Parameters a caller kept from before are then stale. The close argument replaces
// the earlier closed flag.
int ZrgCompositeCurve::AddSegment(const ZrPtr<ZrgCurve>& segment, bool forward, bool atStart, bool close)
{
    if (!IsBoundedCurve(segment)) return -1;
    if (atStart) {
        m_segments.InsertAt(0, segment);
        m_senses.InsertAt(0, forward);
    } else {
        m_segments.Add(segment);
        m_senses.Add(forward);
    }
    m_closed = close;
    UpdateInterval();
    return 0;
}

int ZrgCompositeCurve::GetData(ZrSArray<ZrPtr<ZrgCurve>>& segments, bool& closed, ZrTArray<bool>* senses, int& dimension) const
{
    segments = m_segments;
    closed = m_closed;
    if (senses) *senses = m_senses;
    dimension = 3;
    return 0;
}

// Rebuilds the offsets that map composite parameters to segments, so it must run after the segment
// list changes. Lengths 2, 3 and 1 give offsets 0, 2 and 5 and the interval 0 to 6.
void ZrgCompositeCurve::UpdateInterval()
{
    m_offsets.SetSize(0);
    double total = 0.0;
    for (const ZrPtr<ZrgCurve>& c : m_segments) {
        m_offsets.Add(total);
        total += c->GetInterval().Length();
    }
    m_interval = ZrgInterval(0.0, total);
}

int ZrgCompositeCurve::Clone(ZrgCurve*& out) const
{
    out = nullptr;
    ZrgCompositeCurve* copy = new ZrgCompositeCurve(*this);
    // The copy constructor brought over the source's segment pointers; replacing them with clones
    // keeps a later change to one composite from reaching the other.
    for (ZrPtr<ZrgCurve>& c : copy->m_segments) {
        ZrgCurve* segment = nullptr;
        if (c->Clone(segment) != 0) {
            delete copy;
            return -1;
        }
        c = segment;
    }
    out = copy;
    return 0;
}

// Works on clones and swaps them in at the end, so a segment that fails leaves the composite as it
// was. The offsets are not rebuilt, which relies on a transform keeping the length of a segment's
// interval, as it does for B-splines, whose knots stay put.
int ZrgCompositeCurve::Transform(const ZrgAxis2Placement& placement, const ZrgVector3d* scale)
{
    ZrSArray<ZrPtr<ZrgCurve>> moved;
    for (const ZrPtr<ZrgCurve>& c : m_segments) {
        ZrgCurve* copy = nullptr;
        if (c->Clone(copy) != 0) return -1;
        ZrPtr<ZrgCurve> held(copy);
        if (copy->Transform(placement, scale) != 0) return -1;
        moved.Add(held);
    }
    m_segments = moved;
    return 0;
}

// The interval follows from the segments, so the composite cannot be trimmed: the present range is
// accepted and another one refused.
int ZrgCompositeCurve::SetRange(const ZrgInterval& range)
{
    return range.start == m_interval.start && range.end == m_interval.end ? 0 : -1;
}

ZrgParameterDescription ZrgCompositeCurve::GetParameterDescription() const { return {m_interval.start, m_interval.end, 0.0, 0.0}; }

int ZrgCompositeCurve::LocateSegment(double t, unsigned& index, double& segmentParameter) const
{
    const unsigned n = m_segments.GetSize();
    // The negated test also turns away a NaN parameter.
    if (n == 0 || !(t >= m_interval.start && t <= m_interval.end)) return -1;
    // The last segment whose run starts at or before t.
    unsigned i = static_cast<unsigned>(std::upper_bound(m_offsets.begin(), m_offsets.end(), t) - m_offsets.begin());
    i = i == 0 ? 0 : i - 1;
    index = i;
    const ZrgCurve& segment = *m_segments[static_cast<int>(i)];
    // Rounding in the offsets can put the distance slightly past the segment's length; without the
    // cap, the evaluation with zero precision would refuse it.
    const double d = std::min(t - m_offsets[static_cast<int>(i)], segment.GetInterval().Length());
    segmentParameter = SegmentParameter(segment, m_senses[static_cast<int>(i)], d);
    return 0;
}

// The inverse of LocateSegment: on a reversed segment with interval 2 to 5 and offset 10, s = 4
// gives 10 + (5 - 4) = 11.
double ZrgCompositeCurve::CompositeParameter(unsigned index, double s) const
{
    const ZrgCurve& segment = *m_segments[static_cast<int>(index)];
    const ZrgInterval i = segment.GetInterval();
    const double d = m_senses[static_cast<int>(index)] ? s - i.start : i.end - s;
    return m_offsets[static_cast<int>(index)] + d;
}

int ZrgCompositeCurve::EvaluateInside(double t, ZrgVector3d& point, ZrgVector3d* derivative) const
{
    unsigned index = 0;
    double s = 0.0;
    if (LocateSegment(t, index, s) != 0) return -1;
    if (m_segments[static_cast<int>(index)]->Evaluate(s, 0.0, point, derivative) != 0) return -1;
    // A reversed segment is walked against its own parameter, so its derivative changes sign.
    if (derivative && !m_senses[static_cast<int>(index)]) *derivative = *derivative * -1.0;
    return 0;
}

// Splits a composite range into segment pieces, in composite order. The curves returned are the
// composite's own segments, not clones, and the ranges are in each segment's own parameters. The
// outputs are assigned at the end, so a refused range leaves them alone.
int ZrgCompositeCurve::GetSegments(const ZrgInterval& range, ZrSArray<ZrgCurve*>& curves, ZrSArray<ZrgInterval>& ranges, int option) const
{
    (void)option;
    if (range.IsEmpty() || !std::isfinite(range.start) || !std::isfinite(range.end) || range.start < m_interval.start || range.end > m_interval.end) return -1;
    ZrSArray<ZrgCurve*> foundCurves;
    ZrSArray<ZrgInterval> foundRanges;
    for (unsigned i = 0; i < m_segments.GetSize(); ++i) {
        const ZrgCurve& segment = *m_segments[static_cast<int>(i)];
        const double run0 = m_offsets[static_cast<int>(i)];
        const double run1 = run0 + segment.GetInterval().Length();
        const double t0 = std::max(range.start, run0), t1 = std::min(range.end, run1);
        // A point range keeps the segment it lies on; a longer one leaves out segments it only touches.
        if (t0 > t1 || (t0 == t1 && range.start < range.end && run0 < run1)) continue;
        const bool forward = m_senses[static_cast<int>(i)];
        const double s0 = SegmentParameter(segment, forward, t0 - run0), s1 = SegmentParameter(segment, forward, t1 - run0);
        foundCurves.Add(m_segments[static_cast<int>(i)].Get());
        // A reversed segment yields its bounds in descending order, so they are sorted to form a
        // proper interval.
        foundRanges.Add(ZrgInterval(std::min(s0, s1), std::max(s0, s1)));
        if (range.start == range.end) break;
    }
    curves = foundCurves;
    ranges = foundRanges;
    return 0;
}

int ZrgCompositeCurve::GetBoundingBox(const ZrgInterval& range, ZrgBoundingBox& box) const
{
    ZrSArray<ZrgCurve*> curves;
    ZrSArray<ZrgInterval> ranges;
    if (GetSegments(range, curves, ranges, 0) != 0) return -1;
    ZrgBoundingBox hull;
    for (unsigned i = 0; i < curves.GetSize(); ++i) {
        ZrgBoundingBox b;
        if (curves[static_cast<int>(i)]->GetBoundingBox(ranges[static_cast<int>(i)], b) != 0) return -1;
        hull.Add(b);
    }
    // The caller's box is replaced once the hull of all pieces is known to be valid.
    if (!hull.IsValid()) return -1;
    box = hull;
    return 0;
}

int ZrgCompositeCurve::ComputePointExtrema(const ZrgInterval& range, const ZrgVector3d& point, bool minimize, const double* optDistance,
                                           const double& tolerance, ZrTStructArray<ZrgProjectionResult>& out) const
{
    out.SetSize(0);
    if (range.IsEmpty() || range.start < m_interval.start || range.end > m_interval.end) return -1;
    std::vector<ZrgProjectionResult> found;
    for (unsigned i = 0; i < m_segments.GetSize(); ++i) {
        const ZrgCurve& segment = *m_segments[static_cast<int>(i)];
        const double run0 = m_offsets[static_cast<int>(i)];
        const double run1 = run0 + segment.GetInterval().Length();
        const double t0 = std::max(range.start, run0), t1 = std::min(range.end, run1);
        // Segments that the range merely touches are searched too, unlike in GetSegments, so a hit
        // at a joint can be reported by both neighbours.
        if (t0 > t1) continue;
        const bool forward = m_senses[static_cast<int>(i)];
        const double s0 = SegmentParameter(segment, forward, t0 - run0), s1 = SegmentParameter(segment, forward, t1 - run0);
        ZrTStructArray<ZrgProjectionResult> part;
        if (segment.ComputePointExtrema(ZrgInterval(std::min(s0, s1), std::max(s0, s1)), point, minimize, optDistance, tolerance, part) != 0) return -1;
        for (ZrgProjectionResult r : part) {
            // The segment reports its own parameter, which has to be converted before hits from
            // different segments are mixed.
            r.parameter = CompositeParameter(i, r.parameter);
            found.push_back(r);
        }
    }
    // Puts the nearest hit first when minimizing and the farthest first otherwise. The stable sort
    // keeps equal distances in segment order.
    std::stable_sort(found.begin(), found.end(),
                     [minimize](const ZrgProjectionResult& a, const ZrgProjectionResult& b) { return minimize ? a.distance < b.distance : a.distance > b.distance; });
    for (const ZrgProjectionResult& r : found) out.Add(r);
    return 0;
}

// Searches just the segment that holds the start parameter, beginning from the matching parameter
// there; neighbouring segments are not tried.
int ZrgCompositeCurve::ProjectPointFrom(const ZrgInterval& range, const ZrgVector3d& point, double& startParameter, const double& tolerance, bool& found,
                                        ZrgProjectionResult& out) const
{
    found = false;
    unsigned index = 0;
    double s = 0.0;
    const double start = std::clamp(startParameter, range.start, range.end);
    if (range.IsEmpty() || LocateSegment(start, index, s) != 0) return -1;
    const ZrgCurve& segment = *m_segments[static_cast<int>(index)];
    if (segment.ProjectPointFrom(segment.GetInterval(), point, s, tolerance, found, out) != 0) return -1;
    if (found) {
        out.parameter = CompositeParameter(index, out.parameter);
        // Moving the start to the hit lets a following call carry on from there; when nothing is
        // found it keeps its value.
        startParameter = out.parameter;
    }
    return 0;
}
