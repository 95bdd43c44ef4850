/*
 * Checks the vector, box and interval value types through their public members. Box operations
 * change the object they are called on and return 0 or -1, so the tests check both the code and
 * the bounds left behind, including after -1. Comparisons are exact, with no tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "zrtolm/bounding_box.h"
#include "zrtolm/interval.h"
#include "zrtolm/vector3d.h"

namespace {

TEST(Vector, NormalizeMultipliesByTheInverseLength)
{
    ZrgVector3d v(3, 0, 4);
    EXPECT_EQ(v.Normalize(), 0);
    // Dividing 3 by 5 directly would give 0.6, a different double, and fail this exact comparison.
    EXPECT_EQ(v.x, 0.6000000000000001);  // 3 x (1 / 5): the factor is applied by multiplication
    EXPECT_EQ(v.y, 0.0);
    EXPECT_EQ(v.z, 0.8);
    ZrgVector3d tiny(1e-13, 0, 0);  // squared length 1e-26
    // Failure also overwrites the vector with zeros, so the caller loses the original components.
    EXPECT_EQ(tiny.Normalize(), -1);
    EXPECT_EQ(tiny, ZrgVector3d(0, 0, 0));
}

TEST(Box, Validity)
{
    EXPECT_FALSE(ZrgBoundingBox().IsValid());
    EXPECT_TRUE(ZrgBoundingBox({1, 2, 3}, {1, 2, 3}).IsValid());
    // Ordered comparisons with NaN are false, so a validity test that only rejected min > max
    // would accept this box.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(ZrgBoundingBox({0, 0, 0}, {nan, 1, 1}).IsValid());
}

TEST(Box, Union)
{
    const ZrgBoundingBox b({0, 0, 0}, {1, 2, 3});
    ZrgBoundingBox empty;
    EXPECT_EQ(empty.Add(b), 0);
    EXPECT_EQ(empty.min, b.min);
    EXPECT_EQ(empty.max, b.max);

    ZrgBoundingBox crossed({5, 5, 5}, {4, 4, 4});
    EXPECT_EQ(crossed.Add(ZrgBoundingBox({3, 0, 0}, {2, 0, 0})), -1);
    EXPECT_EQ(crossed.min, ZrgVector3d(1, 0, 0));  // two invalid boxes give the standard empty box
    EXPECT_EQ(crossed.max, ZrgVector3d(-1, 0, 0));

    // Each axis takes the smaller min and larger max: y runs from min(1, 0) = 0 to max(5, 2) = 5.
    ZrgBoundingBox a({-1, 1, 1}, {0, 5, 2});
    EXPECT_EQ(a.Add(b), 0);
    EXPECT_EQ(a.min, ZrgVector3d(-1, 0, 0));
    EXPECT_EQ(a.max, ZrgVector3d(1, 5, 3));
    EXPECT_EQ(a.Add(ZrgBoundingBox()), 0);  // an invalid other leaves a valid box unchanged
    EXPECT_EQ(a.max, ZrgVector3d(1, 5, 3));
}

TEST(Box, Intersection)
{
    ZrgBoundingBox a({0, 0, 0}, {1, 1, 1});
    EXPECT_EQ(a.IntersectWith(ZrgBoundingBox({1, 0, 0}, {2, 1, 1})), 0);  // a shared face: flat and valid
    EXPECT_EQ(a.min.x, 1.0);
    EXPECT_EQ(a.max.x, 1.0);

    // On x the result is max(0, 2) = 2 to min(1, 3) = 1, hence -1.
    ZrgBoundingBox b({0, 0, 0}, {1, 1, 1});
    EXPECT_EQ(b.IntersectWith(ZrgBoundingBox({2, 0, 0}, {3, 1, 1})), -1);
    EXPECT_EQ(b.min.x, 2.0);  // disjoint boxes keep their crossed bounds
    EXPECT_EQ(b.max.x, 1.0);

    // Unlike Add, an invalid operand is not ignored here: the valid box becomes empty.
    ZrgBoundingBox c({0, 0, 0}, {1, 1, 1});
    EXPECT_EQ(c.IntersectWith(ZrgBoundingBox()), -1);
    EXPECT_EQ(c.min, ZrgVector3d(1, 0, 0));
    EXPECT_EQ(c.max, ZrgVector3d(-1, 0, 0));
}

TEST(Box, TouchingBoxesOverlap)
{
    EXPECT_TRUE(BoxesOverlap(ZrgBoundingBox({0, 0, 0}, {1, 1, 1}), ZrgBoundingBox({1, 1, 1}, {2, 2, 2})));
    // A gap of 1e-7 on x alone separates the boxes, although y and z overlap.
    EXPECT_FALSE(BoxesOverlap(ZrgBoundingBox({0, 0, 0}, {1, 1, 1}), ZrgBoundingBox({1.0000001, 0, 0}, {2, 1, 1})));
}

TEST(Interval, DefaultIsEmpty)
{
    const ZrgInterval i;
    EXPECT_EQ(i.start, 1.0);
    EXPECT_EQ(i.end, -1.0);
    EXPECT_TRUE(i.IsEmpty());
    // Equal ends hold a single point, so only start > end counts as empty.
    EXPECT_FALSE(ZrgInterval(0, 0).IsEmpty());
}

}  // namespace
