// Chaining of curve pieces against the greedy rule walked by brute force.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "geometry_fixtures.h"

using namespace zrg_test;

namespace {

struct Piece {
    ZrgVector3d start, end;
};

// One chain: the pieces in walking order with their senses (true: start to end), and closedness.
struct Chain {
    std::vector<int> pieces;
    std::vector<bool> senses;
    bool closed;
};

double Gap(const ZrgVector3d& a, const ZrgVector3d& b) { return std::sqrt(Dot(a - b, a - b)); }

// The rule as it reads: from each free seed (input order), grow at the end until the chain's ends
// meet, then at the start while they lie farther apart than the tolerance (ends that are not numbers
// never meet and never lie apart), each time by the free end nearest to the chain's end within
// tolerance (an infinite distance is within an infinite tolerance); ties keep the lower piece, then
// its start.
std::vector<Chain> ChainByBruteForce(const std::vector<Piece>& pieces, double tolerance)
{
    std::vector<bool> used(pieces.size(), false);
    const auto nearest = [&](const ZrgVector3d& p, bool& atStart) {
        int best = -1;
        double bestGap = INFINITY;
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (used[i]) continue;
            for (const bool start : {true, false}) {
                const double g = Gap(start ? pieces[i].start : pieces[i].end, p);
                if (g <= tolerance && (best < 0 || g < bestGap)) best = int(i), bestGap = g, atStart = start;
            }
        }
        return best;
    };
    std::vector<Chain> chains;
    for (size_t seed = 0; seed < pieces.size(); ++seed) {
        if (used[seed]) continue;
        used[seed] = true;
        Chain chain{{int(seed)}, {true}, false};
        ZrgVector3d first = pieces[seed].start, last = pieces[seed].end;
        bool atStart = false;
        if (!(Gap(first, last) <= tolerance))
            for (int next; (next = nearest(last, atStart)) >= 0;) {
                used[size_t(next)] = true;
                chain.pieces.push_back(next), chain.senses.push_back(atStart);
                last = atStart ? pieces[size_t(next)].end : pieces[size_t(next)].start;
                if (Gap(first, last) <= tolerance) break;
            }
        for (int next; Gap(first, last) > tolerance && (next = nearest(first, atStart)) >= 0;) {
            used[size_t(next)] = true;
            chain.pieces.insert(chain.pieces.begin(), next), chain.senses.insert(chain.senses.begin(), !atStart);
            first = atStart ? pieces[size_t(next)].end : pieces[size_t(next)].start;
        }
        chain.closed = Gap(first, last) <= tolerance;
        chains.push_back(chain);
    }
    return chains;
}

