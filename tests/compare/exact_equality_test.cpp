// Exact equality of surfaces, curves and edges: every kind with a rule, and the kinds that are
// never the same.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "compare/exact_equality.h"
#include "tess_fixtures.h"
#include "zrtolm/curve_compound.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Only the origin is set and the axes stay as default-constructed, so a shape placed with this
// differs from one on the default placement in its origin alone.
ZrgAxis2Placement PlacementAt(const ZrgVector3d& origin)
{
    ZrgAxis2Placement placement;
    placement.SetOrigin(origin);
    return placement;
}

// The world frame with its origin moved by one step of the last bit in x.
ZrgAxis2Placement LastBitOff() { return PlacementAt({std::nextafter(0.0, 1.0), 0.0, 0.0}); }

// The object a kernel Create call makes through its out argument.
template <class T, class Create>
T* Made(Create create)
{
    // Starts null, so a create that fails without setting it hands back null rather than an
    // indeterminate pointer.
    T* out = nullptr;
    // A failed status is recorded and the function goes on. GoogleTest's ASSERT macros return
    // without a value, so they cannot be used in a function that returns a pointer.
    EXPECT_EQ(create(out), 0);
    return out;
}

// The type must be spelled out for Made, since T appears in no parameter and cannot be deduced.
// The lambda has to take a reference to exactly that pointer type, or out will not bind to it.
ZrPtr<ZrgCurve> Circle(double radius, const ZrgAxis2Placement& placement = ZrgAxis2Placement())
{
    return ZrPtr<ZrgCurve>(Made<ZrgCircle>([&](ZrgCircle*& c) { return ZrgCircle::Create(placement, radius, c); }));
}
// With rx = ry = 1 this traces the same points as Circle(1.0). The curve table uses that pair to
// show that equal shape does not make two kinds equal.
ZrPtr<ZrgCurve> Ellipse(double rx, double ry)
{
    return ZrPtr<ZrgCurve>(Made<ZrgEllipse>([&](ZrgEllipse*& c) { return ZrgEllipse::Create(ZrgAxis2Placement(), rx, ry, c); }));
}
// The segment from origin along direction over [0, length].
ZrPtr<ZrgCurve> Segment(const ZrgVector3d& origin, const ZrgVector3d& direction, double length)
{
    const ZrPtr<ZrgCurve> curve(Made<ZrgLine>([&](ZrgLine*& line) { return ZrgLine::Create(origin.Data(), direction.Data(), line); }));
    // The range is set apart from origin and direction, so two segments can agree in both and
    // still carry different ranges, such as 1.0 and 4.0 in the curve table.
    EXPECT_EQ(curve->SetRange(ZrgInterval(0.0, length)), 0);
    return curve;
}
// A degree 2 curve on three poles. The two knots have multiplicity 3 each, which gives the 6 = 3 +
// 2 + 1 knots such a curve needs. Keep lastKnot above 0 so that the knots increase. The arguments
// vary the last knot and the middle weight, and the poles stay fixed.
ZrPtr<ZrgCurve> BSplineCurve(double lastKnot, double weight)
{
    ZrTStructArray<ZrgVector3d> points;
    points.Add({0, 0, 0}), points.Add({1, 1, 0}), points.Add({2, 0, 0});
    ZrTArray<double> weights, knots;
    weights.Add(1.0), weights.Add(weight), weights.Add(1.0);
    knots.Add(0.0), knots.Add(lastKnot);
    ZrTArray<int> multiplicities;
    multiplicities.Add(3), multiplicities.Add(3);
    return ZrPtr<ZrgCurve>(Made<ZrgBSplineCurve>([&](ZrgBSplineCurve*& c) { return ZrgBSplineCurve::Create(points, weights, knots, multiplicities, 2, false, c); }));
}
// Two lists made with different lastX differ in one coordinate, the x of the second point; the
// first point keeps its default-constructed values.
ZrTStructArray<ZrgIntersectionPoint> PointList(double lastX)
{
    ZrTStructArray<ZrgIntersectionPoint> points;
    ZrgIntersectionPoint p;
    points.Add(p);
    p.point = {lastX, 1.0, 0.0};
    p.u1 = 7.0;  // surface parameters are not compared
    points.Add(p);
    return points;
}
ZrPtr<ZrgCurve> IntersectionCurve(double lastX, double u1)
{
    ZrTStructArray<ZrgIntersectionPoint> points = PointList(lastX);
    // Replaces the 7.0 from PointList in the second point. Curves built with 0.0 and 5.0 therefore
    // differ in this one surface parameter and must still compare as the same.
    points[1].u1 = u1;
    return ZrPtr<ZrgCurve>(Made<ZrgIntersectionCurve>([&](ZrgIntersectionCurve*& c) { return ZrgIntersectionCurve::Create(ZrgPlacementRecord(), points, nullptr, nullptr, c); }));
}
// Cases vary radius0 or leave the spine null; the other arguments are fixed. Two blends of equal
// radius without a spine are expected to differ, so a null spine is not treated as equal to
// another null spine.
ZrPtr<ZrgSurface> RollingBlend(double radius0, ZrgCurve* spine)
{
    return ZrPtr<ZrgSurface>(Made<ZrgRollingBlend>([&](ZrgRollingBlend*& s) { return ZrgRollingBlend::Create(ZrgPlacementRecord(), nullptr, nullptr, radius0, 2.0, spine, s); }));
}
ZrPtr<ZrgCurve> BlendBoundary(double blendRadius, ZrgCurve* spine)
{
    // Each call makes a blend of its own. Two boundaries built with radius 1.0 therefore refer to
    // separate blend objects that share the spine, and they can match only if the blends are
    // compared by value. The static_cast below is valid because RollingBlend creates a
    // ZrgRollingBlend.
    const ZrPtr<ZrgSurface> blend = RollingBlend(blendRadius, spine);
    return ZrPtr<ZrgCurve>(Made<ZrgBBoundary>([&](ZrgBBoundary*& c) { return ZrgBBoundary::Create(ZrgPlacementRecord(), PointList(3.0), nullptr, static_cast<ZrgRollingBlend*>(blend.Get()), c); }));
}
// Takes no arguments, so that the function itself can stand as a builder in the curve table. Two
// results carry the same values and are nevertheless expected to differ.
ZrPtr<ZrgCurve> Parabola()
{
    const ZrPtr<ZrgCurve> curve(Made<ZrgParabola>([&](ZrgParabola*& c) { return ZrgParabola::Create(ZrgAxis2Placement(), 1.0, c); }));
    curve->SetRange(ZrgInterval(-1.0, 1.0));
    return curve;
}
// One segment with one sense flag, the smallest composite. Even with equal pieces on both sides
// the table expects two of these to differ.
ZrPtr<ZrgCurve> Composite()
{
    ZrSArray<ZrPtr<ZrgCurve>> pieces;
    pieces.Add(Segment({0, 0, 0}, {1, 0, 0}, 1.0));
    ZrTArray<bool> senses;
    senses.Add(true);
    return ZrPtr<ZrgCurve>(Made<ZrgCompositeCurve>([&](ZrgCompositeCurve*& c) { return ZrgCompositeCurve::Create(pieces, false, senses, 3, c); }));
}

