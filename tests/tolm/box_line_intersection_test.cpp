// The box/line test against hand-derived entry and exit parameters and against a sampled oracle.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "zrtolm/bounding_box.h"
#include "zrtolm/line3d.h"

namespace {

const ZrgBoundingBox kUnitBox(ZrgVector3d(0, 0, 0), ZrgVector3d(1, 1, 1));

TEST(BoxIntersectLine, EntryAndExitParameters)
{
    double entry = 0, exit = 0;
    ASSERT_EQ(kUnitBox.IntersectLine(ZrgLine3d({-1, 0.5, 0.5}, {2, 0, 0}), &entry, &exit), 0);
    EXPECT_DOUBLE_EQ(entry, 0.5);
    EXPECT_DOUBLE_EQ(exit, 1.0);
    ASSERT_EQ(kUnitBox.IntersectLine(ZrgLine3d({3, 3, 3}, {1, 1, 1}), &entry, &exit), 0);  // behind: negative
    EXPECT_DOUBLE_EQ(entry, -3.0);
    EXPECT_DOUBLE_EQ(exit, -2.0);
    EXPECT_EQ(kUnitBox.IntersectLine(ZrgLine3d({0.5, 0.5, 0.5}, {0, 0, 1})), 0);  // from inside, no outputs
}

TEST(BoxIntersectLine, TouchingFacesEdgesAndCornersMeet)
{
    struct Case { ZrgVector3d origin, direction; int status; };
    const Case cases[] = {
        {{-1, 0, 0.5}, {1, 0, 0}, 0},      // along a face, parallel to two axes
        {{-1, 1, 1}, {1, 0, 0}, 0},        // along an edge
        {{0.5, -0.5, 1}, {1, 1, 0}, 0},    // crosses the top face diagonally from the edge y = 0
        {{2, 0, 0}, {1, 1, 1}, 1},         // passes beside
        {{0, 0, 2}, {1, 1, -1}, 0},        // touches the corner (1, 1, 1) only
        {{1e-300, 2, 0.5}, {0, 1, 0}, 0},  // parallel to y, origin inside the x slab
        {{-1e-300, 2, 0.5}, {0, 1, 0}, 1}, // just outside the x slab
        {{-1, 0.5, 1.0000001}, {1, 0, 0}, 1},
    };
    for (const Case& c : cases) { EXPECT_EQ(kUnitBox.IntersectLine(ZrgLine3d(c.origin, c.direction)), c.status) << c.origin.x; }

    // A line through the corner (1, 1, 1) only, at random directions pointing out of the box.
    std::mt19937_64 rng(1);
    std::uniform_real_distribution<double> u(0.1, 1.0);
    for (int i = 0; i < 1000; ++i) {
        const ZrgVector3d d(u(rng), -u(rng), u(rng) - 1.2);  // leaves the box at the corner
        const ZrgVector3d corner(1, 1, 1);
        double entry, exit;
        ASSERT_EQ(kUnitBox.IntersectLine(ZrgLine3d(corner - d * 3.0, d), &entry, &exit), 0);
        ASSERT_LE(entry, exit);
    }
}

TEST(BoxIntersectLine, InvalidBoxOrLine)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(ZrgBoundingBox().IntersectLine(ZrgLine3d({0, 0, 0}, {1, 0, 0})), -1);
    EXPECT_EQ(kUnitBox.IntersectLine(ZrgLine3d({0, 0, 0}, {0, 0, 0})), -1);
    EXPECT_EQ(kUnitBox.IntersectLine(ZrgLine3d({nan, 0, 0}, {1, 0, 0})), -1);
    EXPECT_EQ(kUnitBox.IntersectLine(ZrgLine3d({0, 0, 0}, {1, nan, 0})), -1);
    EXPECT_EQ(kUnitBox.IntersectLine(ZrgLine3d({0, 0, 0}, {1, 0, 0}, 2)), -1);
    EXPECT_EQ(ZrgBoundingBox({0, 0, 0}, {nan, 1, 1}).IntersectLine(ZrgLine3d({0, 0, 0}, {1, 0, 0})), -1);
    // A flat box is valid and met.
    EXPECT_EQ(ZrgBoundingBox({0, 0, 0}, {1, 1, 0}).IntersectLine(ZrgLine3d({0.5, 0.5, 5}, {0, 0, -1})), 0);
}

TEST(BoxIntersectLine, AgreesWithSampledLines)
{
    std::mt19937_64 rng(2);
    std::uniform_real_distribution<double> u(-3, 3);
    for (int i = 0; i < 3000; ++i) {
        const ZrgLine3d line({u(rng), u(rng), u(rng)}, {u(rng), u(rng), u(rng)});
        double entry, exit;
        const int status = kUnitBox.IntersectLine(line, &entry, &exit);
        // Oracle: the closest sampled point of the line to the box.
        double best = 1e300;
        for (int k = -4000; k <= 4000; ++k) {
            const ZrgVector3d p = line.PointAt(k * 0.002);
            const double dx = std::fmax(0.0, std::fmax(-p.x, p.x - 1)), dy = std::fmax(0.0, std::fmax(-p.y, p.y - 1)),
                         dz = std::fmax(0.0, std::fmax(-p.z, p.z - 1));
            best = std::fmin(best, dx * dx + dy * dy + dz * dz);
        }
        if (status == 0) {
            for (double t : {entry, exit, 0.5 * (entry + exit)}) {
                const ZrgVector3d p = line.PointAt(t);
                ASSERT_GE(p.x, -1e-12); ASSERT_LE(p.x, 1 + 1e-12);
                ASSERT_GE(p.y, -1e-12); ASSERT_LE(p.y, 1 + 1e-12);
                ASSERT_GE(p.z, -1e-12); ASSERT_LE(p.z, 1 + 1e-12);
            }
        } else {
            ASSERT_EQ(status, 1);
            ASSERT_GT(best, 0.0);
        }
    }
}

}  // namespace
