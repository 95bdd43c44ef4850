#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "brep_fixtures.h"
#include "case_watchdog.h"
#include "graph_distance/band_output.h"
#include "graph_distance_fixtures.h"
#include "progress_recorder.h"
#include "zrkernel/brep_data.h"
#include "zrkernel/graphic_parameters.h"
#include "zrkernel/source.h"
#include "zrkernel/tess_iterators.h"
#include "zrmivo/band_parameters.h"
#include "zrmivo/band_results.h"

namespace {

// A stored tessellation with normals behind a pointer to all its faces.
ZrPtr<ZrAnyTessDataPointer> WithNormals(const ZrTestMesh& mesh)
{
    return ZrPtr<ZrAnyTessDataPointer>(new ZrAnyTessDataPointer(ZrPtr<ZrAnyTessData>(MakeStoredTess(mesh, true)), -1));
}

// The strip z = 0.5·x over x in [0, 10], y in [0, 1], one face of 20 triangles.
ZrTestMesh RampMesh()
{
    ZrTestMesh mesh;
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j <= 1; ++j) mesh.points.push_back({double(i), double(j), 0.5 * i});
    mesh.faces.emplace_back();
    for (int i = 0; i < 10; ++i) {
        const int a = 2 * i, b = 2 * i + 2, c = 2 * i + 3, d = 2 * i + 1;
        mesh.faces[0].push_back({a, b, c});
        mesh.faces[0].push_back({a, c, d});
    }
    return mesh;
}

// What a search handed over: the caller takes over raw tessellations and sources.
struct TakenOver {
    explicit TakenOver(ZrGraphDistBandResult& result) : result(result) {}
    ~TakenOver()
    {
        for (ZrStoredSRawTessData* raw : result.GetRawTessellations()) delete raw;
        for (ZrSource* source : result.GetSources()) delete source;
    }
    ZrGraphDistBandResult& result;
};

// The triangles of a raw tessellation (nine floats each) in triangle order.
std::vector<std::array<ZrgVector3d, 3>> TrianglesOf(const ZrStoredSRawTessData& raw)
{
    std::vector<std::array<ZrgVector3d, 3>> triangles;
    ZrAnyIteratorTriangle it(raw.GetRawRecord(), &raw);
    const float* v[3];
    while (it.NextTriangle(v) == 0) {
        std::array<ZrgVector3d, 3> t;
        for (int c = 0; c < 3; ++c) t[c] = ZrgVector3d(v[c][0], v[c][1], v[c][2]);
        triangles.push_back(t);
    }
    return triangles;
}

// Per triangle, the style of the styled range holding it, or 0xFFFF.
std::vector<std::uint16_t> StylesOf(const ZrSArray<ZrPolyBrepStyledRange>& ranges, std::size_t count)
{
    std::vector<std::uint16_t> styles(count, 0xFFFF);
    for (const ZrPolyBrepStyledRange& r : ranges)
        for (int t = r.first; t <= r.last; ++t) styles.at(static_cast<std::size_t>(t)) = r.style;
    return styles;
}

// Unit blocks A = [0, 1]³ and B = [1 + gap, 2 + gap] × [0, 1]², tessellated by the kernel, as
// the two sides of a search over arrays of tessellations.
struct TwoBlocks {
    explicit TwoBlocks(double gap) : blockA(MakeBrepBlockAt({0, 0, 0}, {1, 1, 1})), blockB(MakeBrepBlockAt({1 + gap, 0, 0}, {2 + gap, 1, 1}))
    {
        sides.SetTolerance(0.001);
        sides.SetEpsilon(1e-12);
    }
    bool Tessellate()
    {
        if (blockA->Tessellate(meshA) != 0 || blockB->Tessellate(meshB) != 0) return false;
        sides.tessellationA = meshA.GetTessellations();
        sides.tessellationB = meshB.GetTessellations();
        return true;
    }
    ZrPtr<ZrBrepData> blockA, blockB;
    ZrGraphicParameters meshA{0.5, 40.0, 0}, meshB{0.5, 40.0, 0};
    ZrGDPTessTess sides;
};

class BandSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        RecordedProgressCalls().clear();
        RecorderInterruptionFlag() = 0;
        idleCalls = 0;
        interruptAt = -1;
        DistanceSetIoAndProgress(ProgressRecorderRecord(), CountingIdle);
    }
    void TearDown() override { DistanceSetIoAndProgress(S_io_and_progress{}, nullptr); }

    // The host asks to stop at the given poll (counting from 1); -1 never.
    static void CountingIdle()
    {
        if (++idleCalls == interruptAt) RecorderInterruptionFlag() = 1;
    }
    static inline int idleCalls = 0;
    static inline int interruptAt = -1;
};

TEST_F(BandSearch, RampOverAPlaneIsBandedAtItsTwoLimits)
{
    CaseWatchdog watchdog("RampOverAPlaneIsBandedAtItsTwoLimits", std::chrono::seconds(120));
    const ZrPtr<ZrAnyTessDataPointer> ramp = WithNormals(RampMesh());
    const ZrPtr<ZrAnyTessDataPointer> plane = WithNormals(MakePlateMesh({-5, -5, 0}, 20, 4));
    ZrGDBandParamMultiTess p(1.0, 3.0, 0.25);
    p.AddAnyTessDataPointer(true, ramp, nullptr);
    p.AddAnyTessDataPointer(false, plane, nullptr);
    ZrGraphDistBandResult result;
    const TakenOver taken(result);
    ASSERT_EQ(ZrGDBandMultiTess::DistanceBandMinimize(p, result), 0);
    ASSERT_GE(result.GetRawTessellations().GetSize(), 1u);
    EXPECT_EQ(result.GetSources()[0], nullptr) << "the ramp lies in all three bands";

    // Distance 0.5·x: band 1 up to x = 2, band 2 up to x = 6; the pieces near a limit are at most
    // a step long, so two steps away from it the bands are clean.
    const ZrStoredSRawTessData& coloured = *result.GetRawTessellations()[0];
    const auto triangles = TrianglesOf(coloured);
    const auto styles = StylesOf(coloured.GetStyledRanges(), triangles.size());
    const std::uint16_t band1 = BandStyle(p.GetColour(1), p.GetOptionByte(0));
    const std::uint16_t band2 = BandStyle(p.GetColour(2), p.GetOptionByte(1));
    std::vector<ZrgVector3d> band1Points;
    for (std::size_t t = 0; t < triangles.size(); ++t) {
        const auto& tri = triangles[t];
        const double low = std::min({tri[0].x, tri[1].x, tri[2].x});
        const double high = std::max({tri[0].x, tri[1].x, tri[2].x});
        if (styles[t] == band1) {
            EXPECT_LE(high, 2.5) << t;
            band1Points.insert(band1Points.end(), tri.begin(), tri.end());
        } else if (styles[t] != band2) {
            EXPECT_GT(low, 5.5) << t;
        }
    }
    for (const auto& tri : triangles)
        for (const ZrgVector3d& point : tri)
            if (point.x <= 1.5) {
                EXPECT_NE(std::find(band1Points.begin(), band1Points.end(), point), band1Points.end()) << point.x;
            }
    EXPECT_GT(triangles.size(), 20u) << "split near the limits";
}

