// The distance of parallel lines, and the projection of a point on a line.
#include "distance/parallel_lines.h"

#include <algorithm>
#include <cmath>

#include "distance/exact_curve.h"
#include "zrtolm/curve_conics.h"

namespace {

// The end points of a usable line over range; false for another curve, a line without direction
// or ends that cannot be evaluated.
bool LineEnds(const ZrgCurve* curve, const ZrgInterval& range, ZrgVector3d& start, ZrgVector3d& end)
{
    if (!curve || !curve->IsKindOf(kZrgKindLine)) return false;
    ZrgVector3d origin, direction;
    if (static_cast<const ZrgLine*>(curve)->GetData(origin, direction) != 0) return false;
    return curve->Evaluate(range.start, kCurveEvaluationPrecision, start) == 0 && curve->Evaluate(range.end, kCurveEvaluationPrecision, end) == 0;
}

}  // namespace

void ProjectPointOnLine(ZrgVector3d& out, const ZrgVector3d& origin, const ZrgVector3d& unitDirection, const ZrgVector3d& point)
{
    out = origin + unitDirection * Dot(unitDirection, point - origin);
}

bool ParallelLinesDistance(const ZrgCurve* curve1, const ZrgInterval& range1, const ZrgCurve* curve2, const ZrgInterval& range2,
                           double angleTolerance, ZrgVector3d& point1, ZrgVector3d& point2, double& distance)
{
    distance = -1.0;
    ZrgVector3d s1, e1, s2, e2;
    if (!LineEnds(curve1, range1, s1, e1) || !LineEnds(curve2, range2, s2, e2)) return false;
    // Unit directions; a segment whose squared length is at most 1e-24 has none.
    ZrgVector3d u = e1 - s1, v = e2 - s2;
    u.Normalize();
    v.Normalize();
    const double lengths = Length(u) * Length(v);
    if (lengths <= 0.0) return false;
    // The cosine of the angle between the directions, against the angle tolerance in radians.
    const double cosine = Dot(u, v) / lengths;
    const double cosineTolerance = std::cos(angleTolerance);
    if (!(cosine >= cosineTolerance || cosine <= -cosineTolerance)) return false;

    // Positions along the first segment's direction, measured from its start: the first segment
    // covers [0, length1], the second [a, b] in either order. Beside each other the lines' distance
    // is the segments' distance; one beyond the other, their closest points are end points, which
    // the general search finds.
    const double length1 = Dot(u, e1 - s1);
    const double a = Dot(u, s2 - s1), b = Dot(u, e2 - s1);
    const double low = std::max(0.0, std::min(a, b)), high = std::min(length1, std::max(a, b));
    if (!(low <= high)) return false;
    if (a >= 0.0 && a <= length1) {
        ProjectPointOnLine(point1, s1, u, s2);
        point2 = s2;
    } else {
        // The second segment's start lies beyond the first segment: the overlap's end nearest to it.
        const double along = std::clamp(a, low, high);
        point1 = s1 + u * along;
        point2 = s2 + v * ((along - a) / Dot(u, v));
    }
    distance = Length(point2 - point1);
    return true;
}
