// The reports of solids bounded by other items: B-rep items by their face surfaces, shell models by
// their line, the missing items that end a report, and the guards released afterwards. At writer
// flags 0 a plane's report is its title line.
#include <gtest/gtest.h>

#include "brep_fixtures.h"
#include "describer_report.h"
#include "report_fixtures.h"
#include "report_geometry.h"
#include "zrkernel/mirror_primitive.h"
#include "zrkernel/solid_bounded.h"
#include "zrkernel/wire_items.h"
#include "zrtolm/strong_assert.h"

namespace {

const std::wstring kPlane = L"PLANE";

// The shell test comes first for the close primitive; neither kind writes nothing more.
TEST(BoundedSolidDescribers, ClosePrimitives)
{
    const ZrClosePrimitive shell(new ZrShellBasedSurfaceModel), block(MakeBrepModel(MakeBrepBlock(1, 1, 1))), wire(new ZrWireItem), missing(nullptr);
    ZrTestReport report;
    EXPECT_EQ(report.Write(shell), 0);
    EXPECT_EQ(report.Take(), ReportLines({L"CLOSE PRIMITIVE", L"SHELL BASED SURFACE MODEL"}));
    EXPECT_EQ(report.Write(block), 0);
    EXPECT_EQ(report.Take(), ReportLines({L"CLOSE PRIMITIVE", kPlane, kPlane, kPlane, kPlane, kPlane, kPlane}));
    EXPECT_EQ(report.Write(wire), 0);
    EXPECT_EQ(report.Take(), ReportLines({L"CLOSE PRIMITIVE"}));
    EXPECT_THROW(report.Write(missing), ZrStrongAssertFailed);
    EXPECT_EQ(report.Take(), ReportLines({L"CLOSE PRIMITIVE"}));
}

TEST(BoundedSolidDescribers, HalfSpaces)
{
    const ZrHalfSpaceSolidAgreed shell(new ZrShellBasedSurfaceModel, true);
    const ZrHalfSpaceSolidWithPoint rectangle(MakeBrepModel(MakeBrepRectangle(1, 2)), false);
    ZrTestReport report;
    EXPECT_EQ(report.Write(shell), 0);
    EXPECT_EQ(report.Take(), ReportLines({L"HALF SPACE SOLID AGREED", L"SHELL BASED SURFACE MODEL", L"", L"Orientation of the normal vector of the surface :",
                                          L"to the interior of the solid"}));
    EXPECT_EQ(report.Write(rectangle), 0);
    EXPECT_EQ(report.Take(), ReportLines({L"HALF SPACE SOLID WITH POINT", kPlane, L"", L"Orientation of the normal vector of the surface :",
                                          L"to the exterior of the solid"}));
}

// A boundary that is missing or of a kind no half-space may have ends the report after the title.
TEST(BoundedSolidDescribers, HalfSpaceWithoutBoundary)
{
    const ZrHalfSpaceSolidAgreed missing(nullptr, true), wire(new ZrWireItem, true);
    ZrTestReport report;
    EXPECT_THROW(report.Write(missing), ZrStrongAssertFailed);
    EXPECT_EQ(report.Take(), ReportLines({L"HALF SPACE SOLID AGREED"}));
    EXPECT_THROW(report.Write(wire), ZrStrongAssertFailed);
    EXPECT_EQ(report.Take(), ReportLines({L"HALF SPACE SOLID AGREED"}));
}

// Each label is continued by the first surface's report, or by the "no information" line; an empty
// line parts the two; nothing follows the until surfaces.
TEST(BoundedSolidDescribers, FromUntil)
{
    const ZrPtr<ZrBrepModel> openBox = MakeBrepModel(MakeBrepOpenBox(1, 1, 1));
    const ZrFromUntil untilOnly(nullptr, openBox), fromOnly(openBox, new ZrWireItem);
    ZrTestReport report;
    EXPECT_EQ(report.Write(untilOnly), 0);
    EXPECT_EQ(report.Take(), ReportLines({L"FROM UNTIL", L"SURFACE FROM : No information on FROM", L"", L"SURFACE UNTIL : PLANE", kPlane, kPlane, kPlane, kPlane}));
    EXPECT_EQ(report.Write(fromOnly), 0);
    EXPECT_EQ(report.Take(), ReportLines({L"FROM UNTIL", L"SURFACE FROM : PLANE", kPlane, kPlane, kPlane, kPlane, L"", L"SURFACE UNTIL : No information on UNTIL"}));
}

// The plane is kept loaded while it is read, and let go afterwards, also when the report ends.
TEST(BoundedSolidDescribers, MirrorPlanes)
{
    const ZrPtr<ZrgPlane> surface = MakePlane(PlacementAt({0, 0, 1}));
    const ZrPtr<ZrPlane> plane = new ZrPlane(surface);
    ZrMirrorTransformationPrimitive mirror, bareMirror, missing;
    mirror.SetMirrorPlane(plane);
    bareMirror.SetMirrorPlane(new ZrPlane);
    ZrTestReport report(0x6);
    EXPECT_EQ(report.Write(mirror), 0);
    EXPECT_EQ(report.Take(), ReportLines({L"MIRROR TRANSFORMATION PRIMITIVE", L"Plane : "}) + SurfaceReport(surface, 0x6));
    EXPECT_EQ(plane->GetProtectionCount(), 0);
    EXPECT_EQ(report.Write(bareMirror), 0);
    EXPECT_EQ(report.Take(), ReportLines({L"MIRROR TRANSFORMATION PRIMITIVE", L"Plane : "}));
    EXPECT_THROW(report.Write(missing), ZrStrongAssertFailed);
    EXPECT_EQ(report.Take(), ReportLines({L"MIRROR TRANSFORMATION PRIMITIVE", L"Plane : "}));
}

TEST(BoundedSolidDescribers, Projections)
{
    const ZrPtr<ZrPlane> plane = new ZrPlane(MakePlane(PlacementAt({0, 0, 0})));
    const ZrgVector3d direction{0.0, 0.6, 0.8};
    const ZrProjectionPrimitive shell(new ZrShellBasedSurfaceModel, plane, direction), rectangle(MakeBrepModel(MakeBrepRectangle(1, 1)), nullptr, direction),
        bareplane(new ZrWireItem, new ZrPlane, direction), missing(nullptr, plane, direction);
    const wchar_t* const directionLine = L"Projection Direction : x = 0.000000, y = 0.600000, z = 0.800000";
    ZrTestReport report(0, 2.0);
    EXPECT_EQ(report.Write(shell), 0);
    EXPECT_EQ(report.Take(), ReportLines({L"PROJECTION PRIMITIVE", L"SHELL BASED SURFACE MODEL", L"", L"PLANE : ", kPlane, L"", directionLine}));
    EXPECT_EQ(plane->GetProtectionCount(), 0);
    EXPECT_EQ(report.Write(rectangle), 0);
    EXPECT_EQ(report.Take(), ReportLines({L"PROJECTION PRIMITIVE", kPlane, L"", L"PLANE : ", L"", directionLine}));
    EXPECT_EQ(report.Write(bareplane), 0);
    EXPECT_EQ(report.Take(), ReportLines({L"PROJECTION PRIMITIVE", L"", L"PLANE : ", L"Unknown type", L"", directionLine}));
    EXPECT_THROW(report.Write(missing), ZrStrongAssertFailed);
    EXPECT_EQ(report.Take(), ReportLines({L"PROJECTION PRIMITIVE"}));
}

}  // namespace
