// Imposed polylines imprinted on the boundary stripes of a face, on hand-made stripes over the
// XY plane (u, v) -> (u, v, 0), unit 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "compare/imprint.h"
#include "zrkernel/point_pool.h"
#include "zrtolm/surface_elementary.h"

namespace {

using UV = std::pair<float, float>;

// The plane, a pool of points (u, v, 0), imposed and boundary stripes, and the work set over them.
class PlaneImprint {
public:
    PlaneImprint() : pool(new ZrPoolOfPoints)
    {
        ZrgPlane* created = nullptr;
        EXPECT_EQ(ZrgPlane::Create(ZrgAxis2Placement(), created), 0);
        plane = ZrPtr<ZrgSurface>(created);
        boundaries.SetSize(1);
    }

    // A stripe through the points at the given (u, v); a point already in the pool is reused.
    ZrStripe& Stripe(std::vector<UV> uvs, std::vector<UV> pointsAt = {})
    {
        if (pointsAt.empty()) pointsAt = uvs;
        ZrPtr<ZrStripe> stripe(new ZrStripe);
        for (std::size_t i = 0; i < uvs.size(); ++i) {
            stripe->offsets.Add(PointAt(pointsAt[i].first, pointsAt[i].second));
            stripe->uvs.Add(uvs[i].first), stripe->uvs.Add(uvs[i].second);
        }
        stripes.push_back(stripe);
        return *stripe;
    }
    ZrStripe& Imposed(std::vector<UV> uvs, std::vector<UV> pointsAt = {})
    {
        ZrStripe& s = Stripe(std::move(uvs), std::move(pointsAt));
        imposed.stripes.Add(ZrPtr<ZrStripe>(&s));
        return s;
    }
    ZrStripe& Boundary(std::vector<UV> uvs)
    {
        ZrStripe& e = Stripe(std::move(uvs));
        boundaries[0].stripes.Add(ZrPtr<ZrStripe>(&e));
        return e;
    }

    // The work set with welding tolerance w and gap g, its ends open; made once the stripes are.
    ImprintWork& Work(float w, double g)
    {
        welder = std::make_unique<ZrPoolHasherPoolofPoint>(pool, w, nullptr);
        work = std::make_unique<ImprintWork>(ImprintWork{node, *plane, 1.0, *pool, *welder, w, g, imposed, boundaries, {}});
        work->OpenAllEnds();
        return *work;
    }

    // The (u, v) of every point of stripe, and the 3D points at its offsets (z dropped: all 0).
    static std::vector<UV> Parameters(const ZrStripe& stripe)
    {
        std::vector<UV> out;
        for (unsigned i = 0; i < stripe.offsets.GetSize(); ++i) out.emplace_back(stripe.uvs[static_cast<int>(2 * i)], stripe.uvs[static_cast<int>(2 * i + 1)]);
        return out;
    }
    std::vector<UV> Points(const ZrStripe& stripe) const
    {
        std::vector<UV> out;
        for (int offset : stripe.offsets) out.emplace_back(pool->GetCoordinates()[offset], pool->GetCoordinates()[offset + 1]);
        return out;
    }

    CompareModelNode node;
    ZrPtr<ZrgSurface> plane;
    ZrPtr<ZrPoolOfPoints> pool;
    ZrArrayOfStripes imposed;
    ZrSArray<ZrArrayOfStripes> boundaries;

private:
    int PointAt(float u, float v)
    {
        for (unsigned p = 0; p < pool->GetNbPoints(); ++p) {
            const float* xyz = pool->GetCoordinates() + 3 * p;
            if (xyz[0] == u && xyz[1] == v) return static_cast<int>(3 * p);
        }
        return pool->AddPoint(u, v, 0.0f);
    }

    std::vector<ZrPtr<ZrStripe>> stripes;
    std::unique_ptr<ZrPoolHasherPoolofPoint> welder;
    std::unique_ptr<ImprintWork> work;
};

constexpr float kFineWeld = 1e-8f;
constexpr double kGap = 0.002;  // a node tolerance of 0.01, over 5

}  // namespace

