// The perspective projection against values worked out by hand.
#include <gtest/gtest.h>
#include <cmath>
#include "zrmivo/perspective_transform.h"

namespace {

// Only m00, m11, m20, m21, m22, m23 and m32 matter; every other element is 7 to show it is not read.
ZrMatrix Projection(double m23)
{
    ZrMatrix m;
    for (int i = 0; i < 16; ++i) m.Data()[i] = 7.0;
    m(0, 0) = 2.0;
    m(1, 1) = 3.0;
    m(2, 0) = 0.5;
    m(2, 1) = 0.25;
    m(2, 2) = -1.5;
    m(2, 3) = m23;
    m(3, 2) = -2.0;
    return m;
}

TEST(PerspectiveTransform, ProjectsThroughTheProjectionPart)
{
    // (3, 2, -4): x' = 2*3 + 0.5*-4 = 4, y' = 3*2 + 0.25*-4 = 5, z' = -1.5*-4 - 2 = 4, w = -1*-4 = 4;
    // x = 10 * 4/4, y = 20 * 5/4, z = -(4/4).
    const ZrMatrix m = Projection(-1.0);
    double x = 3, y = 2, z = -4;
    ZrMivoGl_Like_Transfo_Perspective(m, 10.0, 20.0, x, y, z);
    EXPECT_EQ(x, 10.0);
    EXPECT_EQ(y, 25.0);
    EXPECT_EQ(z, -1.0);
    ZrgVector3d p(3, 2, -4);
    ZrMivoGl_Like_Transfo_Perspective(m, 10.0, 20.0, p);
    EXPECT_EQ(p, ZrgVector3d(10.0, 25.0, -1.0));
}

TEST(PerspectiveTransform, AZeroDivisorGivesNonFiniteCoordinates)
{
    ZrgVector3d atEye(1, 1, 0);
    ZrMivoGl_Like_Transfo_Perspective(Projection(-1.0), 1.0, 1.0, atEye);
    EXPECT_FALSE(std::isfinite(atEye.x));
    EXPECT_FALSE(std::isfinite(atEye.z));
    ZrgVector3d flat(1, 1, -4);
    ZrMivoGl_Like_Transfo_Perspective(Projection(0.0), 1.0, 1.0, flat);
    EXPECT_FALSE(std::isfinite(flat.x));
    EXPECT_FALSE(std::isfinite(flat.y));
    EXPECT_FALSE(std::isfinite(flat.z));
}

}  // namespace
