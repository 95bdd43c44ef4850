// The fine tessellation of one face of a B-rep item.
#include <gtest/gtest.h>

#include <cmath>

#include "brep_fixtures.h"
#include "zrkernel/exact_services.h"

namespace {

constexpr double kFineChord = 0.004;

}  // namespace

TEST(BrepTessellateFace, FinerChordHeightGivesMoreTrianglesWithinTheChord)
{
    ZrPtr<ZrBrepModel> model(MakeBrepModel(MakeBrepSphere({0.0, 0.0, 0.0}, 1.0)));
    ZrPtr<ZrAnyTessDataPointer> coarse, fine;
    ASSERT_EQ(ZrTessellateFace(model, 0, 0.05, coarse), 0);
    ASSERT_EQ(ZrTessellateFace(model, 0, kFineChord, fine), 0);
    EXPECT_EQ(fine->GetFaceIndex(), -1);
    int count = 0;
    ASSERT_TRUE(fine->GetTessData(&count));
    EXPECT_EQ(count, 1);
    EXPECT_GT(fine->GetAnyTessData()->GetNbTriangles(), coarse->GetAnyTessData()->GetNbTriangles());
    // Vertices lie on the sphere; triangle centroids lie inside it near the chord height (the
    // mesher checks its chord at sample points, so elsewhere it may pass it by up to about twice).
    const ZrAnyTessData& tessellation = *fine->GetAnyTessData();
    const ZrAnySolidFaceTessData* record = tessellation.GetFace(0);
    for (int t = 0; t < record->GetNbTriangles(); ++t) {
        const float* v[3];
        ASSERT_EQ(record->GetTriangle(tessellation.GetPointCoordinates(), tessellation.GetPointPool(), t, v), 0);
        double c[3] = {0.0, 0.0, 0.0};
        for (const float* p : v) {
            EXPECT_NEAR(std::sqrt(double(p[0]) * p[0] + double(p[1]) * p[1] + double(p[2]) * p[2]), 1.0, 1e-6);
            for (int k = 0; k < 3; ++k) c[k] += p[k] / 3.0;
        }
        EXPECT_GE(std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]), 1.0 - 2.0 * kFineChord);
    }
}

TEST(BrepTessellateFace, DoesNotChangeTheDataTessellation)
{
    ZrPtr<ZrBrepModel> model(MakeBrepModel(MakeBrepCylinder(1.0, 1.0)));
    ZrGraphicParameters parameters(0.1, 40.0, 0);
    ASSERT_EQ(model->GetBrepData()->Tessellate(parameters), 0);
    const unsigned before = model->GetBrepData()->GetTessellation()->GetNbTriangles();
    ZrPtr<ZrAnyTessDataPointer> fine;
    ASSERT_EQ(ZrTessellateFace(model, 0, 0.005, fine), 0);
    ZrGraphicParameters again(0.1, 40.0, 0);
    ASSERT_EQ(model->GetBrepData()->Tessellate(again), 0);
    EXPECT_EQ(model->GetBrepData()->GetTessellation()->GetNbTriangles(), before);
}

TEST(BrepTessellateFace, RejectsBadInput)
{
    ZrPtr<ZrBrepModel> model(MakeBrepModel(MakeBrepBlock(1.0, 1.0, 1.0)));
    ZrPtr<ZrBrepModel> bare(new ZrBrepModel);
    ZrPtr<ZrAnyTessDataPointer> out;
    EXPECT_NE(ZrTessellateFace(nullptr, 0, 0.01, out), 0);
    EXPECT_NE(ZrTessellateFace(bare, 0, 0.01, out), 0);
    EXPECT_NE(ZrTessellateFace(model, 6, 0.01, out), 0);
    EXPECT_NE(ZrTessellateFace(model, -1, 0.01, out), 0);
    EXPECT_NE(ZrTessellateFace(model, 0, 0.0, out), 0);
    EXPECT_NE(ZrTessellateFace(model, 0, std::nan(""), out), 0);
    EXPECT_FALSE(out);
    EXPECT_NE(ZrTessellate(nullptr, model->GetBrepData()->GetFace(0), 0, 0, 0, 0, 0), 0);
}
