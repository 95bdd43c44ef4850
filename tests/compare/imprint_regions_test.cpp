// The region tessellation of a face that edges of the other version cross, pass by pass, and the
// comparison of a face that changed in part.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "brep_fixtures.h"
#include "compare/compare_state.h"
#include "compare/node_build.h"
#include "compare/region_tessellation.h"
#include "compare_test_support.h"
#include "zrkernel/stored_tess_data.h"
#include "zrkernel/triangle_walk.h"
#include "zrmivo/comparison.h"
#include "zrtolm/surface_elementary.h"

namespace {

// The old square [0, 1]² and the new face [0, 2] x [0, 1] on one plane, both built, the old
// edge x = 1 imposed on the new node.
struct WidenedFace {
    WidenedFace() : oldFace(MakeBrepRectangle(1.0, 1.0)), newFace(MakeBrepRectangle(2.0, 1.0))
    {
        EXPECT_EQ(BuildNodeFacesAndGroups(&oldFace.node), 0);
        EXPECT_EQ(BuildNodeFacesAndGroups(&newFace.node), 0);
    }
    // The group of the old square's edge whose stripe points all lie at x = 1.
    CompareGroup* OldEdgeAtXOne()
    {
        const ZrPoolOfPoints* pool = NodeStripeTessellation(oldFace.node)->GetPool();
        for (CompareGroup& group : oldFace.node.faces[0].groups) {
            bool atOne = true;
            for (int offset : group.stripe->offsets) atOne = atOne && pool->GetCoordinates()[offset] == 1.0f;
            if (atOne) return &group;
        }
        ADD_FAILURE() << "no edge at x = 1";
        return nullptr;
    }

    ComparisonParameters parameters;
    TestNode oldFace, newFace;
};

struct PassResult {
    int status = -1;
    ZrPtr<ZrArrayOfTessData> tessellation;
    ZrTArray<ZrUVRecord> ownParams;
    ZrTArray<ZrUVRecord>* params = &ownParams;
    ZrTArray<int> regions;
};

void RunPass(CompareModelNode& node, bool extendEnds, bool coarseWelding, PassResult& pass)
{
    pass.regions.Add(7);  // stale content the pass must drop
    pass.status = TessellateNodeRegions(&node, pass.tessellation, &pass.params, &pass.regions, 0.01, extendEnds, coarseWelding);
}

ZrStripeTessData& Fresh(const PassResult& pass)
{
    auto* tessellation = DynamicCast<ZrStripeTessData>((*pass.tessellation)[0].Get(), kZrKindStripeTessData);
    EXPECT_NE(tessellation, nullptr);
    return *tessellation;
}

// The area of the triangles of each region (1-based), by the triangles' corners.
std::vector<double> RegionAreas(const ZrStripeTessData& tessellation, const ZrTArray<int>& regions)
{
    std::vector<double> areas;
    const float* p = tessellation.GetPool()->GetCoordinates();
    for (unsigned t = 0; t < tessellation.GetTriangles().GetSize(); ++t) {
        const ZrTriangle& triangle = tessellation.GetTriangles()[static_cast<int>(t)];
        const int o[3] = {triangle.corners[0].point, triangle.corners[1].point, triangle.corners[2].point};
        const ZrgVector3d a(p[o[0]], p[o[0] + 1], p[o[0] + 2]), b(p[o[1]], p[o[1] + 1], p[o[1] + 2]), c(p[o[2]], p[o[2] + 1], p[o[2] + 2]);
        const std::size_t region = static_cast<std::size_t>(regions[static_cast<int>(t)]);
        if (areas.size() < region) areas.resize(region, 0.0);
        areas[region - 1] += 0.5 * Length(Cross(b - a, c - a));
    }
    return areas;
}

}  // namespace

TEST(ImprintRegions, AnImposedEdgeCutsTheFaceIntoTwoRegionsInTheFirstTwoPasses)
{
    for (const bool extendEnds : {true, false}) {
        SCOPED_TRACE(extendEnds ? "pass 1" : "pass 2");
        WidenedFace f;
        f.newFace.node.imposedGroups.Add(f.OldEdgeAtXOne());
        PassResult pass;
        RunPass(f.newFace.node, extendEnds, false, pass);
        ASSERT_EQ(pass.status, 0);
        ASSERT_NE(pass.tessellation.Get(), f.newFace.node.tessellation.Get()) << "a fresh tessellation";
        EXPECT_EQ(pass.params, &pass.ownParams) << "the caller's parameter array";
        const ZrStripeTessData& fresh = Fresh(pass);
        EXPECT_EQ(pass.ownParams.GetSize(), fresh.GetPool()->GetNbPoints());
        ASSERT_EQ(pass.regions.GetSize(), fresh.GetTriangles().GetSize());
        const std::vector<double> areas = RegionAreas(fresh, pass.regions);
        ASSERT_EQ(areas.size(), 2u);
        EXPECT_NEAR(areas[0], 1.0, 1e-6);
        EXPECT_NEAR(areas[1], 1.0, 1e-6);
        // The node's own tessellation and parameters are not touched.
        EXPECT_EQ(NodeStripeTessellation(f.newFace.node)->GetAdditionalStripeSets().GetSize(), 0u);
    }
}

