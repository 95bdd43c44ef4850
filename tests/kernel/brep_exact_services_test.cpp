// Surface intersection, plane cuts, distances and extrema on exact faces.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "brep_fixtures.h"
#include "zrkernel/exact_services.h"
#include "zrkernel/face_map.h"
#include "zrtolm/curve_conics.h"
#include "zrtolm/surface_bspline.h"

namespace {

constexpr double kTolerance = 1e-6;
// Ten degrees, the angle the plane cut takes in radians.
constexpr double kTenDegrees = 0.17453292519943295;

// The first nearest pair of a cylinder face and a torus face as each order of the two gives it,
// (on the cylinder, on the torus); none from an order that fails.
std::vector<std::pair<ZrgVector3d, ZrgVector3d>> NearestInBothOrders(const ZrFace* cylinder, const ZrFace* torus)
{
    std::vector<std::pair<ZrgVector3d, ZrgVector3d>> pairs;
    for (const bool torusFirst : {false, true}) {
        ZrSArray<ZrgVector3d> points;
        const int status = torusFirst ? ZrComputeFaceFaceDistance(torus, cylinder, kTolerance, points)
                                      : ZrComputeFaceFaceDistance(cylinder, torus, kTolerance, points);
        EXPECT_EQ(status, 0) << (torusFirst ? "torus first" : "cylinder first");
        if (status == 0 && points.GetSize() >= 2) pairs.emplace_back(points[torusFirst ? 1 : 0], points[torusFirst ? 0 : 1]);
    }
    return pairs;
}

// Points of curve at n + 1 evenly spaced parameters of its interval.
std::vector<ZrgVector3d> Samples(const ZrgCurve& curve, int n)
{
    std::vector<ZrgVector3d> points;
    const ZrgInterval range = curve.GetInterval();
    for (int k = 0; k <= n; ++k) {
        const double t = range.start + (range.end - range.start) * k / n;
        ZrgVector3d p;
        EXPECT_EQ(curve.Evaluate(t, 1e-12, p), 0);
        points.push_back(p);
    }
    return points;
}

ZrPtr<ZrgCurve> MakeLine(const ZrgVector3d& origin, const ZrgVector3d& direction)
{
    const double o[3] = {origin.x, origin.y, origin.z};
    const double d[3] = {direction.x, direction.y, direction.z};
    ZrgLine* line = nullptr;
    EXPECT_EQ(ZrgLine::Create(o, d, line), 0);
    return ZrPtr<ZrgCurve>(line);
}

int Intersect(const ZrFace* a, const ZrFace* b, ZrSArray<ZrPtr<ZrgCurve>>& curves, int& status, bool (*stop)() = nullptr)
{
    ZrSArray<ZrPtr<ZrgCurve>> second;
    return ZrIntersectSurfaces(a, b, 0, 1, 1, 1, kTolerance, 1.0, curves, second, status, stop);
}

}  // namespace

TEST(BrepIntersectSurfaces, CrossingPlanarFacesGiveBSplinesOnBothFaces)
{
    // The top of the unit block crosses the side x = 0.5 of a block that pokes through it.
    ZrPtr<ZrBrepData> a(MakeBrepBlockAt({0.0, 0.0, 0.0}, {1.0, 1.0, 1.0}));
    ZrPtr<ZrBrepData> b(MakeBrepBlockAt({0.5, 0.25, 0.5}, {1.5, 0.75, 1.5}));
    const ZrFace* top = FlatFace(*a, 2, 1.0);
    const ZrFace* side = FlatFace(*b, 0, 0.5);
    ASSERT_TRUE(top && side);
    ZrSArray<ZrPtr<ZrgCurve>> curves;
    int status = -1;
    ASSERT_EQ(Intersect(top, side, curves, status), 0);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(curves.GetSize(), 1u);
    EXPECT_TRUE(curves[0]->IsKindOf(kZrgKindBSplineCurve));
    // On top (z = 1, x and y in [0, 1]) and on side (x = 0.5, y in [0.25, 0.75]).
    for (const ZrgVector3d& p : Samples(*curves[0], 10)) {
        EXPECT_NEAR(p.z, 1.0, kTolerance);
        EXPECT_NEAR(p.x, 0.5, kTolerance);
        EXPECT_GE(p.y, 0.25 - kTolerance);
        EXPECT_LE(p.y, 0.75 + kTolerance);
    }
    ZrgVector3d start, end;
    ASSERT_EQ(curves[0]->GetEndPoints(start, end), 0);
    EXPECT_NEAR(std::fabs(end.y - start.y), 0.5, kTolerance);
}

TEST(BrepIntersectSurfaces, FacesThatOnlyTouchGiveStatusTwo)
{
    ZrPtr<ZrBrepData> a, b;
    MakeTwoBrepBlocks({1.0, 0.0, 0.0}, a, b);
    struct Case {
        const char* what;
        const ZrFace* first;
        const ZrFace* second;
    };
    const Case cases[] = {
        {"coplanar faces", FlatFace(*a, 0, 1.0), FlatFace(*b, 0, 1.0)},
        {"faces meeting along both boundaries", FlatFace(*a, 2, 1.0), FlatFace(*b, 0, 1.0)},
        {"perpendicular faces along an edge", FlatFace(*a, 0, 1.0), FlatFace(*b, 2, 0.0)},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.first && c.second) << c.what;
        ZrSArray<ZrPtr<ZrgCurve>> curves;
        int status = -1;
        ASSERT_EQ(Intersect(c.first, c.second, curves, status), 0) << c.what;
        EXPECT_EQ(status, kZrIntersectStatusTouching) << c.what;
        EXPECT_EQ(curves.GetSize(), 0u) << c.what;
    }
}