TEST(Imprint, AdoptedParametersKeepTheSidesOfASeamApart)
{
    struct Case {
        const char* name;
        bool periodicU;
        float destinationU, sourceU, expectedU;
    };
    const Case cases[] = {
        {"a full period apart keeps its own", true, 1.0f, 11.0f, 1.0f},
        {"less than a period apart adopts", true, 1.0f, 9.0f, 9.0f},
        {"not periodic adopts whatever the gap", false, 1.0f, 11.0f, 11.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaneImprint fixture;
        ASSERT_EQ(fixture.plane->SetDomain(ZrgDomain(0.0, 0.0, 10.0, 1.0)), 0);
        fixture.node.periodicU = c.periodicU;
        float destination[2] = {c.destinationU, 0.25f};
        const float source[2] = {c.sourceU, 0.75f};
        AdoptPointParameters(destination, source, fixture.node, *fixture.plane);
        EXPECT_EQ(destination[0], c.expectedU);
        EXPECT_EQ(destination[1], 0.75f);  // v is not periodic
    }
}

TEST(Imprint, StripesStartingAtOneWeldedPointAreJoinedThere)
{
    // The second stripe's first point is the first stripe's, reached from the other side of a u
    // seam of period 10 when periodic.
    for (const bool periodic : {false, true}) {
        SCOPED_TRACE(periodic ? "periodic in u" : "not periodic");
        PlaneImprint fixture;
        ASSERT_EQ(fixture.plane->SetDomain(ZrgDomain(0.0, 0.0, 10.0, 1.0)), 0);
        fixture.node.periodicU = periodic;
        ZrStripe& s = fixture.Imposed({{0.5f, 0.5f}, {0.8f, 0.8f}});
        ZrStripe& t = fixture.Imposed({{10.5f, 0.5f}, {10.2f, 0.2f}}, {{0.5f, 0.5f}, {0.2f, 0.2f}});
        ASSERT_EQ(s.offsets[0], t.offsets[0]);
        ImprintWork& work = fixture.Work(kFineWeld, kGap);
        JoinSharedEnds(work);
        EXPECT_EQ(work.openEnds, (std::vector<std::uint8_t>{0, 1, 0, 1}));
        EXPECT_EQ(PlaneImprint::Parameters(s)[0], periodic ? UV(0.5f, 0.5f) : UV(10.5f, 0.5f));
        EXPECT_EQ(PlaneImprint::Parameters(t)[0], UV(10.5f, 0.5f));
    }
}

TEST(Imprint, CrossingsWithTheBoundaryBecomePointsOfBothStripes)
{
    // The boundary segment runs from (0, 0) to (1, 0); the imposed one is vertical at u = x.
    struct Case {
        const char* name;
        float x, y0, y1;  // the imposed segment from (x, y0) to (x, y1)
        float w;
        std::vector<UV> expectedImposed, expectedBoundary;  // points of both afterwards
        bool crossed = true;  // the imposed stripe holds a crossing point at v = 0
    };
    const Case cases[] = {
        {"in the middle of both (t1 = t2 = 0.5)", 0.5f, -0.5f, 0.5f, kFineWeld,
         {{0.5f, -0.5f}, {0.5f, 0.0f}, {0.5f, 0.5f}}, {{0.0f, 0.0f}, {0.5f, 0.0f}, {1.0f, 0.0f}}},
        {"within w of the boundary's end point", 1.004f, -0.5f, 0.5f, 0.01f,
         {{1.004f, -0.5f}, {1.0f, 0.0f}, {1.004f, 0.5f}}, {{0.0f, 0.0f}, {1.0f, 0.0f}}},
        {"closer than g to the first imposed point moves it", 0.5f, -0.001f, 1.0f, kFineWeld,
         {{0.5f, 0.0f}, {0.5f, 1.0f}}, {{0.0f, 0.0f}, {0.5f, 0.0f}, {1.0f, 0.0f}}},
        {"closer than g to the last imposed point moves it", 0.5f, 1.0f, -0.001f, kFineWeld,
         {{0.5f, 1.0f}, {0.5f, 0.0f}}, {{0.0f, 0.0f}, {0.5f, 0.0f}, {1.0f, 0.0f}}},
        {"beyond the imposed segment (t1 = 2.5)", 0.5f, -2.5f, -1.5f, kFineWeld,
         {{0.5f, -2.5f}, {0.5f, -1.5f}}, {{0.0f, 0.0f}, {1.0f, 0.0f}}, false},
        {"far beyond it (t1 = 3.5)", 0.5f, -3.5f, -2.5f, kFineWeld,
         {{0.5f, -3.5f}, {0.5f, -2.5f}}, {{0.0f, 0.0f}, {1.0f, 0.0f}}, false},
        {"beyond the boundary segment", 1.5f, -0.5f, 0.5f, kFineWeld,
         {{1.5f, -0.5f}, {1.5f, 0.5f}}, {{0.0f, 0.0f}, {1.0f, 0.0f}}, false},
        {"of zero length on the boundary", 0.5f, 0.0f, 0.0f, kFineWeld,
         {{0.5f, 0.0f}, {0.5f, 0.0f}}, {{0.0f, 0.0f}, {1.0f, 0.0f}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaneImprint fixture;
        ZrStripe& s = fixture.Imposed({{c.x, c.y0}, {c.x, c.y1}});
        ZrStripe& e = fixture.Boundary({{0.0f, 0.0f}, {1.0f, 0.0f}});
        IntersectWithFaceBoundaries(fixture.Work(c.w, kGap));
        EXPECT_EQ(fixture.Points(s), c.expectedImposed);
        EXPECT_EQ(PlaneImprint::Parameters(s), c.expectedImposed);
        EXPECT_EQ(fixture.Points(e), c.expectedBoundary);
        EXPECT_EQ(PlaneImprint::Parameters(e), c.expectedBoundary);
        // A crossing in both stripes is one welded point.
        for (int offset : s.offsets) {
            if (!c.crossed) break;
            const float* p = fixture.pool->GetCoordinates() + offset;
            if (p[1] != 0.0f) continue;
            EXPECT_NE(std::find(e.offsets.begin(), e.offsets.end(), offset), e.offsets.end()) << "imposed point " << p[0] << " not shared";
        }
    }
}

TEST(Imprint, APolylineZigzaggingAcrossTheBoundaryGetsEveryCrossingOnce)
{
    // Nine segments between v = -0.5 and v = 0.5 at u = 0.05, 0.15, ..., 0.95: each crosses the
    // boundary v = 0 once, at its middle, so both stripes get the nine crossings (the oracle).
    PlaneImprint fixture;
    std::vector<UV> zigzag;
    for (int i = 0; i < 10; ++i) zigzag.emplace_back(0.05f + 0.1f * static_cast<float>(i), i % 2 == 0 ? -0.5f : 0.5f);
    ZrStripe& s = fixture.Imposed(zigzag);
    ZrStripe& e = fixture.Boundary({{0.0f, 0.0f}, {1.0f, 0.0f}});
    IntersectWithFaceBoundaries(fixture.Work(kFineWeld, kGap));

    std::vector<double> crossings;
    for (int i = 0; i + 1 < 10; ++i) crossings.push_back((zigzag[i].first + static_cast<double>(zigzag[i + 1].first)) / 2.0);
    ASSERT_EQ(s.offsets.GetSize(), 19u);
    ASSERT_EQ(e.offsets.GetSize(), 11u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(s.offsets[2 * i + 1], e.offsets[i + 1]);
        EXPECT_NEAR(fixture.Points(e)[static_cast<std::size_t>(i) + 1].first, crossings[static_cast<std::size_t>(i)], 1e-6);
    }
    EXPECT_EQ(fixture.pool->GetNbPoints(), 12u + 9u);
}

TEST(Imprint, LooseEndsNearTheBoundaryArePulledOntoIt)
{
    // The boundary (0, 0) -> (1, 0) -> (1, 1); the imposed stripe comes from (0.5, 0.5) to its
    // loose last end. g = 0.002: the last row lies 0.03 from the corner, beyond both segments
    // (g < 0.03 < sqrt(g)), and a squared distance taken for a distance would pull it.
    const float d = static_cast<float>(0.03 / std::sqrt(2.0));
    struct Case {
        const char* name;
        UV end;
        bool pulled;
        UV onto;
        std::vector<UV> expectedBoundary;
    };
    const Case cases[] = {
        {"0.5 g from inside a segment: onto its foot", {0.5f, -0.001f}, true, {0.5f, 0.0f},
         {{0.0f, 0.0f}, {0.5f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}}},
        {"0.5 g beyond a segment's end: onto that end", {1.0f, 1.001f}, true, {1.0f, 1.0f},
         {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}}},
        {"0.03 outside the corner: stays open", {1.0f + d, -d}, false, {},
         {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaneImprint fixture;
        ZrStripe& s = fixture.Imposed({{0.5f, 0.5f}, c.end});
        ZrStripe& e = fixture.Boundary({{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}});
        ImprintWork& work = fixture.Work(kFineWeld, kGap);
        ExtendDanglingEnds(work);
        std::vector<UV> expectedImposed = {{0.5f, 0.5f}, c.end};
        if (c.pulled) expectedImposed.push_back(c.onto);
        EXPECT_EQ(fixture.Points(s), expectedImposed);
        EXPECT_EQ(fixture.Points(e), c.expectedBoundary);
        EXPECT_EQ(PlaneImprint::Parameters(e), c.expectedBoundary);
        EXPECT_EQ(work.openEnds, (std::vector<std::uint8_t>{1, c.pulled ? std::uint8_t{0} : std::uint8_t{1}}));
        if (c.pulled) {
            EXPECT_NE(std::find(e.offsets.begin(), e.offsets.end(), s.offsets[2]), e.offsets.end());
        }
    }
}

TEST(Imprint, EndsThatNearlyMeetAreClosedOncePerPair)
{
    struct Case {
        const char* name;
        std::vector<UV> second;
        std::vector<UV> expectedFirst;
        std::vector<std::uint8_t> expectedOpen;
    };
    const float tenth = static_cast<float>(0.1 * kGap), twice = static_cast<float>(2.0 * kGap);
    const Case cases[] = {
        {"0.1 g apart: closed", {{0.5f + tenth, 0.5f}, {0.8f, 0.2f}},
         {{0.2f, 0.2f}, {0.5f, 0.5f}, {0.5f + tenth, 0.5f}}, {1, 0, 0, 1}},
        {"2 g apart: open", {{0.5f + twice, 0.5f}, {0.8f, 0.2f}}, {{0.2f, 0.2f}, {0.5f, 0.5f}}, {1, 1, 1, 1}},
        // Both ends of the first stripe lie near an end of the second: the first pair tried
        // (first end to the second's last) is the one connection made.
        {"a closed loop in two halves: one connection", {{0.5f + tenth, 0.5f}, {0.2f + tenth, 0.2f}},
         {{0.2f + tenth, 0.2f}, {0.2f, 0.2f}, {0.5f, 0.5f}}, {0, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaneImprint fixture;
        ZrStripe& s = fixture.Imposed({{0.2f, 0.2f}, {0.5f, 0.5f}});
        ZrStripe& t = fixture.Imposed(c.second);
        ImprintWork& work = fixture.Work(kFineWeld, kGap);
        CloseEndGaps(work);
        EXPECT_EQ(fixture.Points(s), c.expectedFirst);
        EXPECT_EQ(PlaneImprint::Parameters(s), c.expectedFirst);
        EXPECT_EQ(work.openEnds, c.expectedOpen);
        EXPECT_EQ(PlaneImprint::Parameters(t), c.second);
    }
}
