// The reports of the features made of elements: the count line, blocks numbered from 1, the codes
// outside the tables, the lengths scaled and the draft's angle and vector as held.
#include <gtest/gtest.h>

#include "describer_report.h"
#include "report_fixtures.h"
#include "zrkernel/solid_features.h"
#include "zrtolm/strong_assert.h"

namespace {

TEST(FeatureDescribers, ChamferElements)
{
    ZrChamfer chamfer;
    chamfer.AddElement(new ZrChamferElement(0, 1, 1.0, 2.0));
    chamfer.AddElement(new ZrChamferElement(1, 3, 0.25, 0.5));
    chamfer.AddElement(new ZrChamferElement(7, 0, 0.0, 0.0));
    ZrTestReport report(0, 10.0);
    EXPECT_EQ(report.Write(chamfer), 0);
    EXPECT_EQ(report.Text(), ReportLines({L"CHAMFER",
                                          L"Number of Chamfer Elements =3",
                                          L"",
                                          L"ELEMENT 1 :",
                                          L"Chamfer Type : TWO DISTANCES",
                                          L"Propagation Mode : AUTOMATIC",
                                          L"Offset1 = 10.000000",
                                          L"Offset2 = 20.000000",
                                          L"",
                                          L"ELEMENT 2 :",
                                          L"Chamfer Type : DISTANCE ANGLE",
                                          L"Unknown Chamfer Propagation Mode",
                                          L"Offset1 = 2.500000",
                                          L"Offset2 = 5.000000",
                                          L"",
                                          L"ELEMENT 3 :",
                                          L"Unknown Chamfer Type",
                                          L"Propagation Mode : MODEERROR",
                                          L"Offset1 = 0.000000",
                                          L"Offset2 = 0.000000",
                                          L""}));
}

TEST(FeatureDescribers, FilletTypesAndModes)
{
    struct Case {
        int type, mode;
        const wchar_t* typeLine;
        const wchar_t* modeLine;
    };
    const Case cases[] = {
        {0, 0, L"Fillet Type : SIMPLE FACE FACE", L"Propagation Mode : MODEERROR"},
        {1, 1, L"Fillet Type : SIMPLE", L"Propagation Mode : AUTOMATIC"},
        {2, 2, L"Fillet Type : FACE FACE", L"Propagation Mode : MANUAL"},
        {3, 3, L"Fillet Type : ROUND CORNER", L"Unknown Fillet Propagation Mode"},
        {4, -1, L"Fillet Type : TRI TANGENT", L"Unknown Fillet Propagation Mode"},
        {5, 1, L"Fillet Type : VARIABLE RADIUS", L"Propagation Mode : AUTOMATIC"},
        {6, 1, L"Unknown Fillet Type", L"Propagation Mode : AUTOMATIC"},
        {-1, 1, L"Unknown Fillet Type", L"Propagation Mode : AUTOMATIC"},
    };
    for (const Case& c : cases) {
        ZrFillet fillet;
        fillet.AddElement(new ZrFilletElement(c.type, c.mode, 1.0));
        ZrTestReport report(0, 2.0);
        EXPECT_EQ(report.Write(fillet), 0);
        EXPECT_EQ(report.Text(), ReportLines({L"FILLET", L"Number of Fillet Elements = 1", L"", L"ELEMENT 1 :", c.typeLine, c.modeLine,
                                              L"Radius = 2.000000", L""}))
            << c.type << " " << c.mode;
    }
}

// The angle and the vector are not scaled; no empty line follows a draft element.
TEST(FeatureDescribers, DraftElements)
{
    ZrDraft draft;
    draft.AddElement(new ZrDraftElement(5.0, {0.0, 0.0, 1.0}));
    draft.AddElement(new ZrDraftElement(-1.5, {1.0, 0.0, 0.0}));
    ZrTestReport report(0, 2.0);
    EXPECT_EQ(report.Write(draft), 0);
    EXPECT_EQ(report.Text(), ReportLines({L"DRAFT", L"Number of Draft Elements = 2", L"", L"ELEMENT 1 :", L"Angle = 5.000000",
                                          L"Vector : x = 0.000000, y = 0.000000, z = 1.000000", L"ELEMENT 2 :", L"Angle = -1.500000",
                                          L"Vector : x = 1.000000, y = 0.000000, z = 0.000000"}));
}

TEST(FeatureDescribers, HollowAndThicknessElements)
{
    ZrHollow hollow;
    hollow.AddElement(new ZrHollowElement(0.5, 1.5));
    ZrThickness thickness;
    thickness.AddElement(new ZrThicknessElement(0.5));
    thickness.AddElement(new ZrThicknessElement(0.0));
    ZrTestReport report(0, 2.0);
    EXPECT_EQ(report.Write(hollow), 0);
    EXPECT_EQ(report.Take(), ReportLines({L"HOLLOW", L"Number of Hollow Elements = 1", L"", L"ELEMENT 1 :", L"Offset1 = 1.000000", L"Offset2 = 3.000000", L""}));
    EXPECT_EQ(report.Write(thickness), 0);
    EXPECT_EQ(report.Take(), ReportLines({L"THICKNESS", L"Number of Thickness Elements = 2", L"", L"ELEMENT 1 :", L"Thickness = 1.000000", L"",
                                          L"ELEMENT 2 :", L"Thickness = 0.000000", L""}));
}

TEST(FeatureDescribers, FeaturesWithoutElements)
{
    ZrTestReport report;
    report.Write(ZrChamfer());
    EXPECT_EQ(report.Take(), ReportLines({L"CHAMFER", L"Number of Chamfer Elements =0", L""}));
    report.Write(ZrFillet());
    EXPECT_EQ(report.Take(), ReportLines({L"FILLET", L"Number of Fillet Elements = 0", L""}));
    report.Write(ZrDraft());
    EXPECT_EQ(report.Take(), ReportLines({L"DRAFT", L"Number of Draft Elements = 0", L""}));
    report.Write(ZrHollow());
    EXPECT_EQ(report.Take(), ReportLines({L"HOLLOW", L"Number of Hollow Elements = 0", L""}));
    report.Write(ZrThickness());
    EXPECT_EQ(report.Take(), ReportLines({L"THICKNESS", L"Number of Thickness Elements = 0", L""}));
}

// A null element ends the report after its number; the working copy's references are given back.
TEST(FeatureDescribers, NullElementStopsTheReport)
{
    ZrHollow hollow;
    ZrHollowElement* first = new ZrHollowElement(1.0, 2.0);
    hollow.AddElement(first);
    hollow.AddElement(nullptr);
    ZrThickness thickness;
    thickness.AddElement(nullptr);
    ZrTestReport report;
    EXPECT_THROW(report.Write(hollow), ZrStrongAssertFailed);
    EXPECT_EQ(report.Take(), ReportLines({L"HOLLOW", L"Number of Hollow Elements = 2", L"", L"ELEMENT 1 :", L"Offset1 = 1.000000", L"Offset2 = 2.000000", L"",
                                          L"ELEMENT 2 :"}));
    EXPECT_EQ(first->GetReferenceCount(), 1);
    EXPECT_THROW(report.Write(thickness), ZrStrongAssertFailed);
    EXPECT_EQ(report.Take(), ReportLines({L"THICKNESS", L"Number of Thickness Elements = 1", L"", L"ELEMENT 1 :"}));
}

}  // namespace