TEST(BrepIntersectSurfaces, TangentSpheresTouch)
{
    ZrPtr<ZrBrepData> a(MakeBrepSphere({0.0, 0.0, 0.0}, 1.0));
    ZrPtr<ZrBrepData> b(MakeBrepSphere({2.0, 0.0, 0.0}, 1.0));
    ZrSArray<ZrPtr<ZrgCurve>> curves;
    int status = -1;
    ASSERT_EQ(Intersect(a->GetFace(0), b->GetFace(0), curves, status), 0);
    EXPECT_EQ(status, kZrIntersectStatusTouching);
    EXPECT_EQ(curves.GetSize(), 0u);
}

TEST(BrepIntersectSurfaces, FarFacesGiveNothing)
{
    ZrPtr<ZrBrepData> a, b;
    MakeTwoBrepBlocks({3.0, 0.0, 0.0}, a, b);
    ZrSArray<ZrPtr<ZrgCurve>> curves;
    int status = -1;
    ASSERT_EQ(Intersect(a->GetFace(0), b->GetFace(0), curves, status), 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(curves.GetSize(), 0u);
}

TEST(BrepIntersectSurfaces, OverlappingSpheresCrossInACircle)
{
    // Unit spheres 1 apart cross in the circle x = 0.5 of radius sqrt(3)/2.
    ZrPtr<ZrBrepData> a(MakeBrepSphere({0.0, 0.0, 0.0}, 1.0));
    ZrPtr<ZrBrepData> b(MakeBrepSphere({1.0, 0.0, 0.0}, 1.0));
    ZrSArray<ZrPtr<ZrgCurve>> curves;
    int status = -1;
    ASSERT_EQ(Intersect(a->GetFace(0), b->GetFace(0), curves, status), 0);
    EXPECT_EQ(status, 0);
    ASSERT_GE(curves.GetSize(), 1u);
    for (const ZrPtr<ZrgCurve>& curve : curves) {
        EXPECT_TRUE(curve->IsKindOf(kZrgKindBSplineCurve));
        for (const ZrgVector3d& p : Samples(*curve, 8)) {
            EXPECT_NEAR(p.x, 0.5, 1e-4);
            EXPECT_NEAR(std::sqrt(p.y * p.y + p.z * p.z), std::sqrt(3.0) / 2.0, 1e-4);
        }
    }
}

TEST(BrepFacePlane, BlockCutGivesFourSegmentsThatChainIntoOneClosedCurve)
{
    ZrPtr<ZrBrepData> block(MakeBrepBlock(1.0, 1.0, 1.0));
    ZrSArray<ZrPtr<ZrgCurve>> curves;
    for (int i = 0; i < block->GetNbFaces(); ++i) {
        ASSERT_EQ(ZrIntersectFaceWithPlane(block->GetFace(i), {0.0, 0.0, 0.5}, {0.0, 0.0, 2.0}, 1.0, kTenDegrees, curves), 0);
    }
    ASSERT_EQ(curves.GetSize(), 4u);
    for (const ZrPtr<ZrgCurve>& curve : curves) {
        for (const ZrgVector3d& p : Samples(*curve, 4)) {
            EXPECT_NEAR(p.z, 0.5, 1e-12);
            // On the square's boundary: one of x, y at 0 or 1.
            const double edge = std::min(std::min(std::fabs(p.x), std::fabs(p.x - 1.0)), std::min(std::fabs(p.y), std::fabs(p.y - 1.0)));
            EXPECT_NEAR(edge, 0.0, 1e-12);
        }
    }
    ZrSArray<ZrPtr<ZrgCurve>> chained;
    ASSERT_EQ(ZrgChainCurves(curves, kTolerance, chained), 0);
    ASSERT_EQ(chained.GetSize(), 1u);
    EXPECT_TRUE(chained[0]->IsClosed(kTolerance));
}

TEST(BrepFacePlane, SphereCutThroughItsCentreGivesACircleOfItsRadius)
{
    const ZrgVector3d centre{1.0, -2.0, 3.0};
    ZrPtr<ZrBrepData> sphere(MakeBrepSphere(centre, 2.5));
    ZrSArray<ZrPtr<ZrgCurve>> curves;
    ASSERT_EQ(ZrIntersectFaceWithPlane(sphere->GetFace(0), centre, {1.0, 1.0, 0.0}, 1.0, kTenDegrees, curves), 0);
    ASSERT_GE(curves.GetSize(), 1u);
    double length = 0.0;
    for (const ZrPtr<ZrgCurve>& curve : curves) {
        EXPECT_TRUE(curve->IsKindOf(kZrgKindCircle));
        const std::vector<ZrgVector3d> points = Samples(*curve, 16);
        for (const ZrgVector3d& p : points) {
            EXPECT_NEAR(Distance(p, centre), 2.5, 1e-9);
            EXPECT_NEAR((p.x - centre.x) + (p.y - centre.y), 0.0, 1e-9);
        }
        length += curve->GetInterval().Length() * 2.5;
    }
    // The pieces make up one whole turn.
    EXPECT_NEAR(length, 2.0 * 3.14159265358979323846 * 2.5, 1e-9);
}

TEST(BrepFacePlane, TheToleranceIsAMultipleOfTheFacesOwn)
{
    // The side face x = 1 of the block (tolerance 1e-7) ends at z = 1; a plane 5e-7 above that edge
    // misses it at the face's own tolerance and takes the edge at ten times that.
    ZrPtr<ZrBrepData> block(MakeBrepBlock(1.0, 1.0, 1.0));
    const ZrFace* side = FlatFace(*block, 0, 1.0);
    ASSERT_TRUE(side);
    ZrSArray<ZrPtr<ZrgCurve>> curves;
    ASSERT_EQ(ZrIntersectFaceWithPlane(side, {0.0, 0.0, 1.0 + 5e-7}, {0.0, 0.0, 1.0}, 1.0, kTenDegrees, curves), 0);
    EXPECT_EQ(curves.GetSize(), 0u);
    ASSERT_EQ(ZrIntersectFaceWithPlane(side, {0.0, 0.0, 1.0 + 5e-7}, {0.0, 0.0, 1.0}, 10.0, kTenDegrees, curves), 0);
    ASSERT_EQ(curves.GetSize(), 1u);
    ZrgVector3d start, end;
    ASSERT_EQ(curves[0]->GetEndPoints(start, end), 0);
    EXPECT_NEAR(Distance(start, end), 1.0, 1e-6);
    EXPECT_NEAR(start.x, 1.0, 1e-6);
    EXPECT_NEAR(start.z, 1.0, 1e-6);
}

TEST(BrepFacePlane, TheCutLeavesTheModelsTolerancesAsTheyWere)
{
    // A fuzzy cut would raise the tolerances of the face's edges in place, which its neighbours
    // share: the next cut of the top face would then find its edges touching the plane.
    ZrPtr<ZrBrepData> block(MakeBrepBlock(1.0, 1.0, 1.0));
    const double tolerance = block->GetTolerance();
    const ZrFace* top = FlatFace(*block, 2, 1.0);
    ASSERT_TRUE(top);
    ZrSArray<ZrPtr<ZrgCurve>> curves;
    for (int i = 0; i < block->GetNbFaces(); ++i)
        ASSERT_EQ(ZrIntersectFaceWithPlane(block->GetFace(i), {0.0, 0.0, 1.0 + 5e-7}, {0.0, 0.0, 1.0}, 10.0, kTenDegrees, curves), 0);
    EXPECT_EQ(block->GetTolerance(), tolerance);
    curves.SetSize(0);
    ASSERT_EQ(ZrIntersectFaceWithPlane(top, {0.0, 0.0, 1.0 + 5e-7}, {0.0, 0.0, 1.0}, 1.0, kTenDegrees, curves), 0);
    EXPECT_EQ(curves.GetSize(), 0u);
}

TEST(BrepFacePlane, APlanarFaceWithinTheAngleInRadiansIsLeftOut)
{
    // The plane through the corner (0, 0, 1) of the top face, tilted by 5 degrees about the face's
    // diagonal: within ten degrees the face counts as lying in it; within two it is cut along the
    // diagonal, of length sqrt 2.
    ZrPtr<ZrBrepData> block(MakeBrepBlock(1.0, 1.0, 1.0));
    const ZrFace* top = FlatFace(*block, 2, 1.0);
    ASSERT_TRUE(top);
    const double tilt = 5.0 * 3.14159265358979323846 / 180.0;
    const ZrgVector3d normal{std::sin(tilt) / std::sqrt(2.0), -std::sin(tilt) / std::sqrt(2.0), std::cos(tilt)};
    ZrSArray<ZrPtr<ZrgCurve>> curves;
    ASSERT_EQ(ZrIntersectFaceWithPlane(top, {0.0, 0.0, 1.0}, normal, 1.0, kTenDegrees, curves), 0);
    EXPECT_EQ(curves.GetSize(), 0u);
    ASSERT_EQ(ZrIntersectFaceWithPlane(top, {0.0, 0.0, 1.0}, normal, 1.0, 2.0 * 3.14159265358979323846 / 180.0, curves), 0);
    ASSERT_EQ(curves.GetSize(), 1u);
    ZrgVector3d start, end;
    ASSERT_EQ(curves[0]->GetEndPoints(start, end), 0);
    EXPECT_NEAR(Distance(start, end), std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(start.x, start.y, 1e-9);
    EXPECT_NEAR(end.x, end.y, 1e-9);
}

TEST(BrepFacePlane, APlaneMissingTheFaceGivesNothing)
{
    ZrPtr<ZrBrepData> block(MakeBrepBlock(1.0, 1.0, 1.0));
    ZrSArray<ZrPtr<ZrgCurve>> curves;
    ASSERT_EQ(ZrIntersectFaceWithPlane(block->GetFace(0), {0.0, 0.0, 5.0}, {0.0, 0.0, 1.0}, 1.0, kTenDegrees, curves), 0);
    EXPECT_EQ(curves.GetSize(), 0u);
}

TEST(BrepDistances, FacingFacesOfBlocksTwoApart)
{
    ZrPtr<ZrBrepData> a, b;
    MakeTwoBrepBlocks({3.0, 0.0, 0.0}, a, b);
    ZrSArray<ZrgVector3d> points;
    const long long before = ZrComputeFaceFaceDistanceCallCount();
    ASSERT_EQ(ZrComputeFaceFaceDistance(FlatFace(*a, 0, 1.0), FlatFace(*b, 0, 3.0), kTolerance, points), 0);
    EXPECT_EQ(ZrComputeFaceFaceDistanceCallCount(), before + 1);
    ASSERT_GE(points.GetSize(), 2u);
    ASSERT_EQ(points.GetSize() % 2, 0u);
    for (unsigned i = 0; i < points.GetSize(); i += 2) {
        EXPECT_NEAR(Distance(points[i], points[i + 1]), 2.0, 1e-12);
        EXPECT_NEAR(points[i].x, 1.0, 1e-12);
        EXPECT_NEAR(points[i + 1].x, 3.0, 1e-12);
        for (const ZrgVector3d& p : {points[i], points[i + 1]}) {
            EXPECT_GE(p.y, -1e-12);
            EXPECT_LE(p.y, 1.0 + 1e-12);
            EXPECT_GE(p.z, -1e-12);
            EXPECT_LE(p.z, 1.0 + 1e-12);
        }
    }
}

// The nearest points of two faces lie on any of their parts: two vertices, two crossing edges
// (a search of an edge against the other face finds it parallel), a cone's apex above a face, the
// bottom rim of a tilted cylinder above a face, the rim of a hole under a sphere whose pole stands
// above the hole, a cylinder's rim beside the edge of a B-spline patch whose edges run at 16 units
// per parameter unit; inside both faces: a sphere beside a face (away from its seam and poles), and
// two upright cylinders along a whole line; a face cutting through a cylinder (met on its seam).
TEST(BrepDistances, TheNearestPartsOfTwoFacesWhereverTheyLie)
{
    const auto lateral = [](const ZrBrepData& cone) -> ZrFace* {
        for (int i = 0; i < cone.GetNbFaces(); ++i)
            if (cone.GetFace(i)->GetBox().max.z - cone.GetFace(i)->GetBox().min.z > 0.5) return cone.GetFace(i);
        return nullptr;
    };
    const ZrPtr<ZrBrepData> unit(MakeBrepBlockAt({0, 0, 0}, {1, 1, 1})), diagonal(MakeBrepBlockAt({2, 2, 3}, {3, 3, 4}));
    const ZrPtr<ZrBrepData> across(MakeBrepBlockAt({0.5, -1, 2}, {1.5, 2, 3})), lid(MakeBrepBlockAt({-1, -1, 2}, {1, 1, 3}));
    const ZrPtr<ZrBrepData> cone(MakeBrepCone(1.0, 0.0, 1.0)), plate(MakeBrepSquareWithHole(4.0, 1.0)), ball(MakeBrepSphere({2, 2, 1}, 0.5));
    // Axis turned 30 degrees about x: the bottom rim's lowest point is (0, cos 30, 1.5).
    const double c30 = std::sqrt(3.0) / 2.0;
    const ZrgAxis2Placement tilted({0, 0, 2}, {0, 0.5, c30}, {0, c30, -0.5}, {1, 0, 0});
    const ZrPtr<ZrBrepData> cylinder(MakeBrepCylinder(1.0, 1.0, &tilted)), floor(MakeBrepBlockAt({-2, -2, 0}, {2, 2, 1}));
    // [0, 4] x [0, 1] of z = 0 over u in [0, 0.25], and a post of radius 1 on (2, 3) from z = 0.5.
    ZrTStructArray<ZrgVector3d> net;
    net.Add({0, 0, 0}), net.Add({0, 1, 0}), net.Add({4, 0, 0}), net.Add({4, 1, 0});
    ZrTArray<double> uKnots, vKnots;
    uKnots.Add(0.0), uKnots.Add(0.25), vKnots.Add(0.0), vKnots.Add(1.0);
    ZrTArray<int> ends;
    ends.Add(2), ends.Add(2);
    ZrgBSplineSurface* surface = nullptr;
    ASSERT_EQ(ZrgBSplineSurface::Create(net, 2, 2, ZrTArray<double>(), uKnots, vKnots, ends, ends, 1, 1, false, false, surface), 0);
    const ZrPtr<ZrgSurface> held(surface);
    const ZrgAxis2Placement upright({2, 3, 0.5}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0});
    const ZrPtr<ZrBrepData> patch(MakeBrepFaceOnSurface(*surface)), post(MakeBrepCylinder(1.0, 1.0, &upright));
    ASSERT_TRUE(patch);
    const ZrPtr<ZrBrepData> beside(MakeBrepSphere({3, 0.5, 0.5}, 1.0));
    const ZrgAxis2Placement low({0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}), high({3, 0, 0.5}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0});
    const ZrPtr<ZrBrepData> left(MakeBrepCylinder(1.0, 1.0, &low)), right(MakeBrepCylinder(1.0, 1.0, &high));
    const ZrPtr<ZrBrepData> slab(MakeBrepBlockAt({-2, -2, 0.5}, {2, 2, 1.5}));
    struct Case {
        const char* name;
        const ZrFace* face1;
        const ZrFace* face2;
        double distance;
        ZrgVector3d point1, point2;  // NaN coordinates: anywhere
    };
    const double any = std::nan("");
    const Case cases[] = {
        {"two vertices", FlatFace(*unit, 2, 1.0), FlatFace(*diagonal, 2, 3.0), std::sqrt(6.0), {1, 1, 1}, {2, 2, 3}},
        {"crossing edges", FlatFace(*unit, 2, 1.0), FlatFace(*across, 0, 0.5), 1.0, {0.5, any, 1}, {0.5, any, 2}},
        {"apex above a face", lateral(*cone), FlatFace(*lid, 2, 2.0), 1.0, {0, 0, 1}, {0, 0, 2}},
        {"rim above a face", lateral(*cylinder), FlatFace(*floor, 2, 1.0), 0.5, {0, c30, 1.5}, {0, c30, 1}},
        {"rim beside a B-spline edge", patch->GetFace(0), lateral(*post), std::sqrt(1.25), {2, 1, 0}, {2, 2, 0.5}},
        {"sphere beside a face", FlatFace(*unit, 0, 1.0), beside->GetFace(0), 1.0, {1, 0.5, 0.5}, {2, 0.5, 0.5}},
        {"upright cylinders", lateral(*left), lateral(*right), 1.0, {1, 0, any}, {2, 0, any}},
        {"a face through a cylinder", FlatFace(*slab, 2, 0.5), lateral(*left), 0.0, {any, any, 0.5}, {any, any, 0.5}},
        {"rim of a hole", plate->GetFace(0), ball->GetFace(0), std::sqrt(2.0) - 0.5, {any, any, 0}, {any, any, any}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.face1 && c.face2);
        ZrSArray<ZrgVector3d> points;
        ASSERT_EQ(ZrComputeFaceFaceDistance(c.face1, c.face2, kTolerance, points), 0);
        ASSERT_GE(points.GetSize(), 2u);
        EXPECT_NEAR(Distance(points[0], points[1]), c.distance, 1e-9);
        const double found[2][3] = {{points[0].x, points[0].y, points[0].z}, {points[1].x, points[1].y, points[1].z}};
        const double wanted[2][3] = {{c.point1.x, c.point1.y, c.point1.z}, {c.point2.x, c.point2.y, c.point2.z}};
        for (int side = 0; side < 2; ++side)
            for (int k = 0; k < 3; ++k) {
                if (!std::isnan(wanted[side][k])) {
                    EXPECT_NEAR(found[side][k], wanted[side][k], 1e-9);
                }
            }
    }
    // On the rim: 1 from the hole's centre.
    ZrSArray<ZrgVector3d> rim;
    ASSERT_EQ(ZrComputeFaceFaceDistance(plate->GetFace(0), ball->GetFace(0), kTolerance, rim), 0);
    EXPECT_NEAR(Distance(rim[0], {2, 2, 0}), 1.0, 1e-9);
}

