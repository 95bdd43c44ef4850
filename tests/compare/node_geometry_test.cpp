// A node's frames, the projection onto its face, the chord deviation of an edge and the centroid
// parameters of a triangle.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "brep_fixtures.h"
#include "compare/node_geometry.h"
#include "compare_test_support.h"
#include "tess_fixtures.h"
#include "zrtolm/curve_conics.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

TEST(NodeFrames, ForwardThenBackwardGivesThePointBack)
{
    // Rotation by 90 degrees about z, then (1, 2, 3): (x, y, z) goes to (1 - y, 2 + x, 3 + z).
    const ZrPtr<ZrTransformation3d> rotation = MakeRotation({0, 0, 1}, kPi / 2);
    const ZrPtr<ZrTransformation3d> placement(rotation->Compose(*MakeTranslation({1, 2, 3})));
    TestNode placed(MakeBrepRectangle(1, 1), 25.4, placement);
    const double in[3] = {1.0, 0.0, 2.0};
    double out[3];
    ASSERT_EQ(TransformNodePoint(placed.node, in, out, true, 1), 0);
    EXPECT_NEAR(out[0], 1.0, 1e-12);
    EXPECT_NEAR(out[1], 2.0 + 25.4, 1e-12);
    EXPECT_NEAR(out[2], 3.0 + 50.8, 1e-12);

    TestNode plain(MakeBrepRectangle(1, 1));
    for (const TestNode* t : {&placed, &plain})
        for (bool unit : {false, true}) {
            const double p[3] = {-3.25, 17.5, 0.125};
            double there[3], back[3];
            ASSERT_EQ(TransformNodePoint(t->node, p, there, unit, 1), 0);
            ASSERT_EQ(InverseTransformNodePoint(t->node, there, back, unit, 1), 0);
            for (int k = 0; k < 3; ++k) EXPECT_NEAR(back[k], p[k], 1e-12);
        }
    // Without holder and at unit 1 both mappings copy the point; in and out may be one array.
    double same[3] = {4.0, 5.0, 6.0};
    ASSERT_EQ(InverseTransformNodePoint(plain.node, same, same, true, 1), 0);
    EXPECT_EQ(same[0], 4.0); EXPECT_EQ(same[1], 5.0); EXPECT_EQ(same[2], 6.0);
}

TEST(NodeFrames, ASingularTransformationLeavesTheOutputAlone)
{
    TestNode flat(MakeBrepRectangle(1, 1), 1.0, MakeScale(1, 1, 0));
    const double in[3] = {1, 2, 3};
    double out[3] = {7, 7, 7};
    EXPECT_NE(InverseTransformNodePoint(flat.node, in, out, true, 1), 0);
    EXPECT_EQ(out[0], 7.0); EXPECT_EQ(out[1], 7.0); EXPECT_EQ(out[2], 7.0);

    TestNode empty(MakeBrepRectangle(1, 1));
    empty.model->SetTransformation(static_cast<ZrTransformation3d*>(nullptr));
    EXPECT_THROW(TransformNodePoint(empty.node, in, out, true, 1), ZrStrongAssertFailed);
}

TEST(FaceProjection, APointIsProjectedOntoTheFaceInTheScaledFrame)
{
    // The rectangle [0, 1]^2 of z = 0 at unit 2 spans [0, 2]^2 in the scaled frame.
    TestNode t(MakeBrepRectangle(1, 1), 2.0);
    const double point[3] = {1.0, 0.5, 0.3};
    bool found = false;
    ZrUVRecord uv;
    double onFace[3], distance = -1.0;
    ASSERT_EQ(PointToFaceDistance(t.node, point, 1e-6, found, uv, onFace, distance), 0);
    ASSERT_TRUE(found);
    EXPECT_NEAR(uv.u, 0.5, 1e-9); EXPECT_NEAR(uv.v, 0.25, 1e-9);
    EXPECT_NEAR(onFace[0], 1.0, 1e-9); EXPECT_NEAR(onFace[1], 0.5, 1e-9); EXPECT_NEAR(onFace[2], 0.0, 1e-9);
    EXPECT_NEAR(distance, 0.3, 1e-9);
}

