#include <gtest/gtest.h>

#include "body_fixtures.h"
#include "distance/box_contains_box.h"
#include "zrmivo/multi_tess_pointer.h"
#include "zrmivo/poly_distance_array.h"

namespace {

using namespace distance_test;

ZrBrepData* Block(double x0) { return MakeBrepBlockAt({x0, 0, 0}, {x0 + 1, 1, 1}); }

// The box helpers of the poly-brep distances.
class PolyBrepBoxes : public ZrDistancePolyBrep {
public:
    using ZrDistancePolyBrep::ComputeFaceTrianglesBoxesOfPoly;
    using ZrDistancePolyBrep::HowManyBoxes;
};

TEST(PolyBrepPairs, Result1LiesOnTheCallersSecondItemInEitherOrder)
{
    const ZrTestSolid polyA = MakeCubePolyBrep({0, 0, 0}, 1.0), polyB = MakeCubePolyBrep({3, 0, 0}, 1.0);
    const TessellatedBrep brepB(Block(3));
    struct Case {
        const char* name;
        const ZrRepresentationItem* first;
        const ZrRepresentationItem* second;
        const ZrAnyTessDataPointer* tess1;
        const ZrAnyTessDataPointer* tess2;
        double result1X;
        bool swapped;
    };
    const Case cases[] = {
        {"poly-brep, poly-brep", polyA.item.Get(), polyB.item.Get(), polyA.tessellation.Get(), polyB.tessellation.Get(), 3.0, false},
        {"poly-brep, poly-brep reversed", polyB.item.Get(), polyA.item.Get(), polyB.tessellation.Get(), polyA.tessellation.Get(), 1.0, false},
        {"poly-brep, B-rep", polyA.item.Get(), brepB.item.Get(), polyA.tessellation.Get(), brepB.pointer.Get(), 3.0, false},
        {"B-rep, poly-brep", brepB.item.Get(), polyA.item.Get(), brepB.pointer.Get(), polyA.tessellation.Get(), 1.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ZrDistanceParameters params = WithPointers(c.tess1, c.tess2);
        ZrSArray<ZrDistanceResult> out;
        ASSERT_EQ(ZrDistance::Calculate(*c.first, *c.second, params, out), 0);
        EXPECT_EQ(params.Swap12(), c.swapped);
        ASSERT_EQ(out.GetSize(), 1u);
        EXPECT_NEAR(out[0].Result(), 2.0, 1e-12);
        EXPECT_NEAR(At(out[0].Result1()).x, c.result1X, 1e-12);
        EXPECT_NEAR(At(out[0].Result2()).x, 4.0 - c.result1X, 1e-12);
        EXPECT_TRUE(out[0].IsClearanceRespected());
    }
}

TEST(PolyBrepPairs, ClearanceLimitMarksTheResultOrLeavesNone)
{
    const ZrTestSolid polyA = MakeCubePolyBrep({0, 0, 0}, 1.0), polyB = MakeCubePolyBrep({3, 0, 0}, 1.0);
    ZrDistanceParameters params = WithPointers(polyA.tessellation, polyB.tessellation);
    params.SetCheckClearanceLimit(3.0);
    ZrSArray<ZrDistanceResult> out;
    ASSERT_EQ(ZrDistance::Calculate(*polyA.item, *polyB.item, params, out), 0);
    ASSERT_EQ(out.GetSize(), 1u);
    EXPECT_FALSE(out[0].IsClearanceRespected());

    // Nothing within the limit: the search keeps nothing, and that is a failure here.
    params.SetCheckClearanceLimit(1.0);
    EXPECT_EQ(ZrDistance::Calculate(*polyA.item, *polyB.item, params, out), -1);
    EXPECT_EQ(out.GetSize(), 0u);
}

TEST(PolyBrepPairs, BandRequestsGiveNoResult)
{
    const ZrTestSolid polyA = MakeCubePolyBrep({0, 0, 0}, 1.0), polyB = MakeCubePolyBrep({3, 0, 0}, 1.0);
    const TessellatedBrep brepB(Block(3));
    const ZrRgbColor red(1, 0, 0), green(0, 1, 0), blue(0, 0, 1);
    ZrDistanceParameters params = WithPointers(polyA.tessellation, brepB.pointer);
    params.SetCheckDistanceBand(true, 0.5, 2.5, 3.5, red, green, blue, 0, 0, 0);
    ZrSArray<ZrDistanceResult> out;
    EXPECT_EQ(ZrDistance::Calculate(*polyA.item, *brepB.item, params, out), 0);
    EXPECT_EQ(out.GetSize(), 0u);
    params.SetFaceIndex2(0);
    EXPECT_EQ(ZrDistance::Calculate(*polyA.item, *brepB.item, params, out), -1);

    // Two poly-breps take a face index in band mode too.
    ZrDistanceParameters polyParams = WithPointers(polyA.tessellation, polyB.tessellation);
    polyParams.SetCheckDistanceBand(true, 0.5, 2.5, 3.5, red, green, blue, 0, 0, 0);
    polyParams.SetFaceIndex2(0);
    EXPECT_EQ(ZrDistance::Calculate(*polyA.item, *polyB.item, polyParams, out), 0);
    EXPECT_EQ(out.GetSize(), 0u);
}

TEST(PolyBrepPairs, ProgressFrameAroundTheSearch)
{
    const ZrTestSolid polyA = MakeCubePolyBrep({0, 0, 0}, 1.0), polyB = MakeCubePolyBrep({3, 0, 0}, 1.0);
    const TessellatedBrep brepB(Block(3));
    for (const bool brepSecond : {true, false}) {
        const RecordedProgress progress;
        const ZrRepresentationItem& second = brepSecond ? static_cast<const ZrRepresentationItem&>(*brepB.item) : *polyB.item;
        const ZrDistanceParameters params = WithPointers(polyA.tessellation, brepSecond ? brepB.pointer.Get() : polyB.tessellation.Get());
        ZrSArray<ZrDistanceResult> out;
        ASSERT_EQ(ZrDistance::Calculate(*polyA.item, second, params, out), 0);
        const std::vector<std::string> calls = RecordedProgress::Calls();
        ASSERT_GE(calls.size(), 3u);
        EXPECT_EQ(calls.front(), "start 6");
        EXPECT_EQ(calls[1], "reset 0");
        EXPECT_EQ(calls.back(), "end");
    }
}

TEST(PolyBrepPairs, BadInputGivesMinusOneAndNoResult)
{
    const ZrTestSolid polyA = MakeCubePolyBrep({0, 0, 0}, 1.0), polyB = MakeCubePolyBrep({3, 0, 0}, 1.0);
    const TessellatedBrep brepB(Block(3));
    const ZrTestSolid plain = MakeCubePolyBrep({0, 0, 0}, 1.0);
    plain.item->SetTransformation(new ZrTransformation3d(MakeTranslation({0, 0, 0})->Matrix()));
    const ZrPtr<ZrBrepModel> noData(new ZrBrepModel());
    // The B-rep side given by its array alone: the search runs on pointers only.
    ZrDistanceParameters arrayOnly = WithPointers(polyA.tessellation, nullptr);
    arrayOnly.SetTessArg2(brepB.Array());
    struct Case {
        const char* name;
        const ZrRepresentationItem* first;
        const ZrRepresentationItem* second;
        ZrDistanceParameters params;
    };
    const Case cases[] = {
        {"B-rep by its array alone", polyA.item.Get(), brepB.item.Get(), arrayOnly},
        {"no pointer of the first", polyA.item.Get(), polyB.item.Get(), WithPointers(nullptr, polyB.tessellation)},
        {"a plain transformation", plain.item.Get(), polyB.item.Get(), WithPointers(plain.tessellation, polyB.tessellation)},
        {"a B-rep without exact data", polyA.item.Get(), noData.Get(), WithPointers(polyA.tessellation, brepB.pointer)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZrSArray<ZrDistanceResult> out;
        EXPECT_EQ(ZrDistance::Calculate(*c.first, *c.second, c.params, out), -1);
        EXPECT_EQ(out.GetSize(), 0u);
    }
}

TEST(PolyBrepPairs, BoxHelpers)
{
    const std::pair<int, int> boxes[] = {{0, 1}, {31, 1}, {32, 8}, {63, 8}, {64, 16}, {128, 32}, {255, 32}, {256, 128}, {100000, 128}};
    for (const auto& [n, expected] : boxes) EXPECT_EQ(PolyBrepBoxes::HowManyBoxes(n), expected) << n;

    const ZrgBoundingBox unit({0, 0, 0}, {1, 1, 1}), inner({0, 0.25, 0}, {1, 0.75, 1}), crossing({0.5, 0.5, 0.5}, {1.5, 1, 1});
    struct Case {
        const ZrgBoundingBox& box;
        const ZrgBoundingBox& other;
        bool strict;
        bool contains;
    };
    const Case cases[] = {
        {unit, unit, false, true},     {unit, unit, true, false},   {unit, inner, true, true},
        {unit, crossing, false, false}, {inner, unit, false, false}, {ZrgBoundingBox(), unit, false, false},
    };
    for (const Case& c : cases) EXPECT_EQ(BoxContainsBox(c.box, c.other, c.strict), c.contains);

    // The triangle boxes of the listed faces, under the matrix.
    const ZrPtr<ZrPolyBrepData> cube = MakePolyBrepData(MakeCubeMesh({0, 0, 0}, 1.0), false);
    ZrTArray<unsigned int> faces;
    faces.Add(1);
    ZrMatrix moved = MakeTranslation({0, 5, 0})->Matrix();
    sFACETRIANGLESBOXES* record = nullptr;
    ASSERT_EQ(PolyBrepBoxes::ComputeFaceTrianglesBoxesOfPoly(faces, cube, ZrPtr<ZrPoolOfPoints>(), &moved, record), 0);
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->boxes.GetSize(), 2u);
    for (const ZrgBoundingBox& box : record->boxes) {
        EXPECT_EQ(box.min.x, 1.0);
        EXPECT_EQ(box.max.x, 1.0);
        EXPECT_GE(box.min.y, 5.0);
    }
    delete record;

    const ZrArrayOfDistancesPoly poly(3);
    EXPECT_EQ(poly.Type(), 1);
    EXPECT_EQ(poly.GetNumberOfDistances(), 0);
}

}  // namespace