// Has no parameters and so fits the table as a builder by name. Two planes on the default
// placement are expected to differ although nothing distinguishes their values.
ZrPtr<ZrgSurface> Plane()
{
    return ZrPtr<ZrgSurface>(Made<ZrgPlane>([&](ZrgPlane*& s) { return ZrgPlane::Create(ZrgAxis2Placement(), s); }));
}
// The default placement lets a case vary the radius alone; passing LastBitOff() with an equal
// radius varies the origin alone.
ZrPtr<ZrgSurface> Cylinder(double radius, const ZrgAxis2Placement& placement = ZrgAxis2Placement())
{
    return ZrPtr<ZrgSurface>(Made<ZrgCylinder>([&](ZrgCylinder*& s) { return ZrgCylinder::Create(placement, radius, s); }));
}
// The 1.0 is the same for each cone, so a case changes either the semi-angle or the reversed flag
// and shows that each of them counts by itself.
ZrPtr<ZrgSurface> Cone(double semiAngle, bool reversed)
{
    return ZrPtr<ZrgSurface>(Made<ZrgCone>([&](ZrgCone*& s) { return ZrgCone::Create(ZrgAxis2Placement(), 1.0, semiAngle, reversed, s); }));
}
ZrPtr<ZrgSurface> Sphere(double radius)
{
    return ZrPtr<ZrgSurface>(Made<ZrgSphere>([&](ZrgSphere*& s) { return ZrgSphere::Create(ZrgAxis2Placement(), radius, s); }));
}
// The major radius is fixed at 3.0, above the minor radii 1.0 and 0.5 in use, so the tube does not
// reach the axis.
ZrPtr<ZrgSurface> Torus(double minor)
{
    return ZrPtr<ZrgSurface>(Made<ZrgTorus>([&](ZrgTorus*& s) { return ZrgTorus::Create(ZrgAxis2Placement(), 3.0, minor, s); }));
}
// Cases build a new basis for each side, so two offsets are the same only if the bases are
// compared by value. Cylinders of radius 2.0 and 3.0 at one distance 0.5 must differ.
ZrPtr<ZrgSurface> Offset(const ZrPtr<ZrgSurface>& basis, double distance)
{
    return ZrPtr<ZrgSurface>(Made<ZrgOffsetSurface>([&](ZrgOffsetSurface*& s) { return ZrgOffsetSurface::Create(basis, distance, s); }));
}
// The vector counts as well as the basis curve: (0, 0, 1) and (0, 1, 1) over equal circles give
// surfaces that must differ.
ZrPtr<ZrgSurface> Extrusion(const ZrPtr<ZrgCurve>& basis, const ZrgVector3d& direction)
{
    return ZrPtr<ZrgSurface>(Made<ZrgSurfOfExtrusion>([&](ZrgSurfOfExtrusion*& s) { return ZrgSurfOfExtrusion::Create(basis, direction, s); }));
}
// The three vectors are fixed, so two revolutions can differ in their profile alone.
ZrPtr<ZrgSurface> Revolution(const ZrPtr<ZrgCurve>& profile)
{
    return ZrPtr<ZrgSurface>(Made<ZrgSurfOfRevolution>([&](ZrgSurfOfRevolution*& s) { return ZrgSurfOfRevolution::Create(profile, {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, s); }));
}
// A rational bilinear patch with the weight of its last pole given.
ZrPtr<ZrgSurface> BSplineSurface(double lastWeight)
{
    // Four poles as a 2 by 2 net, with the second index running fastest. Degree 1 with two poles
    // needs 2 + 1 + 1 = 4 knots in each direction, which the two knots of multiplicity 2 supply.
    // The same knot and multiplicity arrays serve both directions.
    ZrTStructArray<ZrgVector3d> net;
    net.Add({0, 0, 0}), net.Add({0, 1, 0}), net.Add({1, 0, 0}), net.Add({1, 1, 1});
    ZrTArray<double> weights, knots;
    weights.Add(1.0), weights.Add(1.0), weights.Add(1.0), weights.Add(lastWeight);
    knots.Add(0.0), knots.Add(1.0);
    ZrTArray<int> multiplicities;
    multiplicities.Add(2), multiplicities.Add(2);
    return ZrPtr<ZrgSurface>(Made<ZrgBSplineSurface>([&](ZrgBSplineSurface*& s) { return ZrgBSplineSurface::Create(net, 2, 2, weights, knots, knots, multiplicities, multiplicities, 1, 1, false, false, s); }));
}

// One row of the surface table. It holds builders rather than finished surfaces, so each side gets
// an object of its own and a match cannot come from both sides being one pointer.
struct SurfaceCase {
    const char* name;
    std::function<ZrPtr<ZrgSurface>()> a, b;
    // The expected answer, which must hold in both argument orders.
    bool same;
};

// The curve counterpart of SurfaceCase, with the same use of builders and the same expectation for
// both argument orders.
struct CurveCase {
    const char* name;
    std::function<ZrPtr<ZrgCurve>()> a, b;
    bool same;
};

}  // namespace

