// Crossings of the imposed polylines with the face boundary stripes, made points of both.
#include "compare/imprint.h"
#include "zrtolm/solvers.h"

namespace {

// Line parameters outside (-2, 3) are too far from the segments to be worth an evaluation.
constexpr double kLowestLineParameter = -2.0;
constexpr double kHighestLineParameter = 3.0;

bool InUnitInterval(double t) { return t >= 0.0 && t <= 1.0; }

// Segment j of imposed stripe s against segment k of boundary stripe e.
void CrossSegments(ImprintWork& work, ZrStripe& s, unsigned j, ZrStripe& e, unsigned k)
{
    const float* uvJ = ImprintWork::Parameters(s, j);
    const float* uvJ1 = ImprintWork::Parameters(s, j + 1);
    const float* uvK = ImprintWork::Parameters(e, k);
    const float* uvK1 = ImprintWork::Parameters(e, k + 1);

    // The two segments' lines in the parameter plane.
    const double p1[3] = {uvJ[0], uvJ[1], 0.0};
    const double d1[3] = {static_cast<double>(uvJ1[0]) - uvJ[0], static_cast<double>(uvJ1[1]) - uvJ[1], 0.0};
    const double p2[3] = {uvK[0], uvK[1], 0.0};
    const double d2[3] = {static_cast<double>(uvK1[0]) - uvK[0], static_cast<double>(uvK1[1]) - uvK[1], 0.0};
    double t1 = 0.0, t2 = 0.0;
    if (ZrgClosestPointsOfLines(p1, d1, p2, d2, &t1, &t2) != 0) return;
    if (!(t1 > kLowestLineParameter && t1 < kHighestLineParameter && t2 > kLowestLineParameter && t2 < kHighestLineParameter)) return;

    float a[2], b[2];
    ParametersAt(uvJ, uvJ1, t1, a);
    ParametersAt(uvK, uvK1, t2, b);
    ZrgVector3d pointA, pointB;
    if (work.SurfacePoint(a, pointA) != 0 || work.SurfacePoint(b, pointB) != 0) return;

    // A crossing within w of a point already in a stripe is that point.
    const double w = work.weldTolerance;
    if (InUnitInterval(t1)) {
        if (Distance(work.Point(e, k), pointA) < w) t2 = 0.0;
        else if (Distance(work.Point(e, k + 1), pointA) < w) t2 = 1.0;
    }
    if (InUnitInterval(t2)) {
        if (Distance(work.Point(s, j), pointB) < w) t1 = 0.0;
        else if (Distance(work.Point(s, j + 1), pointB) < w) t1 = 1.0;
    }
    if (!InUnitInterval(t1) || !InUnitInterval(t2)) return;
    bool insertS = t1 != 0.0 && t1 != 1.0;
    bool insertE = t2 != 0.0 && t2 != 1.0;
    if (!insertS && !insertE) return;

    bool isNew = false;
    const int o = work.Weld(pointA, isNew);
    if (o < 0) return;
    const int offsetJ = s.offsets[static_cast<int>(j)], offsetJ1 = s.offsets[static_cast<int>(j + 1)];
    const int offsetK = e.offsets[static_cast<int>(k)], offsetK1 = e.offsets[static_cast<int>(k + 1)];
    // The boundary's parameters win over the crossing's, the crossing's over the imposed point's.
    if (!isNew)
        work.AgreeParameters(o, a, {{offsetK, ImprintWork::Parameters(e, k)}, {offsetK1, ImprintWork::Parameters(e, k + 1)}},
                             {{offsetJ, ImprintWork::Parameters(s, j)}, {offsetJ1, ImprintWork::Parameters(s, j + 1)}});
    // A point already at an end of the segment is never inserted again.
    if (o == offsetK || o == offsetK1) insertE = false;
    if (o == offsetJ || o == offsetJ1) insertS = false;

    if (insertE) InsertStripePoint(e, k + 1, o, a);
    if (!insertS) return;
    const unsigned last = s.offsets.GetSize() - 1;
    if (j == 0 && Distance(pointA, work.Point(s, 0)) < work.gap) {
        s.offsets[0] = o;
        work.Adopt(ImprintWork::Parameters(s, 0), a);
    } else if (j + 1 == last && Distance(pointA, work.Point(s, last)) < work.gap) {
        s.offsets[static_cast<int>(last)] = o;
        work.Adopt(ImprintWork::Parameters(s, last), a);
    } else {
        InsertStripePoint(s, j + 1, o, a);
    }
}

}  // namespace

void IntersectWithFaceBoundaries(ImprintWork& work)
{
    for (const ZrPtr<ZrStripe>& imposed : work.imposed.stripes) {
        ZrStripe& s = *imposed;
        // Stripes grow while they are scanned: the bounds are read again at every step.
        for (unsigned j = 0; j + 1 < s.offsets.GetSize(); ++j) {
            for (ZrArrayOfStripes& face : work.boundaries) {
                for (const ZrPtr<ZrStripe>& boundary : face.stripes) {
                    ZrStripe& e = *boundary;
                    for (unsigned k = 0; k + 1 < e.offsets.GetSize(); ++k) CrossSegments(work, s, j, e, k);
                }
            }
        }
    }
}
