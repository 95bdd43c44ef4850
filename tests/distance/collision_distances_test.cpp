#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>

#include "body_fixtures.h"
#include "zrkernel/face_map.h"
#include "zrmivo/distance_arrays.h"

namespace {

using namespace distance_test;

// Block A is the unit cube, block B the cube [1.25, 2.25] x [0, 1]^2: their facing faces lie 0.25
// apart, A's far face (x = 0) 1.25 from B's near face.
struct TwoBlocks {
    TessellatedBrep a{MakeBrepBlockAt({0, 0, 0}, {1, 1, 1})};
    TessellatedBrep b{MakeBrepBlockAt({1.25, 0, 0}, {2.25, 1, 1})};
    int aNear = a.Face(0, 1.0), aFar = a.Face(0, 0.0), bNear = b.Face(0, 1.25);
};

sDISTANCE Entry(double coarse, int faceA, int faceB)
{
    sDISTANCE entry;
    entry.distance = coarse;
    entry.faceA = faceA;
    entry.faceB = faceB;
    entry.flags = sDISTANCE::kKept | sDISTANCE::kExact;
    return entry;
}

TEST(CollisionRefinement, MeasuresTheEntriesWithinTheGlobalErrorAndSortsThemByExactDistance)
{
    const TwoBlocks blocks;
    struct Case {
        const char* name;
        double globalError;
        bool stopUnderTolerance;
        double tolerance;
        std::vector<sDISTANCE> entries;
        long long exactCalls;
    };
    const Case cases[] = {
        {"0.30 and 0.32 within 0.05 of the first, 0.50 not",
         0.05,
         false,
         1e-6,
         {Entry(0.30, blocks.aFar, blocks.bNear), Entry(0.32, blocks.aNear, blocks.bNear), Entry(0.50, blocks.aNear, blocks.bNear)},
         2},
        {"no global error: only the entries at the first distance",
         0.0,
         false,
         1e-6,
         {Entry(0.30, blocks.aFar, blocks.bNear), Entry(0.30, blocks.aNear, blocks.bNear), Entry(0.31, blocks.aNear, blocks.bNear)},
         2},
        {"stopped by an exact distance under the tolerance",
         0.1,
         true,
         0.2500001,
         {Entry(0.25, blocks.aNear, blocks.bNear), Entry(0.26, blocks.aFar, blocks.bNear)},
         1},
        {"not stopped by one equal to it",
         0.1,
         true,
         0.25,
         {Entry(0.25, blocks.aNear, blocks.bNear), Entry(0.26, blocks.aFar, blocks.bNear)},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZrFaceMap map1(blocks.a.item.Get(), nullptr, c.tolerance, nullptr), map2(blocks.b.item.Get(), nullptr, c.tolerance, nullptr);
        ZrArrayOfDistances entries(1);
        for (const sDISTANCE& e : c.entries) entries.GetEntries().Add(e);
        ZrDistanceParameters params(c.tolerance);
        params.SetCheckCollisionDistances(true, 0.5, 0.1, c.globalError, c.stopUnderTolerance);
        ZrDistanceBrepBrep pair(*blocks.a.item, *blocks.b.item);
        pair.SetParameters(params);
        bool found = false;
        double distance = 0.0;
        ZrgVector3d p1, p2;
        const long long calls = ZrComputeFaceFaceDistanceCallCount();
        ASSERT_EQ(pair.ComputeRealMinimumDistancesForCollision(entries, map1, map2, -1, -1, 0.0, found, distance, p1, p2), 0);
        EXPECT_EQ(ZrComputeFaceFaceDistanceCallCount() - calls, c.exactCalls);
        ASSERT_TRUE(found);
        EXPECT_NEAR(distance, 0.25, 1e-12);
        EXPECT_NEAR(p1.x, 1.0, 1e-12);
        EXPECT_NEAR(p2.x, 1.25, 1e-12);
        // The measured entries come first, marked exact with their exact distance; the others
        // keep their flags and sort behind.
        const ZrSArray<sDISTANCE>& sorted = entries.GetEntries();
        for (unsigned k = 0; k < sorted.GetSize(); ++k) {
            const bool measured = k < static_cast<unsigned>(c.exactCalls);
            EXPECT_EQ(sorted[k].flags, measured ? sDISTANCE::kExactSurface : sDISTANCE::kKept | sDISTANCE::kExact) << k;
            if (!measured) EXPECT_EQ(sorted[k].lowerBound, DBL_MAX) << k;
        }
        EXPECT_EQ(sorted[0].lowerBound, distance);
        if (c.exactCalls == 2) EXPECT_NEAR(sorted[1].lowerBound, 1.25, 1e-12);
    }
}

TEST(CollisionRefinement, FacesAskedForFailuresAndInterruptions)
{
    const TwoBlocks blocks;
    ZrFaceMap map1(blocks.a.item.Get(), nullptr, 1e-6, nullptr), map2(blocks.b.item.Get(), nullptr, 1e-6, nullptr);
    ZrDistanceParameters params(1e-6);
    params.SetCheckCollisionDistances(true, 0.5, 0.1, 0.0, false);
    ZrDistanceBrepBrep pair(*blocks.a.item, *blocks.b.item);
    pair.SetParameters(params);
    bool found = true;
    double distance = 0.0;
    ZrgVector3d p1, p2;

    // The face asked for on side 1 is measured in place of the entry's.
    ZrArrayOfDistances entries(1);
    entries.GetEntries().Add(Entry(0.3, blocks.aFar, blocks.bNear));
    ASSERT_EQ(pair.ComputeRealMinimumDistancesForCollision(entries, map1, map2, blocks.aNear, -1, 0.0, found, distance, p1, p2), 0);
    EXPECT_TRUE(found);
    EXPECT_NEAR(distance, 0.25, 1e-12);

    // A face the map cannot give leaves its entry as the search made it: nothing found.
    entries.GetEntries()[0] = Entry(0.3, 99, blocks.bNear);
    ASSERT_EQ(pair.ComputeRealMinimumDistancesForCollision(entries, map1, map2, -1, -1, 0.0, found, distance, p1, p2), 0);
    EXPECT_FALSE(found);
    EXPECT_EQ(distance, DBL_MAX);
    EXPECT_EQ(entries[0].flags, sDISTANCE::kKept | sDISTANCE::kExact);

    // No entry: nothing found.
    ZrArrayOfDistances none(1);
    ASSERT_EQ(pair.ComputeRealMinimumDistancesForCollision(none, map1, map2, -1, -1, 0.0, found, distance, p1, p2), 0);
    EXPECT_FALSE(found);

    // The host asks to stop.
    const RecordedProgress progress;
    RecorderInterruptionFlag() = 1;
    entries.GetEntries()[0] = Entry(0.3, blocks.aNear, blocks.bNear);
    EXPECT_EQ(pair.ComputeRealMinimumDistancesForCollision(entries, map1, map2, -1, -1, 0.0, found, distance, p1, p2), -1);
}

// The collision-distance mode with the window of the full constructor (contact 0.1, safety 0.2,
// no global error) on the two bodies' tessellation pointers.
ZrDistanceParameters CollisionMode(const ZrAnyTessDataPointer* a, const ZrAnyTessDataPointer* b, double t = 1e-7)
{
    ZrDistanceParameters params = WithPointers(a, b, t);
    params.SetCheckCollisionDistances(true, params.SafetyDistance(), params.ContactLimit(), params.GlobalTessError(),
                                      params.StopComputeRealIfUnderRealTolerance());
    return params;
}

TEST(CollisionMode, SpheresWithinTheSafetyDistanceAreMeasuredOnTheirSurfaces)
{
    const TessellatedBrep a(MakeBrepSphere({0, 0, 0}, 1.0), 0.01), b(MakeBrepSphere({2.15, 0, 0}, 1.0), 0.01);
    const RecordedProgress progress;
    ZrSArray<ZrDistanceResult> out;
    ASSERT_EQ(ZrDistance::Calculate(*a.item, *b.item, CollisionMode(a.pointer, b.pointer), out), 0);
    ASSERT_EQ(out.GetSize(), 1u);
    EXPECT_NEAR(out[0].Result(), 0.15, 1e-9);
    // Result1 lies on the caller's second item.
    EXPECT_NEAR_POINT(At(out[0].Result1()), ZrgVector3d(1.15, 0, 0), 1e-6);
    EXPECT_NEAR_POINT(At(out[0].Result2()), ZrgVector3d(1, 0, 0), 1e-6);
    const ZrPtr<ZrCollisionDistanceResult>& record = out[0].CollisionResult();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->ArrayOfDistances()[0].flags, sDISTANCE::kExactSurface);
    double real = 0.0;
    ASSERT_TRUE(record->GetRealFirstDistance(real));
    EXPECT_NEAR(real, 0.15, 1e-9);
    // The tessellations' chords lie inside the spheres: their minimum is no nearer (up to the
    // float vertices).
    EXPECT_GE(record->GetMinimum(), 0.15 - 1e-6);
    EXPECT_EQ(record->InclusionKind(), 0);
    // No range of its own: the B-rep pair only ends one.
    const std::vector<std::string> calls = RecordedProgress::Calls();
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("start", 0) == 0; }), 0);
    EXPECT_EQ(calls.back(), "end");

    // Asked the other way round, Result1 lies on the first sphere.
    ASSERT_EQ(ZrDistance::Calculate(*b.item, *a.item, CollisionMode(b.pointer, a.pointer), out), 0);
    ASSERT_EQ(out.GetSize(), 1u);
    EXPECT_NEAR(At(out[0].Result1()).x, 1.0, 1e-6);
}