TEST_F(BandSearch, DriversBySides)
{
    const ZrPtr<ZrAnyTessDataPointer> small = WithNormals(MakePlateMesh({0, 0, 0.5}, 1, 2));
    const ZrPtr<ZrAnyTessDataPointer> big = WithNormals(MakePlateMesh({-4, -4, 0}, 9, 3));

    // Both groups empty, or a step or a tolerance of 0: -1, the result untouched.
    {
        ZrGraphDistBandResult result;
        result.GetMinimumDistances().Add(42.0);
        EXPECT_EQ(ZrGDBandMultiTess::DistanceBandMinimize(ZrGDBandParamMultiTess(), result), -1);
        ZrGDBandParamMultiTess zeroStep(1.0, 3.0, 0.0), zeroTolerance(1.0, 3.0, 0.25, 0.0);
        for (ZrGDBandParamMultiTess* p : {&zeroStep, &zeroTolerance}) {
            p->AddAnyTessDataPointer(true, small, nullptr);
            p->AddAnyTessDataPointer(false, big, nullptr);
            EXPECT_EQ(ZrGDBandMultiTess::DistanceBandMinimize(*p, result), -1);
        }
        EXPECT_EQ(result.GetMinimumDistances().GetSize(), 1u);
        EXPECT_EQ(result.GetBodies().GetSize(), 0u);
    }

    // Farther apart than the band maximum: nothing coloured.
    {
        ZrMatrix away = TranslationMatrix(0, 0, 100);
        ZrGDBandParamMultiTess p(1.0, 3.0, 0.25);
        p.AddAnyTessDataPointer(true, small, new ZrMatrix(away));
        p.AddAnyTessDataPointer(false, big, nullptr);
        ZrGraphDistBandResult result;
        const TakenOver taken(result);
        ASSERT_EQ(ZrGDBandMultiTess::DistanceBandMinimize(p, result), 0);
        ASSERT_EQ(result.GetMinimumDistances().GetSize(), 1u);
        EXPECT_EQ(result.GetMinimumDistances()[0], 1.0);
        ASSERT_EQ(result.GetSources().GetSize(), 2u);
        EXPECT_EQ(result.GetSources()[0], nullptr);
        EXPECT_EQ(result.GetSources()[1], nullptr);
        EXPECT_EQ(result.GetRawTessellations().GetSize(), 0u);
        EXPECT_EQ(result.GetBodies().GetSize(), 2u);
    }

    // The small plate lies wholly within the band minimum of the big one: one source of band 1's
    // style for it and no styled range; the big plate has its three bands.
    {
        ZrGDBandParamMultiTess p(1.0, 3.0, 0.25);
        p.SetOptionByte(0, 17);
        p.AddAnyTessDataPointer(true, small, nullptr);
        p.AddAnyTessDataPointer(false, big, nullptr);
        ZrGraphDistBandResult result;
        const TakenOver taken(result);
        ASSERT_EQ(ZrGDBandMultiTess::DistanceBandMinimize(p, result), 0);
        ASSERT_EQ(result.GetRawTessellations().GetSize(), 2u);
        ASSERT_NE(result.GetSources()[0], nullptr);
        EXPECT_EQ(result.GetSources()[0]->style, BandStyle(p.GetColour(1), 17));
        EXPECT_EQ(result.GetRawTessellations()[0]->GetStyledRanges().GetSize(), 0u);
        EXPECT_EQ(result.GetRawTessellations()[0]->GetNbTriangles(), 8u) << "nothing to split";
        EXPECT_EQ(result.GetSources()[1], nullptr);
        EXPECT_GT(result.GetRawTessellations()[1]->GetStyledRanges().GetSize(), 0u);
        EXPECT_EQ(result.GetBodies()[0].Get(), nullptr);
        EXPECT_EQ(result.GetRawTessellations()[0]->GetColourBytes().GetSize(), 0u) << "option byte 3 is 0";
    }

    // Only group 2, three pointers: three pairs in two directions each.
    {
        const ZrPtr<ZrAnyTessDataPointer> third = WithNormals(MakeCubeMesh({2, 0, 0}, 1));
        ZrGDBandParamMultiTess p(1.0, 3.0, 0.5);
        p.AddAnyTessDataPointer(false, small, nullptr);
        p.AddAnyTessDataPointer(false, big, nullptr);
        p.AddAnyTessDataPointer(false, third, nullptr);
        ZrGraphDistBandResult result;
        const TakenOver taken(result);
        ASSERT_EQ(ZrGDBandMultiTess::DistanceBandMinimize(p, result), 0);
        ASSERT_EQ(result.GetBodies().GetSize(), 6u);
        for (const ZrPtr<ZrPolyBrepData>& body : result.GetBodies()) EXPECT_EQ(body.Get(), nullptr);
        ASSERT_EQ(result.GetMinimumDistances().GetSize(), 3u);
        for (double d : result.GetMinimumDistances()) EXPECT_EQ(d, DBL_MAX);
        EXPECT_EQ(result.GetRawTessellations().GetSize(), 6u) << "every direction is coloured";
        EXPECT_EQ(result.GetSources().GetSize(), 6u);
    }
}

