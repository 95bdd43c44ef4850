// ZrgPolyLine: creation, copies, motion, evaluation, boxes, point extrema and simplification.
#include <algorithm>
#include <cmath>
#include <vector>
#include "geometry_checks.h"
#include "zrtolm/polyline.h"

namespace {

// The parameter in [0, 1] of the point of segment [a, b] nearest to p (0 for a degenerate segment).
double NearestOnSegment(const ZrgVector3d& a, const ZrgVector3d& b, const ZrgVector3d& p)
{
    // A p beyond either end is answered with that end, because the result is clamped. For a =
    // (0,0,0), b = (4,0,0), p = (6,3,0), the quotient is 24/16 = 1.5 and the result 1.
    const ZrgVector3d d = b - a;
    const double dd = Dot(d, d);
    // Written as a negated comparison so that a NaN length also leaves here and never reaches the
    // division.
    if (!(dd > 0.0)) return 0.0;
    return std::clamp(Dot(p - a, d) / dd, 0.0, 1.0);
}

// Measures to the segment and not to its infinite line, so a point that runs past an end still
// counts as far away. When a and b coincide, as for the whole span of a closed polyline, it is the
// distance to a.
double DistanceToSegment(const ZrgVector3d& a, const ZrgVector3d& b, const ZrgVector3d& p)
{
    const double r = NearestOnSegment(a, b, p);
    return Length(a + (b - a) * r - p);
}

}  // namespace

// Returns -1 with out null on refusal. On success out is a new object and the parameter counts the
// points, one unit for each segment: 4 points give the interval [0, 3]. Coincident points are
// accepted.
int ZrgPolyLine::Create(const ZrTStructArray<ZrgVector3d>& points, int dimension, ZrgPolyLine*& out)
{
    out = nullptr;
    if ((dimension != 2 && dimension != 3) || points.GetSize() < 2) return -1;
    for (const ZrgVector3d& p : points)
        if (!IsFinite(p)) return -1;
    ZrgPolyLine* line = new ZrgPolyLine;
    line->m_points = points;
    line->m_dimension = dimension;
    // A planar polyline holds z = 0 whatever the input had; Transform depends on this to notice
    // that one has left its plane.
    if (dimension == 2)
        for (ZrgVector3d& p : line->m_points) p.z = 0.0;
    line->m_interval = ZrgInterval(0.0, static_cast<double>(points.GetSize() - 1));
    out = line;
    return 0;
}

int ZrgPolyLine::CreateSegment(const ZrgVector3d& start, const ZrgVector3d& end, int dimension, ZrgCurve*& out)
{
    ZrTStructArray<ZrgVector3d> points;
    points.Add(start);
    points.Add(end);
    // Create needs a reference to a ZrgPolyLine pointer, which a ZrgCurve pointer cannot supply,
    // hence the local. It stays null on failure, and so does out.
    ZrgPolyLine* line = nullptr;
    const int status = Create(points, dimension, line);
    out = line;
    return status;
}

int ZrgPolyLine::Clone(ZrgCurve*& out) const
{
    out = new ZrgPolyLine(*this);
    return 0;
}

// Scales along the coordinate axes first, then applies the placement. Point i stays at parameter
// i, so m_interval needs no change. A scale that is not finite is refused before any point has
// moved.
int ZrgPolyLine::Transform(const ZrgAxis2Placement& placement, const ZrgVector3d* scale)
{
    const ZrgVector3d k = scale ? *scale : ZrgVector3d(1.0, 1.0, 1.0);
    if (!IsFinite(k)) return -1;
    for (ZrgVector3d& p : m_points) {
        p = placement.MapPoint(k.x * p.x, k.y * p.y, k.z * p.z);
        // A planar polyline moved out of its plane becomes a spatial one.
        if (p.z != 0.0) m_dimension = 3;
    }
    return 0;
}

// Describes the whole point list, not m_interval. The two zeros at the end say that there is no
// period.
ZrgParameterDescription ZrgPolyLine::GetParameterDescription() const
{
    const double last = m_points.GetSize() ? static_cast<double>(m_points.GetSize() - 1) : 0.0;
    return {0.0, last, 0.0, 0.0};
}

// Precondition: t lies in [0, n - 1]. Only the upper index is limited here, so the callers in this
// file first test their range against m_interval.
int ZrgPolyLine::EvaluateInside(double t, ZrgVector3d& point, ZrgVector3d* derivative) const
{
    const unsigned n = m_points.GetSize();
    if (n < 2) return -1;
    // Point i at parameter i; the last segment takes t = n - 1.
    const int i = static_cast<int>(std::min(std::floor(t), static_cast<double>(n - 2)));
    // With 4 points, t = 1.25 gives i = 1 and r = 0.25, while t = 3 gives i = min(3, 2) = 2 and r
    // = 1, the end of the last segment.
    const double r = t - i;
    const ZrgVector3d& a = m_points[i];
    const ZrgVector3d& b = m_points[i + 1];
    point = a + (b - a) * r;
    // The parameter advances by one over a segment, so the derivative is the full segment vector.
    // It jumps at the vertices; an inner vertex reports the segment that starts there.
    if (derivative) *derivative = b - a;
    return 0;
}

