#include <gtest/gtest.h>

#include <cmath>

#include "zrkernel/matrix.h"

namespace {

TEST(Matrix, NewMatrixIsExactlyTheIdentity)
{
    ZrMatrix m;
    EXPECT_TRUE(m.IsIdentity());
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            ZrMatrix changed;
            changed(r, c) = std::nextafter(changed(r, c), 2.0);
            EXPECT_FALSE(changed.IsIdentity()) << r << "," << c;
        }
    ZrMatrix nan;
    nan(3, 3) = std::nan("");
    EXPECT_FALSE(nan.IsIdentity());
}

TEST(Matrix, InPlaceProductIsOtherTimesThis)
{
    ZrMatrix other;
    other(0, 1) = 2.0;
    ZrMatrix t;
    t(1, 2) = 3.0;
    t *= other;
    EXPECT_EQ(t(0, 2), 6.0);
    EXPECT_EQ(t(0, 1), 2.0);
    EXPECT_EQ(t(1, 2), 3.0);

    ZrMatrix identity;
    identity *= other;
    for (int i = 0; i < 16; ++i) EXPECT_EQ(identity.Data()[i], other.Data()[i]);
    ZrMatrix kept = other;
    kept *= ZrMatrix();
    for (int i = 0; i < 16; ++i) EXPECT_EQ(kept.Data()[i], other.Data()[i]);
}

TEST(Matrix, AssignmentCopiesAndReturnsACopy)
{
    ZrMatrix source;
    source(3, 0) = 7.0;
    ZrMatrix target;
    ZrMatrix returned = (target = source);
    EXPECT_EQ(target(3, 0), 7.0);
    EXPECT_EQ(returned(3, 0), 7.0);
    returned(3, 0) = 1.0;
    EXPECT_EQ(target(3, 0), 7.0);  // by value, not a reference
}

TEST(Matrix, PlacesRowVectorsWithTranslationInRowThree)
{
    ZrMatrix m;
    m(0, 0) = 0.0;
    m(0, 1) = 1.0;  // x goes to y
    m(1, 0) = -1.0;
    m(1, 1) = 0.0;  // y goes to -x
    m(3, 0) = 10.0;
    const double p[3] = {1.0, 2.0, 3.0};
    double q[3];
    m.TransformPoint(p, q);
    EXPECT_EQ(q[0], 8.0);
    EXPECT_EQ(q[1], 1.0);
    EXPECT_EQ(q[2], 3.0);
}

}  // namespace