TEST_F(BandSearch, FailedSideGivesMinusOneAfterTheOthersAreStored)
{
    // In a group of three, the second has no normals: the pairs with it fail, the first and third
    // are coloured in both directions.
    const ZrPtr<ZrAnyTessDataPointer> first = WithNormals(MakePlateMesh({0, 0, 0}, 1, 1));
    const ZrPtr<ZrAnyTessDataPointer> bare = StoredPointer(MakePlateMesh({0, 0, 0.5}, 1, 1));
    const ZrPtr<ZrAnyTessDataPointer> third = WithNormals(MakePlateMesh({0, 0, 1}, 1, 1));
    ZrGDBandParamMultiTess p(0.6, 3.0, 0.5);
    for (const ZrAnyTessDataPointer* pointer : {first.Get(), bare.Get(), third.Get()}) p.AddAnyTessDataPointer(true, pointer, nullptr);
    ZrGraphDistBandResult result;
    const TakenOver taken(result);
    EXPECT_EQ(ZrGDBandMultiTess::DistanceBandMinimize(p, result), -1);
    EXPECT_EQ(result.GetRawTessellations().GetSize(), 2u);
    EXPECT_EQ(result.GetSources().GetSize(), 2u);
    EXPECT_EQ(result.GetMinimumDistances().GetSize(), 3u);
}

TEST_F(BandSearch, InterruptionAfterASideGaveOutputStoresNothing)
{
    // Side 1 polls after each merge and once for its one face; its output meets the fourth poll.
    const ZrPtr<ZrAnyTessDataPointer> small = WithNormals(MakePlateMesh({0, 0, 0.5}, 1, 2));
    const ZrPtr<ZrAnyTessDataPointer> big = WithNormals(MakePlateMesh({-4, -4, 0}, 9, 3));
    ZrGDBandParamMultiTess p(1.0, 3.0, 0.25);
    p.AddAnyTessDataPointer(true, small, nullptr);
    p.AddAnyTessDataPointer(false, big, nullptr);
    interruptAt = 4;
    ZrGraphDistBandResult result;
    const TakenOver taken(result);
    ASSERT_EQ(ZrGDBandMultiTess::DistanceBandMinimize(p, result), 0);
    EXPECT_EQ(idleCalls, 4);
    EXPECT_EQ(result.GetRawTessellations().GetSize(), 0u);
    EXPECT_EQ(result.GetSources()[0], nullptr);
    EXPECT_EQ(result.GetSources()[1], nullptr);
}