// Rows that differ start from a matching pair and change one value, so a failing row names the
// value that was ignored. Other rows mix kinds, leave out the spine or pass no surface.
TEST(ExactEquality, SurfacesAreTheSameExactlyWhenKindPlacementAndDefiningValuesAgree)
{
    // The blend builders capture this by reference and pass it on as a raw pointer, so it has to
    // be declared before the table and outlive the loop.
    const ZrPtr<ZrgCurve> spine = Segment({0, 0, 0}, {0, 0, 1}, 5.0);
    const std::vector<SurfaceCase> cases = {
        {"two identical planes", Plane, Plane, false},
        {"cylinders of one radius", [] { return Cylinder(2.0); }, [] { return Cylinder(2.0); }, true},
        {"cylinders of other radii", [] { return Cylinder(2.0); }, [] { return Cylinder(2.5); }, false},
        {"cylinders whose origins differ in the last bit", [] { return Cylinder(2.0); }, [] { return Cylinder(2.0, LastBitOff()); }, false},
        {"cones alike", [] { return Cone(0.3, false); }, [] { return Cone(0.3, false); }, true},
        {"cones of other semi-angles", [] { return Cone(0.3, false); }, [] { return Cone(0.4, false); }, false},
        {"cones reversed and not", [] { return Cone(0.3, false); }, [] { return Cone(0.3, true); }, false},
        {"spheres alike", [] { return Sphere(1.0); }, [] { return Sphere(1.0); }, true},
        {"spheres of other radii", [] { return Sphere(1.0); }, [] { return Sphere(1.5); }, false},
        {"tori alike", [] { return Torus(1.0); }, [] { return Torus(1.0); }, true},
        {"tori of other minor radii", [] { return Torus(1.0); }, [] { return Torus(0.5); }, false},
        {"B-spline patches alike", [] { return BSplineSurface(2.0); }, [] { return BSplineSurface(2.0); }, true},
        {"B-spline patches differing in one weight", [] { return BSplineSurface(2.0); }, [] { return BSplineSurface(2.5); }, false},
        {"offsets of one cylinder", [] { return Offset(Cylinder(2.0), 0.5); }, [] { return Offset(Cylinder(2.0), 0.5); }, true},
        {"offsets of other distances", [] { return Offset(Cylinder(2.0), 0.5); }, [] { return Offset(Cylinder(2.0), 0.6); }, false},
        {"offsets over cylinders of other radii", [] { return Offset(Cylinder(2.0), 0.5); }, [] { return Offset(Cylinder(3.0), 0.5); }, false},
        {"extrusions alike", [] { return Extrusion(Circle(1.0), {0, 0, 1}); }, [] { return Extrusion(Circle(1.0), {0, 0, 1}); }, true},
        {"extrusions of other vectors", [] { return Extrusion(Circle(1.0), {0, 0, 1}); }, [] { return Extrusion(Circle(1.0), {0, 1, 1}); }, false},
        {"extrusions of other circles", [] { return Extrusion(Circle(1.0), {0, 0, 1}); }, [] { return Extrusion(Circle(2.0), {0, 0, 1}); }, false},
        {"revolutions alike", [] { return Revolution(Segment({1, 0, 0}, {0, 0, 1}, 2.0)); }, [] { return Revolution(Segment({1, 0, 0}, {0, 0, 1}, 2.0)); },
         true},
        {"revolutions of other profiles", [] { return Revolution(Segment({1, 0, 0}, {0, 0, 1}, 2.0)); },
         [] { return Revolution(Segment({1, 0, 0}, {0, 1, 1}, 2.0)); }, false},
        {"an extrusion and a revolution", [] { return Extrusion(Circle(1.0), {0, 0, 1}); }, [] { return Revolution(Segment({1, 0, 0}, {0, 0, 1}, 2.0)); },
         false},
        {"rolling blends alike", [&] { return RollingBlend(1.0, spine); }, [&] { return RollingBlend(1.0, spine); }, true},
        {"rolling blends of other radii", [&] { return RollingBlend(1.0, spine); }, [&] { return RollingBlend(1.5, spine); }, false},
        {"rolling blends without spine", [] { return RollingBlend(1.0, nullptr); }, [] { return RollingBlend(1.0, nullptr); }, false},
        {"a surface and none", [] { return Sphere(1.0); }, [] { return ZrPtr<ZrgSurface>(); }, false},
    };
    for (const SurfaceCase& c : cases) {
        // Each builder runs once for a row, and both checks below use the same two objects.
        const ZrPtr<ZrgSurface> a = c.a(), b = c.b();
        EXPECT_EQ(IsSameSurfaceExact(a, b), c.same) << c.name;
        // Equality has to be symmetric. The swap also puts the empty pointer of the last row in
        // first place, so a null is tried as either argument. The name is streamed because the
        // expressions alone would not tell which row failed.
        EXPECT_EQ(IsSameSurfaceExact(b, a), c.same) << c.name << " (swapped)";
    }
}

