// The reports of geometric items: B-rep titles and face counts, points, faceted solids, geometric
// sets, and the extents they add to the report's box.
#include <gtest/gtest.h>

#include "brep_fixtures.h"
#include "describer_report.h"
#include "report_fixtures.h"
#include "report_geometry.h"
#include "tess_fixtures.h"
#include "zrkernel/geometric_items.h"
#include "zrkernel/surface_item.h"
#include "zrkernel/tessellation_attribute.h"
#include "zrkernel/wire_items.h"
#include "zrtolm/strong_assert.h"

namespace {

const ZrgVector3d kX{1, 0, 0}, kY{0, 1, 0};

TEST(GeometricItemDescribers, BrepTitlesAndFaceCounts)
{
    struct Case {
        const char* name;
        ZrBrepData* data;
        std::wstring expected;
    };
    const Case cases[] = {
        {"planar solid", MakeBrepBlock(1, 2, 3), ReportLines({L"Faceted solid", L"Number of faces : 6"})},
        {"solid", MakeBrepCylinder(1, 2), ReportLines({L"Solid", L"Number of faces : 3"})},
        {"one curved face", MakeBrepCylinderFace(1, 2), ReportLines({L"Surface", L"Number of faces : 1"})},
        {"planar open shell", MakeBrepOpenBox(1, 2, 3), ReportLines({L"Faceted surface", L"Number of faces : 5"})},
        {"one planar face", MakeBrepRectangle(1, 2), ReportLines({L"Faceted surface", L"Number of faces : 1"})},
    };
    for (const Case& c : cases) {
        const ZrPtr<ZrBrepModel> model = MakeBrepModel(c.data);
        ZrTestReport report;
        EXPECT_EQ(report.Write(*model), 0) << c.name;
        EXPECT_EQ(report.Text(), c.expected) << c.name;
    }
}

// Whatever the flags: the exact box in the frame of the writer data, or the tessellation's box when
// the model has one; the boxes of several reports add up.
TEST(GeometricItemDescribers, BrepBoxes)
{
    const ZrPtr<ZrBrepModel> block = MakeBrepModel(MakeBrepBlock(1, 2, 3));
    ZrTestReport report;
    report.data.CurrentPlacement() = MakeReportMatrix({10, 0, 0}, kX, kY, false, 2.0);
    report.Write(*block);
    ExpectReportBox(report.data.Box(), {20, 0, 0}, {22, 4, 6});

    ZrTestReport mirrored;
    mirrored.data.CurrentPlacement() = MakeReportMatrix({10, 0, 0}, kX, kY, true, 2.0);
    mirrored.Write(*block);
    ExpectReportBox(mirrored.data.Box(), {20, 0, -6}, {22, 4, 0});

    const ZrPtr<ZrBrepModel> tessellated = MakeBrepModel(MakeBrepBlock(1, 2, 3));
    ZrAttachTessellationAttribute(tessellated.Get(), new ZrAnyTessDataPointer(MakeCubeTess(ZrTestTessForm::Stored, {5, 5, 5}), -1));
    ZrTestReport fromTessellation;
    fromTessellation.Write(*tessellated);
    ExpectReportBox(fromTessellation.data.Box(), {5, 5, 5}, {6, 6, 6});
    fromTessellation.Write(*block);
    ExpectReportBox(fromTessellation.data.Box(), {0, 0, 0}, {6, 6, 6});
}

// A model without exact data reports its tessellation's faces and box; without a tessellation either
// the exact box cannot be taken, after every line is written.
TEST(GeometricItemDescribers, BrepWithoutExactData)
{
    ZrBrepModel tessellated;
    ZrAttachTessellationAttribute(&tessellated, new ZrAnyTessDataPointer(MakeCubeTess(ZrTestTessForm::Stored), -1));
    ZrTestReport report;
    EXPECT_EQ(report.Write(tessellated), 0);
    EXPECT_EQ(report.Take(), ReportLines({L"Number of faces : 6"}));
    ExpectReportBox(report.data.Box(), {0, 0, 0}, {1, 1, 1});
    const ZrBrepModel bare;
    EXPECT_THROW(report.Write(bare), ZrStrongAssertFailed);
    EXPECT_EQ(report.Take(), L"");
}

// The curve writer's report alone; the tessellation's box only with the flag 0x1.
TEST(GeometricItemDescribers, CurveItems)
{
    const ZrPtr<ZrgLine> line = MakeLine({0, 0, 0}, {1, 0, 0}, ZrgInterval(0.0, 2.0));
    ZrCurve item(line);
    ZrAttachTessellationAttribute(&item, MakePolylineTess({{0, 0, 0}, {2, 0, 0}, {2, 3, 0}}));
    ZrTestReport withBox(0x1 | 0x6, 2.0);
    EXPECT_EQ(withBox.Write(item), 0);
    EXPECT_EQ(withBox.Text(), CurveReport(line, 0x7, 2.0));
    ExpectReportBox(withBox.data.Box(), {0, 0, 0}, {2, 3, 0});
    ZrTestReport withoutBox(0x6);
    EXPECT_EQ(withoutBox.Write(item), 0);
    EXPECT_EQ(withoutBox.Text(), CurveReport(line, 0x6));
    EXPECT_FALSE(withoutBox.data.Box().IsValid());
    const ZrCurve bare(nullptr);
    ZrTestReport unknown(0x1);
    EXPECT_EQ(unknown.Write(bare), 0);
    EXPECT_EQ(unknown.Text(), ReportLines({L"Unknown type"}));
    EXPECT_FALSE(unknown.data.Box().IsValid());
}

// A plane item with a surface is the surface's report; without one, its title.
TEST(GeometricItemDescribers, PlaneItems)
{
    const ZrPtr<ZrgPlane> surface = MakePlane(PlacementAt({0, 0, 2}));
    const ZrPlane plane(surface), bare;
    ZrTestReport report(0x6, 2.0);
    EXPECT_EQ(report.Write(plane), 0);
    EXPECT_EQ(report.Take(), SurfaceReport(surface, 0x6, 2.0));
    EXPECT_EQ(report.Write(bare), 0);
    EXPECT_EQ(report.Take(), ReportLines({L"PLANE"}));
}

// The line shows the point's own coordinates; the box gets the point in the box frame, and only
// with flag 0x1 and several entities selected.
TEST(GeometricItemDescribers, Points)
{
    const ZrPoint point(new ZrgVector3d(1, 2, 3));
    struct Case {
        int options;
        bool multiple;
        bool added;
    };
    for (const Case c : {Case{0x1, true, true}, Case{0x1, false, false}, Case{0x6, true, false}}) {
        ZrTestReport report(c.options, 2.0);
        report.data.SetMultipleSel(c.multiple);
        report.data.CurrentPlacement() = MakeReportMatrix({10, 0, 0}, kX, kY, false, 1.0);
        EXPECT_EQ(report.Write(point), 0);
        EXPECT_EQ(report.Text(), ReportLines({L"Point : x = 2.000000, y = 4.000000, z = 6.000000"}));
        if (c.added)
            ExpectReportBox(report.data.Box(), {11, 2, 3}, {11, 2, 3});
        else
            EXPECT_FALSE(report.data.Box().IsValid()) << c.options << c.multiple;
    }
    const ZrPoint bare(nullptr);
    ZrTestReport report(0x1);
    report.data.SetMultipleSel(true);
    EXPECT_EQ(report.Write(bare), 0);
    EXPECT_EQ(report.Text(), L"");
    EXPECT_FALSE(report.data.Box().IsValid());
}

// The polygonal data (a cube, 6 faces) gives the count before the tessellation member (a plate, 1
// face); the count needs flag 0x2 or 0x4, the box none.
TEST(GeometricItemDescribers, FacetedSolids)
{
    const ZrPtr<ZrPolyBrepData> cube = MakePolyBrepData(MakeCubeMesh({0, 0, 0}, 2.0), false);
    const ZrPtr<ZrAnyTessData> plate = MakeTess(MakePlateMesh({0, 0, 0}, 1.0, 2), ZrTestTessForm::Stored);
    const ZrFacetedSolid both(cube, plate), tessellationOnly(nullptr, plate), neither(nullptr, nullptr);
    struct Case {
        const ZrFacetedSolid& solid;
        int options;
        std::wstring expected;
    };
    const Case cases[] = {
        {both, 0, ReportLines({L"Faceted solid"})},
        {both, 0x2, ReportLines({L"Faceted solid", L"Number of faces : 6"})},
        {tessellationOnly, 0x4, ReportLines({L"Faceted solid", L"Number of faces : 1"})},
        {neither, 0x6, ReportLines({L"Faceted solid"})},
    };
    for (const Case& c : cases) {
        ZrTestReport report(c.options);
        EXPECT_EQ(report.Write(c.solid), 0);
        EXPECT_EQ(report.Text(), c.expected);
    }
    ZrTestReport report;
    report.Write(both);
    ExpectReportBox(report.data.Box(), {0, 0, 0}, {2, 2, 2});
    ZrTestReport empty;
    empty.Write(neither);
    EXPECT_FALSE(empty.data.Box().IsValid());
}

TEST(GeometricItemDescribers, GeometricSets)
{
    ZrGeometricSet empty, two;
    two.AddItem(new ZrWireItem);
    two.AddItem(nullptr);
    ZrTestReport report;
    EXPECT_EQ(report.Write(empty), 0);
    EXPECT_EQ(report.Take(), ReportLines({L"GEOMETRIC SET", L"Number of entities :0"}));
    EXPECT_EQ(report.Write(two), 0);
    EXPECT_EQ(report.Take(), ReportLines({L"GEOMETRIC SET", L"Number of entities :2"}));
}

}  // namespace
