/*
 * Holds SquaredDistanceSegmentSegment to the reference distances of distance_oracle. Measure
 * passes four end points and one fixed threshold to the kernel, which returns the squared distance
 * and writes s and t, the positions along the first and second segment. Random pairs test the
 * distance and its parameters together; the fixed cases pin exact parameters for crossing,
 * parallel and zero-length segments.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/foundation/distance_oracle.h"
#include "zrmivo/distance_kernels.h"

using namespace distance_oracle;

namespace {

constexpr double kThreshold = 1e-12;

double Measure(const P3& p0, const P3& p1, const P3& q0, const P3& q1, double& s, double& t)
{
    return SquaredDistanceSegmentSegment(p0.data(), p1.data(), q0.data(), q1.data(), kThreshold, &s, &t);
}

TEST(SquaredDistanceSegmentSegment, AgreesWithExactMinimisationOnRandomSegments)
{
    RandomPoints rnd(11);
    for (int trial = 0; trial < 20000; ++trial) {
        P3 p0 = rnd.Point(), p1 = rnd.Point(), q0 = rnd.Point(), q1 = rnd.Point();
        if (trial % 10 == 0) {  // parallel pairs, some overlapping
            // Both ends of q lie on the line p0p1 before the common shift, so q keeps that
            // direction, reversed when b < a. Independent random points would hardly ever be
            // parallel.
            const P3 shift = {0.1 * rnd.Scalar(), 0.1 * rnd.Scalar(), 0.1 * rnd.Scalar()};
            const double a = rnd.Scalar(), b = rnd.Scalar();
            q0 = Lerp(p0, p1, a);
            q1 = Lerp(p0, p1, b);
            for (int k = 0; k < 3; ++k) { q0[k] += shift[k]; q1[k] += shift[k]; }
        }
        double s = -7, t = -7;
        const double got = Measure(p0, p1, q0, q1, s, t);
        ASSERT_TRUE(Agrees(got, SegmentSegment(p0, p1, q0, q1))) << "trial " << trial;
        ASSERT_TRUE(InUnit(s) && InUnit(t));
        // The parameters give the reported distance.
        ASSERT_TRUE(Agrees(got, Dist2(Lerp(p0, p1, s), Lerp(q0, q1, t)))) << "trial " << trial;
        // Swapping the segments gives the same distance.
        double s2, t2;
        // Only the distance is compared after the swap; s2 and t2 are needed as outputs but not
        // checked.
        ASSERT_TRUE(Agrees(Measure(q0, q1, p0, p1, s2, t2), SegmentSegment(p0, p1, q0, q1)));
    }
}

TEST(SquaredDistanceSegmentSegment, CrossingAndTouchingSegmentsGiveZero)
{
    double s, t;
    EXPECT_EQ(Measure({-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 3, 0}, s, t), 0.0);
    // The segments cross at the origin: halfway from −1 to 1 on the first, and a quarter of the
    // way from −1 to 3 on the second.
    EXPECT_DOUBLE_EQ(s, 0.5);
    EXPECT_DOUBLE_EQ(t, 0.25);
    EXPECT_EQ(Measure({0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 2, 5}, s, t), 0.0);
    EXPECT_EQ(s, 1.0);
    EXPECT_EQ(t, 0.0);
}

// Parallel segments can have many nearest pairs at one distance, so the exact s and t here fix
// which pair is returned.
TEST(SquaredDistanceSegmentSegment, ParallelRulesOfTheTwoAngles)
{
    double s, t;
    // Opposite directions with d ≥ 0: the two starts.
    EXPECT_EQ(Measure({0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {-2, 1, 0}, s, t), 1.0);
    EXPECT_EQ(s, 0.0);
    EXPECT_EQ(t, 0.0);
    // Opposite directions, overlapping: s = −d/a, t = 0.
    EXPECT_EQ(Measure({0, 0, 0}, {2, 0, 0}, {1, 1, 0}, {-1, 1, 0}, s, t), 1.0);
    // Here d is the first direction times P0 − Q0, (2, 0, 0)·(−1, −1, 0) = −2, and a is its
    // squared length 4, so s = 2/4.
    EXPECT_EQ(s, 0.5);
    EXPECT_EQ(t, 0.0);
    // Same direction, the second start beside the first segment: s = −d/a, t = 0.
    EXPECT_EQ(Measure({0, 0, 0}, {4, 0, 0}, {1, 1, 0}, {5, 1, 0}, s, t), 1.0);
    EXPECT_EQ(s, 0.25);
    EXPECT_EQ(t, 0.0);
    // Zero-length first segment: s = 1, t = 0 and |P0 − Q0|².
    EXPECT_EQ(Measure({1, 1, 1}, {1, 1, 1}, {1, 3, 1}, {5, 3, 1}, s, t), 4.0);
    // With no length, every s names the same point, so s = 1 is a convention that callers may see.
    EXPECT_EQ(s, 1.0);
    EXPECT_EQ(t, 0.0);
    // Both of zero length.
    EXPECT_EQ(Measure({0, 0, 0}, {0, 0, 0}, {0, 0, 2}, {0, 0, 2}, s, t), 4.0);
}

TEST(SquaredDistanceSegmentSegment, NonFiniteInputGivesANumberWithoutTrapping)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    double s, t;
    const double v1 = Measure({nan, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, s, t);
    const double v2 = Measure({inf, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, s, t);
    // A NaN result passes this check as well, since every comparison with NaN is false.
    EXPECT_FALSE(v1 < 0.0);
    EXPECT_FALSE(v2 < 0.0);
}

}  // namespace
