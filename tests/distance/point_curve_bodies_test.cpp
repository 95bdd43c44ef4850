#include <gtest/gtest.h>

#include <cmath>

#include "body_fixtures.h"
#include "distance/box_pair_selection.h"
#include "zrkernel/poly_brep_data.h"

namespace {

using namespace distance_test;

ZrBrepData* UnitBlock() { return MakeBrepBlockAt({0, 0, 0}, {1, 1, 1}); }

// The circle of radius 0.5 about (0.5, 0.5, 3.5) in the plane y = 0.5: its lowest point (0.5,
// 0.5, 3) lies 2 above the unit block; its polyline, the square of the points at 45, 135, 225
// and 315 degrees, only 2 + 0.5 (1 - cos 45°) ≈ 2.146.
ZrPtr<ZrCurve> VerticalCircle()
{
    ZrgCircle* circle = nullptr;
    ZrgCircle::Create(ZrgAxis2Placement({0.5, 0.5, 3.5}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}), 0.5, circle);
    return CurveItem(circle);
}
ZrPtr<ZrStoredWTessData> VerticalCirclePolyline()
{
    std::vector<ZrgVector3d> points;
    for (int k = 0; k <= 4; ++k) {
        const double a = M_PI / 4 + k * M_PI / 2;
        points.push_back({0.5 + 0.5 * std::sin(a), 0.5, 3.5 + 0.5 * std::cos(a)});
    }
    return MakePolylineTess(points);
}
const double kCoarseCircleDistance = 2.0 + 0.5 * (1.0 - std::cos(M_PI / 4));

ZrPtr<ZrRepresentationItem> PlainlyPlaced(ZrPtr<ZrRepresentationItem> item)
{
    item->SetTransformation(new ZrTransformation3d(MakeTranslation({0, 0, 0})->Matrix()));
    return item;
}

TEST(PointBody, FootOnTheBrepCarriesItsPlacement)
{
    // The block is given at [0, 1] x [0, 1] x [-1, 0] and lifted by its item's placement.
    const TessellatedBrep block(MakeBrepBlockAt({0, 0, -1}, {1, 1, 0}));
    block.item->SetTransformation(MakeTranslation({0, 0, 1}).Get());
    const ZrPtr<ZrPoint> point = PointItem({0.5, 0.5, 3});
    for (const bool array : {true, false}) {
        for (const int precision : {1, 0}) {
            SCOPED_TRACE(std::string(array ? "array" : "pointer") + (precision ? ", exact" : ", tessellation"));
            ZrDistanceParameters params(1e-6);
            if (array) params.SetTessArg2(block.Array());
            else params.SetAnyTessArg2(block.pointer);
            params.SetPrecisonType(precision);
            ZrSArray<ZrDistanceResult> out;
            ASSERT_EQ(ZrDistance::Calculate(*point, *block.item, params, out), 0);
            ASSERT_EQ(out.GetSize(), 1u);
            EXPECT_NEAR(out[0].Result(), 2.0, 1e-9);
            EXPECT_NEAR_POINT(At(out[0].Result1()), ZrgVector3d(0.5, 0.5, 3), 0.0);
            EXPECT_NEAR_POINT(At(out[0].Result2()), ZrgVector3d(0.5, 0.5, 1), 1e-9);
            EXPECT_EQ(out[0].Result1()->GetTransformationHolder(), nullptr);
            EXPECT_EQ(PlacementOf(*out[0].Result2()), PlacementOf(*block.item));
        }
    }
    // Asked as (B-rep, point): Result1 is the foot.
    ZrDistanceParameters params(1e-6);
    params.SetTessArg1(block.Array());
    ZrSArray<ZrDistanceResult> out;
    ASSERT_EQ(ZrDistance::Calculate(*block.item, *point, params, out), 0);
    EXPECT_TRUE(params.Swap12());
    EXPECT_NEAR(At(out[0].Result1()).z, 1.0, 1e-9);

    // The face asked for is the face measured: the bottom, 3 away.
    ZrDistanceParameters bottom(1e-6);
    bottom.SetTessArg2(block.Array());
    bottom.SetFaceIndex2(FlatFace(*block.data, 2, -1.0)->GetIndex());
    ASSERT_EQ(ZrDistance::Calculate(*point, *block.item, bottom, out), 0);
    EXPECT_NEAR(out[0].Result(), 3.0, 1e-9);
    EXPECT_NEAR(At(out[0].Result2()).z, 0.0, 1e-9);
}

