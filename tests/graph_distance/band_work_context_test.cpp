#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "case_watchdog.h"
#include "graph_distance/band_work_context.h"
#include "graph_distance_fixtures.h"

namespace {

// The squared distance from p to the triangle (v0, v1, v2) by its candidates: the foot on the
// plane when it falls inside, else the nearest point of the three sides.
double OracleSquaredDistance(const ZrgVector3d& p, const ZrgVector3d& v0, const ZrgVector3d& v1, const ZrgVector3d& v2)
{
    const auto segment = [&](const ZrgVector3d& a, const ZrgVector3d& b) {
        const ZrgVector3d ab = b - a;
        const double t = std::clamp(Dot(p - a, ab) / Dot(ab, ab), 0.0, 1.0);
        const ZrgVector3d d = p - (a + ab * t);
        return Dot(d, d);
    };
    double best = std::min({segment(v0, v1), segment(v1, v2), segment(v2, v0)});
    const ZrgVector3d n = Cross(v1 - v0, v2 - v0);
    const double h = Dot(p - v0, n) / Dot(n, n);
    const ZrgVector3d foot = p - n * h;
    const auto side = [&](const ZrgVector3d& a, const ZrgVector3d& b) { return Dot(Cross(b - a, foot - a), n) >= 0; };
    if (side(v0, v1) && side(v1, v2) && side(v2, v0)) best = std::min(best, Dot(p - foot, p - foot));
    return best;
}

TEST(BandWorkContext, PointTriangleDistanceAgreesWithTheCandidatesOracle)
{
    ZrGDBandWorkContext context(1e-12, 0.001);
    std::mt19937 random(18);
    std::uniform_real_distribution<double> coordinate(-2.0, 2.0);
    const auto draw = [&] { return ZrgVector3d(coordinate(random), coordinate(random), coordinate(random)); };
    for (int trial = 0; trial < 500; ++trial) {
        const ZrgVector3d v0 = draw(), v1 = draw(), v2 = draw(), p = draw() * 2.0;
        const ZrgVector3d e0 = v1 - v0, e1 = v2 - v0;
        const double threshold = 1e-12;
        const double q = context.DistancePointTriangleSquared(p.Data(), v0.Data(), e0.Data(), e1.Data(), &threshold);
        const double expected = OracleSquaredDistance(p, v0, v1, v2);
        ASSERT_NEAR(q, expected, 1e-9 * (1.0 + expected)) << trial;
        EXPECT_EQ(context.lastSquaredDistance, q);
        // The reported parameters give a point of the triangle at that distance.
        EXPECT_GE(context.s, -1e-12);
        EXPECT_GE(context.t, -1e-12);
        EXPECT_LE(context.s + context.t, 1.0 + 1e-12);
        const ZrgVector3d closest = v0 + e0 * context.s + e1 * context.t;
        EXPECT_NEAR(Dot(p - closest, p - closest), q, 1e-9 * (1.0 + q));
    }
    // A triangle with collinear corners has no area: -1 with a threshold.
    const double threshold = 1e-12;
    const ZrgVector3d v0(0, 0, 0), e0(1, 0, 0), e1(2, 0, 0), p(0, 1, 0);
    EXPECT_EQ(context.DistancePointTriangleSquared(p.Data(), v0.Data(), e0.Data(), e1.Data(), &threshold), -1.0);
}

// An own side (a pool with normals, its welder and states) and an other side, built triangle by
// triangle, for the classification and the split.
struct BandScene {
    ZrPtr<ZrPoolOfPoints> ownPool{new ZrNormalizedPoolOfPoints};
    ZrSArray<ZrTriangle> own;
    ZrSArray<int> states;
    ZrPtr<ZrPoolOfPoints> otherPool{new ZrNormalizedPoolOfPoints};
    ZrSArray<ZrTriangle> other;
    ZrSArray<ZrgBoundingBox> otherBoxes;
    ZrTArray<unsigned> band1, band2, band3;

