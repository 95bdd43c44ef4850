/*
 * Checks Circumcircle on an obtuse triangle and on two degenerate ones, where it returns -1 and
 * leaves the outputs alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "collision/segment_near_triangle.h"

namespace {

TEST(Circumcircle, ObtuseCollinearAndCoincident)
{
    ZrgVector3d centre(7, 7, 7);
    double radius = -1;
    EXPECT_EQ(Circumcircle({0, 0, 0}, {4, 0, 0}, {1, 1, 0}, centre, radius), 0);
    EXPECT_NEAR(centre.x, 2.0, 1e-12);
    EXPECT_NEAR(centre.y, -1.0, 1e-12);  // outside the obtuse triangle
    // From (2, -1) the squared distance to each corner is 5: 4 + 1, 4 + 1 and 1 + 4.
    EXPECT_NEAR(radius, std::sqrt(5.0), 1e-12);
    ZrgVector3d kept(7, 7, 7);
    double keptRadius = -1;
    EXPECT_EQ(Circumcircle({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, kept, keptRadius), -1);
    EXPECT_EQ(Circumcircle({1, 0, 0}, {1, 0, 0}, {2, 2, 2}, kept, keptRadius), -1);
    EXPECT_EQ(kept, ZrgVector3d(7, 7, 7));
    EXPECT_EQ(keptRadius, -1.0);
}

}  // namespace
