// ZrgIntersectSegments: the common points of two segments within a tolerance.
#include <algorithm>
#include <cmath>

#include "zrtolm/solvers.h"

namespace {

double Clamp01(double v) { return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v); }

// Segments that run along each other: o stays within tol of the line of the longer segment r
// (|o| sinθ <= tol). The part of o within tol of r's line is found from the quadratic
// |e0 + λ(e1 - e0)|² = tol² in the offsets e of o's ends across r, then its extent is clipped to r.
void IntersectAlongEachOther(const ZrgVector3d& r0, const ZrgVector3d& dr, const ZrgVector3d& o0,
                             const ZrgVector3d& o1, double tol, const ZrgVector3d& aDirection,
                             ZrTStructArray<ZrgVector3d>* points)
{
    const double dr2 = SquaredLength(dr);
    if (dr2 == 0.0) {  // two points
        if (SquaredLength(o0 - r0) <= tol * tol) points->Add((o0 + r0) * 0.5);
        return;
    }
    const double u0 = Dot(o0 - r0, dr) / dr2;
    const double u1 = Dot(o1 - r0, dr) / dr2;
    const ZrgVector3d e0 = (o0 - r0) - dr * u0;
    const ZrgVector3d f = ((o1 - r0) - dr * u1) - e0;

    const double qa = SquaredLength(f);
    const double qb = 2.0 * Dot(e0, f);
    const double qc = SquaredLength(e0) - tol * tol;
    double lambdaLow = 0.0;
    double lambdaHigh = 1.0;
    int count = 0;
    double roots[2];
    if (ZrgSolveQuadratic(&qa, &qb, &qc, &count, roots) == 0 && count == 2 && qa > 0.0) {
        lambdaLow = std::max(0.0, roots[0]);
        lambdaHigh = std::min(1.0, roots[1]);
        if (lambdaLow > lambdaHigh) return;
    } else if (qc > 0.0) {
        return;  // o stays farther than tol from the line everywhere (or touches it only at one λ)
    }

    const double ua = u0 + lambdaLow * (u1 - u0);
    const double ub = u0 + lambdaHigh * (u1 - u0);
    const double low = std::max(0.0, std::min(ua, ub));
    const double high = std::min(1.0, std::max(ua, ub));
    const double length = std::sqrt(dr2);
    if ((low - high) * length > tol) return;  // apart along the line
    if ((high - low) * length <= tol) {       // end to end: one common point
        points->Add(r0 + dr * (0.5 * (low + high)));
        return;
    }
    const bool sameWay = Dot(dr, aDirection) >= 0.0;
    points->Add(r0 + dr * (sameWay ? low : high));
    points->Add(r0 + dr * (sameWay ? high : low));
}

}  // namespace

// Crossing segments: closest points of the two segments by Ericson, Real-Time Collision Detection
// 5.1.9 (line parameters, then each clamped and the other re-projected); one common point when they
// come within the tolerance.
int ZrgIntersectSegments(const double* a0, const double* a1, const double* b0, const double* b1,
                         const double* tolerance, ZrTStructArray<ZrgVector3d>* points)
{
    points->SetSize(0);
    const double tol = *tolerance;
    const ZrgVector3d p(a0);
    const ZrgVector3d q(b0);
    const ZrgVector3d da = ZrgVector3d(a1) - p;
    const ZrgVector3d db = ZrgVector3d(b1) - q;
    if (!(tol >= 0.0) || !std::isfinite(tol) || !IsFinite(p) || !IsFinite(q) || !IsFinite(da) || !IsFinite(db))
        return 1;

    const double la2 = SquaredLength(da);
    const double lb2 = SquaredLength(db);
    const ZrgVector3d n = Cross(da, db);
    const double n2 = SquaredLength(n);
    // Along each other when the longer segment turns away from the shorter one's direction by at
    // most tol over its length: |da × db| <= tol·min(|da|, |db|) (a zero-length segment included).
    if (n2 <= tol * tol * std::min(la2, lb2)) {
        if (la2 >= lb2)
            IntersectAlongEachOther(p, da, q, q + db, tol, da, points);
        else
            IntersectAlongEachOther(q, db, p, p + da, tol, da, points);
        return 0;
    }

    const ZrgVector3d w = q - p;
    double s = Clamp01(Dot(Cross(w, db), n) / n2);
    double t = Dot(p + da * s - q, db) / lb2;
    if (t < 0.0 || t > 1.0) {
        t = Clamp01(t);
        s = Clamp01(Dot(q + db * t - p, da) / la2);
    }
    const ZrgVector3d onA = p + da * s;
    const ZrgVector3d onB = q + db * t;
    if (SquaredLength(onA - onB) <= tol * tol) points->Add((onA + onB) * 0.5);
    return 0;
}