    ZrNormalizedPoolOfPoints& OwnNormals() { return static_cast<ZrNormalizedPoolOfPoints&>(*ownPool); }
    // An own triangle; points are added to the pool as they come (shared ones by the same offset).
    unsigned AddOwn(const ZrgVector3d& a, const ZrgVector3d& b, const ZrgVector3d& c)
    {
        const int normal = OwnNormals().AddNormal(0, 0, 1);
        ZrTriangle t;
        const ZrgVector3d corners[3] = {a, b, c};
        for (int k = 0; k < 3; ++k) t.corners[k] = {OwnPoint(corners[k]), normal};
        return own.Add(t);
    }
    int OwnPoint(const ZrgVector3d& p)
    {
        const float* v = ownPool->GetCoordinates();
        for (unsigned i = 0; i < ownPool->GetNbPoints(); ++i)
            if (v[3 * i] == float(p.x) && v[3 * i + 1] == float(p.y) && v[3 * i + 2] == float(p.z)) return static_cast<int>(3 * i);
        states.Add(0);
        return ownPool->AddPoint(float(p.x), float(p.y), float(p.z));
    }
    unsigned AddOther(const ZrgVector3d& a, const ZrgVector3d& b, const ZrgVector3d& c)
    {
        ZrgBoundingBox box;
        for (const ZrgVector3d& p : {a, b, c}) box.AddPoint(p);
        otherBoxes.Add(box);
        return other.Add(ZrTriangle(otherPool->AddPoint(float(a.x), float(a.y), float(a.z)), otherPool->AddPoint(float(b.x), float(b.y), float(b.z)),
                                    otherPool->AddPoint(float(c.x), float(c.y), float(c.z))));
    }
    void Classify(double bandMin, double bandMax, double step, double tolerance, const ZrTArray<unsigned>* ownList = nullptr)
    {
        ZrGDBandWorkContext context(1e-12, tolerance);
        ZrPoolHasherPoolofPoint welder(ownPool, static_cast<float>(tolerance), nullptr);
        ZrTArray<unsigned> all, others;
        for (unsigned i = 0; i < own.GetSize(); ++i) all.Add(i);
        for (unsigned i = 0; i < other.GetSize(); ++i) others.Add(i);
        context.ClassifyBandTriangles(bandMax, bandMin, step, welder, states, own, other, ownList ? *ownList : all, others, otherBoxes,
                                      otherPool, band1, band2, band3);
    }
    int BandOf(unsigned triangle) const
    {
        for (const auto& [list, band] : {std::pair{&band1, 1}, std::pair{&band2, 2}, std::pair{&band3, 3}})
            for (unsigned t : *list)
                if (t == triangle) return band;
        return 0;
    }
};

// The other side: the triangle (0,0,0), (8,0,0), (0,8,0). Own triangles above it at height h have
// samples whose squared distances are exact: h² (their feet fall inside).
TEST(BandWorkContext, ClassifiesSamplesAgainstTheLimitsInclusively)
{
    struct Case {
        double bandMin, bandMax;
        int band;
    };
    // Height 1.25 with tolerance 0.5625: squared distance 1.5625 = 1² + 0.5625 exactly.
    const Case cases[] = {{1.0, 2.0, 1}, {0.5, 1.0, 2}, {0.5, 0.999, 3}};
    for (const Case& c : cases) {
        BandScene scene;
        scene.AddOther({0, 0, 0}, {8, 0, 0}, {0, 8, 0});
        scene.AddOwn({1, 1, 1.25}, {3, 1, 1.25}, {1, 3, 1.25});
        scene.Classify(c.bandMin, c.bandMax, 100.0, 0.5625);
        EXPECT_EQ(scene.BandOf(0), c.band) << c.bandMin << " " << c.bandMax;
        EXPECT_EQ(scene.own.GetSize(), 1u) << "one band: no split";
        for (int s : scene.states) EXPECT_EQ(s, c.band);
    }
}

TEST(BandWorkContext, SplitsWhereTheSamplesDisagreeAndNotBelowTheStep)
{
    // A ramp triangle rising from 0.5 to 3.5 above the other triangle, band limits 1 and 2: its
    // samples fall in all three bands. With a step of 0.25 it is split (pieces until they are
    // short), with a step longer than its edges it is not.
    for (const double step : {0.25, 10.0}) {
        BandScene scene;
        scene.AddOther({-10, -10, 0}, {30, -10, 0}, {-10, 30, 0});
        scene.AddOwn({1, 1, 0.5}, {7, 1, 3.5}, {1, 3, 0.5});
        scene.Classify(1.0, 2.0, step, 0.001);
        const unsigned classified = scene.band1.GetSize() + scene.band2.GetSize() + scene.band3.GetSize();
        EXPECT_EQ(classified, scene.own.GetSize()) << "every triangle and piece lands in one band";
        if (step > 1.0) {
            EXPECT_EQ(scene.own.GetSize(), 1u);
            // Samples: corners 0.5, 3.5, 0.5 and midpoints 2.0, 2.0, 0.5: three in band 1, two in band 2.
            EXPECT_EQ(scene.BandOf(0), 1);
            continue;
        }
        EXPECT_GT(scene.own.GetSize(), 1u);
        // A piece is in band 1 only when it holds samples within the minimum: its lowest corner
        // lies no higher than 1 plus a piece's rise; pieces wholly above the maximum are band 3.
        const float* v = scene.ownPool->GetCoordinates();
        for (unsigned t = 0; t < scene.own.GetSize(); ++t) {
            double low = 1e9, high = -1e9;
            for (int c = 0; c < 3; ++c) {
                const double z = v[scene.own[t].Point(c) + 2];
                low = std::min(low, z), high = std::max(high, z);
            }
            const int band = scene.BandOf(t);
            if (high <= 1.0) {
                EXPECT_EQ(band, 1) << t;
            }
            if (low > 2.001) {
                EXPECT_EQ(band, 3) << t;
            }
            if (band == 1) {
                EXPECT_LE(low, 1.0 + 1e-3) << t;
            }
        }
        EXPECT_EQ(scene.states.GetSize(), scene.ownPool->GetNbPoints()) << "one state per point";
        for (int s : scene.states) EXPECT_GE(s, 1);
    }
}

TEST(BandWorkContext, DecisionRowsForFiveOnesAndForShortTriangles)
{
    // Other side: a big triangle at z = 0, so that heights are distances.
    struct Case {
        const char* what;
        ZrgVector3d a, b, c;
        double step;
        int band;
        bool split;
    };
    // Band limits 1 and 2, tolerance 0.001. Heights above z = 0 give the samples' bands.
    const Case cases[] = {
        // Corner c high (band 2): its two midpoints at 0.75 and the others in band 1: five ones.
        {"five ones, short edges", {0, 0, 0.5}, {0.2, 0, 0.5}, {0, 0.2, 1.5}, 1.0, 1, false},
        {"five ones, an edge longer than step·√2", {0, 0, 0.5}, {3, 0, 0.5}, {0, 0.2, 1.5}, 1.0, 1, true},
        // Edges shorter than the step: never split. One corner in band 1, one in band 2, the rest beyond.
        // Samples 0.9, 3.1, 5.0 and midpoints 2.0, 4.05, 2.95: one in band 1, one in band 2.
        {"short, one in band 1", {0, 0, 0.9}, {0.5, 0, 3.1}, {0, 0.5, 5.0}, 10.0, 3, false},
        {"short, several in band 1", {0, 0, 0.5}, {0.5, 0, 0.9}, {0, 0.5, 5.0}, 10.0, 1, false},
        // Wholly beyond the maximum: not split, unless an edge is longer than the long-edge limit.
        {"beyond, short edges", {0, 0, 5}, {1, 0, 5}, {0, 1, 5}, 0.25, 3, false},
        {"all in band 2, any size", {0, 0, 1.5}, {6, 0, 1.5}, {0, 6, 1.5}, 0.25, 2, false},
    };
    for (const Case& c : cases) {
        BandScene scene;
        scene.AddOther({-20, -20, 0}, {40, -20, 0}, {-20, 40, 0});
        scene.AddOwn(c.a, c.b, c.c);
        scene.Classify(1.0, 2.0, c.step, 0.001);
        EXPECT_EQ(scene.own.GetSize() > 1, c.split) << c.what;
        if (!c.split) {
            EXPECT_EQ(scene.BandOf(0), c.band) << c.what;
        }
    }
    // Wholly beyond the maximum with an edge whose square exceeds bandMax² + tolerance: split.
    BandScene longEdge;
    longEdge.AddOther({-20, -20, 0}, {40, -20, 0}, {-20, 40, 0});
    longEdge.AddOwn({0, 0, 5}, {3, 0, 5}, {0, 0.5, 5});
    longEdge.Classify(1.0, 2.0, 1.0, 0.001);
    EXPECT_GT(longEdge.own.GetSize(), 1u);
    for (unsigned t = 0; t < longEdge.own.GetSize(); ++t) EXPECT_EQ(longEdge.BandOf(t), 3);
}

TEST(BandWorkContext, StoredStatesAreKeptAndTheBoxTestIsClosed)
{
    // A vertex first classified in band 2 keeps state 2 when a later triangle finds it within the
    // band minimum.
    BandScene scene;
    scene.AddOther({-10, -10, 0}, {30, -10, 0}, {-10, 30, 0});
    scene.AddOwn({0, 0, 1.5}, {1, 0, 1.5}, {0, 1, 1.5});
    scene.Classify(1.0, 2.0, 100.0, 0.001);
    ASSERT_EQ(scene.states[0], 2);
    scene.AddOther({-10, -10, 1.5}, {30, -10, 1.5}, {-10, 30, 1.5});  // an other triangle through the own one
    ZrTArray<unsigned> first;
    first.Add(0);
    scene.Classify(1.0, 2.0, 100.0, 0.001, &first);
    EXPECT_EQ(scene.states[0], 2);
    EXPECT_EQ(scene.BandOf(0), 1) << "its samples are within the minimum now";

    // A sample exactly on a face of the grown box is tested, and a squared distance equal to the
    // limit is within it: the other triangle's box ends at x = 0, grown by tolerance + band
    // maximum = 0.75; the own corner (0.75, 0, 0) lies on that face, 0.75 from the triangle, and
    // 0.75² = 0.25² + 0.5 is band 1's limit.
    BandScene edge;
    edge.AddOther({-1, -1, 0}, {0, -1, 0}, {0, 1, 0});
    edge.AddOwn({0.75, 0, 0}, {0.75, 0.5, 0}, {0.75, 0, 0.5});
    edge.Classify(0.25, 0.25, 100.0, 0.5);
    EXPECT_EQ(edge.states[0], 1);
}

TEST(BandWorkContext, SampleBandsAreThoseOfTheirNearestOtherTriangle)
{
    // Random own and other triangles, no splits (a step longer than every edge): each triangle's
    // band follows from its six samples' bands, each sample's band from its squared distance to
    // the nearest other triangle (brute force over all of them).
    std::mt19937 random(1818);
    std::uniform_real_distribution<double> coordinate(0.0, 6.0), offset(-0.8, 0.8);
    for (int trial = 0; trial < 20; ++trial) {
        BandScene scene;
        const auto near = [&](const ZrgVector3d& c) { return ZrgVector3d(c.x + offset(random), c.y + offset(random), c.z + offset(random)); };
        for (int i = 0; i < 150; ++i) {
            const ZrgVector3d c(coordinate(random), coordinate(random), coordinate(random));
            scene.AddOther(near(c), near(c), near(c));
        }
        for (int i = 0; i < 40; ++i) {
            const ZrgVector3d c(coordinate(random), coordinate(random), coordinate(random));
            scene.AddOwn(near(c), near(c), near(c));
        }
        const double bandMin = 0.1 + 0.3 * trial / 20.0, bandMax = bandMin + 0.4, tolerance = 0.001;
        scene.Classify(bandMin, bandMax, 100.0, tolerance);
        ASSERT_EQ(scene.own.GetSize(), 40u);

        const float* own = scene.ownPool->GetCoordinates();
        const float* other = scene.otherPool->GetCoordinates();
        const auto at = [](const float* v, int offset) { return ZrgVector3d(v[offset], v[offset + 1], v[offset + 2]); };
        const auto sampleBand = [&](const ZrgVector3d& p) {
            double nearest = DBL_MAX;
            for (const ZrTriangle& t : scene.other)
                nearest = std::min(nearest, OracleSquaredDistance(p, at(other, t.Point(0)), at(other, t.Point(1)), at(other, t.Point(2))));
            return nearest <= bandMin * bandMin + tolerance ? 1 : nearest <= bandMax * bandMax + tolerance ? 2 : 3;
        };
        for (unsigned k = 0; k < 40; ++k) {
            const ZrTriangle& t = scene.own[static_cast<int>(k)];
            const ZrgVector3d p0 = at(own, t.Point(0)), p1 = at(own, t.Point(1)), p2 = at(own, t.Point(2));
            const ZrgVector3d samples[6] = {p0, p1, p2, p0 + (p1 - p0) * 0.5, p1 + (p2 - p1) * 0.5, p2 - (p2 - p0) * 0.5};
            int ones = 0, twos = 0;
            for (const ZrgVector3d& sample : samples) {
                const int band = sampleBand(sample);
                ones += band == 1, twos += band == 2;
            }
            const int expected = ones >= 5 ? 1 : twos == 6 ? 2 : ones >= 2 ? 1 : twos >= 2 ? 2 : 3;
            EXPECT_EQ(scene.BandOf(k), expected) << trial << " " << k;
        }
    }
}

TEST(BandWorkContext, SplitSharesMidpointsAndAddsThreeNormalCopies)
{
    BandScene scene;
    const unsigned first = scene.AddOwn({0, 0, 0}, {2, 0, 0}, {0, 2, 0});
    const unsigned second = scene.AddOwn({2, 0, 0}, {2, 2, 0}, {0, 2, 0});
    ZrGDBandWorkContext context(1e-12, 0.001);
    ZrPoolHasherPoolofPoint welder(scene.ownPool, 0.001f, nullptr);
    ZrTArray<float>& coordinates = scene.ownPool->GetCoordinateArray();
    ZrTArray<float>& normals = scene.OwnNormals().GetNormalArray();
    ZrTArray<unsigned> next;
    const unsigned points = scene.ownPool->GetNbPoints();
    const unsigned normalFloats = normals.GetSize();
    ASSERT_EQ(context.SplitBandTriangle(scene.own[static_cast<int>(first)], scene.own, coordinates, normals, welder, next, 0.25f, scene.states, 1, 2, 3),
              3);
    EXPECT_EQ(scene.ownPool->GetNbPoints(), points + 3);
    EXPECT_EQ(normals.GetSize(), normalFloats + 9);
    ASSERT_EQ(next.GetSize(), 3u);
    EXPECT_EQ(scene.own.GetSize(), 5u);
    ASSERT_EQ(scene.states.GetSize(), points + 3);
    EXPECT_EQ(scene.states[static_cast<int>(points)], 1) << "the midpoint of corners 0 and 1 takes state01";
    ASSERT_EQ(context.SplitBandTriangle(scene.own[static_cast<int>(second)], scene.own, coordinates, normals, welder, next, 0.25f, scene.states, 2,
                                        2, 2),
              3);
    EXPECT_EQ(scene.ownPool->GetNbPoints(), points + 5) << "the common edge's midpoint is shared";
    EXPECT_EQ(normals.GetSize(), normalFloats + 18);

    // Every piece keeps the orientation of its triangle (normal +z) and has its corners' normal
    // offsets in the pool; the four pieces of the first triangle cover its area.
    const float* v = scene.ownPool->GetCoordinates();
    double area = 0.0;
    ASSERT_EQ(scene.own.GetSize(), 8u);
    for (unsigned t = 0; t < scene.own.GetSize(); ++t) {
        const ZrTriangle& piece = scene.own[static_cast<int>(t)];
        const float* a = v + piece.Point(0);
        const float* b = v + piece.Point(1);
        const float* c = v + piece.Point(2);
        const double z = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
        EXPECT_GT(z, 0.0) << t;
        area += 0.5 * z;
        for (const ZrIndexPair& corner : piece.corners) EXPECT_LE(static_cast<unsigned>(corner.normal) + 3, normals.GetSize());
    }
    EXPECT_NEAR(area, 2.0 + 2.0, 1e-6) << "both triangles, in pieces";
    EXPECT_FLOAT_EQ(normals[static_cast<int>(normalFloats) + 2], 1.0f);

    // Edges all shorter than the step: nothing changes.
    ZrTArray<unsigned> none;
    const unsigned count = scene.own.GetSize();
    EXPECT_EQ(context.SplitBandTriangle(scene.own[0], scene.own, coordinates, normals, welder, none, 4.0f, scene.states, 1, 1, 1), 0);
    EXPECT_EQ(scene.own.GetSize(), count);
    EXPECT_EQ(none.GetSize(), 0u);

    // A zero-area triangle gets the normal (0, 0, 0).
    const unsigned flat = scene.AddOwn({0, 0, 1}, {2, 0, 1}, {4, 0, 1});
    const unsigned before = normals.GetSize();
    ASSERT_EQ(context.SplitBandTriangle(scene.own[static_cast<int>(flat)], scene.own, coordinates, normals, welder, none, 0.25f, scene.states, 1, 1,
                                        1),
              3);
    for (unsigned i = before; i < normals.GetSize(); ++i) EXPECT_EQ(normals[static_cast<int>(i)], 0.0f);
}

TEST(BandWorkContext, SplitThatCannotShortenAnEdgeIsRefused)
{
    // Far from the origin a float step is 0.0625: the edge between two neighbouring floats is
    // longer than the step of 0.01, but its midpoint rounds onto one of its ends. Splitting it
    // would give a piece with the same edge again, for ever.
    BandScene scene;
    const float x = 1048576.0f;  // 2^20
    const float next = std::nextafter(x, 2 * x);
    scene.AddOwn({x, 0, 0}, {next, 0, 0}, {x, 1e-3, 0});
    ZrGDBandWorkContext context(1e-12, 0.001);
    ZrPoolHasherPoolofPoint welder(scene.ownPool, 0.001f, nullptr);
    ZrTArray<unsigned> pieces;
    EXPECT_EQ(context.SplitBandTriangle(scene.own[0], scene.own, scene.ownPool->GetCoordinateArray(), scene.OwnNormals().GetNormalArray(), welder,
                                        pieces, 1e-4f, scene.states, 1, 1, 1),
              0);
    EXPECT_EQ(scene.own.GetSize(), 1u);

    // Across the band minimum (heights 1.0003 and 1.0008 about the limit √1.001), with every
    // midpoint in the welding cell of the first corner: the piece at the second corner would be
    // the same triangle again, classified as mixed again, without end.
    CaseWatchdog watchdog("SplitThatCannotShortenAnEdgeIsRefused", std::chrono::seconds(60));
    BandScene far;
    far.AddOther({x - 10, -10, 0}, {x + 10, -10, 0}, {x - 10, 10, 0});
    far.AddOwn({x, 0, 1.0003}, {next, 0, 1.0008}, {x, 0.0002, 1.0008});
    far.Classify(1.0, 2.0, 0.01, 0.001);
    EXPECT_EQ(far.band1.GetSize() + far.band2.GetSize() + far.band3.GetSize(), far.own.GetSize());
}

}  // namespace