TEST(PointBody, PolyBrepIsMeasuredOnItsTessellationAtAnyPrecision)
{
    const ZrTestSolid cube = MakeCubePolyBrep(1.0, MakeTranslation({0, 0, 0.5})->Matrix());
    const ZrPtr<ZrPoint> point = PointItem({0.5, 0.5, 3.5});
    for (const int precision : {1, 0}) {
        ZrDistanceParameters params(1e-6);
        params.SetAnyTessArg2(cube.tessellation);
        params.SetPrecisonType(precision);
        ZrSArray<ZrDistanceResult> out;
        ASSERT_EQ(ZrDistance::Calculate(*point, *cube.item, params, out), 0);
        ASSERT_EQ(out.GetSize(), 1u);
        EXPECT_NEAR(out[0].Result(), 2.0, 1e-12);
        EXPECT_NEAR_POINT(At(out[0].Result2()), ZrgVector3d(0.5, 0.5, 1.5), 1e-12);
        EXPECT_EQ(PlacementOf(*out[0].Result2()), PlacementOf(*cube.item));
    }
}

TEST(PointBody, RefusalsAndInterruptionsGiveNoResult)
{
    const TessellatedBrep block(UnitBlock());
    const ZrTestSolid cube = MakeCubePolyBrep({0, 0, 0}, 1.0);
    const ZrPtr<ZrRepresentationItem> plainPoint = PlainlyPlaced(PointItem({0.5, 0.5, 3}));
    const ZrPtr<ZrRepresentationItem> point = PointItem({0.5, 0.5, 3});
    const ZrPtr<ZrRepresentationItem> nanPoint = PointItem({std::nan(""), 0.5, 3});
    for (const bool brep : {true, false}) {
        SCOPED_TRACE(brep ? "B-rep" : "poly-brep");
        const ZrRepresentationItem& body = brep ? static_cast<const ZrRepresentationItem&>(*block.item) : *cube.item;
        ZrDistanceParameters params(1e-6);
        params.SetAnyTessArg2(brep ? block.pointer.Get() : cube.tessellation.Get());
        ZrSArray<ZrDistanceResult> out;
        EXPECT_EQ(ZrDistance::Calculate(*plainPoint, body, params, out), -1);
        EXPECT_EQ(out.GetSize(), 0u);
        EXPECT_EQ(ZrDistance::Calculate(*nanPoint, body, params, out), -1);
        EXPECT_EQ(out.GetSize(), 0u);
        {
            // A search the host stops is no success.
            const RecordedProgress progress;
            RecorderInterruptionFlag() = 1;
            EXPECT_EQ(ZrDistance::Calculate(*point, body, params, out), -1);
            EXPECT_EQ(out.GetSize(), 0u);
        }
        ZrDistanceParameters none(1e-6);
        EXPECT_EQ(ZrDistance::Calculate(*point, body, none, out), -1);
    }
}

