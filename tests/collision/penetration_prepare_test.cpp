#include <gtest/gtest.h>

#include "brep_fixtures.h"
#include "collision/penetration_path.h"
#include "collision/penetration_search.h"
#include "tess_fixtures.h"
#include "zrkernel/graphic_parameters.h"
#include "zrkernel/stored_tess_data.h"
#include "zrkernel/tess_data_array.h"

namespace {

struct Prepared {
    int status;
    ZrPtr<ZrArrayOfTessData> tessellation1, tessellation2;
    bool refreshed1 = true, refreshed2 = true;
};

Prepared Prepare(const ZrRepresentationItem* a, const ZrRepresentationItem* b, double chordHeight = 0.05)
{
    Prepared out;
    out.status = PrepareSolidTessellations(a, b, nullptr, nullptr, chordHeight, 1.0, 1e-4, out.tessellation1, out.tessellation2,
                                           out.refreshed1, out.refreshed2);
    return out;
}

TEST(PenetrationPrepare, OnlyExactSolidsWithoutCurrentTessellationAreRefreshed)
{
    const ZrTestSolid poly = MakeCubePolyBrep({0, 0, 0}, 1.0);
    Prepared p = Prepare(poly.item, poly.item);
    EXPECT_EQ(p.status, 0);
    EXPECT_FALSE(p.refreshed1);
    EXPECT_FALSE(p.refreshed2);

    ZrPtr<ZrBrepData> block1(MakeBrepBlock(1, 1, 1)), block2(MakeBrepBlock(1, 2, 2));
    const ZrPtr<ZrBrepModel> model1(MakeBrepModel(block1)), model2(MakeBrepModel(block2));
    // An exact solid against a polygonal one: nothing to refresh.
    p = Prepare(model1, poly.item);
    EXPECT_FALSE(p.refreshed1 || p.refreshed2);

    p = Prepare(model1, model2);
    ASSERT_EQ(p.status, 0);
    ASSERT_TRUE(p.refreshed1 && p.refreshed2);
    ASSERT_TRUE(p.tessellation1 && p.tessellation2);
    EXPECT_EQ(p.tessellation1->GetSize(), 6u);

    // The fresh faces become one closed tessellation with six face records.
    ZrPtr<ZrStoredSTessData> records;
    ASSERT_EQ(MakeFaceRecordTessellation(*p.tessellation1, records), 0);
    int faceCount = 0;
    ASSERT_NE(records->GetFaceTessData(&faceCount), nullptr);
    EXPECT_EQ(faceCount, 6);
    ZrTrialArrays arrays;
    ASSERT_EQ(BuildTrialArrays(*records, nullptr, arrays), 0);
    EXPECT_NEAR(TrianglesArea(arrays), 6.0, 1e-5);

    // Both now have a current tessellation.
    p = Prepare(model1, model2);
    EXPECT_FALSE(p.refreshed1 || p.refreshed2);
    EXPECT_FALSE(p.tessellation1 || p.tessellation2);
}

}  // namespace
