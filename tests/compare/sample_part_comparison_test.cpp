// A real part, split into one-face models, against itself with three faces moved far away.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "brep_fixtures.h"
#include "face_models.h"
#include "zrmivo/comparison.h"

namespace {

ZrPtr<ZrBrepModel> MovedModel(ZrBrepData* data, double dz)
{
    ZrPtr<ZrBrepModel> model(new ZrBrepModel(data));
    ZrgAxis2Placement placement;
    placement.SetOrigin({0.0, 0.0, dz});
    const double scale[3] = {1.0, 1.0, 1.0};
    model->SetTransformation(new ZrCartesianTransformation3d(placement, scale));
    return model;
}

}  // namespace

TEST(CompareSamplePart, ExactlyTheFacesMovedClearOfThePartAreChangedInBothVersions)
{
    const ZrPtr<ZrBrepData> part(LoadSampleBrep("Pump_Nut.brep"));
    if (!part) GTEST_SKIP() << "occt-misc's sample parts are not installed";
    const ZrgBoundingBox box = part->GetBox();
    const ZrgVector3d extent = box.max - box.min;
    const double clear = 2.0 * std::sqrt(Dot(extent, extent));

    const std::vector<ZrPtr<ZrBrepData>> oldFaces = SplitIntoFaceData(*part), newFaces = SplitIntoFaceData(*part);
    ASSERT_GT(oldFaces.size(), 6u);
    const std::set<unsigned> moved = {1, unsigned(oldFaces.size() / 2), unsigned(oldFaces.size() - 1)};
    ZrSArray<ZrPtr<ZrBrepModel>> before, after;
    for (unsigned i = 0; i < oldFaces.size(); ++i) {
        before.Add(ZrPtr<ZrBrepModel>(new ZrBrepModel(oldFaces[i])));
        after.Add(moved.count(i) ? MovedModel(newFaces[i], clear) : ZrPtr<ZrBrepModel>(new ZrBrepModel(newFaces[i])));
    }
    ZrSArray<ZrCompareResult> oldResults, newResults;
    ASSERT_EQ(CompareZrSurfaces(before, after, 0.01, oldResults, newResults, nullptr, nullptr, nullptr, nullptr), 0);
    ASSERT_EQ(oldResults.GetSize(), oldFaces.size());
    ASSERT_EQ(newResults.GetSize(), oldFaces.size());
    for (unsigned i = 0; i < oldFaces.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(oldResults[int(i)].unchanged, !moved.count(i));
        EXPECT_EQ(newResults[int(i)].unchanged, !moved.count(i));
    }
}
