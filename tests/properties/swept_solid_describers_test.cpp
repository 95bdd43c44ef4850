// The reports of swept and generated solids: curve lists with null entries, the truncated prism's
// planes and their distance, SGEN numbering from 0, the sweeps' axis systems.
#include <gtest/gtest.h>

#include "describer_report.h"
#include "report_fixtures.h"
#include "report_geometry.h"
#include "zrkernel/solid_swept.h"
#include "zrtolm/strong_assert.h"

namespace {

const ZrgVector3d kUp{0, 0, 1};

// Curves whose reports at writer flags 0 are single title lines.
struct Curves {
    ZrPtr<ZrgLine> line = MakeLine({0, 0, 0}, {1, 0, 0}, ZrgInterval(0.0, 1.0));
    ZrPtr<ZrgCircle> circle = MakeCircle(ZrgAxis2Placement(), 1.0, ZrgInterval(0.0, 1.0));
};

TEST(SweptSolidDescribers, ExtrusionsWithAndWithoutCurves)
{
    const Curves curves;
    ZrSolidOfLinearExtrusion empty(kUp, 2.0), three({0.6, 0.0, 0.8}, 2.0);
    three.GetBasisCurves().Add(ZrPtr<ZrCurve>(new ZrCurve(curves.line)));
    three.GetBasisCurves().Add(ZrPtr<ZrCurve>());
    three.GetBasisCurves().Add(ZrPtr<ZrCurve>(new ZrCurve(curves.circle)));
    ZrTestReport report(0, 2.0);
    EXPECT_EQ(report.Write(empty), 0);
    EXPECT_EQ(report.Take(), ReportLines({L"SOLID OF LINEAR EXTRUSION", L"Direction : x = 0.000000, y = 0.000000, z = 1.000000", L"Depth = 4.000000", L"",
                                          L"BASIS CURVES INFORMATION", L"Number of Curves = 0", L""}));
    EXPECT_EQ(report.Write(three), 0);
    EXPECT_EQ(report.Take(), ReportLines({L"SOLID OF LINEAR EXTRUSION", L"Direction : x = 0.600000, y = 0.000000, z = 0.800000", L"Depth = 4.000000", L"",
                                          L"BASIS CURVES INFORMATION", L"Number of Curves = 3", L"", L"LINE", L"", L"CIRCLE ARC", L""}));
}

// The axis position is a length; the direction and the angles are written as held.
TEST(SweptSolidDescribers, Revolution)
{
    const ZrSolidOfRevolution revolution({1, 2, 3}, kUp, 0.0, 90.0);
    ZrTestReport report(0, 2.0);
    EXPECT_EQ(report.Write(revolution), 0);
    EXPECT_EQ(report.Text(), ReportLines({L"SOLID OF REVOLUTION", L"Position : x = 2.000000, y = 4.000000, z = 6.000000",
                                          L"Direction : x = 0.000000, y = 0.000000, z = 1.000000", L"Start Angle = 0.000000", L"End Angle = 90.000000", L"",
                                          L"BASIS CURVES INFORMATION", L"Number of Curves = 0", L""}));
}

// Planes 5 apart whose origins are also 12 apart along them: the distance of the origins is 13; the
// unit factor scales it with the depth.
TEST(SweptSolidDescribers, TruncatedPrismPlanes)
{
    const ZrPtr<ZrgPlane> bottom = MakePlane(PlacementAt({0, 0, 0})), top = MakePlane(PlacementAt({12, 0, 5}));
    const ZrPtr<ZrPlane> plane1 = new ZrPlane(bottom), plane2 = new ZrPlane(top);
    const ZrTruncatedPrismSolid prism(kUp, 5.0, plane1, plane2);
    struct Case {
        double unit;
        const wchar_t* depth;
        const wchar_t* distance;
    };
    for (const Case c : {Case{1.0, L"Depth = 5.000000", L"Distance between Plane1 and Plane2 = 13.000000"},
                         Case{2.0, L"Depth = 10.000000", L"Distance between Plane1 and Plane2 = 26.000000"}}) {
        ZrTestReport report(0x6, c.unit);
        EXPECT_EQ(report.Write(prism), 0);
        EXPECT_EQ(report.Text(), ReportLines({L"TRUNCATED PRISM SOLID", L"Direction : x = 0.000000, y = 0.000000, z = 1.000000", c.depth, c.distance, L"",
                                              L"PLANE 1 : "}) +
                                     SurfaceReport(bottom, 0x6, c.unit) + ReportLines({L"PLANE 2 : "}) + SurfaceReport(top, 0x6, c.unit) +
                                     ReportLines({L"", L"BASIS CURVES INFORMATION", L"Number of Curves = 0", L""}));
    }
    EXPECT_EQ(plane1->GetProtectionCount(), 0);
    EXPECT_EQ(plane2->GetProtectionCount(), 0);
}

// A plane item without a surface has no origin: no distance line, and "Unknown type" for its surface.
TEST(SweptSolidDescribers, TruncatedPrismPlaneWithoutSurface)
{
    const ZrPtr<ZrPlane> plane1 = new ZrPlane(MakePlane(PlacementAt({0, 0, 0}))), plane2 = new ZrPlane;
    const ZrTruncatedPrismSolid prism(kUp, 5.0, plane1, plane2);
    ZrTestReport report;
    EXPECT_EQ(report.Write(prism), 0);
    EXPECT_EQ(report.Text(), ReportLines({L"TRUNCATED PRISM SOLID", L"Direction : x = 0.000000, y = 0.000000, z = 1.000000", L"Depth = 5.000000", L"",
                                          L"PLANE 1 : ", L"PLANE", L"PLANE 2 : ", L"Unknown type", L"", L"BASIS CURVES INFORMATION",
                                          L"Number of Curves = 0", L""}));
}

// A missing plane ends the report before the title; the guard already taken is let go.
TEST(SweptSolidDescribers, TruncatedPrismWithoutPlane)
{
    const ZrPtr<ZrPlane> plane1 = new ZrPlane(MakePlane(PlacementAt({0, 0, 0})));
    const ZrTruncatedPrismSolid prism(kUp, 5.0, plane1, nullptr);
    ZrTestReport report;
    EXPECT_THROW(report.Write(prism), ZrStrongAssertFailed);
    EXPECT_EQ(report.Text(), L"");
    EXPECT_EQ(plane1->GetProtectionCount(), 0);
}

// Contour curves are numbered from 0 and a null entry uses up its number.
TEST(SweptSolidDescribers, SgenContours)
{
    const Curves curves;
    ZrSgen both(1, 1), neither(0, 0);
    both.GetContourCurves().Add(ZrPtr<ZrCurve>(new ZrCurve(curves.line)));
    both.GetContourCurves().Add(ZrPtr<ZrCurve>());
    both.GetContourCurves().Add(ZrPtr<ZrCurve>(new ZrCurve(curves.circle)));
    ZrTestReport report;
    EXPECT_EQ(report.Write(both), 0);
    EXPECT_EQ(report.Take(), ReportLines({L"SGEN", L"Number of Contour Curves = 3", L"Curve 0 : ", L"LINE", L"", L"Curve 2 : ", L"CIRCLE ARC", L"", L"Close in U",
                                          L"Close in V"}));
    EXPECT_EQ(report.Write(neither), 0);
    EXPECT_EQ(report.Take(), ReportLines({L"SGEN", L"Number of Contour Curves = 0"}));
}

// The axis system's vectors are written as held, its origin not at all.
TEST(SweptSolidDescribers, SweepAndVvol)
{
    const Curves curves;
    const ZrgAxis2Placement axes({5, 5, 5}, {0, 0, 1}, {-1, 0, 0}, {0, 1, 0});
    const ZrSweep sweep(nullptr, nullptr, axes);
    const ZrVvol vvol(new ZrCurve(curves.line), new ZrCurve(curves.circle), axes);
    const std::wstring axisLines = ReportLines({L"Axis system : ", L"X Axis : x = 0.000000, y = 1.000000, z = 0.000000",
                                                L"Y Axis : x = -1.000000, y = 0.000000, z = 0.000000", L"Z Axis : x = 0.000000, y = 0.000000, z = 1.000000"});
    ZrTestReport report(0, 2.0);
    EXPECT_EQ(report.Write(sweep), 0);
    EXPECT_EQ(report.Take(), ReportLines({L"SWEEP", L"Spine Curve : ", L"", L"Profile Curve : ", L""}) + axisLines);
    EXPECT_EQ(report.Write(vvol), 0);
    EXPECT_EQ(report.Take(), ReportLines({L"VVOL", L"Spine Curve : ", L"LINE", L"", L"Profile Curve : ", L"CIRCLE ARC", L""}) + axisLines);
}

}  // namespace
