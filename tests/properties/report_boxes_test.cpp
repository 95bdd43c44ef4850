// The report boxes: tessellation boxes of every tessellation form, the exact box of a B-rep in the
// box frame (placement, scale, mirror and the inverted axis, boxes derived by hand), point boxes and
// the size limit of curve boxes.
#include <gtest/gtest.h>

#include <cmath>

#include "brep_fixtures.h"
#include "describer_report.h"
#include "faceless_brep.h"
#include "properties/report_boxes.h"
#include "report_box_fixtures.h"
#include "tess_fixtures.h"
#include "zrkernel/tessellation_attribute.h"
#include "zrkernel/wire_items.h"
#include "zrtolm/strong_assert.h"
#include "zrtolm/surface_bspline.h"
#include "zrtolm/surface_elementary.h"

namespace {

const ZrgVector3d kX{1.0, 0.0, 0.0}, kY{0.0, 1.0, 0.0};

TEST(ReportBoxes, BoxTooLargeFromAMagnitudeOf1e8)
{
    const double below = std::nextafter(1e8, 0.0);
    EXPECT_FALSE(IsBoxTooLarge(ZrgBoundingBox({-below, 0.0, 0.0}, {1.0, below, 1.0})));
    EXPECT_TRUE(IsBoxTooLarge(ZrgBoundingBox({0.0, 0.0, 0.0}, {1e8, 1.0, 1.0})));
    EXPECT_TRUE(IsBoxTooLarge(ZrgBoundingBox({0.0, 0.0, -1e8}, {1.0, 1.0, 1.0})));
    EXPECT_FALSE(IsBoxTooLarge(ZrgBoundingBox()));
}

// The block [0, 1] x [0, 2] x [0, 3]: p goes to axis⁻¹(placement(p)).
TEST(ReportBoxes, ExactBoxInTheBoxFrame)
{
    const ZrPtr<ZrBrepModel> model = MakeBrepModel(MakeBrepBlock(1.0, 2.0, 3.0));
    const ZrReportPropMatrix identity;
    struct Case {
        const char* name;
        ZrReportPropMatrix placement, axis;
        ZrgVector3d min, max;
    };
    const Case cases[] = {
        {"identity", identity, identity, {0, 0, 0}, {1, 2, 3}},
        {"placed at (10, 0, 0), scale 2", MakeReportMatrix({10, 0, 0}, kX, kY, false, 2.0), identity, {20, 0, 0}, {22, 4, 6}},
        {"placed and mirrored", MakeReportMatrix({10, 0, 0}, kX, kY, true, 2.0), identity, {20, 0, -6}, {22, 4, 0}},
        // world (x, y, z) is (y, -x, z) in an axis turned a quarter about z
        {"axis turned a quarter", identity, MakeReportMatrix({0, 0, 0}, kY, {-1, 0, 0}, false, 1.0), {0, -1, 0}, {2, 0, 3}},
        // world = 0.5 (O + local): local = 2 world - O
        {"axis at (1, 0, 0), scale 0.5", identity, MakeReportMatrix({1, 0, 0}, kX, kY, false, 0.5), {-1, 0, 0}, {1, 4, 6}},
    };
    for (const Case& c : cases) {
        ZrgBoundingBox box({-5, -5, -5}, {-4, -4, -4});
        EXPECT_FALSE(AddBrepBox(*model, c.placement, c.axis, &box));
        ExpectReportBox(box, c.min, c.max, c.name);
    }
}

// The cylinder of radius 1 on [0, 2] in z, placed at (0, 0, 1) and mirrored: z goes to 1 - z.
TEST(ReportBoxes, ExactBoxOfAMirroredCylinder)
{
    const ZrPtr<ZrBrepModel> model = MakeBrepModel(MakeBrepCylinder(1.0, 2.0));
    ZrgBoundingBox box;
    AddBrepBox(*model, MakeReportMatrix({0, 0, 1}, kX, kY, true, 1.0), ZrReportPropMatrix(), &box);
    ExpectReportBox(box, {-1, -1, -1}, {1, 1, 1}, "(0, 0, 1) + (x, y, -z)");
}

// A placement of scale 0 takes the whole B-rep to one point. The kernel cannot move its circles,
// lines, planes and cylinder there; their boxes, which would stand in the B-rep's own frame, add
// nothing.
TEST(ReportBoxes, CurvesAndSurfacesTheKernelCannotMoveAddNothing)
{
    const ZrPtr<ZrBrepModel> model = MakeBrepModel(MakeBrepCylinder(1.0, 2.0));
    ZrgBoundingBox box;
    AddBrepBox(*model, MakeReportMatrix({3, 4, 5}, kX, kY, false, 0.0), ZrReportPropMatrix(), &box);
    ExpectReportBox(box, {0, 0, 0}, {0, 0, 0}, "the origin");
}

// The box moves copies of the geometry: the data stays where it is, and asking twice gives the same.
TEST(ReportBoxes, ExactBoxLeavesTheDataAsItIs)
{
    const ZrPtr<ZrBrepData> data = MakeBrepCylinder(1.0, 2.0);
    const ZrgBoundingBox before = data->GetBox();
    const ZrReportPropMatrix placement = MakeReportMatrix({3, 0, 0}, kX, kY, false, 1.0);
    ZrgBoundingBox first, second;
    ComputeBrepBox(data, placement, ZrReportPropMatrix(), &first);
    ComputeBrepBox(data, placement, ZrReportPropMatrix(), &second);
    ExpectReportBox(first, {2, -1, 0}, {4, 1, 2}, "cylinder of radius 1 around (3, 0)");
    ExpectReportBox(second, first.min, first.max, "asked again");
    ExpectReportBox(data->GetBox(), before.min, before.max, "data box");
}

// A face without vertices or edges on a B-spline whose rows collapse: the first pass leaves it out,
// the second takes its control points, moved once into the box frame; the data's scale applies last.
TEST(ReportBoxes, CollapsedBSplineFaceComesFromTheSecondPass)
{
    const ZrPtr<ZrBrepData> data = MakeBrepCollapsedBSplineFace({0, 0, 0}, {1, 2, 3});
    ASSERT_TRUE(data);
    const ZrReportPropMatrix placement = MakeReportMatrix({10, 0, 0}, kX, kY, false, 1.0);
    ZrgBoundingBox box;
    ComputeBrepBox(data, placement, ZrReportPropMatrix(), &box);
    ExpectReportBox(box, {10, 0, 0}, {11, 2, 3}, "segment from (10, 0, 0) to (11, 2, 3)");
    data->SetScale(2.0);
    ComputeBrepBox(data, placement, ZrReportPropMatrix(), &box);
    ExpectReportBox(box, {20, 0, 0}, {22, 4, 6}, "times the data's scale");
}

TEST(ReportBoxes, BrepWithoutTopologyOrDataLeavesTheBox)
{
    const ZrPtr<ZrBrepData> faceless = MakeFacelessBrepData();
    const ZrgBoundingBox kept({-5, -5, -5}, {-4, -4, -4});
    ZrgBoundingBox box = kept;
    EXPECT_FALSE(ComputeBrepBox(faceless, ZrReportPropMatrix(), ZrReportPropMatrix(), &box));
    EXPECT_FALSE(ComputeBrepBox(nullptr, ZrReportPropMatrix(), ZrReportPropMatrix(), &box));
    ExpectReportBox(box, kept.min, kept.max, "untouched");
    const ZrBrepModel withoutData;
    EXPECT_THROW(AddBrepBox(withoutData, ZrReportPropMatrix(), ZrReportPropMatrix(), &box), ZrStrongAssertFailed);
}

TEST(ReportBoxes, BSplineSurfaceBoxIsTheBoxOfItsNet)
{
    ZrTStructArray<ZrgVector3d> net;
    for (const ZrgVector3d& p : {ZrgVector3d{0, 0, 0}, ZrgVector3d{0, 1, 2}, ZrgVector3d{1, 0, -1}, ZrgVector3d{1, 1, 0}}) net.Add(p);
    ZrTArray<double> weights, knots;
    knots.Add(0.0);
    knots.Add(1.0);
    ZrTArray<int> multiplicities;
    multiplicities.Add(2);
    multiplicities.Add(2);
    ZrgBSplineSurface* created = nullptr;
    ASSERT_EQ(ZrgBSplineSurface::Create(net, 2, 2, weights, knots, knots, multiplicities, multiplicities, 1, 1, false, false, created), 0);
    const ZrPtr<ZrgSurface> surface = created;
    ZrgBoundingBox box;
    bool excluded = true;
    EXPECT_EQ(ComputeBSplineSurfaceBox(surface, &box, &excluded), 0);
    EXPECT_FALSE(excluded);
    ExpectReportBox(box, {0, 0, -1}, {1, 1, 2}, "net");
    ZrgPlane* madePlane = nullptr;
    ASSERT_EQ(ZrgPlane::Create(ZrgAxis2Placement(), madePlane), 0);
    const ZrPtr<ZrgSurface> plane = madePlane;
    EXPECT_EQ(ComputeBSplineSurfaceBox(plane, &box, &excluded), -1);
    EXPECT_FALSE(box.IsValid());
    EXPECT_EQ(ComputeBSplineSurfaceBox(nullptr, &box, &excluded), -1);
}

// The unit cube's tessellation, attached in each form; faces in the order -x, +x, -y, +y, -z, +z.
TEST(ReportBoxes, TessellationBoxOfEveryForm)
{
    const ZrTestMesh cube = MakeCubeMesh({0, 0, 0}, 1.0);
    const ZrPtr<ZrAnyTessData> stored = MakeTess(cube, ZrTestTessForm::Stored);
    const ZrPtr<ZrAnyTessData> polyBrep = MakeTess(cube, ZrTestTessForm::PolyBrep);
    const ZrTestMeshArray faces(cube);
    const ZrPtr<ZrArrayOfTessData> array = new ZrArrayOfTessData;
    for (const ZrPtr<ZrAnyTessData>& face : faces.faces.GetTessellations()) array->Add(face);
    const int plusX = 1;
    struct Case {
        const char* name;
        ZrMemoryManageableObject* tessellation;
        const int* face;
        bool valid;
        ZrgVector3d min, max;
    };
    const Case cases[] = {
        {"pointer to a stored tessellation", new ZrAnyTessDataPointer(stored, -1), nullptr, true, {5, 0, 0}, {6, 1, 1}},
        {"its face +x", new ZrAnyTessDataPointer(stored, -1), &plusX, true, {6, 0, 0}, {6, 1, 1}},
        {"stored tessellation", stored, &plusX, true, {6, 0, 0}, {6, 1, 1}},
        {"pointer to poly-brep data", new ZrAnyTessDataPointer(polyBrep, -1), nullptr, false, {}, {}},
        {"poly-brep data, face index not used", polyBrep, &plusX, true, {5, 0, 0}, {6, 1, 1}},
        {"array", array, nullptr, true, {5, 0, 0}, {6, 1, 1}},
        {"array entry +x", array, &plusX, true, {6, 0, 0}, {6, 1, 1}},
    };
    for (const Case& c : cases) {
        ZrWireItem item;
        item.SetTransformation(MakeTranslation({5, 0, 0}));
        ZrAttachTessellationAttribute(&item, c.tessellation);
        ZrgBoundingBox box({-5, -5, -5}, {-4, -4, -4});
        AddTessellationBox(&item, &box, c.face);
        if (c.valid)
            ExpectReportBox(box, c.min, c.max, c.name);
        else
            EXPECT_FALSE(box.IsValid()) << c.name;
    }
}

TEST(ReportBoxes, TessellationBoxWithoutTessellationOrFace)
{
    ZrgBoundingBox box({0, 0, 0}, {1, 1, 1});
    AddTessellationBox(nullptr, &box, nullptr);
    EXPECT_FALSE(box.IsValid());
    ZrWireItem bare;
    box = ZrgBoundingBox({0, 0, 0}, {1, 1, 1});
    AddTessellationBox(&bare, &box, nullptr);
    EXPECT_FALSE(box.IsValid());

    const ZrPtr<ZrArrayOfTessData> array = new ZrArrayOfTessData;
    array->Add(nullptr);
    ZrWireItem item;
    ZrAttachTessellationAttribute(&item, array);
    const int pastTheEnd = 1, negative = -1, nullEntry = 0;
    AddTessellationBox(&item, &box, &pastTheEnd);
    EXPECT_FALSE(box.IsValid());
    EXPECT_THROW(AddTessellationBox(&item, &box, &negative), ZrStrongAssertFailed);
    EXPECT_THROW(AddTessellationBox(&item, &box, &nullEntry), ZrStrongAssertFailed);
}

TEST(ReportBoxes, PointInTheBoxFrame)
{
    const ZrPoint point(new ZrgVector3d(1, 2, 3));
    const ZrPoint bare(nullptr);
    ZrgBoundingBox box;
    EXPECT_TRUE(AddPointToBox(point, MakeReportMatrix({10, 0, 0}, kX, kY, true, 2.0), ZrReportPropMatrix(), &box));
    ExpectReportBox(box, {22, 4, -6}, {22, 4, -6}, "2 ((10, 0, 0) + (1, 2, -3))");
    EXPECT_FALSE(AddPointToBox(bare, ZrReportPropMatrix(), ZrReportPropMatrix(), &box));
    ExpectReportBox(box, {22, 4, -6}, {22, 4, -6}, "unchanged");
}

}  // namespace
