#include <gtest/gtest.h>

#include <random>

#include "zrmivo/ray_triangle_kernels.h"

namespace {

const float kCentre[3] = {0, 0, 0}, kHalf[3] = {1, 1, 1};

bool Overlaps(std::initializer_list<float> corners)
{
    float tri[9];
    std::copy(corners.begin(), corners.end(), tri);
    return TriangleBoxOverlapFloat(kCentre, kHalf, tri);
}

TEST(TriangleBoxOverlapFloat, NamedPlacements)
{
    EXPECT_TRUE(Overlaps({-0.5f, -0.5f, 0, 0.5f, -0.5f, 0, 0, 0.5f, 0}));  // inside
    EXPECT_TRUE(Overlaps({-5, -5, 0, 5, -5, 0, 0, 5, 0}));                  // cuts through, corners outside
    EXPECT_TRUE(Overlaps({1, -3, -3, 1, 3, -3, 1, 0, 3}));                   // touches the face x = 1
    EXPECT_TRUE(Overlaps({1, 1, 1, 2, 1, 1, 1, 2, 1}));                      // touches a corner
    EXPECT_FALSE(Overlaps({1.01f, -3, -3, 1.01f, 3, -3, 1.01f, 0, 3}));      // just beyond the face
    // The triangle's plane x + y + z = 3.2 passes beside the corner (1, 1, 1).
    EXPECT_FALSE(Overlaps({3.2f, 0, 0, 0, 3.2f, 0, 0, 0, 3.2f}));
    EXPECT_TRUE(Overlaps({3, 0, 0, 0, 3, 0, 0, 0, 3}));                      // through the corner exactly
    // Beside an edge of the box, separated only by an edge × axis direction.
    EXPECT_FALSE(Overlaps({2.2f, 0, -5, 0, 2.2f, -5, 0, 2.2f, 5}));
}

TEST(TriangleBoxOverlapFloat, AgreesWithDenseSamplingOnRandomTriangles)
{
    std::mt19937 engine(51);
    std::uniform_real_distribution<float> coord(-2.5f, 2.5f);
    int checked = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        float tri[9];
        for (float& c : tri) c = coord(engine);
        // A sample of the triangle inside the box (shrunk a little) proves overlap.
        bool sampledInside = false;
        constexpr int kSteps = 40;
        for (int i = 0; i <= kSteps && !sampledInside; ++i)
            for (int j = 0; i + j <= kSteps && !sampledInside; ++j) {
                const float s = float(i) / kSteps, t = float(j) / kSteps;
                bool in = true;
                for (int k = 0; k < 3; ++k) {
                    const float x = tri[k] + s * (tri[3 + k] - tri[k]) + t * (tri[6 + k] - tri[k]);
                    in = in && x > -0.99f && x < 0.99f;
                }
                sampledInside = in;
            }
        if (sampledInside) {
            ASSERT_TRUE(TriangleBoxOverlapFloat(kCentre, kHalf, tri)) << "trial " << trial;
            ++checked;
        }
    }
    EXPECT_GT(checked, 100);
}

TEST(PlaneBoxOverlapFloat, PlaneThroughAndBesideTheBox)
{
    const float normal[3] = {1, 1, 1};
    const float through[3] = {0.5f, 0, 0}, beside[3] = {3.5f, 0, 0}, touching[3] = {3, 0, 0};
    EXPECT_TRUE(PlaneBoxOverlapFloat(normal, through, kHalf));
    EXPECT_FALSE(PlaneBoxOverlapFloat(normal, beside, kHalf));
    EXPECT_TRUE(PlaneBoxOverlapFloat(normal, touching, kHalf));
}

}  // namespace
