// The reports of the solid primitives: titles, positions and directions in running form, and the
// dimensions, lengths scaled by the unit factor and directions and angles as held.
#include <gtest/gtest.h>

#include <functional>

#include "describer_report.h"
#include "properties/entity_describers.h"
#include "report_fixtures.h"
#include "report_geometry.h"
#include "zrkernel/solid_primitives.h"

namespace {

TEST(SolidPrimitiveDescribers, BlockAtTheIdentity)
{
    ZrTestReport report;
    const ZrBlockSolid block(ZrgAxis2Placement(), 1.0, 2.0, 3.0);
    EXPECT_EQ(report.Write(block), 0);
    EXPECT_EQ(report.Text(), L"BLOCK SOLID\r\nAxis System : \r\nOrigin: x = 0.000000, y = 0.000000, z = 0.000000\r\nX Axis : x = 1.000000, y = 0.000000, "
                             L"z = 0.000000\r\nY Axis : x = 0.000000, y = 1.000000, z = 0.000000\r\nBlock : \r\nX Dimension = 1.000000\r\nY Dimension = "
                             L"2.000000\r\nZ Dimension = 3.000000\r\n");
}

// The unit factor scales the origin and the dimensions, not the axes; the Z axis is not written.
TEST(SolidPrimitiveDescribers, BlockWithUnitFactorTwo)
{
    ZrTestReport report(0, 2.0);
    const ZrgAxis2Placement placement({1.0, -2.0, 0.5}, {0.0, 0.0, 1.0}, {-1.0, 0.0, 0.0}, {0.0, 1.0, 0.0});
    const ZrBlockSolid block(placement, 1.0, 2.0, 3.0);
    EXPECT_EQ(report.Write(block), 0);
    EXPECT_EQ(report.Text(), ReportLines({L"BLOCK SOLID", L"Axis System : ", L"Origin: x = 2.000000, y = -4.000000, z = 1.000000",
                                          L"X Axis : x = 0.000000, y = 1.000000, z = 0.000000", L"Y Axis : x = -1.000000, y = 0.000000, z = 0.000000",
                                          L"Block : ", L"X Dimension = 2.000000", L"Y Dimension = 4.000000", L"Z Dimension = 6.000000"}));
}

struct PrimitiveCase {
    const char* name;
    double unit;
    std::function<int(ZrTestReport&)> write;
    std::wstring expected;
};

template <class Entity>
std::function<int(ZrTestReport&)> Writer(const Entity& entity)
{
    return [&entity](ZrTestReport& report) { return report.Write(entity); };
}

TEST(SolidPrimitiveDescribers, PlacedPrimitives)
{
    const ZrHollowCylinderSolid hollowCylinder({1.0, 2.0, 3.0}, {0.0, 0.0, 1.0}, 4.0, 2.0, 1.0);
    const ZrHollowSphereSolid hollowSphere(3.0, {1.0, 0.0, -1.0}, 2.0);
    const ZrRightCircularConeSolid cone45({0.0, 0.0, 0.0}, {0.0, 0.0, 1.0}, 10.0, 45.0);
    const ZrRightCircularConeSolid cone0({0.0, 0.0, 0.0}, {0.6, 0.0, 0.8}, 5.0, 0.0);
    const ZrRightCircularConeSolid cone30({0.0, 0.0, 0.0}, {0.0, 0.0, 1.0}, 3.0, 30.0);
    const ZrRightCircularCylinderSolid cylinder({1.0, 1.0, 1.0}, {1.0, 0.0, 0.0}, 2.0, 0.5);
    const ZrSphereSolid sphere(1.5, {0.0, 1.0, 2.0});
    const ZrTorusSolid torus({0.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, 5.0, 1.0);
    const PrimitiveCase cases[] = {
        {"hollow cylinder, inner radius first", 2.0, Writer(hollowCylinder),
         ReportLines({L"HOLLOW CYLINDER SOLID", L"Position : x = 2.000000, y = 4.000000, z = 6.000000", L"Direction : x = 0.000000, y = 0.000000, z = 1.000000",
                      L"Height = 8.000000", L"Radin = 2.000000", L"Radout = 4.000000"})},
        {"hollow sphere, inner radius first", 1.0, Writer(hollowSphere),
         ReportLines({L"HOLLOW SPHERE SOLID", L"Center : x = 1.000000, y = 0.000000, z = -1.000000", L"Radin = 2.000000", L"Radout = 3.000000"})},
        {"cone of 45 degrees", 1.0, Writer(cone45),
         ReportLines({L"RIGHT CIRCULAR CONE SOLID", L"Position : x = 0.000000, y = 0.000000, z = 0.000000",
                      L"Direction : x = 0.000000, y = 0.000000, z = 1.000000", L"Height = 10.000000", L"Radius = 10.000000", L"SemiAngle = 45.000000"})},
        {"cone of 0 degrees, direction as held", 2.0, Writer(cone0),
         ReportLines({L"RIGHT CIRCULAR CONE SOLID", L"Position : x = 0.000000, y = 0.000000, z = 0.000000",
                      L"Direction : x = 0.600000, y = 0.000000, z = 0.800000", L"Height = 10.000000", L"Radius = 0.000000", L"SemiAngle = 0.000000"})},
        {"cone: radius scaled, angle not", 2.0, Writer(cone30),
         ReportLines({L"RIGHT CIRCULAR CONE SOLID", L"Position : x = 0.000000, y = 0.000000, z = 0.000000",
                      L"Direction : x = 0.000000, y = 0.000000, z = 1.000000", L"Height = 6.000000", L"Radius = 3.464102", L"SemiAngle = 30.000000"})},
        {"cylinder", 2.0, Writer(cylinder),
         ReportLines({L"RIGHT CIRCULAR CYLINDER SOLID", L"Position : x = 2.000000, y = 2.000000, z = 2.000000",
                      L"Direction : x = 1.000000, y = 0.000000, z = 0.000000", L"Height = 4.000000", L"Radius = 1.000000"})},
        {"sphere, centre before radius", 2.0, Writer(sphere),
         ReportLines({L"SPHERE SOLID", L"Center : x = 0.000000, y = 2.000000, z = 4.000000", L"Radius = 3.000000"})},
        {"torus, minor radius first", 1.0, Writer(torus),
         ReportLines({L"TORUS SOLID", L"Position : x = 0.000000, y = 0.000000, z = 0.000000", L"Direction : x = 0.000000, y = 1.000000, z = 0.000000",
                      L"MinorRadius = 1.000000", L"MajorRadius = 5.000000"})},
    };
    for (const PrimitiveCase& c : cases) {
        ZrTestReport report(0, c.unit);
        EXPECT_EQ(c.write(report), 0) << c.name;
        EXPECT_EQ(report.Text(), c.expected) << c.name;
    }
}

// The basis curve's report follows the information line directly; without one the report ends there.
TEST(SolidPrimitiveDescribers, PipeWithAndWithoutBasisCurve)
{
    const ZrPtr<ZrgLine> line = MakeLine({1, 0, 0}, {0, 0, 1}, ZrgInterval(0.0, 4.0));
    const ZrPipeSolid withCurve(new ZrCurve(line), 0.5, 1.0), withoutCurve(nullptr, 0.5, 1.0);
    const std::wstring head = ReportLines({L"PIPE SOLID", L"Radin = 1.000000", L"Radout = 2.000000", L"", L"BASIS CURVE INFORMATION"});
    ZrTestReport report(6, 2.0);
    EXPECT_EQ(report.Write(withCurve), 0);
    EXPECT_EQ(report.Take(), head + CurveReport(line, 6, 2.0));
    EXPECT_EQ(report.Write(withoutCurve), 0);
    EXPECT_EQ(report.Take(), head);
}

// Writer data that is not a property report's gets no report.
TEST(SolidPrimitiveDescribers, ForeignOrMissingWriterDataIsNotDescribed)
{
    const ZrSphereSolid sphere(1.0, {0.0, 0.0, 0.0});
    ZrWriterData foreign;
    EXPECT_EQ(WriteSphereSolidProperties(&sphere, nullptr), -1);
    EXPECT_EQ(WriteSphereSolidProperties(&sphere, &foreign), -1);
    ZrTestReport report;
    EXPECT_EQ(WriteSphereSolidProperties(nullptr, &report.data), -1);
    EXPECT_EQ(report.Text(), L"");
}

}  // namespace
