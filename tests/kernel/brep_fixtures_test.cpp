// The B-rep fixtures: primitives where they are asked for, null for what cannot be made.
#include <gtest/gtest.h>

#include "brep_fixtures.h"

TEST(BrepFixtures, PrimitivesStandWhereTheirPlacementPutsThem)
{
    const ZrgAxis2Placement placement({5.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 0.0, 1.0}, {0.0, 1.0, 0.0});
    struct Case {
        const char* what;
        ZrBrepData* data;
        int faces;
        ZrgBoundingBox box;
    };
    const Case cases[] = {
        {"block", MakeBrepBlock(1.0, 2.0, 3.0, &placement), 6, {{5.0, 0.0, 0.0}, {8.0, 1.0, 2.0}}},
        {"cylinder", MakeBrepCylinder(1.0, 2.0, &placement), 3, {{5.0, -1.0, -1.0}, {7.0, 1.0, 1.0}}},
        {"cone", MakeBrepCone(1.0, 0.0, 2.0, &placement), 2, {{5.0, -1.0, -1.0}, {7.0, 1.0, 1.0}}},
        {"torus", MakeBrepTorus(2.0, 0.5, &placement), 1, {{4.5, -2.5, -2.5}, {5.5, 2.5, 2.5}}},
        {"sphere", MakeBrepSphere({1.0, 2.0, 3.0}, 1.0), 1, {{0.0, 1.0, 2.0}, {2.0, 3.0, 4.0}}},
    };
    for (const Case& c : cases) {
        ZrPtr<ZrBrepData> data(c.data);
        ASSERT_TRUE(data) << c.what;
        EXPECT_EQ(data->GetNbFaces(), c.faces) << c.what;
        EXPECT_TRUE(data->IsSolid()) << c.what;
        // OpenCASCADE's boxes are loose on curved faces: the exact box lies within them.
        const ZrgBoundingBox box = data->GetBox();
        EXPECT_LE(box.min.x, c.box.min.x + 1e-6) << c.what;
        EXPECT_LE(box.min.y, c.box.min.y + 1e-6) << c.what;
        EXPECT_LE(box.min.z, c.box.min.z + 1e-6) << c.what;
        EXPECT_GE(box.max.x, c.box.max.x - 1e-6) << c.what;
        EXPECT_GE(box.max.y, c.box.max.y - 1e-6) << c.what;
        EXPECT_GE(box.max.z, c.box.max.z - 1e-6) << c.what;
        EXPECT_NEAR(box.min.x, c.box.min.x, 0.1) << c.what;
        EXPECT_NEAR(box.max.x, c.box.max.x, 0.1) << c.what;
    }
}

TEST(BrepFixtures, WhatCannotBeMadeIsNull)
{
    const ZrgAxis2Placement leftHanded({0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 0.0, 1.0}, {0.0, -1.0, 0.0});
    EXPECT_EQ(MakeBrepBlock(1.0, 1.0, 1.0, &leftHanded), nullptr);
    EXPECT_EQ(MakeBrepBlock(0.0, 1.0, 1.0), nullptr);
    EXPECT_EQ(MakeBrepSphere({0.0, 0.0, 0.0}, -1.0), nullptr);
    EXPECT_EQ(LoadSampleBrep("no such part.brep"), nullptr);
}