TEST(ImprintRegions, TheCoarsePassFillsOnlyTheParameters)
{
    WidenedFace f;
    f.newFace.node.imposedGroups.Add(f.OldEdgeAtXOne());
    PassResult pass;
    RunPass(f.newFace.node, false, true, pass);
    ASSERT_EQ(pass.status, 0);
    EXPECT_EQ(pass.regions.GetSize(), 0u);
    EXPECT_EQ(pass.ownParams.GetSize(), Fresh(pass).GetPool()->GetNbPoints());
}

TEST(ImprintRegions, InteriorSamplesAloneGiveAFreshTessellationOfTheBoundariesOnly)
{
    WidenedFace f;
    f.newFace.node.interiorParams.Add({0.5, 0.5});
    PassResult pass;
    RunPass(f.newFace.node, true, false, pass);
    ASSERT_EQ(pass.status, 0);
    ASSERT_NE(pass.tessellation.Get(), f.newFace.node.tessellation.Get());
    const ZrStripeTessData& fresh = Fresh(pass);
    ASSERT_EQ(fresh.GetAdditionalStripeSets().GetSize(), 1u);
    EXPECT_EQ(fresh.GetAdditionalStripeSets()[0]->stripes.GetSize(), 0u);
    const std::vector<double> areas = RegionAreas(fresh, pass.regions);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_NEAR(areas[0], 2.0, 1e-6);
}

TEST(ImprintRegions, ImposedPointsThatWeldToOneAreNotRepeated)
{
    // An imposed polyline on the old square's pool at x = 1: y = 0.2 and 0.201 fall into one weld
    // cell of the coarse pass (0.01), 0.8 into another.
    WidenedFace f;
    ZrPoolOfPoints& pool = *NodeStripeTessellation(f.oldFace.node)->GetPool();
    CompareGroup group = *f.OldEdgeAtXOne();
    ZrPtr<ZrStripe> stripe(new ZrStripe);
    for (const float y : {0.2f, 0.201f, 0.8f}) {
        stripe->offsets.Add(pool.AddPoint(1.0f, y, 0.0f));
        stripe->uvs.Add(1.0f), stripe->uvs.Add(y);
    }
    group.stripe = stripe.Get();
    f.newFace.node.imposedGroups.Add(&group);
    PassResult pass;
    RunPass(f.newFace.node, false, true, pass);
    ASSERT_EQ(pass.status, 0);
    const ZrStripe& imposed = *Fresh(pass).GetAdditionalStripeSets()[0]->stripes[0];
    ASSERT_EQ(imposed.offsets.GetSize(), 2u);
    EXPECT_NE(imposed.offsets[0], imposed.offsets[1]);
    EXPECT_EQ(imposed.uvs[1], 0.2f);
    EXPECT_EQ(imposed.uvs[3], 0.8f);
}

namespace {

// A model that stops giving one tessellation once told to.
class FailingModel : public ZrBrepModel {
public:
    explicit FailingModel(ZrBrepData* data) : ZrBrepModel(data) {}
    int Tessellate(ZrGraphicParameters& parameters) override
    {
        const int status = ZrBrepModel::Tessellate(parameters);
        if (failing) parameters.GetTessellations()->GetTessellations().SetCapacity(0);
        return status;
    }
    bool failing = false;
};

}  // namespace

TEST(ImprintRegions, ANodeWhoseFreshTessellationFailsIsExcludedAndEveryPassFails)
{
    // The build tessellates; the fresh tessellations of the passes give none. Each pass fails, so
    // that the sweep excludes the node and goes on, and no pass hands out a missing tessellation.
    WidenedFace f;
    const ZrPtr<FailingModel> model(new FailingModel(MakeBrepRectangle(2.0, 1.0)));
    CompareModelNode node;
    node.model = model;
    ASSERT_EQ(BuildNodeFacesAndGroups(&node), 0);
    node.imposedGroups.Add(f.OldEdgeAtXOne());
    model->failing = true;
    for (const auto& [extendEnds, coarseWelding] : {std::pair{true, false}, std::pair{false, false}, std::pair{false, true}}) {
        PassResult pass;
        RunPass(node, extendEnds, coarseWelding, pass);
        EXPECT_EQ(pass.status, -1);
        EXPECT_EQ(node.state, kNodeExcluded);
        EXPECT_FALSE(pass.tessellation);
    }
}