TEST(CollisionMode, BeyondTheSafetyDistanceOrWithoutOneAtAll)
{
    const TessellatedBrep a(MakeBrepSphere({0, 0, 0}, 1.0), 0.01), b(MakeBrepSphere({2.3, 0, 0}, 1.0), 0.01);
    ZrSArray<ZrDistanceResult> out;
    ASSERT_EQ(ZrDistance::Calculate(*a.item, *b.item, CollisionMode(a.pointer, b.pointer), out), 0);
    EXPECT_EQ(out.GetSize(), 0u);

    // A cylinder of radius 1 on the z axis and a block whose edge stands 0.2728 from it along the
    // diagonal: their triangle boxes come within 0.2 on each axis, the pair does not.
    const TessellatedBrep cylinder(MakeBrepCylinder(1.0, 2.0), 0.01), block(MakeBrepBlockAt({0.9, 0.9, 0}, {1.9, 1.9, 2}));
    ASSERT_EQ(ZrDistance::Calculate(*cylinder.item, *block.item, CollisionMode(cylinder.pointer, block.pointer), out), 0);
    EXPECT_EQ(out.GetSize(), 0u);

    // The references-only constructor leaves the window without upper end (safety -1): every
    // face pair counts, the separated spheres too.
    ZrDistanceParameters open(1e-7, a.pointer.Get(), b.pointer.Get(), false);
    ASSERT_LE(open.SafetyDistance(), 0.0);
    open.SetCheckCollisionDistances(true, open.SafetyDistance(), open.ContactLimit(), 0.0, true);
    ASSERT_EQ(ZrDistance::Calculate(*a.item, *b.item, open, out), 0);
    ASSERT_EQ(out.GetSize(), 1u);
    EXPECT_NEAR(out[0].Result(), 0.3, 1e-9);
}

