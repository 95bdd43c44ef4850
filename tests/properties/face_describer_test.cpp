// The report of a face: name, basis surface, trim loops in model and parameter space, and the face
// box taken from the tessellation of the item the host names.
#include <gtest/gtest.h>

#include <initializer_list>

#include "brep_fixtures.h"
#include "describer_report.h"
#include "properties/describer_labels.h"
#include "properties/trim_loop_lines.h"
#include "report_fixtures.h"
#include "report_geometry.h"
#include "tess_fixtures.h"
#include "zrkernel/face.h"
#include "zrkernel/tessellation_attribute.h"
#include "zrkernel/wire_items.h"
#include "zrtolm/strong_assert.h"

namespace {

struct TrimArrays {
    ZrTArray<int> loopSizes;
    ZrSArray<ZrPtr<ZrgCurve>> curves;
    ZrTArray<bool> senses;
};

// count lines (each reported as "LINE" at writer flags 0), the loop sizes and the senses given.
TrimArrays Lines(int count, std::initializer_list<int> loopSizes, std::initializer_list<bool> senses)
{
    TrimArrays arrays;
    for (int i = 0; i < count; ++i) arrays.curves.Add(ZrPtr<ZrgCurve>(MakeLine({0, 0, 0}, {1, 0, 0}, ZrgInterval(0.0, 1.0 + i))));
    for (int size : loopSizes) arrays.loopSizes.Add(size);
    for (bool sense : senses) arrays.senses.Add(sense);
    return arrays;
}

std::wstring Loops(const TrimArrays& arrays)
{
    ZrTestReport report;
    WriteTrimLoops(ZrDescriberReport(&report.data), arrays.loopSizes, arrays.curves, arrays.senses, kLabel3dTrimCurve);
    return report.Text();
}

// Loops of 2 and 3 over five curves: 1, 2 under loop 1 and 1, 2, 3 under loop 2, no loop line at
// the end; a false sense is "Reverse".
TEST(FaceDescriber, TrimLoopsNumberTheirCurves)
{
    EXPECT_EQ(Loops(Lines(5, {2, 3}, {false, true, true, true, true})),
              ReportLines({L"", L"LOOP 1", L"3D TRIM CURVE 1", L"Sense: Reverse", L"LINE", L"", L"3D TRIM CURVE 2", L"Sense: Normal", L"LINE", L"", L"LOOP 2",
                           L"3D TRIM CURVE 1", L"Sense: Normal", L"LINE", L"", L"3D TRIM CURVE 2", L"Sense: Normal", L"LINE", L"", L"3D TRIM CURVE 3",
                           L"Sense: Normal", L"LINE"}));
    // A loop size of 0 never matches; a null curve is of no known kind.
    TrimArrays open = Lines(3, {0}, {true, true, true});
    open.curves[1] = nullptr;
    EXPECT_EQ(Loops(open), ReportLines({L"", L"LOOP 1", L"3D TRIM CURVE 1", L"Sense: Normal", L"LINE", L"", L"3D TRIM CURVE 2", L"Sense: Normal",
                                        L"Unknown type", L"", L"3D TRIM CURVE 3", L"Sense: Normal", L"LINE"}));
}

// Loop sizes or senses that run out before the curves end the report where they are read.
TEST(FaceDescriber, TrimArraysThatRunOut)
{
    ZrTestReport report;
    const ZrDescriberReport describer(&report.data);
    const TrimArrays fewSizes = Lines(2, {1}, {true, true});
    EXPECT_THROW(WriteTrimLoops(describer, fewSizes.loopSizes, fewSizes.curves, fewSizes.senses, kLabel3dTrimCurve), ZrStrongAssertFailed);
    EXPECT_EQ(report.Take(), ReportLines({L"", L"LOOP 1", L"3D TRIM CURVE 1", L"Sense: Normal", L"LINE", L"", L"LOOP 2", L"3D TRIM CURVE 1",
                                          L"Sense: Normal", L"LINE"}));
    const TrimArrays fewSenses = Lines(2, {2}, {true});
    EXPECT_THROW(WriteTrimLoops(describer, fewSenses.loopSizes, fewSenses.curves, fewSenses.senses, kLabel3dTrimCurve), ZrStrongAssertFailed);
    EXPECT_EQ(report.Take(), ReportLines({L"", L"LOOP 1", L"3D TRIM CURVE 1", L"Sense: Normal", L"LINE", L"", L"3D TRIM CURVE 2"}));
}

// A face on the whole plane has a basis surface and no loops.
TEST(FaceDescriber, FaceWithoutTrimCurves)
{
    const ZrPtr<ZrBrepData> data = MakeUnboundedPlaneFace();
    ZrFace& face = *data->GetFace(0);
    face.SetName(L"Floor");
    ZrTestReport report;
    EXPECT_EQ(report.Write(face), 0);
    EXPECT_EQ(report.Text(), ReportLines({L"FACE", L"Name : Floor", L"BASIS SURFACE INFORMATION", L"PLANE", L"", L"No Information on 3d Trim Curves.", L"",
                                          L"No Information on UV Trim Curves."}));
}

// The square with a round hole: an outer loop of four lines and an inner one of a circle, in model
// space and then in parameter space, each curve with its own report.
TEST(FaceDescriber, FaceWithTwoLoops)
{
    const ZrPtr<ZrBrepData> data = MakeBrepSquareWithHole(4.0, 1.0);
    const ZrFace& face = *data->GetFace(0);
    TrimArrays model, uv;
    ASSERT_EQ(face.Get3dTrimCurves(model.loopSizes, model.curves, model.senses, 1), 0);
    ASSERT_EQ(face.GetUvTrimCurves(uv.loopSizes, uv.curves, uv.senses, 1), 0);
    ASSERT_EQ(model.curves.GetSize(), 5u);
    // An empty line before each loop line and after each curve's report but the last.
    const auto loops = [](const TrimArrays& arrays, const wchar_t* label) {
        const auto curve = [&](int i, int number) {
            return ReportLines({label + std::to_wstring(number), arrays.senses[i] ? L"Sense: Normal" : L"Sense: Reverse"}) + CurveReport(arrays.curves[i], 0);
        };
        std::wstring text = ReportLines({L"", L"LOOP 1"});
        for (int i = 0; i < 4; ++i) text += curve(i, i + 1) + ReportLines({L""});
        return text + ReportLines({L"LOOP 2"}) + curve(4, 1);
    };
    const ZrPtr<ZrgSurface> basis = face.CreateBasisSurface(1);
    ZrTestReport report;
    EXPECT_EQ(report.Write(face), 0);
    EXPECT_EQ(report.Text(),
              ReportLines({L"FACE", L"BASIS SURFACE INFORMATION"}) + SurfaceReport(basis, 0) + loops(model, L"3D TRIM CURVE ") + loops(uv, L"UV TRIM CURVE "));
}

// Only with an item named by the host, the face's box in that item's tessellation (face 0 of the
// unit cube is its -x side).
TEST(FaceDescriber, FaceBoxFromTheNamedItem)
{
    const ZrPtr<ZrBrepData> data = MakeBrepRectangle(1, 1);
    const ZrFace& face = *data->GetFace(0);
    ZrTestReport withoutItem;
    withoutItem.Write(face);
    EXPECT_FALSE(withoutItem.data.Box().IsValid());
    ZrWireItem owner;
    ZrAttachTessellationAttribute(&owner, new ZrAnyTessDataPointer(MakeCubeTess(ZrTestTessForm::Stored, {0, 0, 0}, 2.0), -1));
    ZrTestReport withItem;
    withItem.data.SetOptRepItem(&owner);
    withItem.Write(face);
    ExpectReportBox(withItem.data.Box(), {0, 0, 0}, {0, 2, 2});
}

}  // namespace
