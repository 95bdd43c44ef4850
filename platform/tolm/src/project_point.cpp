// Orthogonal projections of a point onto a segment, a line and a plane, and the distances they give.
#include <cmath>

#include "zrtolm/solvers.h"

// Status 0 means that the foot lies within the segment; 1 means that it was moved to an end or
// that the data are not finite. The outputs are written in both cases, and null ones are skipped.
int ZrgProjectPointOnSegment(const double* start, const double* end, const double* point, double* squaredDistance,
                             double* foot, double* parameter)
{
    const ZrgVector3d s(start);
    const ZrgVector3d p(point);
    const ZrgVector3d d = ZrgVector3d(end) - s;
    const double length2 = SquaredLength(d);

    int status = 0;
    double t = 0.0;
    if (length2 > 0.0) {  // a zero-length segment is its start point, which is its own foot
        // For the segment (0,0,0)-(4,0,0) and the point (6,3,0), t = 24/16 = 1.5 becomes 1 with
        // status 1, the foot is (4,0,0) and the squared distance 13.
        t = Dot(p - s, d) / length2;
        if (!(t >= 0.0 && t <= 1.0)) {  // beyond an end, or NaN
            status = 1;
            // NaN fails the comparison and so becomes 0.
            t = t > 1.0 ? 1.0 : 0.0;
        }
    }
    if (!IsFinite(s) || !IsFinite(p) || !IsFinite(d)) status = 1;
    const ZrgVector3d closest = s + d * t;
    if (squaredDistance) *squaredDistance = SquaredLength(p - closest);
    if (foot) closest.CopyTo(foot);
    if (parameter) *parameter = t;
    return status;
}

// Mind the order of the outputs: parameter comes before foot here, after it in the array form.
int ZrgProjectPointOnSegment(const ZrgVector3d& start, const ZrgVector3d& end, const ZrgVector3d& point,
                             double* squaredDistance, double* parameter, ZrgVector3d* foot)
{
    return ZrgProjectPointOnSegment(start.Data(), end.Data(), point.Data(), squaredDistance,
                                    foot ? foot->Data() : nullptr, parameter);
}

// The normal may have any nonzero length because the offset is divided by its square. For the
// normal (0,0,2) through the origin, the point (1,1,3) gives 6/4 = 1.5 and lands on (1,1,0). On
// failure projected is not written.
int ZrgProjectPointOnPlane(const double* planePoint, const double* normal, const double* point, double* projected)
{
    const ZrgVector3d n(normal);
    const double n2 = SquaredLength(n);
    if (!(n2 > 0.0) || !std::isfinite(n2)) return 1;
    const ZrgVector3d p(point);
    const ZrgVector3d result = p - n * (Dot(p - ZrgVector3d(planePoint), n) / n2);
    if (!IsFinite(result)) return 1;
    result.CopyTo(projected);
    return 0;
}

// Distance to the unbounded line. Without a usable direction it falls back to the distance from
// lineOrigin and returns 1.
int ZrgProjectPointOnEdge(const double* lineOrigin, const double* lineDirection, const double* point,
                          double* distance)
{
    const ZrgVector3d w = ZrgVector3d(point) - ZrgVector3d(lineOrigin);
    const ZrgVector3d d(lineDirection);
    const double d2 = SquaredLength(d);
    if (!(d2 > 0.0) || !std::isfinite(d2)) {
        *distance = std::sqrt(SquaredLength(w));
        return 1;
    }
    // |w × d| / |d| keeps its relative accuracy for points close to the line, where |w|² - (w·d)²/|d|²
    // would cancel.
    *distance = std::sqrt(SquaredLength(Cross(w, d)) / d2);
    return std::isfinite(*distance) ? 0 : 1;
}

// The parameter is measured in lengths of direction and is not clamped: from the origin along
// (2,0,0), the point (6,5,0) gives 12/4 = 3.
int ZrgParameterOnLine(const double* linePoint, const double* direction, const double* point, double* parameter)
{
    const ZrgVector3d d(direction);
    const double d2 = SquaredLength(d);
    if (!(d2 > 0.0) || !std::isfinite(d2)) {
        *parameter = 0.0;
        return 1;
    }
    *parameter = Dot(ZrgVector3d(point) - ZrgVector3d(linePoint), d) / d2;
    return std::isfinite(*parameter) ? 0 : 1;
}

// Unsigned, so the side of the plane is lost. An unusable normal yields the distance to planePoint
// with status 1.
int ZrgDistancePointPlane(const double* planePoint, const double* normal, const double* point, double* distance)
{
    const ZrgVector3d w = ZrgVector3d(point) - ZrgVector3d(planePoint);
    const ZrgVector3d n(normal);
    const double n2 = SquaredLength(n);
    if (!(n2 > 0.0) || !std::isfinite(n2)) {
        *distance = std::sqrt(SquaredLength(w));
        return 1;
    }
    *distance = std::fabs(Dot(w, n)) / std::sqrt(n2);
    return std::isfinite(*distance) ? 0 : 1;
}