// A cylinder against a torus (major radius 3, minor 1, about z through the origin), by hand. Axes
// parallel and the surfaces apart: in the hole off the axis, nearest on the inner equator away from
// the torus's seams (1); on the common axis, the same along whole circles (1). Not to be taken
// from the equators: a cylinder across the axis above the hole (3.5, from the tube's top to the
// cylinder's underside), whose projections would pass for apart. Crossing only inside both faces:
// a cylinder of radius 1.2 about z through (0, 0.9) reaches 2.1 from the torus's axis and dips into
// the tube (from 2) along a closed curve at cylinder angles 54 to 126 degrees from its seam at +x:
// 0, one point on both surfaces, such as (0, 2.1, +-sqrt(0.19)); of radius 1 it stays 0.1 short of
// the inner equator at (0, 2, 0), the boxes overlapping all the same.
TEST(BrepDistances, CylinderAgainstTorus)
{
    const ZrPtr<ZrBrepData> torus(MakeBrepTorus(3.0, 1.0));
    const ZrgAxis2Placement offAxis({0, 0.5, -1}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}), onAxis({0, 0, -1}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0});
    const ZrgAxis2Placement acrossAxis({-4, 0, 5}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0});
    const ZrgAxis2Placement intoTube({0, 0.9, -2}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0});
    const ZrPtr<ZrBrepData> inHole(MakeBrepCylinder(0.5, 2.0, &offAxis)), coaxial(MakeBrepCylinder(1.0, 2.0, &onAxis));
    const ZrPtr<ZrBrepData> above(MakeBrepCylinder(0.5, 8.0, &acrossAxis));
    const ZrPtr<ZrBrepData> dipping(MakeBrepCylinder(1.2, 4.0, &intoTube)), shortOfTube(MakeBrepCylinder(1.0, 4.0, &intoTube));
    const auto lateral = [](const ZrBrepData& cylinder) -> const ZrFace* {
        for (int i = 0; i < cylinder.GetNbFaces(); ++i) {
            const ZrgBoundingBox box = cylinder.GetFace(i)->GetBox();
            if (box.max.x - box.min.x > 0.5 && box.max.y - box.min.y > 0.5 && box.max.z - box.min.z > 0.5) return cylinder.GetFace(i);
        }
        return nullptr;
    };
    const auto offTorus = [](const ZrgVector3d& p) { return std::fabs(std::hypot(std::hypot(p.x, p.y) - 3.0, p.z) - 1.0); };
    const double any = std::nan("");
    struct Case {
        const char* name;
        const ZrBrepData* cylinder;
        const ZrgAxis2Placement* axis;
        double radius, distance;
        ZrgVector3d onCylinder, onTorus;  // NaN coordinates: anywhere
    };
    const Case cases[] = {
        {"in the hole, off the axis", inHole.Get(), &offAxis, 0.5, 1.0, {0, 1, 0}, {0, 2, 0}},
        {"on the common axis", coaxial.Get(), &onAxis, 1.0, 1.0, {any, any, 0}, {any, any, 0}},
        {"across the axis, above", above.Get(), &acrossAxis, 0.5, 3.5, {any, 0, 4.5}, {any, 0, 1}},
        {"dipping into the tube", dipping.Get(), &intoTube, 1.2, 0.0, {any, any, any}, {any, any, any}},
        {"short of the tube", shortOfTube.Get(), &intoTube, 1.0, 0.1, {0, 1.9, 0}, {0, 2, 0}},
    };
    ASSERT_TRUE(torus);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.cylinder);
        const ZrFace* side = lateral(*c.cylinder);
        ASSERT_TRUE(side);
        const auto pairs = NearestInBothOrders(side, torus->GetFace(0));
        ASSERT_EQ(pairs.size(), 2u);
        for (const auto& [onCylinder, onTorus] : pairs) {
            EXPECT_NEAR(Distance(onCylinder, onTorus), c.distance, 1e-9);
            const ZrgVector3d fromAxis = onCylinder - c.axis->Origin();
            EXPECT_NEAR(Distance(fromAxis, c.axis->Axis1() * Dot(fromAxis, c.axis->Axis1())), c.radius, 1e-6);
            EXPECT_LT(offTorus(onTorus), 1e-6);
            const double found[2][3] = {{onCylinder.x, onCylinder.y, onCylinder.z}, {onTorus.x, onTorus.y, onTorus.z}};
            const double wanted[2][3] = {{c.onCylinder.x, c.onCylinder.y, c.onCylinder.z}, {c.onTorus.x, c.onTorus.y, c.onTorus.z}};
            for (int s = 0; s < 2; ++s)
                for (int k = 0; k < 3; ++k) {
                    if (!std::isnan(wanted[s][k])) {
                        EXPECT_NEAR(found[s][k], wanted[s][k], 1e-9);
                    }
                }
        }
    }
}