namespace {

// A node at unit and scale whose tessellation holds the stripe of points of the unit circle at
// angles 2 pi k / (pointCount - 1) (times the unit), and its edge on that circle (or on no curve).
struct CircleEdge {
    CircleEdge(double unit, double scale, double tolerance, int pointCount, bool withCurve)
        : owner(MakeBrepRectangle(1, 1), unit, scale == 1.0 ? nullptr : MakeUniformScale(scale).Get())
    {
        ZrPtr<ZrPoolOfPoints> pool(new ZrPoolOfPoints);
        stripe = new ZrStripe;
        for (int k = 0; k < pointCount; ++k) {
            const double angle = pointCount > 1 ? 2 * kPi * k / (pointCount - 1) : 0.0;
            stripe->offsets.Add(pool->AddPoint(float(unit * std::cos(angle)), float(unit * std::sin(angle)), 0.0f));
            stripe->uvs.Add(0.0f), stripe->uvs.Add(0.0f);
        }
        owner.node.tessellation = new ZrArrayOfTessData;
        owner.node.tessellation->SetPoolOfPoints(pool);
        owner.node.tolerance = tolerance;
        ZrgCircle* circle = nullptr;
        if (withCurve) ZrgCircle::Create(ZrgAxis2Placement(), 1.0, circle);
        const ZrgVector3d start(1, 0, 0);
        group.edge = new ZrEdge(ZrPtr<ZrgCurve>(circle), new ZrVertex(start, 1e-7), new ZrVertex(start, 1e-7), 1e-7, 0);
        group.stripe = stripe;
        group.node = &owner.node;
    }
    TestNode owner;
    ZrPtr<ZrStripe> stripe;
    CompareGroup group;
};

}  // namespace

TEST(ChordDeviation, IsTheLargestMidpointGapBelowTheToleranceInTheCommonFrame)
{
    const double gap = 1.0 - std::cos(kPi / 64);  // the midpoint of a chord over 2 pi / 64 of the unit circle
    const struct {
        const char* name;
        double unit, scale, tolerance;
        int points;
        bool curve;
        double expected;
    } cases[] = {
        {"64 equal chords", 1.0, 1.0, 0.01, 65, true, gap},
        {"64 equal chords at unit 2, scale 3", 2.0, 3.0, 0.01, 65, true, gap * 6.0},
        {"every gap above the tolerance", 1.0, 1.0, 0.001, 65, true, 0.001},
        {"one point", 2.0, 3.0, 0.01, 1, true, 0.06},
        {"no curve (a pole)", 2.0, 3.0, 0.01, 65, false, 0.06},
    };
    for (const auto& c : cases) {
        CircleEdge edge(c.unit, c.scale, c.tolerance, c.points, c.curve);
        ComputeChordDeviation(edge.group);
        EXPECT_NEAR(edge.group.chordDeviation, c.expected, 1e-6 * c.unit * c.scale) << c.name;
        const double first = edge.group.chordDeviation;
        ComputeChordDeviation(edge.group);
        EXPECT_EQ(edge.group.chordDeviation, first) << c.name << ": a second call changes it";
    }
}

namespace {

// The unit circle whose every projection reports its foot at one given parameter, and whose local
// search records where it starts and finds nothing.
class CircleFoundAt : public ZrgCircle {
public:
    explicit CircleFoundAt(double parameter) : ZrgCircle(ZrgPlacementRecord(), 1.0), m_parameter(parameter) { m_interval = ZrgInterval(0.0, 2 * kPi); }
    int ComputePointExtrema(const ZrgInterval& range, const ZrgVector3d& point, bool minimize, const double* optDistance, const double& tolerance,
                            ZrTStructArray<ZrgProjectionResult>& out) const override
    {
        const int status = ZrgCircle::ComputePointExtrema(range, point, minimize, optDistance, tolerance, out);
        for (ZrgProjectionResult& hit : out) hit.parameter = m_parameter;
        return status;
    }
    int ProjectPointFrom(const ZrgInterval&, const ZrgVector3d&, double& startParameter, const double&, bool& found, ZrgProjectionResult&) const override
    {
        starts.push_back(startParameter);
        found = false;
        return 0;
    }
    mutable std::vector<double> starts;

private:
    double m_parameter;
};

}  // namespace