TEST(CollisionMode, FacetedAndTessellatedBodiesTakeTheClosestTessellatedPair)
{
    const TessellatedBrep a(MakeBrepBlockAt({0, 0, 0}, {1, 1, 1})), b(MakeBrepBlockAt({1.15, 0, 0}, {2.15, 1, 1}));
    const ZrTestSolid polyA = MakeCubePolyBrep({0, 0, 0}, 1.0), polyB = MakeCubePolyBrep({1.15, 0, 0}, 1.0);
    struct Case {
        const char* name;
        const ZrRepresentationItem* first;
        const ZrRepresentationItem* second;
        const ZrAnyTessDataPointer* tess1;
        const ZrAnyTessDataPointer* tess2;
    };
    const Case cases[] = {
        {"faceted B-reps", a.item.Get(), b.item.Get(), a.pointer.Get(), b.pointer.Get()},
        {"poly-breps", polyA.item.Get(), polyB.item.Get(), polyA.tessellation.Get(), polyB.tessellation.Get()},
        {"poly-brep and B-rep", polyA.item.Get(), b.item.Get(), polyA.tessellation.Get(), b.pointer.Get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const long long calls = ZrComputeFaceFaceDistanceCallCount();
        ZrSArray<ZrDistanceResult> out;
        ASSERT_EQ(ZrDistance::Calculate(*c.first, *c.second, CollisionMode(c.tess1, c.tess2), out), 0);
        ASSERT_EQ(out.GetSize(), 1u);
        EXPECT_NEAR(out[0].Result(), 0.15, 1e-6);
        EXPECT_NEAR(At(out[0].Result1()).x, 1.15, 1e-6);
        EXPECT_NEAR(At(out[0].Result2()).x, 1.0, 1e-6);
        ASSERT_NE(out[0].CollisionResult(), nullptr);
        const sDISTANCE& first = out[0].CollisionResult()->ArrayOfDistances()[0];
        EXPECT_EQ(first.flags, sDISTANCE::kKept | sDISTANCE::kExact);
        EXPECT_EQ(first.distance, out[0].Result());
        double real = 0.0;
        EXPECT_FALSE(out[0].CollisionResult()->GetRealFirstDistance(real));
        EXPECT_EQ(ZrComputeFaceFaceDistanceCallCount(), calls);
    }
}

TEST(CollisionMode, MissingTessellationsAndInterruptions)
{
    const TessellatedBrep a(MakeBrepSphere({0, 0, 0}, 1.0), 0.01), b(MakeBrepSphere({2.15, 0, 0}, 1.0), 0.01);
    const ZrTestSolid polyA = MakeCubePolyBrep({0, 0, 0}, 1.0);
    ZrSArray<ZrDistanceResult> out;
    // The B-reps' arrays alone: the band-face search runs on pointers.
    ZrDistanceParameters arrays = WithArrays(a, b);
    arrays.SetCheckCollisionDistances(true, 0.2, 0.1, 0.0, true);
    EXPECT_EQ(ZrDistance::Calculate(*a.item, *b.item, arrays, out), -1);
    EXPECT_EQ(ZrDistance::Calculate(*polyA.item, *b.item, CollisionMode(polyA.tessellation, nullptr), out), -1);
    EXPECT_EQ(out.GetSize(), 0u);

    // The host stops at its first, second, ... poll: no stopped run gives a result.
    for (int poll = 1; poll < 200; ++poll) {
        const RecordedProgress progress(HostStoppingAtPoll(poll));
        const int code = ZrDistance::Calculate(*a.item, *b.item, CollisionMode(a.pointer, b.pointer), out);
        if (PollsCounted() < poll) {
            EXPECT_EQ(code, 0);
            EXPECT_EQ(out.GetSize(), 1u);
            break;
        }
        EXPECT_EQ(code, -1) << "poll " << poll;
        EXPECT_EQ(out.GetSize(), 0u) << "poll " << poll;
    }
}

}  // namespace