// The distance of p to the torus about z through the origin: the nearest point lies in p's plane
// through the axis, which cuts the torus in the circles of radius r about (+-R, 0).
double DistanceToTorus(const ZrgVector3d& p, double big, double small)
{
    const double across = std::hypot(p.x, p.y);
    return std::min(std::fabs(std::hypot(across - big, p.z) - small), std::fabs(std::hypot(across + big, p.z) - small));
}

// The least distance from the lateral face of a cylinder (radius, height along the placement's
// axis) to a whole torus about z through the origin, by a grid over the face refined by nested
// golden sections.
double OracleCylinderToTorus(const ZrgAxis2Placement& axis, double radius, double height, double big, double small)
{
    const ZrgVector3d z = axis.Axis1(), helper = std::fabs(z.x) < 0.9 ? ZrgVector3d{1, 0, 0} : ZrgVector3d{0, 1, 0};
    ZrgVector3d x = Cross(z, helper);
    x = x * (1.0 / Length(x));
    const ZrgVector3d y = Cross(z, x);
    const auto gap = [&](double u, double v) {
        const ZrgVector3d p = axis.Origin() + z * v + (x * std::cos(u) + y * std::sin(u)) * radius;
        return DistanceToTorus(p, big, small);
    };
    const auto golden = [](const auto& f, double lo, double hi) {
        const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
        double c = hi - ratio * (hi - lo), d = lo + ratio * (hi - lo), fc = f(c), fd = f(d);
        while (hi - lo > 1e-13) {
            if (fc < fd)
                hi = d, d = c, fd = fc, c = hi - ratio * (hi - lo), fc = f(c);
            else
                lo = c, c = d, fc = fd, d = lo + ratio * (hi - lo), fd = f(d);
        }
        return 0.5 * (lo + hi);
    };
    constexpr int nu = 720, nv = 300;
    const double hu = 2.0 * M_PI / nu, hv = height / nv;
    double bestU = 0.0, bestV = 0.0, best = HUGE_VAL;
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j <= nv; ++j)
            if (gap(i * hu, j * hv) < best) best = gap(i * hu, j * hv), bestU = i * hu, bestV = j * hv;
    for (int again = 0; again < 100; ++again) {
        const double u0 = bestU, v0 = bestV;
        const auto nearestV = [&](double u) { return golden([&](double v) { return gap(u, v); }, std::max(0.0, v0 - 3 * hv), std::min(height, v0 + 3 * hv)); };
        bestU = golden([&](double u) { return gap(u, nearestV(u)); }, u0 - 2 * hu, u0 + 2 * hu);
        bestV = nearestV(bestU);
        if (std::fabs(bestU - u0) < hu && std::fabs(bestV - v0) < 2 * hv) break;
    }
    return gap(bestU, bestV);
}