// Works like the surface test, with one further point: some rows change a value that must not
// count, namely a line's range and the surface parameter of an intersection point.
TEST(ExactEquality, CurvesAreTheSameExactlyWhenKindPlacementAndDefiningValuesAgree)
{
    // Shared by both blend boundaries of a row, so these rows vary the blend radius and nothing
    // else. It must outlive the builders that capture it.
    const ZrPtr<ZrgCurve> spine = Segment({0, 0, 0}, {0, 0, 1}, 5.0);
    const std::vector<CurveCase> cases = {
        {"circles alike", [] { return Circle(1.0); }, [] { return Circle(1.0); }, true},
        {"circles whose origins differ in the last bit", [] { return Circle(1.0); }, [] { return Circle(1.0, LastBitOff()); }, false},
        {"circles of other radii", [] { return Circle(1.0); }, [] { return Circle(1.1); }, false},
        {"ellipses alike", [] { return Ellipse(2.0, 1.0); }, [] { return Ellipse(2.0, 1.0); }, true},
        {"ellipses of other second radii", [] { return Ellipse(2.0, 1.0); }, [] { return Ellipse(2.0, 1.5); }, false},
        {"a circle and an ellipse of equal radii", [] { return Circle(1.0); }, [] { return Ellipse(1.0, 1.0); }, false},
        // Two lines on one placement record are the same whatever range they carry.
        {"lines on one record, other ranges", [] { return Segment({1, 2, 3}, {0, 1, 0}, 1.0); }, [] { return Segment({1, 2, 3}, {0, 1, 0}, 4.0); }, true},
        {"lines on other records", [] { return Segment({1, 2, 3}, {0, 1, 0}, 1.0); }, [] { return Segment({1, 2, 3}, {0, 1, 1}, 1.0); }, false},
        {"B-spline curves alike", [] { return BSplineCurve(1.0, 2.0); }, [] { return BSplineCurve(1.0, 2.0); }, true},
        {"B-spline curves of other knots", [] { return BSplineCurve(1.0, 2.0); }, [] { return BSplineCurve(2.0, 2.0); }, false},
        {"B-spline curves of other weights", [] { return BSplineCurve(1.0, 2.0); }, [] { return BSplineCurve(1.0, 3.0); }, false},
        {"intersection curves through one list", [] { return IntersectionCurve(3.0, 0.0); }, [] { return IntersectionCurve(3.0, 5.0); }, true},
        {"intersection curves through other points", [] { return IntersectionCurve(3.0, 0.0); }, [] { return IntersectionCurve(3.5, 0.0); }, false},
        {"blend boundaries of one blend", [&] { return BlendBoundary(1.0, spine); }, [&] { return BlendBoundary(1.0, spine); }, true},
        {"blend boundaries of other blends", [&] { return BlendBoundary(1.0, spine); }, [&] { return BlendBoundary(1.2, spine); }, false},
        {"two identical parabolas", Parabola, Parabola, false},
        {"two identical composite curves", Composite, Composite, false},
        {"a curve and none", [] { return Circle(1.0); }, [] { return ZrPtr<ZrgCurve>(); }, false},
    };
    for (const CurveCase& c : cases) {
        const ZrPtr<ZrgCurve> a = c.a(), b = c.b();
        EXPECT_EQ(IsSameCurveExact(a, b), c.same) << c.name;
        // Swapping tries the ellipse against the circle as well as the reverse, and the missing
        // curve as first argument, so a rule that looks at the kind of one side alone would show
        // up.
        EXPECT_EQ(IsSameCurveExact(b, a), c.same) << c.name << " (swapped)";
    }
}