TEST_F(BandSearch, ArraysOfTessellationsAreColouredInPlace)
{
    // Two blocks 0.5 apart along x, band limits 0.3 and 1: block A's faces towards B lie in band 2
    // (x > 0.5), the rest in band 3; block B mirrored about x = 1.25.
    TwoBlocks blocks(0.5);
    ASSERT_TRUE(blocks.Tessellate());
    ZrGDPTessTess& sides = blocks.sides;
    const ZrGDBandParam band(0.3, 1.0, 0.125);
    ZrGraphDistBandResult result;
    const TakenOver taken(result);
    ASSERT_EQ(ZrGDPTessTess::DistanceBandMinimize(sides, band, result), 0);
    ASSERT_EQ(result.GetBodies().GetSize(), 2u);
    ASSERT_EQ(result.GetMinimumDistances().GetSize(), 1u);
    EXPECT_EQ(result.GetMinimumDistances()[0], 0.3);
    EXPECT_EQ(result.GetRawTessellations().GetSize(), 0u);
    const std::uint16_t band2 = BandStyle(band.GetColour(2), band.GetOptionByte(1));
    for (int side = 0; side < 2; ++side) {
        const ZrPtr<ZrPolyBrepData>& body = result.GetBodies()[side];
        ASSERT_TRUE(body);
        EXPECT_EQ(result.GetSources()[side], nullptr);
        const ZrSArray<ZrTriangle>& triangles = body->GetTriangles();
        const auto styles = StylesOf(body->GetStyledRanges(), triangles.GetSize());
        const float* v = body->GetPool()->GetCoordinates();
        for (unsigned t = 0; t < triangles.GetSize(); ++t) {
            // The distance of x to the other block along x: 1.5 - x for A, x - 1 for B.
            double nearest = 1e9, farthest = -1e9;
            for (int c = 0; c < 3; ++c) {
                const double x = v[triangles[static_cast<int>(t)].Point(c)];
                const double gap = side == 0 ? 1.5 - x : x - 1.0;
                nearest = std::min(nearest, gap), farthest = std::max(farthest, gap);
            }
            if (styles[t] == band2)
                EXPECT_LE(nearest, 1.0 + 1e-3) << side << " " << t;
            else
                EXPECT_GT(farthest, 1.0 - 0.125 - 1e-3) << side << " " << t;
            EXPECT_NE(styles[t], BandStyle(band.GetColour(1), band.GetOptionByte(0))) << "no band 1 at a gap of 0.5";
        }
    }

    // A side without triangles is no body; a step of 0 is refused.
    ZrPtr<ZrNormalizedPoolOfPoints> pool(new ZrNormalizedPoolOfPoints);
    ZrArrayOfTessData empty;
    empty.SetPoolOfPoints(pool);
    empty.Add(new ZrPolyBrepData(pool));
    sides.tessellationB = &empty;
    ZrGraphDistBandResult lone;
    const TakenOver takenLone(lone);
    ASSERT_EQ(ZrGDPTessTess::DistanceBandMinimize(sides, ZrGDBandParam(0.3, 10.0, 0.125), lone), 0);
    ASSERT_EQ(lone.GetBodies().GetSize(), 2u);
    EXPECT_TRUE(lone.GetBodies()[0]);
    EXPECT_FALSE(lone.GetBodies()[1]);
    ZrGraphDistBandResult refused;
    EXPECT_EQ(ZrGDPTessTess::DistanceBandMinimize(sides, ZrGDBandParam(0.3, 10.0, 0.0), refused), -1);
    EXPECT_EQ(refused.GetBodies().GetSize(), 0u);
}

// Per triangle of a coloured side: its band (1, 2, or 3 for a triangle in no styled range) and the
// smallest and largest x of its corners.
struct BandedTriangle {
    int band;
    double low, high;
};

std::vector<BandedTriangle> Banded(const std::vector<std::array<ZrgVector3d, 3>>& triangles, const ZrSArray<ZrPolyBrepStyledRange>& ranges,
                                   const ZrGDBandParam& p)
{
    const auto styles = StylesOf(ranges, triangles.size());
    const std::uint16_t band1 = BandStyle(p.GetColour(1), p.GetOptionByte(0));
    const std::uint16_t band2 = BandStyle(p.GetColour(2), p.GetOptionByte(1));
    std::vector<BandedTriangle> banded;
    for (std::size_t t = 0; t < triangles.size(); ++t) {
        const auto& tri = triangles[t];
        banded.push_back({styles[t] == band1 ? 1 : styles[t] == band2 ? 2 : 3, std::min({tri[0].x, tri[1].x, tri[2].x}),
                          std::max({tri[0].x, tri[1].x, tri[2].x})});
    }
    return banded;
}

