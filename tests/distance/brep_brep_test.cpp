#include <gtest/gtest.h>

#include <cfloat>

#include "body_fixtures.h"
#include "faceless_brep.h"
#include "zrkernel/face_map.h"
#include "zrmivo/distance_arrays.h"

namespace {

using namespace distance_test;

// The refinement stage on candidates made by hand.
class RefinementStage : public ZrDistanceBrepBrep {
public:
    using ZrDistanceBrepBrep::ComputeBestRealMinimumDistance;
    using ZrDistanceBrepBrep::ZrDistanceBrepBrep;
};

ZrBrepData* Block(double x0) { return MakeBrepBlockAt({x0, 0, 0}, {x0 + 1, 1, 1}); }

TEST(BrepBrep, BlocksThroughTheKernelArraysAndThroughPointers)
{
    const TessellatedBrep a(Block(0)), b(Block(3));
    for (const bool arrays : {true, false}) {
        SCOPED_TRACE(arrays ? "arrays" : "pointers");
        const ZrDistanceParameters params = arrays ? WithArrays(a, b) : WithPointers(a.pointer, b.pointer);
        ZrSArray<ZrDistanceResult> out;
        ASSERT_EQ(ZrDistance::Calculate(*a.item, *b.item, params, out), 0);
        ASSERT_EQ(out.GetSize(), 1u);
        EXPECT_NEAR(out[0].Result(), 2.0, 1e-9);
        // Result1 lies on the caller's second item.
        EXPECT_NEAR(At(out[0].Result1()).x, 3.0, 1e-9);
        EXPECT_NEAR(At(out[0].Result2()).x, 1.0, 1e-9);
        EXPECT_NEAR(Length(At(out[0].Result1()) - At(out[0].Result2())), out[0].Result(), 1e-12);
        EXPECT_TRUE(out[0].IsClearanceRespected());
        EXPECT_EQ(out[0].Result1()->GetTransformationHolder(), nullptr);
        EXPECT_EQ(out[0].CollisionResult(), nullptr);

        ZrDistanceParameters reversed = arrays ? WithArrays(b, a) : WithPointers(b.pointer, a.pointer);
        ASSERT_EQ(ZrDistance::Calculate(*b.item, *a.item, reversed, out), 0);
        EXPECT_NEAR(At(out[0].Result1()).x, 1.0, 1e-9);
    }
}

TEST(BrepBrep, CylindersAreRefinedOnTheirExactSurfaces)
{
    // The second cylinder stands on the axis through (3, 0), placed by its item's transformation.
    const TessellatedBrep a(MakeBrepCylinder(1.0, 2.0), 0.05), b(MakeBrepCylinder(1.0, 2.0), 0.05);
    b.item->SetTransformation(MakeTranslation({3, 0, 0}).Get());
    ZrDistanceParameters params = WithArrays(a, b, 1e-7);
    ZrSArray<ZrDistanceResult> out;
    ASSERT_EQ(ZrDistance::Calculate(*a.item, *b.item, params, out), 0);
    ASSERT_EQ(out.GetSize(), 1u);
    EXPECT_NEAR(out[0].Result(), 1.0, 1e-9);
    EXPECT_NEAR(At(out[0].Result1()).x, 2.0, 1e-9);
    EXPECT_NEAR(At(out[0].Result1()).y, 0.0, 1e-6);
    EXPECT_NEAR(At(out[0].Result2()).x, 1.0, 1e-9);

    // At tessellation precision: the coarse distance, no exact face measured.
    params.SetPrecisonType(0);
    const long long calls = ZrComputeFaceFaceDistanceCallCount();
    ASSERT_EQ(ZrDistance::Calculate(*a.item, *b.item, params, out), 0);
    ASSERT_EQ(out.GetSize(), 1u);
    EXPECT_GE(out[0].Result(), 1.0 - 1e-6);
    EXPECT_LT(out[0].Result(), 1.2);
    EXPECT_EQ(ZrComputeFaceFaceDistanceCallCount(), calls);
}

TEST(BrepBrep, OneFaceEachIsMeasuredOnceWithoutSearch)
{
    const TessellatedBrep a(MakeBrepSphere({0, 0, 0}, 1.0), 0.05), b(MakeBrepSphere({3, 0, 0}, 1.0), 0.05);
    // Mixed inputs give the search nothing to run on; the one-face pair needs none.
    ZrDistanceParameters mixed(1e-7);
    mixed.SetTessArg1(a.Array());
    mixed.SetAnyTessArg2(b.pointer);
    for (const ZrDistanceParameters& params : {WithPointers(a.pointer, b.pointer, 1e-7), mixed}) {
        const long long calls = ZrComputeFaceFaceDistanceCallCount();
        ZrSArray<ZrDistanceResult> out;
        ASSERT_EQ(ZrDistance::Calculate(*a.item, *b.item, params, out), 0);
        ASSERT_EQ(out.GetSize(), 1u);
        EXPECT_NEAR(out[0].Result(), 1.0, 1e-9);
        EXPECT_NEAR_POINT(At(out[0].Result1()), ZrgVector3d(2, 0, 0), 1e-6);
        EXPECT_EQ(ZrComputeFaceFaceDistanceCallCount() - calls, 1);
    }
    // At tessellation precision the mixed inputs find nothing.
    mixed.SetPrecisonType(0);
    ZrSArray<ZrDistanceResult> out;
    EXPECT_EQ(ZrDistance::Calculate(*a.item, *b.item, mixed, out), 0);
    EXPECT_EQ(out.GetSize(), 0u);
}

TEST(BrepBrep, RefinementStopsByTheToleranceRules)
{
    // The facing faces x = 1 and x = d0 + ... of two blocks; every candidate names them.
    struct Case {
        const char* name;
        double secondBlockAt;
        double tolerance;
        std::vector<double> coarse;
        long long exactCalls;
        double distance;
    };
    const Case cases[] = {
        {"a gap of one tolerance goes on, one of 3.99 stops", 2.0, 0.01, {1.0, 1.01, 5.0}, 2, 1.0},
        {"a gap of 0.1 stops after the first", 2.0, 0.01, {1.0, 1.1}, 1, 1.0},
        {"an exact distance equal to the tolerance stops", 1.25, 0.25, {0.25, 0.3}, 1, 0.25},
        {"one just above the tolerance does not", 1.25, 0.2499, {0.25, 0.3}, 2, 0.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TessellatedBrep a(Block(0)), b(Block(c.secondBlockAt));
        ZrFaceMap map1(a.item.Get(), nullptr, c.tolerance, nullptr), map2(b.item.Get(), nullptr, c.tolerance, nullptr);
        ZrArrayOfDistances candidates(5);
        for (const double d : c.coarse) {
            sDISTANCE entry;
            entry.faceA = a.Face(0, 1.0);
            entry.faceB = b.Face(0, c.secondBlockAt);
            entry.distance = d;
            candidates.GetEntries().Add(entry);
        }
        RefinementStage stage(*a.item, *b.item);
        bool found = false;
        double distance = 0.0;
        ZrgVector3d p1, p2;
        const long long calls = ZrComputeFaceFaceDistanceCallCount();
        ASSERT_EQ(stage.ComputeBestRealMinimumDistance(candidates, map1, map2, -1, -1, c.tolerance, found, distance, p1, p2), 0);
        EXPECT_EQ(ZrComputeFaceFaceDistanceCallCount() - calls, c.exactCalls);
        EXPECT_TRUE(found);
        EXPECT_NEAR(distance, c.distance, 1e-12);
        EXPECT_NEAR(p1.x, 1.0, 1e-12);
        EXPECT_NEAR(p2.x, c.secondBlockAt, 1e-12);
    }
}

TEST(BrepBrep, RefinementSkipsFacesItCannotHaveAndStepsAtTheMiddleCandidate)
{
    const TessellatedBrep a(Block(0)), b(Block(2));
    ZrFaceMap map1(a.item.Get(), nullptr, 1e-6, nullptr), map2(b.item.Get(), nullptr, 1e-6, nullptr);
    ZrArrayOfDistances candidates(5);
    for (int i = 0; i < 5; ++i) {
        sDISTANCE entry;
        // The first candidate names a face the map does not have.
        entry.faceA = i == 0 ? 99 : a.Face(0, 1.0);
        entry.faceB = b.Face(0, 2.0);
        entry.distance = 1.0;
        candidates.GetEntries().Add(entry);
    }
    const RecordedProgress progress;
    RefinementStage stage(*a.item, *b.item);
    bool found = false;
    double distance = 0.0;
    ZrgVector3d p1, p2;
    ASSERT_EQ(stage.ComputeBestRealMinimumDistance(candidates, map1, map2, -1, -1, 1e-6, found, distance, p1, p2), 0);
    EXPECT_TRUE(found);
    EXPECT_NEAR(distance, 1.0, 1e-12);
    // One step, at the middle candidate.
    ASSERT_EQ(RecordedProgress::Calls().size(), 1u);
    EXPECT_EQ(RecordedProgress::Calls()[0].rfind("step", 0), 0u);

    // Nothing measurable: nothing found.
    for (sDISTANCE& entry : candidates.GetEntries()) entry.faceA = 99;
    ASSERT_EQ(stage.ComputeBestRealMinimumDistance(candidates, map1, map2, -1, -1, 1e-6, found, distance, p1, p2), 0);
    EXPECT_FALSE(found);
    EXPECT_EQ(distance, DBL_MAX);
}

TEST(BrepBrep, TheFacesAskedForAreTheFacesMeasured)
{
    // Face x = 1 of the first block against face x = 4 of the second: 3 apart.
    const TessellatedBrep a(Block(0)), b(Block(3));
    for (const bool arrays : {true, false}) {
        for (const bool both : {true, false}) {
            SCOPED_TRACE(std::string(arrays ? "arrays" : "pointers") + (both ? ", both faces" : ", second face"));
            ZrDistanceParameters params = arrays ? WithArrays(a, b) : WithPointers(a.pointer, b.pointer);
            if (both) params.SetFaceIndex1(a.Face(0, 1.0));
            params.SetFaceIndex2(b.Face(0, 4.0));
            ZrSArray<ZrDistanceResult> out;
            ASSERT_EQ(ZrDistance::Calculate(*a.item, *b.item, params, out), 0);
            ASSERT_EQ(out.GetSize(), 1u);
            EXPECT_NEAR(out[0].Result(), 3.0, 1e-9);
            EXPECT_NEAR(At(out[0].Result1()).x, 4.0, 1e-9);
        }
    }
}

TEST(BrepBrep, ClearanceLimitBoundsTheSearchAndMarksTheResult)
{
    const TessellatedBrep a(Block(0)), b(Block(3));
    ZrDistanceParameters params = WithArrays(a, b);
    params.SetCheckClearanceLimit(3.0);
    ZrSArray<ZrDistanceResult> out;
    ASSERT_EQ(ZrDistance::Calculate(*a.item, *b.item, params, out), 0);
    ASSERT_EQ(out.GetSize(), 1u);
    EXPECT_NEAR(out[0].Result(), 2.0, 1e-9);
    EXPECT_FALSE(out[0].IsClearanceRespected());

    params.SetCheckClearanceLimit(1.0);
    EXPECT_EQ(ZrDistance::Calculate(*a.item, *b.item, params, out), 0);
    EXPECT_EQ(out.GetSize(), 0u);
}

TEST(BrepBrep, BandModeGivesOneResultPerPairOfColouredBodies)
{
    const TessellatedBrep a(Block(0)), b(Block(3));
    const ZrRgbColor red(1, 0, 0), green(0, 1, 0), blue(0, 0, 1);
    ZrDistanceParameters params = WithArrays(a, b);
    params.SetCheckDistanceBand(true, 0.5, 2.5, 3.5, red, green, blue, 0, 0, 0);
    ZrSArray<ZrDistanceResult> out;
    ASSERT_EQ(ZrDistance::Calculate(*a.item, *b.item, params, out), 0);
    ASSERT_EQ(out.GetSize(), 1u);
    // The band search reports the band minimum as the pair's distance.
    EXPECT_EQ(out[0].Result(), 2.5);
    EXPECT_EQ(out[0].Result1(), nullptr);
    EXPECT_EQ(out[0].Result2(), nullptr);
    EXPECT_EQ(out[0].CollisionResult(), nullptr);
    for (const ZrPtr<ZrRepresentationItem>& item : {out[0].BandResult1(), out[0].BandResult2()}) {
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetType(), kZrKindPolyBrepModel);
    }

    // Bodies beyond the band maximum: no coloured body, no result.
    const TessellatedBrep far(Block(10));
    ASSERT_EQ(ZrDistance::Calculate(*a.item, *far.item, WithArrays(a, far), out), 0);
    ZrDistanceParameters beyond = WithArrays(a, far);
    beyond.SetCheckDistanceBand(true, 0.5, 2.5, 3.5, red, green, blue, 0, 0, 0);
    ASSERT_EQ(ZrDistance::Calculate(*a.item, *far.item, beyond, out), 0);
    EXPECT_EQ(out.GetSize(), 0u);

    // Bands of a single face are refused.
    params.SetFaceIndex2(b.Face(0, 3.0));
    EXPECT_EQ(ZrDistance::Calculate(*a.item, *b.item, params, out), -1);
    EXPECT_EQ(out.GetSize(), 0u);
}

TEST(BrepBrep, ProgressRangeFramesTheComputation)
{
    const TessellatedBrep a(Block(0)), b(Block(3));
    for (const bool both : {false, true}) {
        const RecordedProgress progress;
        ZrDistanceParameters params = WithArrays(a, b);
        if (both) {
            params.SetFaceIndex1(a.Face(0, 1.0));
            params.SetFaceIndex2(b.Face(0, 3.0));
        }
        ZrSArray<ZrDistanceResult> out;
        ASSERT_EQ(ZrDistance::Calculate(*a.item, *b.item, params, out), 0);
        const std::vector<std::string> calls = RecordedProgress::Calls();
        ASSERT_GE(calls.size(), 3u);
        EXPECT_EQ(calls[0], both ? "start 2" : "start 6");
        EXPECT_EQ(calls[1], "reset 0");
        EXPECT_EQ(calls.back(), "end");
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "end"), 1);
    }
}