namespace {

// An edge of a model: the segment from start to end (a line curve) with its two vertices.
struct EdgeOfModel {
    EdgeOfModel(const ZrgVector3d& start, const ZrgVector3d& end, ZrTransformation3d* transformation) : model(new ZrBrepModel)
    {
        // A null argument leaves the model without any transformation, which is a case of its own
        // and not an identity transformation.
        if (transformation) model->SetTransformation(transformation);
        node.model = model;
        const ZrgVector3d d = end - start;
        // The curve takes the unscaled difference of the ends as its direction. Moving the end
        // from (1, 2, 0) to (1, 2.5, 0) therefore changes the line's direction along with the
        // second vertex.
        group.edge = new ZrEdge(Segment(start, d, 1.0), new ZrVertex(start, 1e-7), new ZrVertex(end, 1e-7), 1e-7, 0);
        // Points into this same object. A copy of the struct would still refer to the node of its
        // source, so keep instances where they were constructed.
        group.node = &node;
    }
    ZrPtr<ZrBrepModel> model;
    CompareModelNode node;
    CompareGroup group;
};

}  // namespace

// The two edges share their start, and each row varies the far end or the transformations of the
// two models. An edge in equal local coordinates is thus still different when its model is placed
// elsewhere.
TEST(ExactEquality, EdgesAreTheSameOnTheSamePlacementWithEqualEndsAndCurves)
{
    const ZrgVector3d p0(0, 0, 0), p1(1, 2, 0);
    // moved and movedToo are separate objects with equal values, so the row that expects a match
    // needs the transformations compared by value and not by address.
    const ZrPtr<ZrTransformation3d> moved = MakeTranslation({0, 0, 1}), movedToo = MakeTranslation({0, 0, 1}), elsewhere = MakeTranslation({0, 1, 0});
    const struct {
        const char* name;
        ZrgVector3d endB;
        // Raw pointers into the ZrPtr variables above, which must stay alive while the table is
        // used.
        ZrTransformation3d* transformationA;
        ZrTransformation3d* transformationB;
        bool same;
    } cases[] = {
        {"no transformation on either model", p1, nullptr, nullptr, true},
        {"a transformation on one model only", p1, moved, nullptr, false},
        {"equal transformations", p1, moved, movedToo, true},
        {"other transformations", p1, moved, elsewhere, false},
        {"other end points", {1, 2.5, 0}, nullptr, nullptr, false},
    };
    for (const auto& c : cases) {
        // Edge a always ends at p1 and edge b at the row's endB, so the last row sets (1, 2, 0)
        // against (1, 2.5, 0) with no transformation on either side.
        const EdgeOfModel a(p0, p1, c.transformationA), b(p0, c.endB, c.transformationB);
        EXPECT_EQ(IsSameGroupExact(a.group, b.group), c.same) << c.name;
    }
}