std::vector<std::array<ZrgVector3d, 3>> TrianglesOf(const ZrPolyBrepData& body)
{
    std::vector<std::array<ZrgVector3d, 3>> triangles;
    const float* v = body.GetPool()->GetCoordinates();
    for (const ZrTriangle& t : body.GetTriangles()) {
        std::array<ZrgVector3d, 3> tri;
        for (int c = 0; c < 3; ++c) tri[c] = ZrgVector3d(v[t.Point(c)], v[t.Point(c) + 1], v[t.Point(c) + 2]);
        triangles.push_back(tri);
    }
    return triangles;
}

// Unit blocks A = [0, 1]³ and B = [1.2, 2.2] × [0, 1]²: a point of A lies 1.2 − x from B, a point
// of B x − 1 from A. With the band maximum left open, every triangle of both is in band 1
// (within 0.5) or band 2, split near x = 0.7 and x = 1.5 down to the step. Growing the stocks'
// own boxes by an open maximum and shrinking them back would leave all-zero boxes for the side
// coloured second.
TEST_F(BandSearch, OpenBandMaximumKeepsTheBoxesOfBothDirections)
{
    CaseWatchdog watchdog("OpenBandMaximumKeepsTheBoxesOfBothDirections", std::chrono::seconds(120));
    constexpr double kStep = 0.125, kSlack = kStep + 1e-3;
    const auto expectBands = [&](const std::vector<BandedTriangle>& side, double limitX, bool nearIsHigh, const char* what) {
        ASSERT_FALSE(side.empty()) << what;
        int ones = 0;
        for (const BandedTriangle& t : side) {
            EXPECT_NE(t.band, 3) << what << ": nothing lies beyond an open maximum";
            const bool inBand1Reach = nearIsHigh ? t.high >= limitX - kSlack : t.low <= limitX + kSlack;
            const bool inBand2Reach = nearIsHigh ? t.low <= limitX + kSlack : t.high >= limitX - kSlack;
            if (t.band == 1) {
                ++ones;
                EXPECT_TRUE(inBand1Reach) << what << " " << t.low << " " << t.high;
            } else if (t.band == 2) {
                EXPECT_TRUE(inBand2Reach) << what << " " << t.low << " " << t.high;
            }
        }
        EXPECT_GT(ones, 0) << what;
    };

    // Two arrays of tessellations, coloured in place.
    TwoBlocks blocks(0.2);
    ASSERT_TRUE(blocks.Tessellate());
    const ZrGDBandParam open(0.5, DBL_MAX, kStep);
    ASSERT_EQ(open.GetBandMaximum(), DBL_MAX);
    ZrGraphDistBandResult inPlace;
    const TakenOver takenInPlace(inPlace);
    ASSERT_EQ(ZrGDPTessTess::DistanceBandMinimize(blocks.sides, open, inPlace), 0);
    ASSERT_EQ(inPlace.GetBodies().GetSize(), 2u);
    ASSERT_TRUE(inPlace.GetBodies()[0] && inPlace.GetBodies()[1]);
    expectBands(Banded(TrianglesOf(*inPlace.GetBodies()[0]), inPlace.GetBodies()[0]->GetStyledRanges(), open), 0.7, true, "array A");
    expectBands(Banded(TrianglesOf(*inPlace.GetBodies()[1]), inPlace.GetBodies()[1]->GetStyledRanges(), open), 1.5, false, "array B");

    // The same blocks as stored tessellations in two groups: both coloured copies.
    const ZrPtr<ZrAnyTessDataPointer> cubeA = WithNormals(MakeCubeMesh({0, 0, 0}, 1));
    const ZrPtr<ZrAnyTessDataPointer> cubeB = WithNormals(MakeCubeMesh({1.2, 0, 0}, 1));
    ZrGDBandParamMultiTess groups(0.5, DBL_MAX, kStep);
    groups.AddAnyTessDataPointer(true, cubeA, nullptr);
    groups.AddAnyTessDataPointer(false, cubeB, nullptr);
    ZrGraphDistBandResult copies;
    const TakenOver takenCopies(copies);
    ASSERT_EQ(ZrGDBandMultiTess::DistanceBandMinimize(groups, copies), 0);
    ASSERT_EQ(copies.GetRawTessellations().GetSize(), 2u);
    for (int side = 0; side < 2; ++side) {
        const ZrStoredSRawTessData& raw = *copies.GetRawTessellations()[side];
        expectBands(Banded(TrianglesOf(raw), raw.GetStyledRanges(), groups), side == 0 ? 0.7 : 1.5, side == 0, side == 0 ? "group 1" : "group 2");
    }
}

