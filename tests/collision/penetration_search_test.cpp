#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "collision/penetration_search.h"

namespace {

// A trial oracle for a body whose farthest point lies at depth: flagged when depth >= d (a point
// exactly at d is not covered). Records the distances tried.
struct DepthOracle {
    double depth;
    std::vector<double> tried;
    ZrPenetrationTrial Trial()
    {
        return [this](double d, bool& flag) {
            tried.push_back(d);
            flag = depth >= d;
            return 0;
        };
    }
};

TEST(PenetrationSearch, TrialSequences)
{
    // Deeper than the limit: up by the limit, then halving steps.
    DepthOracle deep{1.0, {}};
    double deepest = -1;
    bool clash = false;
    ASSERT_EQ(RunPenetrationSearch(0.1, 1e-7, deep.Trial(), deepest, clash), 0);
    ASSERT_GE(deep.tried.size(), 4u);
    EXPECT_DOUBLE_EQ(deep.tried[0], 0.1);
    EXPECT_DOUBLE_EQ(deep.tried[1], 0.2);
    EXPECT_DOUBLE_EQ(deep.tried[2], 0.25);
    EXPECT_DOUBLE_EQ(deep.tried[3], 0.275);
    EXPECT_LT(deepest, 0.3);  // never reaches 3 x the limit
    EXPECT_TRUE(clash);

    // Inside the doubling: the bisection closes in on the depth from both sides.
    DepthOracle inside{0.125, {}};
    ASSERT_EQ(RunPenetrationSearch(0.05, 1e-7, inside.Trial(), deepest, clash), 0);
    EXPECT_NEAR(deepest, 0.125, 0.001);
    EXPECT_LE(deepest, 0.125);
    EXPECT_TRUE(clash);
    for (std::size_t k = 1; k + 1 < inside.tried.size(); ++k)
        EXPECT_GE(std::abs(inside.tried[k + 1] - inside.tried[k]), 0.001);

    // Shallower than the limit: down to the floor, then up; no clash whether or not the last trial
    // was flagged.
    DepthOracle shallow{0.125, {}};
    ASSERT_EQ(RunPenetrationSearch(0.5, 1e-7, shallow.Trial(), deepest, clash), 0);
    EXPECT_DOUBLE_EQ(shallow.tried[1], 0.001);
    EXPECT_NEAR(deepest, 0.125, 0.002);  // within the last steps taken
    EXPECT_LE(deepest, 0.125);
    EXPECT_FALSE(clash);

    // Unflagged at the limit and at the floor: two trials.
    DepthOracle touch{0.0, {}};
    ASSERT_EQ(RunPenetrationSearch(0.5, 1e-7, touch.Trial(), deepest, clash), 0);
    EXPECT_EQ(touch.tried, (std::vector<double>{0.5, 0.001}));
    EXPECT_EQ(deepest, 0.0);
    EXPECT_FALSE(clash);

    // A limit at the floor: the second trial would repeat the first.
    DepthOracle floor{0.0, {}};
    ASSERT_EQ(RunPenetrationSearch(0.001, 1e-7, floor.Trial(), deepest, clash), 0);
    EXPECT_EQ(floor.tried.size(), 1u);
}

TEST(PenetrationSearch, FailingTrialAndNonNumbersEnd)
{
    int calls = 0;
    double deepest = 0;
    bool clash = true;
    const auto failing = [&](double, bool& flag) {
        flag = true;
        return ++calls == 3 ? -1 : 0;
    };
    EXPECT_EQ(RunPenetrationSearch(0.1, 1e-7, failing, deepest, clash), -1);
    EXPECT_EQ(calls, 3);

    // A limit that is not a number still ends (the trial count is bounded).
    calls = 0;
    const auto counting = [&](double, bool& flag) {
        flag = true;
        ++calls;
        return 0;
    };
    EXPECT_EQ(RunPenetrationSearch(std::nan(""), 1e-7, counting, deepest, clash), 0);
    EXPECT_FALSE(clash);
    EXPECT_LT(calls, 5000);
}

}  // namespace