TEST(ChordDeviation, TheLocalSearchStartsFromEveryParameterFoundWhateverItsValue)
{
    // 12345 is a parameter like any other, not a mark for "none yet".
    for (const double parameter : {0.5, 12345.0}) {
        CircleEdge edge(1.0, 1.0, 0.01, 65, false);
        CircleFoundAt* curve = new CircleFoundAt(parameter);
        const ZrgVector3d start(1, 0, 0);
        edge.group.edge = new ZrEdge(ZrPtr<ZrgCurve>(curve), new ZrVertex(start, 1e-7), new ZrVertex(start, 1e-7), 1e-7, 0);
        ComputeChordDeviation(edge.group);
        // The first midpoint has no parameter to start from; each of the 63 others starts from the last one found.
        EXPECT_EQ(curve->starts, std::vector<double>(63, parameter)) << parameter;
        EXPECT_NEAR(edge.group.chordDeviation, 1.0 - std::cos(kPi / 64), 1e-6) << parameter;
    }
}

namespace {

// The centroid (u, v) of three points with the given parameters on node.
ZrUVRecord Centroid(const CompareModelNode& node, const ZrUVRecord (&uv)[3])
{
    ZrTArray<ZrUVRecord> params;
    for (const ZrUVRecord& p : uv) params.Add(p);
    ZrUVRecord out;
    EXPECT_EQ(TriangleCentroidParameters(node, ZrTriangle(0, 3, 6), out, &params), 0);
    return out;
}

}  // namespace

TEST(CentroidParameters, AreUnwrappedAcrossTheSeamOfAPeriodicDirection)
{
    TestNode cylinder(MakeBrepCylinderFace(1.0, 1.0));
    const ZrgDomain domain = cylinder.model->GetSurface()->GetDomain();
    ASSERT_NEAR(domain.uMin, 0.0, 1e-12);
    ASSERT_NEAR(domain.uMax - domain.uMin, 2 * kPi, 1e-12);
    const ZrUVRecord acrossSeam[3] = {{0.1, 0.2}, {6.2, 0.5}, {0.2, 0.8}};

    cylinder.node.periodicU = 1;
    ZrUVRecord uv = Centroid(cylinder.node, acrossSeam);
    EXPECT_NEAR(uv.u, (0.1 + 6.2 - 2 * kPi + 0.2) / 3, 1e-12);  // about 0.0723
    EXPECT_NEAR(uv.v, 0.5, 1e-12);
    // A mean that falls below the domain's start is brought back into it.
    uv = Centroid(cylinder.node, {{0.05, 0.0}, {6.2, 0.0}, {6.25, 0.0}});
    EXPECT_NEAR(uv.u, (0.05 + 6.2 + 6.25 - 4 * kPi) / 3 + 2 * kPi, 1e-12);

    cylinder.node.periodicU = 0;
    uv = Centroid(cylinder.node, acrossSeam);
    EXPECT_NEAR(uv.u, 6.5 / 3, 1e-12);
}

TEST(CentroidParameters, APointOutsideTheParameterTableIsABrokenInvariant)
{
    TestNode plane(MakeBrepRectangle(1, 1));
    ZrTArray<ZrUVRecord> params;
    params.SetSize(2);
    ZrUVRecord uv;
    EXPECT_THROW(TriangleCentroidParameters(plane.node, ZrTriangle(0, 3, 6), uv, &params), ZrStrongAssertFailed);
    EXPECT_THROW(TriangleCentroidParameters(plane.node, ZrTriangle(0, 3, -1), uv, &params), ZrStrongAssertFailed);
}
