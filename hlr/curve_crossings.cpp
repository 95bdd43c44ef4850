// The crossings of two projected curves, each given to the curve that lies behind at the crossing.
#include <algorithm>
#include <cmath>

#include "hlr/crossings.h"

namespace {

// Segments shorter than this (a squared view-space length) have no direction and cross nothing.
constexpr double kZeroSquaredLength = 1e-24;
// The x and y ranges of a segment are widened by this (a view-space length) before another
// segment's ranges are tested against them.
constexpr double kRangeMargin = 1e-12;
// Depths closer than this (a view-space length) agree: the crossing goes to both curves.
constexpr double kSameDepth = 1e-12;

// Whether [lo0, hi0] widened by the margin meets [lo1, hi1].
bool RangesMeet(double lo0, double hi0, double lo1, double hi1) { return hi1 >= lo0 - kRangeMargin && lo1 <= hi0 + kRangeMargin; }

}  // namespace

int CompareBoxDepth(const ZrgBoundingBox& a, const ZrgBoundingBox& b)
{
    if (a.min.x > b.max.x || a.min.y > b.max.y || b.min.x > a.max.x || b.min.y > a.max.y) return 0;
    if (a.min.z > b.max.z) return 2;
    if (b.min.z > a.max.z) return 3;
    return 1;
}

int FindCurveCrossings(const ZrHLRCurve& a, ZrTArray<double>& aParameters, const ZrHLRCurve& b, ZrTArray<double>& bParameters)
{
    if (!a.IsProjected() || !b.IsProjected()) return -1;
    const ZrgBoundingBox& boxB = *b.GetProjectedBox();
    if (CompareBoxDepth(*a.GetProjectedBox(), boxB) == 0) return 0;
    const ZrgVector3d* P = a.GetPoints().GetData();
    const ZrgVector3d* Q = b.GetPoints().GetData();
    const unsigned nA = a.GetPoints().GetSize(), nB = b.GetPoints().GetSize();
    for (unsigned i = 0; i + 1 < nA; ++i) {
        const double dA[2] = {P[i + 1].x - P[i].x, P[i + 1].y - P[i].y};
        if (dA[0] * dA[0] + dA[1] * dA[1] <= kZeroSquaredLength) continue;
        const double xLo = std::min(P[i].x, P[i + 1].x), xHi = std::max(P[i].x, P[i + 1].x);
        const double yLo = std::min(P[i].y, P[i + 1].y), yHi = std::max(P[i].y, P[i + 1].y);
        // Every segment of b lies in b's box: a segment apart from the box meets none of them.
        if (!RangesMeet(xLo, xHi, boxB.min.x, boxB.max.x) || !RangesMeet(yLo, yHi, boxB.min.y, boxB.max.y)) continue;
        const double pA[2] = {P[i].x, P[i].y};
        for (unsigned j = 0; j + 1 < nB; ++j) {
            if (!RangesMeet(xLo, xHi, std::min(Q[j].x, Q[j + 1].x), std::max(Q[j].x, Q[j + 1].x)) ||
                !RangesMeet(yLo, yHi, std::min(Q[j].y, Q[j + 1].y), std::max(Q[j].y, Q[j + 1].y)))
                continue;
            const double dB[2] = {Q[j + 1].x - Q[j].x, Q[j + 1].y - Q[j].y};
            if (dB[0] * dB[0] + dB[1] * dB[1] <= kZeroSquaredLength) continue;
            const double pB[2] = {Q[j].x, Q[j].y};
            int kind = kZrSegmentsApart;
            double s[2];
            if (!IntersectSegments2D(pA, dA, pB, dB, kind, s)) continue;
            // The crossing, and for a shared stretch its second end too, at the depths of both.
            for (int end = 0; end < (kind == kZrSegmentsOverlap ? 2 : 1); ++end) {
                const double X[2] = {pA[0] + s[end] * dA[0], pA[1] + s[end] * dA[1]};
                double t = 0.0;
                if (ProjectPointOnLine2D(pB, dB, X, t) != 0) continue;
                const double zA = P[i].z + s[end] * (P[i + 1].z - P[i].z);
                const double zB = Q[j].z + t * (Q[j + 1].z - Q[j].z);
                const double dz = zB - zA;
                const bool sameDepth = std::fabs(dz) < kSameDepth;
                if (sameDepth || dz > 0.0) AddSplitParameter(aParameters, i + s[end]);
                if (sameDepth || dz < 0.0) AddSplitParameter(bParameters, j + t);
            }
        }
    }
    return 0;
}