// A cylinder against a whole torus with skew axes (the closed forms of a cylinder's axis, its rims
// and its seam against the core circle), each in both face orders, against the oracle above: beside
// the tube, through the hole, a short one whose rim is nearest, one crossing the tube (0), one
// beside a horn torus (R = r), and a thin one inside the inner part of a spindle torus (R < r),
// nearest the surface at its rims, away from its seam (the edges' bound once took a point's
// distance to the core circle less r, which misses that inner part, and passed the rims over:
// 0.7262 from a seam vertex instead of 0.7145).
TEST(BrepDistances, SkewCylinderAgainstTorusAgainstAnOracle)
{
    const auto unit = [](ZrgVector3d v) { return v * (1.0 / Length(v)); };
    const auto placement = [&](const ZrgVector3d& origin, const ZrgVector3d& direction) {
        const ZrgVector3d z = unit(direction), x = unit(Cross(z, std::fabs(z.x) < 0.9 ? ZrgVector3d{1, 0, 0} : ZrgVector3d{0, 1, 0}));
        return ZrgAxis2Placement(origin, z, Cross(z, x), x);
    };
    struct Case {
        const char* name;
        ZrgAxis2Placement axis;
        double radius, height, big, small;
    };
    const Case cases[] = {
        {"beside the tube", placement({6, 1, -3}, {0.3, 0.2, 1}), 0.5, 6.0, 3.0, 1.0},
        {"through the hole", placement({0.3, -0.2, -3}, {0.15, 0.1, 1}), 0.5, 6.0, 3.0, 1.0},
        {"short, its rim nearest", placement({5.5, 0, 0.5}, {1, 0.3, 0.4}), 1.0, 2.0, 3.0, 1.0},
        {"crossing the tube", placement({3, -3, -0.2}, {0.1, 1, 0.05}), 0.5, 6.0, 3.0, 1.0},
        {"beside a horn torus", placement({5, 0.5, -3}, {-0.2, 0.1, 1}), 0.5, 6.0, 2.0, 2.0},
        {"inside a spindle torus", placement({0.2 * M_SQRT1_2, 0.2 * M_SQRT1_2, -0.3}, {0, 0, 1}), 0.05, 0.6, 1.0, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ZrPtr<ZrBrepData> torus(MakeBrepTorus(c.big, c.small)), cylinder(MakeBrepCylinder(c.radius, c.height, &c.axis));
        ASSERT_TRUE(torus && cylinder);
        // The lateral face holds the caps on its boundary, so its box is the largest.
        const ZrFace* side = nullptr;
        for (int i = 0; i < cylinder->GetNbFaces(); ++i) {
            const ZrgBoundingBox box = cylinder->GetFace(i)->GetBox();
            if (!side || Length(box.max - box.min) > Length(side->GetBox().max - side->GetBox().min)) side = cylinder->GetFace(i);
        }
        const double wanted = OracleCylinderToTorus(c.axis, c.radius, c.height, c.big, c.small);
        const auto pairs = NearestInBothOrders(side, torus->GetFace(0));
        ASSERT_EQ(pairs.size(), 2u);
        for (const auto& [onCylinder, onTorus] : pairs) {
            EXPECT_NEAR(Distance(onCylinder, onTorus), wanted, 1e-8);
            const ZrgVector3d fromOrigin = onCylinder - c.axis.Origin();
            const double along = Dot(fromOrigin, c.axis.Axis1());
            EXPECT_NEAR(Length(fromOrigin - c.axis.Axis1() * along), c.radius, 1e-9);
            EXPECT_GE(along, -1e-9);
            EXPECT_LE(along, c.height + 1e-9);
            EXPECT_LT(DistanceToTorus(onTorus, c.big, c.small), 1e-9);
        }
    }
}

TEST(BrepDistances, UnitSpheresThreeApartThroughAFaceMap)
{
    // The second sphere stands at the origin and is moved by its face map.
    ZrPtr<ZrBrepData> a(MakeBrepSphere({0.0, 0.0, 0.0}, 1.0));
    ZrPtr<ZrBrepData> b(MakeBrepSphere({0.0, 0.0, 0.0}, 1.0));
    ZrMatrix matrix;
    matrix(3, 0) = 3.0;
    ZrPtr<ZrTransformation3d> moved(new ZrCartesianTransformation3d(matrix));
    ZrFaceMap map1(a.Get(), nullptr, kTolerance, nullptr);
    ZrFaceMap map2(b.Get(), moved.Get(), kTolerance, nullptr);
    ZrPtr<ZrFace> face1, face2;
    ASSERT_EQ(map1.GetFace(0, face1), 0);
    ASSERT_EQ(map2.GetFace(0, face2), 0);
    ZrSArray<ZrgVector3d> points;
    ASSERT_EQ(ZrComputeFaceFaceDistance(face1, face2, kTolerance, points), 0);
    ASSERT_GE(points.GetSize(), 2u);
    EXPECT_NEAR(Distance(points[0], points[1]), 1.0, 1e-9);
    EXPECT_NEAR(points[0].x, 1.0, 1e-9);
    EXPECT_NEAR(points[1].x, 2.0, 1e-9);
    for (const ZrgVector3d& p : {points[0], points[1]}) {
        EXPECT_NEAR(p.y, 0.0, 1e-6);
        EXPECT_NEAR(p.z, 0.0, 1e-6);
    }
}

TEST(BrepDistances, PointToFaceFeet)
{
    ZrPtr<ZrBrepData> cylinder(MakeBrepCylinder(2.0, 4.0));
    ZrSArray<ZrgVector3d> feet;
    // Face 0 of the cylinder is its lateral face.
    const ZrFace* lateral = nullptr;
    for (int i = 0; i < cylinder->GetNbFaces(); ++i) {
        const ZrgBoundingBox box = cylinder->GetFace(i)->GetBox();
        if (box.max.z - box.min.z > 1.0) lateral = cylinder->GetFace(i);
    }
    ASSERT_TRUE(lateral);
    ASSERT_EQ(ZrComputePointFaceDistance({5.0, 0.0, 1.0}, lateral, kTolerance, feet), 0);
    ASSERT_GE(feet.GetSize(), 1u);
    EXPECT_NEAR(feet[0].x, 2.0, 1e-9);
    EXPECT_NEAR(feet[0].y, 0.0, 1e-9);
    EXPECT_NEAR(feet[0].z, 1.0, 1e-9);
}

TEST(BrepDistances, CurveToFaceAndCurveToCurve)
{
    ZrPtr<ZrBrepData> block(MakeBrepBlock(1.0, 1.0, 1.0));
    // The line z = 3 above the top face, parallel to x.
    ZrPtr<ZrgCurve> line = MakeLine({-5.0, 0.5, 3.0}, {1.0, 0.0, 0.0});
    ZrSArray<ZrgVector3d> points;
    ASSERT_EQ(ZrComputeCurveFaceDistance(line, {0.0, 10.0}, FlatFace(*block, 2, 1.0), kTolerance, points), 0);
    ASSERT_GE(points.GetSize(), 2u);
    for (unsigned i = 0; i < points.GetSize(); i += 2) {
        EXPECT_NEAR(points[i].z, 3.0, 1e-12);
        EXPECT_NEAR(points[i + 1].z, 1.0, 1e-12);
        EXPECT_NEAR(Distance(points[i], points[i + 1]), 2.0, 1e-12);
    }

    // Two skew lines: the closest pair by hand is (0, 0, 0) and (0, 0, 1), distance 1.
    ZrPtr<ZrgCurve> x = MakeLine({-1.0, 0.0, 0.0}, {1.0, 0.0, 0.0});
    ZrPtr<ZrgCurve> y = MakeLine({0.0, -1.0, 1.0}, {0.0, 1.0, 0.0});
    ZrTStructArray<ZrCurveCurveSolution> solutions;
    ASSERT_EQ(ZrComputeCurveCurveExtrema(x, {0.0, 2.0}, y, {0.0, 2.0}, kTolerance, 0, solutions), 0);
    ASSERT_GE(solutions.GetSize(), 1u);
    EXPECT_NEAR(solutions[0].distance, 1.0, 1e-12);
    EXPECT_NEAR(solutions[0].parameter1, 1.0, 1e-9);
    EXPECT_NEAR(solutions[0].parameter2, 1.0, 1e-9);
    EXPECT_NEAR(solutions[0].point2.z, 1.0, 1e-12);
}

TEST(BrepExactServices, BadInputGivesNonZeroStatus)
{
    ZrPtr<ZrBrepData> block(MakeBrepBlock(1.0, 1.0, 1.0));
    ZrPtr<ZrBrepData> plane(MakeUnboundedPlaneFace());
    ASSERT_TRUE(plane);
    const ZrFace* face = block->GetFace(0);
    const ZrFace* unbounded = plane->GetFace(0);
    ZrSArray<ZrPtr<ZrgCurve>> curves, second;
    ZrSArray<ZrgVector3d> points;
    int status = 0;
    EXPECT_NE(ZrIntersectSurfaces(nullptr, face, 0, 1, 1, 1, kTolerance, 1.0, curves, second, status), 0);
    EXPECT_NE(ZrIntersectSurfaces(face, unbounded, 0, 1, 1, 1, kTolerance, 1.0, curves, second, status), 0);
    EXPECT_NE(ZrIntersectSurfaces(face, face, 0, 1, 1, 1, std::nan(""), 1.0, curves, second, status), 0);
    EXPECT_NE(ZrIntersectFaceWithPlane(nullptr, {0.0, 0.0, 0.0}, {0.0, 0.0, 1.0}, 1.0, kTenDegrees, curves), 0);
    EXPECT_NE(ZrIntersectFaceWithPlane(face, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 1.0, kTenDegrees, curves), 0);
    EXPECT_NE(ZrIntersectFaceWithPlane(face, {0.0, 0.0, 0.5}, {std::nan(""), 0.0, 1.0}, 1.0, kTenDegrees, curves), 0);
    EXPECT_NE(ZrIntersectFaceWithPlane(face, {0.0, 0.0, 0.5}, {0.0, 0.0, 1.0}, -1.0, kTenDegrees, curves), 0);
    EXPECT_NE(ZrIntersectFaceWithPlane(unbounded, {0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, 1.0, kTenDegrees, curves), 0);
    EXPECT_EQ(curves.GetSize(), 0u);
    EXPECT_NE(ZrComputeFaceFaceDistance(face, nullptr, kTolerance, points), 0);
    EXPECT_NE(ZrComputePointFaceDistance({0.0, 0.0, 0.0}, nullptr, kTolerance, points), 0);
    EXPECT_NE(ZrComputePointFaceDistance({std::nan(""), 0.0, 0.0}, face, kTolerance, points), 0);
    ZrPtr<ZrgCurve> line = MakeLine({0.0, 0.0, 5.0}, {1.0, 0.0, 0.0});
    EXPECT_NE(ZrComputeCurveFaceDistance(line, {1.0, -1.0}, face, kTolerance, points), 0);
    EXPECT_NE(ZrComputeCurveFaceDistance(line, {1.0, 1.0}, face, kTolerance, points), 0);
    EXPECT_NE(ZrComputeCurveFaceDistance(nullptr, {0.0, 1.0}, face, kTolerance, points), 0);
    EXPECT_EQ(points.GetSize(), 0u);
    ZrTStructArray<ZrCurveCurveSolution> solutions;
    EXPECT_NE(ZrComputeCurveCurveExtrema(line, {2.0, 1.0}, line, {0.0, 1.0}, kTolerance, 0, solutions), 0);
    EXPECT_NE(ZrComputeCurveCurveExtrema(line, {0.0, 1.0}, line, {0.0, 1.0}, kTolerance, 7, solutions), 0);
}

TEST(BrepIntersectSurfaces, PerpendicularCylindersCrossOnBothSurfaces)
{
    // Radius 1 along z from z = -2, and radius 0.5 along x from x = -2: two crossing loops.
    const ZrgAxis2Placement alongZ({0.0, 0.0, -2.0}, {0.0, 0.0, 1.0}, {0.0, 1.0, 0.0}, {1.0, 0.0, 0.0});
    const ZrgAxis2Placement alongX({-2.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 0.0, 1.0}, {0.0, 1.0, 0.0});
    ZrPtr<ZrBrepData> a(MakeBrepCylinder(1.0, 4.0, &alongZ));
    ZrPtr<ZrBrepData> b(MakeBrepCylinder(0.5, 4.0, &alongX));
    ASSERT_TRUE(a && b);
    // The lateral faces are the ones that are not flat along their axis.
    const auto lateral = [](const ZrBrepData& data) -> const ZrFace* {
        for (int i = 0; i < data.GetNbFaces(); ++i) {
            const ZrgBoundingBox box = data.GetFace(i)->GetBox();
            if (box.max.x - box.min.x > 3.0 || box.max.z - box.min.z > 3.0) return data.GetFace(i);
        }
        return nullptr;
    };
    // The same answer whether or not the caller can stop the section (which then runs beside it).
    for (bool (*stop)() : {static_cast<bool (*)()>(nullptr), +[] { return false; }}) {
        ZrSArray<ZrPtr<ZrgCurve>> curves;
        int status = -1;
        ASSERT_EQ(Intersect(lateral(*a), lateral(*b), curves, status, stop), 0);
        EXPECT_EQ(status, 0);
        ASSERT_GE(curves.GetSize(), 2u);
        for (const ZrPtr<ZrgCurve>& curve : curves) {
            EXPECT_TRUE(curve->IsKindOf(kZrgKindBSplineCurve));
            for (const ZrgVector3d& p : Samples(*curve, 12)) {
                EXPECT_NEAR(std::sqrt(p.x * p.x + p.y * p.y), 1.0, 1e-5);
                EXPECT_NEAR(std::sqrt(p.y * p.y + p.z * p.z), 0.5, 1e-5);
            }
        }
    }
}

TEST(BrepIntersectSurfaces, EveryFacePairOfASamplePartAndItsShiftedCopyAnswers)
{
    if (SampleBrepNames().empty()) GTEST_SKIP() << "occt-misc samples not installed";
    ZrPtr<ZrBrepData> part(LoadSampleBrep("wedge_ok.brep"));
    ASSERT_TRUE(part);
    const ZrgBoundingBox box = part->GetBox();
    ZrMatrix matrix;
    matrix(3, 0) = 0.3 * (box.max.x - box.min.x);
    matrix(3, 1) = 0.2 * (box.max.y - box.min.y);
    ZrPtr<ZrTransformation3d> moved(new ZrCartesianTransformation3d(matrix));
    ZrFaceMap map1(part.Get(), nullptr, kTolerance, nullptr);
    ZrFaceMap map2(part.Get(), moved.Get(), kTolerance, nullptr);
    int crossing = 0;
    for (int i = 0; i < map1.m_nbFaces; ++i) {
        for (int j = 0; j < map2.m_nbFaces; ++j) {
            ZrPtr<ZrFace> f1, f2;
            ASSERT_EQ(map1.GetFace(i, f1), 0);
            ASSERT_EQ(map2.GetFace(j, f2), 0);
            ZrSArray<ZrPtr<ZrgCurve>> curves;
            int status = -1;
            ASSERT_EQ(Intersect(f1, f2, curves, status), 0) << i << " " << j;
            if (curves.GetSize() > 0) ++crossing;
        }
    }
    // Two solids shifted into each other cross somewhere.
    EXPECT_GT(crossing, 0);
}