// The range has to lie within m_interval; otherwise -1 is returned and box keeps its old content.
int ZrgPolyLine::GetBoundingBox(const ZrgInterval& range, ZrgBoundingBox& box) const
{
    if (m_interval.IsEmpty() || range.IsEmpty() || !std::isfinite(range.start) || !std::isfinite(range.end) || range.start < m_interval.start ||
        range.end > m_interval.end)
        return -1;
    // Straight between the points: the ends of the range and the points strictly inside it.
    box.SetEmpty();
    ZrgVector3d p;
    EvaluateInside(range.start, p, nullptr);
    box.AddPoint(p);
    EvaluateInside(range.end, p, nullptr);
    box.AddPoint(p);
    // For the range [0.5, 2] of a longer polyline the ends were added above, and this loop adds
    // point 1 alone.
    for (unsigned i = 0; i < m_points.GetSize(); ++i)
        if (i > range.start && i < range.end) box.AddPoint(m_points[static_cast<int>(i)]);
    return 0;
}

// Collects one candidate per segment, or the vertices and range ends when maximizing, and returns
// them best first. The list therefore holds local candidates behind the best one, and can be empty
// with status 0 when optDistance excludes them all.
int ZrgPolyLine::ComputePointExtrema(const ZrgInterval& range, const ZrgVector3d& point, bool minimize, const double* optDistance, const double&,
                                     ZrTStructArray<ZrgProjectionResult>& out) const
{
    out.SetSize(0);
    if (m_interval.IsEmpty() || range.IsEmpty() || range.start < m_interval.start || range.end > m_interval.end || !IsFinite(point)) return -1;
    std::vector<ZrgProjectionResult> found;
    auto add = [&](double t) {
        ZrgProjectionResult r;
        EvaluateInside(t, r.point, nullptr);
        r.parameter = t;
        r.distance = Length(r.point - point);
        found.push_back(r);
    };
    const int first = static_cast<int>(std::floor(range.start));
    // Visits just the segments that overlap the range, cut to it: [0.5, 2] gives [0.5, 1] and [1,
    // 2].
    for (int i = first; i < static_cast<int>(m_points.GetSize()) - 1 && i < range.end; ++i) {
        const double t0 = std::max(range.start, static_cast<double>(i));
        const double t1 = std::min(range.end, static_cast<double>(i + 1));
        if (minimize) {
            ZrgVector3d a, b;
            EvaluateInside(t0, a, nullptr);
            EvaluateInside(t1, b, nullptr);
            // The parameter is linear along a segment, so the fraction found between a and b
            // carries over directly to t0..t1.
            add(t0 + (t1 - t0) * NearestOnSegment(a, b, point));
        } else {
            // The distance to a segment is largest at one of its ends.
            add(t0);
            // The end of a segment is the start of the next, so only the last one visited has to
            // add its own.
            if (t1 >= range.end) add(t1);
        }
    }
    // Neighbouring segments that end at the same nearest vertex give the same hit once.
    std::sort(found.begin(), found.end(), [minimize](const ZrgProjectionResult& a, const ZrgProjectionResult& b) {
        // Equal distances are ordered by parameter to give a definite order of results.
        return minimize ? (a.distance < b.distance || (a.distance == b.distance && a.parameter < b.parameter))
                        : (a.distance > b.distance || (a.distance == b.distance && a.parameter < b.parameter));
    });
    for (std::size_t i = 0; i < found.size(); ++i) {
        bool repeated = false;
        // Exact comparison works for whole segments: at vertex 1, segment 0 yields 0 + 1·1 and
        // segment 1 yields 1 + 1·0, both exactly 1.
        for (std::size_t j = 0; j < i && !repeated; ++j) repeated = found[j].parameter == found[i].parameter;
        if (repeated || (optDistance && minimize && found[i].distance > *optDistance)) continue;
        out.Add(found[i]);
    }
    return 0;
}

// Douglas-Peucker with an explicit stack of spans [first, last] whose inner points are undecided.
int ZrgPolyLine::Simplify(double tolerance)
{
    // The negated test refuses NaN along with negative tolerances.
    if (!(tolerance >= 0.0)) return -1;
    const unsigned n = m_points.GetSize();
    if (n < 3) return 0;
    std::vector<char> keep(n, 0);
    keep[0] = keep[n - 1] = 1;
    std::vector<std::pair<unsigned, unsigned>> spans{{0u, n - 1}};
    while (!spans.empty()) {
        // Copied by value, since pop_back destroys the element.
        const auto [first, last] = spans.back();
        spans.pop_back();
        // Below every accepted tolerance, so a span without inner points is never split and the
        // loop ends.
        double worst = -1.0;
        unsigned worstIndex = first;
        for (unsigned i = first + 1; i < last; ++i) {
            const double d = DistanceToSegment(m_points[static_cast<int>(first)], m_points[static_cast<int>(last)], m_points[static_cast<int>(i)]);
            if (d > worst) {
                worst = d;
                worstIndex = i;
            }
        }
        // Strictly greater: for (0,0), (1,0.5), (2,0) the middle point is dropped at tolerance 0.5
        // and kept at 0.25.
        if (worst > tolerance) {
            keep[worstIndex] = 1;
            spans.push_back({first, worstIndex});
            spans.push_back({worstIndex, last});
        }
    }
    ZrTStructArray<ZrgVector3d> kept;
    for (unsigned i = 0; i < n; ++i)
        if (keep[i]) kept.Add(m_points[static_cast<int>(i)]);
    m_points = kept;
    // Parameters count the points that remain, so earlier parameter values no longer name the same
    // places, and a narrower interval is widened to the whole polyline.
    m_interval = ZrgInterval(0.0, static_cast<double>(m_points.GetSize() - 1));
    return 0;
}

int ZrgPolyLine::GetPoints(int& dimension, ZrTStructArray<ZrgVector3d>& points) const
{
    dimension = m_dimension;
    points = m_points;
    return 0;
}
