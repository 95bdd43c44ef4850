// Curve operations against hand-derived values: circles, copies, moves, projections and bad input.
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include "geometry_fixtures.h"

using namespace zrg_test;

namespace {

// The move of Transform written as a 3 x 4 matrix: columns X * kx, Y * ky, Z * kz, origin.
ZrgVector3d ApplyMatrix(const ZrgAxis2Placement& q, const ZrgVector3d& k, const ZrgVector3d& p)
{
    const double m[3][4] = {{q.Axis3().x * k.x, q.Axis2().x * k.y, q.Axis1().x * k.z, q.Origin().x},
                            {q.Axis3().y * k.x, q.Axis2().y * k.y, q.Axis1().y * k.z, q.Origin().y},
                            {q.Axis3().z * k.x, q.Axis2().z * k.y, q.Axis1().z * k.z, q.Origin().z}};
    double out[3];
    for (int r = 0; r < 3; ++r) out[r] = m[r][0] * p.x + m[r][1] * p.y + m[r][2] * p.z + m[r][3];
    return {out[0], out[1], out[2]};
}

TEST(Circle, EvaluatesOnItsCircle)
{
    const ZrgAxis2Placement frame = TiltedFrame();
    constexpr double r = 2.0;
    ZrPtr<ZrgCurve> circle = MakeCircle(r);
    for (int k = 0; k <= 16; ++k) {
        const double t = 2.0 * kPi * k / 16;
        ZrgVector3d p, d;
        ASSERT_EQ(circle->Evaluate(t, 5e-9, p, &d), 0);
        const ZrgVector3d rel = p - frame.Origin();
        EXPECT_NEAR(Distance(p, frame.Origin()), r, 1e-12);
        EXPECT_NEAR(Dot(rel, frame.Axis1()), 0.0, 1e-12);  // in the plane of the frame
        EXPECT_NEAR(Dot(rel, d), 0.0, 1e-12);               // tangent perpendicular to the radius
        EXPECT_NEAR(Dot(rel, frame.Axis3()), r * std::cos(t), 1e-12);
    }
    EXPECT_TRUE(circle->IsClosed(1e-12));
    EXPECT_DOUBLE_EQ(static_cast<ZrgCircle*>(circle.Get())->GetEndAngle(), 360.0);
}

TEST(Curve, KindsAnswerTheirFamily)
{
    ZrPtr<ZrgCurve> circle = MakeCircle();
    EXPECT_EQ(circle->GetType(), kZrgKindCircle);
    EXPECT_TRUE(circle->IsKindOf(kZrgKindPlacedCurve));
    EXPECT_TRUE(circle->IsKindOf(kZrKindMemoryObject));
    EXPECT_FALSE(circle->IsKindOf(kZrgKindLine));
    EXPECT_NE(circle->GetPlacement(), nullptr);
    EXPECT_EQ(MakeRationalBSpline()->GetPlacement(), nullptr);
    EXPECT_FALSE(MakeRationalBSpline()->IsKindOf(kZrgKindPlacedCurve));
}

TEST(Curve, CloneIsIndependent)
{
    for (const CurveCase& c : AllCurveCases()) {
        SCOPED_TRACE(c.name);
        ZrPtr<ZrgCurve> curve = c.make();
        ZrgCurve* raw = nullptr;
        ASSERT_EQ(curve->Clone(raw), 0);
        ZrPtr<ZrgCurve> copy(raw);
        EXPECT_EQ(copy->GetType(), curve->GetType());
        const double t = curve->GetInterval().start + 0.3 * curve->GetInterval().Length();
        ZrgVector3d before, after, copied;
        ASSERT_EQ(curve->EvaluatePoint(t, before), 0);
        ASSERT_EQ(copy->Transform(ZrgAxis2Placement({10, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}), nullptr), 0);
        ASSERT_EQ(curve->EvaluatePoint(t, after), 0);
        ASSERT_EQ(copy->EvaluatePoint(t, copied), 0);
        EXPECT_EQ(before, after) << "moving the copy moved the original";
        EXPECT_NEAR(Distance(copied, before + ZrgVector3d(10, 0, 0)), 0.0, 1e-9);
    }
}

TEST(Curve, TransformMovesPointsAsTheMatrix)
{
    const ZrgAxis2Placement q = TiltedFrame({-3.0, 0.5, 2.0}, 1.9);
    for (const ZrgVector3d k : {ZrgVector3d(2.5, 2.5, 2.5), ZrgVector3d(1.0, 2.0, 3.0)}) {
        for (const CurveCase& c : AllCurveCases()) {
            SCOPED_TRACE(c.name + (k.x == k.y ? " uniform" : " non-uniform"));
            ZrPtr<ZrgCurve> curve = c.make();
            ZrgCurve* raw = nullptr;
            ASSERT_EQ(curve->Clone(raw), 0);
            ZrPtr<ZrgCurve> moved(raw);
            const int status = moved->Transform(q, &k);
            // A tilted placed curve cannot take a scale that differs between its axes.
            const bool placed = curve->IsKindOf(kZrgKindPlacedCurve) || curve->GetType() == kZrgKindCompositeCurve;
            if (k.x != k.y && placed && curve->GetType() != kZrgKindCompositeCurve) {
                EXPECT_NE(status, 0);
                continue;
            }
            if (k.x != k.y && curve->GetType() == kZrgKindCompositeCurve) continue;  // its lines are placed
            ASSERT_EQ(status, 0);
            for (int s = 0; s <= 8; ++s) {
                const double t = curve->GetInterval().start + curve->GetInterval().Length() * s / 8;
                ZrgVector3d p, m;
                ASSERT_EQ(curve->EvaluatePoint(t, p), 0);
                ASSERT_EQ(moved->EvaluatePoint(t, m), 0);
                EXPECT_LT(Distance(m, ApplyMatrix(q, k, p)), 1e-9);
            }
        }
    }
}

TEST(Curve, NonUniformScaleAlongTheFrameKeepsAConic)
{
    ZrgCircle* raw = nullptr;
    ASSERT_EQ(ZrgCircle::Create(ZrgAxis2Placement(), 1.0, raw), 0);
    ZrPtr<ZrgCurve> circle(raw);
    const ZrgVector3d k(2.0, 3.0, 1.0);
    ASSERT_EQ(circle->Transform(ZrgAxis2Placement(), &k), 0);
    ZrgAxis2Placement placement;
    double radius = 0.0;
    ZrgVector3d scale;
    raw->GetData(placement, radius, scale);
    EXPECT_EQ(scale, k);
    ZrgVector3d p;
    ASSERT_EQ(circle->EvaluatePoint(kPi / 2, p), 0);
    EXPECT_NEAR(Distance(p, {0.0, 3.0, 0.0}), 0.0, 1e-15);
}

TEST(Curve, ProjectionsLandOnTheCurve)
{
    const ZrgVector3d targets[] = {{0.5, 0.5, 0.5}, {4.0, -1.0, 2.0}, {-2.0, 3.0, 1.0}};
    for (const CurveCase& c : AllCurveCases()) {
        SCOPED_TRACE(c.name);
        ZrPtr<ZrgCurve> curve = c.make();
        const ZrgInterval range = curve->GetInterval();
        for (const ZrgVector3d& target : targets) {
            ZrTStructArray<ZrgProjectionResult> hits;
            ASSERT_EQ(curve->ProjectPoint(range, target, 1e-10, hits), 0);
            ASSERT_GT(hits.GetSize(), 0u);
            ZrgVector3d foot;
            ASSERT_EQ(curve->EvaluatePoint(hits[0].parameter, foot), 0);
            EXPECT_LT(Distance(foot, hits[0].point), 1e-9);
            EXPECT_NEAR(hits[0].distance, Distance(foot, target), 1e-9);
            // Brute force: no sample of the curve is nearer than the first hit.
            double nearest = std::numeric_limits<double>::infinity();
            for (int s = 0; s <= 4000; ++s) {
                ZrgVector3d p;
                curve->EvaluatePoint(range.start + range.Length() * s / 4000, p);
                nearest = std::min(nearest, Distance(p, target));
            }
            EXPECT_LE(hits[0].distance, nearest + 1e-9);
            EXPECT_GT(hits[0].distance, nearest - 1e-2 * range.Length());
            for (unsigned h = 1; h < hits.GetSize(); ++h) EXPECT_LE(hits[h - 1].distance, hits[h].distance);

            double start = hits[0].parameter + 0.01 * range.Length();
            start = std::min(start, range.end);
            bool found = false;
            ZrgProjectionResult local;
            ASSERT_EQ(curve->ProjectPointFrom(range, target, start, 1e-10, found, local), 0);
            if (found) {
                ZrgVector3d p;
                ASSERT_EQ(curve->EvaluatePoint(local.parameter, p), 0);
                EXPECT_NEAR(local.distance, Distance(p, target), 1e-9);
            }
        }
    }
}

TEST(Curve, ApproximateGivesABSplineOverTheSameRange)
{
    for (const CurveCase& c : AllCurveCases()) {
        SCOPED_TRACE(c.name);
        ZrPtr<ZrgCurve> curve = c.make();
        const ZrgInterval range = curve->GetInterval();
        ZrgApproximationParameters options;
        double deviation = -1.0;
        ZrgCurve* raw = nullptr;
        ASSERT_EQ(curve->Approximate(range, options, deviation, raw), 0);
        ZrPtr<ZrgCurve> approximation(raw);
        EXPECT_EQ(approximation->GetType(), kZrgKindBSplineCurve);
        EXPECT_NEAR(approximation->GetInterval().start, range.start, 1e-12);
        EXPECT_NEAR(approximation->GetInterval().end, range.end, 1e-12);
        EXPECT_LE(deviation, 1e-6);
        // Every point of the approximation lies on the curve.
        for (int s = 0; s <= 10; ++s) {
            ZrgVector3d p;
            ASSERT_EQ(approximation->EvaluatePoint(range.start + range.Length() * s / 10, p), 0);
            ZrTStructArray<ZrgProjectionResult> hits;
            ASSERT_EQ(curve->ProjectPoint(range, p, 1e-10, hits), 0);
            ASSERT_GT(hits.GetSize(), 0u);
            EXPECT_LT(hits[0].distance, 1e-6);
        }
    }
}

TEST(Curve, ApproximationOfTheWholeCurveMeetsTheTolerance)
{
    ZrPtr<ZrgCurve> circle = MakeCircle(2.0);
    ZrgApproximationParameters options;
    options.wholeCurve = true;
    options.tolerance = 1e-5;
    double deviation = -1.0;
    ZrgCurve* raw = nullptr;
    ASSERT_EQ(circle->Approximate(ZrgInterval(0.5, 2.0), options, deviation, raw), 0);
    ZrPtr<ZrgCurve> approximation(raw);
    EXPECT_GE(deviation, 0.0);
    EXPECT_LE(deviation, options.tolerance);
    EXPECT_FALSE(static_cast<ZrgBSplineCurve*>(raw)->IsRational());
    for (int s = 0; s <= 20; ++s) {
        ZrgVector3d p;
        ASSERT_EQ(approximation->EvaluatePoint(0.5 + 1.5 * s / 20, p), 0);
        EXPECT_NEAR(Distance(p, TiltedFrame().Origin()), 2.0, 1e-5);
    }
    EXPECT_NE(circle->Approximate(ZrgInterval(0.5, 9.0), options, deviation, raw), 0) << "a range beyond the interval";
}

TEST(Curve, BoundingBoxHoldsTheCurve)
{
    for (const CurveCase& c : AllCurveCases()) {
        SCOPED_TRACE(c.name);
        ZrPtr<ZrgCurve> curve = c.make();
        ZrgBoundingBox box;
        ASSERT_EQ(curve->GetBoundingBox(box), 0);
        for (int s = 0; s <= 50; ++s) {
            ZrgVector3d p;
            curve->EvaluatePoint(curve->GetInterval().start + curve->GetInterval().Length() * s / 50, p);
            EXPECT_TRUE(p.x >= box.min.x - 1e-9 && p.x <= box.max.x + 1e-9 && p.y >= box.min.y - 1e-9 && p.y <= box.max.y + 1e-9 &&
                        p.z >= box.min.z - 1e-9 && p.z <= box.max.z + 1e-9);
        }
    }
}

TEST(Curve, BadInputGivesAStatus)
{
    const double zero[3] = {0, 0, 0}, nan[3] = {std::nan(""), 0, 0}, x[3] = {1, 0, 0};
    ZrgLine* line = nullptr;
    EXPECT_NE(ZrgLine::Create(zero, zero, line), 0);
    EXPECT_EQ(line, nullptr);
    EXPECT_NE(ZrgLine::Create(nan, x, line), 0);
    ASSERT_EQ(ZrgLine::Create(zero, x, line), 0);
    ZrPtr<ZrgCurve> held(line);
    ZrgVector3d a, b;
    EXPECT_NE(line->GetEndPoints(a, b), 0) << "an unbounded line has no ends";
    ZrgBoundingBox box;
    EXPECT_NE(line->GetBoundingBox(box), 0);
    EXPECT_NE(line->SetRange(ZrgInterval(2.0, 1.0)), 0) << "empty interval";
    EXPECT_NE(line->SetRange(ZrgInterval(std::nan(""), 1.0)), 0);

    ZrgCircle* circle = nullptr;
    EXPECT_NE(ZrgCircle::Create(TiltedFrame(), 0.0, circle), 0);
    EXPECT_NE(ZrgCircle::Create(ZrgAxis2Placement({0, 0, 0}, {0, 0, 2}, {0, 1, 0}, {1, 0, 0}), 1.0, circle), 0) << "axes not unit";

    ZrgPolyLine empty;
    EXPECT_NE(empty.EvaluatePoint(0.0, a), 0) << "a polyline without points has an empty interval";
    ZrTStructArray<ZrgProjectionResult> hits;
    EXPECT_NE(empty.ProjectPoint(empty.GetInterval(), a, 0.0, hits), 0);

    ZrPtr<ZrgCurve> circleHeld = MakeCircle();
    EXPECT_NE(circleHeld->EvaluatePoint(10.0, a), 0) << "outside the interval";
    EXPECT_NE(circleHeld->EvaluatePoint(std::nan(""), a), 0);
    EXPECT_EQ(circleHeld->Evaluate(2.0 * kPi + 1e-10, 1e-9, a), 0) << "within the precision";

    ZrgBSplineCurve* spline = nullptr;
    EXPECT_NE(ZrgBSplineCurve::Create(Points({{0, 0, 0}, {1, 0, 0}}), ZrTArray<double>(), Values<double>({0.0, 1.0}), Values<int>({3, 3}), 2, false, spline),
              0)
        << "counts that do not fit the degree";
}

}  // namespace