// Bad sides: the search answers with a status and never hangs, and the caller's tessellations keep
// their coordinates (the coloured side is a copy).
TEST_F(BandSearch, BadSidesGiveAStatusAndLeaveTheCallersTessellationsAsTheyWere)
{
    CaseWatchdog watchdog("BadSidesGiveAStatusAndLeaveTheCallersTessellationsAsTheyWere", std::chrono::seconds(120));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto withNanCorner = [&] {
        ZrTestMesh mesh = MakePlateMesh({0, 0, 0.5}, 1, 2);
        mesh.points[4].z = nan;  // the middle point, a corner of several triangles
        return mesh;
    };
    const auto flattened = [] {
        ZrTestMesh mesh = MakePlateMesh({0, 0, 0.5}, 1, 2);
        for (ZrgVector3d& p : mesh.points) p.y = 0;  // every triangle of zero area
        return mesh;
    };
    const auto everyCornerNan = [&] {
        ZrTestMesh mesh = MakePlateMesh({0, 0, 0.5}, 1, 2);
        for (ZrgVector3d& p : mesh.points) p = {nan, nan, nan};
        return mesh;
    };
    const struct {
        const char* what;
        std::function<ZrTestMesh()> own;
        int status;
    } cases[] = {
        {"a NaN corner", withNanCorner, 0},
        {"triangles of zero area", flattened, 0},
        {"every corner NaN", everyCornerNan, 0},
    };
    const ZrPtr<ZrAnyTessDataPointer> big = WithNormals(MakePlateMesh({-4, -4, 0}, 9, 3));
    for (const auto& c : cases) {
        const ZrPtr<ZrAnyTessDataPointer> own = WithNormals(c.own());
        const std::vector<float> before(own->GetAnyTessData()->GetPointCoordinates(),
                                        own->GetAnyTessData()->GetPointCoordinates() + own->GetAnyTessData()->GetPointCoordinateCount());
        for (bool ownFirst : {true, false}) {
            ZrGDBandParamMultiTess p(1.0, 3.0, 0.25);
            p.AddAnyTessDataPointer(ownFirst, own, nullptr);
            p.AddAnyTessDataPointer(!ownFirst, big, nullptr);
            ZrGraphDistBandResult result;
            const TakenOver taken(result);
            EXPECT_EQ(ZrGDBandMultiTess::DistanceBandMinimize(p, result), c.status) << c.what;
        }
        const float* after = own->GetAnyTessData()->GetPointCoordinates();
        ASSERT_EQ(own->GetAnyTessData()->GetPointCoordinateCount(), before.size()) << c.what;
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_TRUE(after[i] == before[i] || (std::isnan(after[i]) && std::isnan(before[i]))) << c.what << " " << i;
    }
}

}  // namespace