TEST(ImprintRegions, AFaceWidenedOnOnePlaneIsReportedPartByPart)
{
    // Old [0, 1]² against new [0, 2] x [0, 1]: the old square lies on the new face, so the old model
    // is unchanged; the new face is cut along the old edge x = 1 into the found half and the added.
    ZrSArray<ZrPtr<ZrBrepModel>> before, after;
    before.Add(ZrPtr<ZrBrepModel>(new ZrBrepModel(MakeBrepRectangle(1.0, 1.0))));
    after.Add(ZrPtr<ZrBrepModel>(new ZrBrepModel(MakeBrepRectangle(2.0, 1.0))));
    ZrSArray<ZrCompareResult> oldResults, newResults;
    ZrSArray<ZrSet*> sets;
    ASSERT_EQ(CompareZrSurfaces(before, after, 0.01, oldResults, newResults, &sets, nullptr, nullptr, nullptr), 0);
    std::vector<ZrPtr<ZrSet>> owned(sets.begin(), sets.end());
    ASSERT_EQ(oldResults.GetSize(), 1u);
    ASSERT_EQ(newResults.GetSize(), 1u);
    EXPECT_TRUE(oldResults[0].unchanged);
    EXPECT_FALSE(newResults[0].unchanged);
    ASSERT_EQ(sets.GetSize(), 3u);
    ASSERT_EQ(sets[0]->GetItems().GetSize(), 1u) << "the part found on the old version";
    EXPECT_NEAR(TessellatedItemArea(*sets[0]->GetItems()[0]), 1.0, 1e-6);
    EXPECT_EQ(sets[1]->GetItems().GetSize(), 0u);
    ASSERT_EQ(sets[2]->GetItems().GetSize(), 1u) << "the added part";
    EXPECT_NEAR(TessellatedItemArea(*sets[2]->GetItems()[0]), 1.0, 1e-6);
}

TEST(ImprintRegions, ACylinderCutAndTurnedHalfATurnMatchesTheWholeFace)
{
    // The old face of r = 1, h = 1, turned half a turn about its axis and cut at mid-height into two
    // one-face models; the new the whole face. The old circle at mid-height crosses the new seam
    // (split there), the old seams cut the new face at u = pi: every part is found.
    ZrgAxis2Placement turned;
    ASSERT_EQ(turned.Set(ZrgVector3d(0.0, 0.0, 0.0), ZrgVector3d(-1.0, 0.0, 0.0), ZrgVector3d(0.0, -1.0, 0.0), 0), 0);
    ZrSArray<ZrPtr<ZrBrepModel>> before, after;
    for (const double v0 : {0.0, 0.5}) {
        ZrgCylinder* cylinder = nullptr;
        ASSERT_EQ(ZrgCylinder::Create(turned, 1.0, cylinder), 0);
        const ZrPtr<ZrgSurface> half(cylinder);
        ASSERT_EQ(half->SetDomain(ZrgDomain(0.0, v0, 2.0 * M_PI, v0 + 0.5)), 0);
        ZrBrepData* data = MakeBrepFaceOnSurface(*half);
        ASSERT_NE(data, nullptr);
        before.Add(ZrPtr<ZrBrepModel>(new ZrBrepModel(data)));
    }
    after.Add(ZrPtr<ZrBrepModel>(new ZrBrepModel(MakeBrepCylinderFace(1.0, 1.0))));
    ZrSArray<ZrCompareResult> oldResults, newResults;
    ZrSArray<ZrSet*> sets;
    ASSERT_EQ(CompareZrSurfaces(before, after, 0.01, oldResults, newResults, &sets, nullptr, nullptr, nullptr), 0);
    std::vector<ZrPtr<ZrSet>> owned(sets.begin(), sets.end());
    ASSERT_EQ(oldResults.GetSize(), 2u);
    EXPECT_TRUE(oldResults[0].unchanged);
    EXPECT_TRUE(oldResults[1].unchanged);
    ASSERT_EQ(newResults.GetSize(), 1u);
    EXPECT_TRUE(newResults[0].unchanged);
    ASSERT_EQ(sets.GetSize(), 3u);
    EXPECT_EQ(sets[1]->GetItems().GetSize(), 0u);
    EXPECT_EQ(sets[2]->GetItems().GetSize(), 0u);
}