TEST(CurveBody, SegmentAboveTheBlockThroughEachPath)
{
    const TessellatedBrep block(UnitBlock());
    // The same block given at [0, 1] x [0, 1] x [-1, 0] and lifted by its item's placement: the box
    // path places the face boxes and the vertices by it.
    const TessellatedBrep lifted(MakeBrepBlockAt({0, 0, -1}, {1, 1, 0}));
    lifted.item->SetTransformation(MakeTranslation({0, 0, 1}).Get());
    const ZrTestSolid cube = MakeCubePolyBrep({0, 0, 0}, 1.0);
    const ZrPtr<ZrCurve> segment = CurveItem(Segment({-1, 0.5, 3}, {2, 0.5, 3}));
    const ZrPtr<ZrStoredWTessData> polyline = MakePolylineTess({{-1, 0.5, 3}, {2, 0.5, 3}});
    struct Case {
        const char* name;
        const ZrRepresentationItem* body;
        const ZrArrayOfTessData* array;
        const ZrAnyTessDataPointer* pointer;
    };
    const Case cases[] = {
        {"B-rep, box path", block.item.Get(), block.Array(), nullptr},
        {"placed B-rep, box path", lifted.item.Get(), lifted.Array(), nullptr},
        {"B-rep, polyline path", block.item.Get(), nullptr, block.pointer.Get()},
        {"poly-brep", cube.item.Get(), nullptr, cube.tessellation.Get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZrDistanceParameters params(1e-6);
        params.SetTessArg2(c.array);
        params.SetAnyTessArg2(c.pointer);
        params.SetCurveTessArg1(polyline);
        ZrSArray<ZrDistanceResult> out;
        ASSERT_EQ(ZrDistance::Calculate(*segment, *c.body, params, out), 0);
        ASSERT_EQ(out.GetSize(), 1u);
        EXPECT_NEAR(out[0].Result(), 2.0, 1e-9);
        // Result1 lies on the caller's second item.
        EXPECT_NEAR(At(out[0].Result1()).z, 1.0, 1e-9);
        EXPECT_NEAR(At(out[0].Result2()).z, 3.0, 1e-9);
        EXPECT_NEAR(Length(At(out[0].Result1()) - At(out[0].Result2())), out[0].Result(), 1e-9);
    }
}

TEST(CurveBody, TheExactStageRefinesThePolylineDistance)
{
    const TessellatedBrep block(UnitBlock());
    const ZrTestSolid cube = MakeCubePolyBrep({0, 0, 0}, 1.0);
    const ZrPtr<ZrCurve> circle = VerticalCircle();
    const ZrPtr<ZrStoredWTessData> polyline = VerticalCirclePolyline();
    for (const bool brep : {true, false}) {
        SCOPED_TRACE(brep ? "B-rep, polyline path" : "poly-brep");
        const ZrRepresentationItem& body = brep ? static_cast<const ZrRepresentationItem&>(*block.item) : *cube.item;
        ZrDistanceParameters params(1e-7);
        params.SetAnyTessArg2(brep ? block.pointer.Get() : cube.tessellation.Get());
        params.SetCurveTessArg1(polyline);
        ZrSArray<ZrDistanceResult> out;
        ASSERT_EQ(ZrDistance::Calculate(*circle, body, params, out), 0);
        ASSERT_EQ(out.GetSize(), 1u);
        EXPECT_NEAR(out[0].Result(), 2.0, 1e-6);
        EXPECT_NEAR_POINT(At(out[0].Result2()), ZrgVector3d(0.5, 0.5, 3.0), 1e-3);

        params.SetPrecisonType(0);
        ASSERT_EQ(ZrDistance::Calculate(*circle, body, params, out), 0);
        EXPECT_NEAR(out[0].Result(), kCoarseCircleDistance, 1e-6);

        // Asked as (body, curve): Result1 lies on the curve.
        ZrDistanceParameters reversed(1e-7);
        reversed.SetAnyTessArg1(brep ? block.pointer.Get() : cube.tessellation.Get());
        reversed.SetCurveTessArg2(polyline);
        ASSERT_EQ(ZrDistance::Calculate(body, *circle, reversed, out), 0);
        EXPECT_NEAR(At(out[0].Result1()).z, 3.0, 1e-3);
    }
    // The box path measures exactly whatever the precision type.
    ZrDistanceParameters boxes(1e-7);
    boxes.SetTessArg2(block.Array());
    boxes.SetPrecisonType(0);
    ZrSArray<ZrDistanceResult> out;
    ASSERT_EQ(ZrDistance::Calculate(*circle, *block.item, boxes, out), 0);
    EXPECT_NEAR(out[0].Result(), 2.0, 1e-6);
}

TEST(CurveBody, TheFaceAskedForIsTheFaceMeasured)
{
    // The segment runs 2 above the block's top face and 3 above its bottom face (z = 0).
    const TessellatedBrep block(UnitBlock());
    const ZrTestSolid cube = MakeCubePolyBrep({0, 0, 0}, 1.0);
    const ZrPtr<ZrCurve> segment = CurveItem(Segment({-1, 0.5, 3}, {2, 0.5, 3}));
    const ZrPtr<ZrStoredWTessData> polyline = MakePolylineTess({{-1, 0.5, 3}, {2, 0.5, 3}});
    struct Case {
        const char* name;
        const ZrRepresentationItem* body;
        const ZrAnyTessDataPointer* pointer;
        int bottom;
    };
    const Case cases[] = {
        {"B-rep", block.item.Get(), block.pointer.Get(), block.Face(2, 0.0)},
        {"poly-brep", cube.item.Get(), cube.tessellation.Get(), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZrDistanceParameters params(1e-6);
        params.SetAnyTessArg2(c.pointer);
        params.SetCurveTessArg1(polyline);
        params.SetFaceIndex2(c.bottom);
        ZrSArray<ZrDistanceResult> out;
        ASSERT_EQ(ZrDistance::Calculate(*segment, *c.body, params, out), 0);
        ASSERT_EQ(out.GetSize(), 1u);
        EXPECT_NEAR(out[0].Result(), 3.0, 1e-9);
        EXPECT_NEAR(At(out[0].Result1()).z, 0.0, 1e-9);
    }
}

TEST(CurveBody, RefusalsAndInterruptionsGiveNoResult)
{
    const TessellatedBrep block(UnitBlock());
    const ZrTestSolid cube = MakeCubePolyBrep({0, 0, 0}, 1.0);
    const ZrPtr<ZrCurve> circle = VerticalCircle();
    const ZrPtr<ZrStoredWTessData> polyline = VerticalCirclePolyline();
    const ZrPtr<ZrRepresentationItem> plainCircle = PlainlyPlaced(VerticalCircle());
    for (const bool brep : {true, false}) {
        SCOPED_TRACE(brep ? "B-rep" : "poly-brep");
        const ZrRepresentationItem& body = brep ? static_cast<const ZrRepresentationItem&>(*block.item) : *cube.item;
        const ZrAnyTessDataPointer* pointer = brep ? block.pointer.Get() : cube.tessellation.Get();
        ZrDistanceParameters params(1e-7);
        params.SetAnyTessArg2(pointer);
        ZrSArray<ZrDistanceResult> out;
        // No polyline of the curve: nothing to search with.
        EXPECT_EQ(ZrDistance::Calculate(*circle, body, params, out), -1);
        params.SetCurveTessArg1(polyline);
        EXPECT_EQ(ZrDistance::Calculate(*plainCircle, body, params, out), -1);
        EXPECT_EQ(out.GetSize(), 0u);

        // The host stops at its first, second, ... poll: every stopped run fails without result,
        // and the runs stopped in the exact stage end the progress range.
        bool endedInExactStage = false;
        for (int poll = 1; poll < 100; ++poll) {
            const RecordedProgress progress(HostStoppingAtPoll(poll));
            const int code = ZrDistance::Calculate(*circle, body, params, out);
            if (PollsCounted() < poll) {
                EXPECT_EQ(code, 0);
                break;
            }
            EXPECT_EQ(code, -1) << poll;
            EXPECT_EQ(out.GetSize(), 0u) << poll;
            const std::vector<std::string> calls = RecordedProgress::Calls();
            endedInExactStage = endedInExactStage || calls == std::vector<std::string>{"end"};
        }
        EXPECT_TRUE(endedInExactStage);
    }
}

TEST(CurveBody, OneFaceModelIsMeasuredOnceOnTheBoxPath)
{
    // The unit square of z = 0 and the segment 2 above it.
    const TessellatedBrep square(MakeBrepRectangle(1.0, 1.0));
    const ZrPtr<ZrCurve> segment = CurveItem(Segment({-1, 0.5, 2}, {2, 0.5, 2}));
    ZrDistanceParameters params(1e-6);
    params.SetTessArg2(square.Array());
    ZrSArray<ZrDistanceResult> out;
    ASSERT_EQ(ZrDistance::Calculate(*segment, *square.item, params, out), 0);
    ASSERT_EQ(out.GetSize(), 1u);
    EXPECT_NEAR(out[0].Result(), 2.0, 1e-9);
}

TEST(BoxPairSelection, NearestBoxesUpToTheThirdChangeOfValue)
{
    // Face boxes whose gaps to the curve's box [0, 1]^3 are 0, 0, 1, 2, 3 and 4 along x.
    const ZrgBoundingBox curve({0, 0, 0}, {1, 1, 1});
    ZrSArray<ZrgBoundingBox> curveBoxes, faceBoxes;
    curveBoxes.Add(curve);
    for (const double gap : {3.0, 0.0, 4.0, 1.0, 0.0, 2.0}) faceBoxes.Add(ZrgBoundingBox({1 + gap, 0, 0}, {1.5 + gap, 1, 1}));
    faceBoxes.Add(ZrgBoundingBox());  // an empty box takes no part
    ZrTArray<int> pairs;
    ASSERT_EQ(DistanceSelectBoxPairsAll(3, curveBoxes, faceBoxes, pairs), 0);
    std::vector<int> faces;
    for (unsigned k = 0; k < pairs.GetSize(); k += 2) {
        EXPECT_EQ(pairs[k], 0);
        faces.push_back(pairs[k + 1]);
    }
    ASSERT_EQ(faces.size(), 5u);
    std::sort(faces.begin(), faces.begin() + 2);
    EXPECT_EQ(faces, (std::vector<int>{1, 4, 3, 5, 0}));
}

TEST(BoxPairSelection, BoxesOrVerticesByTheRatioOfTheUnions)
{
    // Ten faces of the array, face i a triangle at height 10 + i; their box list says the
    // opposite (box i at gap 9 - i), so the path taken shows in the pairs.
    const ZrPtr<ZrPoolOfPoints> pool(new ZrPoolOfPoints);
    ZrArrayOfTessData array;
    array.SetPoolOfPoints(pool);
    ZrSArray<ZrgBoundingBox> faceBoxes;
    for (int i = 0; i < 10; ++i) {
        const int first = static_cast<int>(pool->GetCoordinateCount());
        for (const auto& [x, y] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}}) pool->AddPoint(float(x), float(y), float(10 + i));
        ZrPolyBrepData* face = new ZrPolyBrepData(pool);
        face->GetTriangles().Add(ZrTriangle(first, first + 3, first + 6));
        array.Add(face);
        faceBoxes.Add(ZrgBoundingBox({0, 0, 10.0 - i}, {1, 1, 10.0 - i}));
    }
    // The curve's box: the unit segment of the x axis (diagonal 1).
    const ZrgBoundingBox curve({0, 0, 0}, {1, 0, 0});
    ZrSArray<ZrgBoundingBox> curveBoxes;
    curveBoxes.Add(curve);
    const auto selected = [&](double bodyDiagonal) {
        ZrTArray<int> pairs;
        EXPECT_EQ(DistanceSelectBoxPairs(3, curveBoxes, curve, faceBoxes, ZrgBoundingBox({0, 0, 0}, {bodyDiagonal, 0, 0}), &array, nullptr, pairs), 0);
        std::vector<int> faces;
        for (unsigned k = 1; k < pairs.GetSize(); k += 2) faces.push_back(pairs[k]);
        return faces;
    };
    // Diagonal ratio 10: the faces' vertices, nearest first (ten values, nine changes: all).
    EXPECT_EQ(selected(10.0), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Ratio 9.9: the boxes, up to the third change of value.
    EXPECT_EQ(selected(9.9), (std::vector<int>{9, 8, 7, 6}));

    // One box in set 2 gives (0, 0) without looking further; no array otherwise fails.
    ZrSArray<ZrgBoundingBox> one;
    one.Add(curve);
    ZrTArray<int> pairs;
    EXPECT_EQ(DistanceSelectBoxPairs(3, curveBoxes, curve, one, curve, nullptr, nullptr, pairs), 0);
    EXPECT_EQ(pairs.GetSize(), 2u);
    EXPECT_EQ(DistanceSelectBoxPairs(3, curveBoxes, curve, faceBoxes, curve, nullptr, nullptr, pairs), -1);

    // The vertex measure itself (squared): face 3 lies 13 above the unit square of z = 0.
    const ZrgBoundingBox square({0, 0, 0}, {1, 1, 0});
    EXPECT_EQ(DistanceFaceTessToBox(array[3], square, nullptr), 13.0 * 13.0);
    EXPECT_EQ(DistanceFaceTessToBox(array[3], square, MakeTranslation({0, 0, -13}).Get()), 0.0);
    EXPECT_EQ(DistanceFaceTessToBox(nullptr, square, nullptr), 9e+99);
}

TEST(BoxPairSelection, TransformedBoxHoldsTheMappedCorners)
{
    ZrgBoundingBox box({0, 0, 0}, {1, 2, 3});
    ASSERT_EQ(TransformBoxByTransformation(box, *MakeRotation({0, 0, 1}, M_PI / 2)), 0);
    EXPECT_NEAR_POINT(box.min, ZrgVector3d(-2, 0, 0), 1e-12);
    EXPECT_NEAR_POINT(box.max, ZrgVector3d(0, 1, 3), 1e-12);
    // An empty box is not kept empty: its crossed corners make a box.
    ZrgBoundingBox empty;
    TransformBoxByTransformation(empty, *MakeIdentityTransformation());
    EXPECT_TRUE(empty.IsValid());
    EXPECT_EQ(empty.min, ZrgVector3d(-1, 0, 0));
    EXPECT_EQ(empty.max, ZrgVector3d(1, 0, 0));
}

}  // namespace