TEST(ExactEquality, AHolderWithoutCartesianTransformationIsNoPlacement)
{
    // Three kinds of holder: one with no transformation, one with a plain ZrTransformation3d, and
    // one with an identity transformation.
    const ZrPtr<ZrTransformationHolder> empty(new ZrTransformationHolder);
    const ZrPtr<ZrTransformationHolder> plain(new ZrTransformationHolder(new ZrTransformation3d));
    const ZrPtr<ZrTransformationHolder> identity(new ZrTransformationHolder(MakeIdentityTransformation()));
    // Both arguments are the same holder and the answer must still be false. A shortcut that
    // returns true for equal pointers would break this check and the next one.
    EXPECT_FALSE(IsSamePlacement(empty, empty));
    EXPECT_FALSE(IsSamePlacement(plain, plain));
    EXPECT_TRUE(IsSamePlacement(identity, identity));
    // A holder with a usable transformation does not match a missing holder, even though the
    // identity moves nothing.
    EXPECT_FALSE(IsSamePlacement(identity, nullptr));
}

// A group without an edge must raise the assertion and not be reported as merely different, which
// would hide a record that was built wrongly.
TEST(ExactEquality, AnEdgeRecordWithoutEdgeIsABrokenInvariant)
{
    EdgeOfModel a({0, 0, 0}, {1, 0, 0}, nullptr), b({0, 0, 0}, {1, 0, 0}, nullptr);
    // Up to here a and b are built from equal values, so the missing edge on the second group is
    // what sets them apart.
    b.group.edge = nullptr;
    EXPECT_THROW(IsSameGroupExact(a.group, b.group), ZrStrongAssertFailed);
}