// Chains the curves and checks every chain, piece by piece with its sense, against the rule.
void ExpectTheGreedyChains(const ZrSArray<ZrPtr<ZrgCurve>>& curves, double tolerance)
{
    std::vector<Piece> pieces(curves.GetSize());
    for (unsigned k = 0; k < curves.GetSize(); ++k) ASSERT_EQ(curves[k]->GetEndPoints(pieces[k].start, pieces[k].end), 0);
    ZrSArray<ZrPtr<ZrgCurve>> chained;
    ASSERT_EQ(ZrgChainCurves(curves, tolerance, chained), 0);
    const std::vector<Chain> expected = ChainByBruteForce(pieces, tolerance);
    ASSERT_EQ(chained.GetSize(), expected.size());
    // Ends compared as bits, so that ends that are not numbers compare too.
    const auto same = [](const ZrgVector3d& a, const ZrgVector3d& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    for (size_t c = 0; c < expected.size(); ++c) {
        const auto* chain = DynamicCast<ZrgCompositeCurve>(chained[unsigned(c)].Get(), kZrgKindCompositeCurve);
        ASSERT_NE(chain, nullptr);
        ASSERT_EQ(chain->GetSegments().GetSize(), expected[c].pieces.size()) << "chain " << c;
        EXPECT_EQ(chain->GetClosedFlag(), expected[c].closed) << "chain " << c;
        for (size_t k = 0; k < expected[c].pieces.size(); ++k) {
            const unsigned piece = unsigned(expected[c].pieces[k]);
            EXPECT_EQ(chain->GetSenses()[unsigned(k)], expected[c].senses[k]) << "chain " << c << " member " << k;
            EXPECT_NE(chain->GetSegments()[unsigned(k)].Get(), curves[piece].Get()) << "a copy, never the caller's curve";
            ZrgVector3d s, e;
            ASSERT_EQ(chain->GetSegments()[unsigned(k)]->GetEndPoints(s, e), 0);
            EXPECT_TRUE(same(s, pieces[piece].start) && same(e, pieces[piece].end)) << "chain " << c << " member " << k;
        }
    }
}

// Seeded pieces on a coarse lattice with jitter below and around the tolerance, so that ends meet,
// nearly meet, tie and branch; with a zero tolerance only exactly shared ends meet.
TEST(ChainCurves, JoinsPiecesAsTheGreedyRuleDoesWhateverTheirNumber)
{
    std::mt19937 random(77);
    for (const double tolerance : {0.0, 0.01, 0.3}) {
        for (const int count : {1, 7, 8, 60, 400, 512}) {
            SCOPED_TRACE(testing::Message() << count << " pieces at tolerance " << tolerance);
            std::uniform_int_distribution<int> lattice(0, 6);
            std::uniform_real_distribution<double> jitter(-0.012, 0.012);
            const auto point = [&] {
                ZrgVector3d p(lattice(random), lattice(random), 0);
                if (random() % 2) p = p + ZrgVector3d(jitter(random), jitter(random), jitter(random));
                return p;
            };
            ZrSArray<ZrPtr<ZrgCurve>> curves;
            for (int k = 0; k < count; ++k) {
                ZrgVector3d start = point(), end = point();
                if (Gap(start, end) == 0.0) end.x += 1.0;
                curves.Add(MakeBoundedLine(start, end));
            }
            ExpectTheGreedyChains(curves, tolerance);
        }
    }
}

// Random walks (open ones and loops, some crossing at a shared point) cut into segments, shuffled
// and every other one reversed, as intersection curves come; each end is moved by up to about the
// tolerance, so that neighbours meet or just miss, also across the search's cells. Far from the
// origin and at a tolerance far below the coordinates' scale the cells are set by that scale.
TEST(ChainCurves, ShuffledWalksChainAsTheGreedyRuleDoes)
{
    std::mt19937 random(5);
    struct Case {
        ZrgVector3d origin;
        double tolerance;
    };
    for (const Case& c : {Case{{0, 0, 0}, 1e-9}, Case{{1000, -500, 20}, 1e-6}, Case{{1000, -500, 20}, 1e-13}}) {
        SCOPED_TRACE(testing::Message() << "tolerance " << c.tolerance << " at x " << c.origin.x);
        std::normal_distribution<double> step(0.0, 0.01);
        std::uniform_real_distribution<double> jitter(-0.7 * c.tolerance, 0.7 * c.tolerance);
        std::vector<std::pair<ZrgVector3d, ZrgVector3d>> segments;
        std::vector<ZrgVector3d> corners;  // earlier walks' points, where later walks may cross
        for (int walk = 0; walk < 12; ++walk) {
            std::vector<ZrgVector3d> points{corners.empty() || walk % 3 ? c.origin : corners[random() % corners.size()]};
            for (int k = 0; k < 150 + walk * 20; ++k) points.push_back(points.back() + ZrgVector3d(step(random), step(random), step(random)));
            if (walk % 2) points.push_back(points.front());
            for (size_t k = 0; k + 1 < points.size(); ++k) segments.push_back({points[k], points[k + 1]});
            corners.insert(corners.end(), points.begin(), points.end());
        }
        std::shuffle(segments.begin(), segments.end(), random);
        const auto moved = [&](const ZrgVector3d& p) { return p + ZrgVector3d(jitter(random), jitter(random), jitter(random)); };
        ZrSArray<ZrPtr<ZrgCurve>> curves;
        for (size_t k = 0; k < segments.size(); ++k) {
            const auto& [a, b] = segments[k];
            curves.Add(k % 2 ? MakeBoundedLine(moved(b), moved(a)) : MakeBoundedLine(moved(a), moved(b)));
        }
        ExpectTheGreedyChains(curves, c.tolerance);
    }
}

// A curve that is only its two ends, whatever they are: ends no real curve kind would give.
class TwoEnds : public ZrgCurve {
public:
    TwoEnds(const ZrgVector3d& start, const ZrgVector3d& end) : m_start(start), m_end(end) { m_interval = ZrgInterval(0.0, 1.0); }
    int Clone(ZrgCurve*& out) const override
    {
        out = new TwoEnds(*this);
        return 0;
    }
    int Transform(const ZrgAxis2Placement&, const ZrgVector3d*) override { return -1; }
    ZrgParameterDescription GetParameterDescription() const override { return {0.0, 1.0, 0.0, 0.0}; }

protected:
    int EvaluateInside(double t, ZrgVector3d& point, ZrgVector3d* derivative) const override
    {
        point = t < 0.5 ? m_start : m_end;
        if (derivative) *derivative = m_end - m_start;
        return 0;
    }

private:
    ZrgVector3d m_start, m_end;
};

// Ends that are not numbers, infinite, at the largest and smallest magnitudes, and exactly shared:
// each meets another only where their distance is within the tolerance, as measured one by one.
TEST(ChainCurves, EndsOfEveryMagnitudeOrNoneMeetByTheirDistance)
{
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const double values[] = {0.0, 1e-300, 1.0, 1.0 + 1e-12, -1.0, 1e300, -1e300, std::numeric_limits<double>::max(), inf, -inf, nan};
    std::mt19937 random(11);
    const auto value = [&] { return values[random() % std::size(values)]; };
    ZrSArray<ZrPtr<ZrgCurve>> curves;
    for (int k = 0; k < 300; ++k) {
        // Mostly ordinary coordinates, so that many ends are shared and chains form.
        const auto point = [&] { return random() % 3 ? ZrgVector3d(value(), random() % 2, 0.0) : ZrgVector3d(value(), value(), value()); };
        curves.Add(ZrPtr<ZrgCurve>(new TwoEnds(point(), point())));
    }
    for (const double tolerance : {0.0, 1e-9, 1.5, 1e300, inf}) {
        SCOPED_TRACE(testing::Message() << "tolerance " << tolerance);
        ExpectTheGreedyChains(curves, tolerance);
    }
}

}  // namespace