TEST(BrepBrep, AnInterruptionAnywhereGivesNoResult)
{
    const TessellatedBrep a(MakeBrepCylinder(1.0, 2.0), 0.05), b(MakeBrepCylinder(1.0, 2.0), 0.05);
    b.item->SetTransformation(MakeTranslation({3, 0, 0}).Get());
    // The host stops at its first, second, ... poll until the computation runs through; the polls
    // of the exact stage come last.
    int stops = 0;
    for (int poll = 1; poll < 200; ++poll) {
        const RecordedProgress progress(HostStoppingAtPoll(poll));
        const ZrDistanceParameters params = WithArrays(a, b, 1e-7);
        ZrSArray<ZrDistanceResult> out;
        const int code = ZrDistance::Calculate(*a.item, *b.item, params, out);
        if (PollsCounted() < poll) {
            EXPECT_EQ(code, 0);
            EXPECT_EQ(out.GetSize(), 1u);
            break;
        }
        ++stops;
        EXPECT_EQ(code, -1) << "poll " << poll;
        EXPECT_EQ(out.GetSize(), 0u) << "poll " << poll;
        EXPECT_EQ(RecordedProgress::Calls().back(), "end");
    }
    EXPECT_GT(stops, 3);
}

TEST(BrepBrep, BadInputGivesTheStatusAndNoResult)
{
    const TessellatedBrep a(Block(0)), b(Block(3));
    const ZrPtr<ZrBrepModel> noData(new ZrBrepModel());
    const TessellatedBrep faceless(MakeFacelessBrepData());
    const ZrPtr<ZrBrepModel> plain = MakeBrepModel(Block(0));
    plain->SetTransformation(new ZrTransformation3d(MakeTranslation({0, 0, 0})->Matrix()));
    const ZrPtr<ZrBrepModel> nan = MakeBrepModel(Block(0));
    nan->SetTransformation(MakeTranslation({std::nan(""), 0, 0}).Get());
    ZrArrayOfTessData emptyArray;

    struct Case {
        const char* name;
        const ZrBrepModel* first;
        ZrDistanceParameters params;
    };
    ZrDistanceParameters facelessArrays = WithArrays(a, b);
    facelessArrays.SetTessArg1(&emptyArray);
    const Case cases[] = {
        {"no exact data", noData.Get(), WithArrays(a, b)},
        {"a plain transformation", plain.Get(), WithArrays(a, b)},
        {"no tessellation of one side", a.item.Get(), WithPointers(nullptr, b.pointer)},
        {"no face: empty array", faceless.item.Get(), facelessArrays},
        {"no face: no pointer", faceless.item.Get(), WithPointers(faceless.pointer, b.pointer)},
        {"moved by NaN", nan.Get(), WithArrays(a, b)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZrSArray<ZrDistanceResult> out;
        out.Add(ZrDistanceResult(7.0));
        EXPECT_EQ(ZrDistance::Calculate(*c.first, *b.item, c.params, out), -1);
        EXPECT_EQ(out.GetSize(), 0u);
    }
}

}  // namespace
