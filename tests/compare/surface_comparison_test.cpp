// CompareZrSurfaces as a host calls it: verdicts per model, the difference geometry in the category
// sets or named in the caller's set, progress, cancel and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "brep_fixtures.h"
#include "compare/compare_driver.h"
#include "compare/compare_state.h"
#include "compare_test_support.h"
#include "zrkernel/kernel_globals.h"
#include "zrkernel/stored_tess_data.h"
#include "zrkernel/triangle_walk.h"
#include "zrmivo/comparison.h"

namespace {

using ModelList = ZrSArray<ZrPtr<ZrBrepModel>>;
using ResultList = ZrSArray<ZrCompareResult>;

ZrPtr<ZrBrepModel> PlacedModel(ZrBrepData* data, const ZrgVector3d& offset)
{
    ZrPtr<ZrBrepModel> model(new ZrBrepModel(data));
    ZrgAxis2Placement placement;
    placement.SetOrigin(offset);
    const double scale[3] = {1.0, 1.0, 1.0};
    model->SetTransformation(new ZrCartesianTransformation3d(placement, scale));
    return model;
}

// Unit squares at x = 0, 1, ..., count - 1, raised by dz.
ModelList SquaresInARow(int count, double dz)
{
    ModelList models;
    for (int i = 0; i < count; ++i) models.Add(PlacedModel(MakeBrepRectangle(1.0, 1.0), {double(i), 0.0, dz}));
    return models;
}

// The three category sets that CompareZrSurfaces hands to the caller, released with this.
struct CategorySets {
    ZrSArray<ZrSet*> sets;
    std::vector<ZrPtr<ZrSet>> owned;
    void Adopt()
    {
        for (ZrSet* set : sets) owned.emplace_back(set);
    }
};

const ZrStoredSTessData& ItemTessellation(const ZrRepresentationItem& item)
{
    const auto* model = DynamicCast<const ZrPolyBrepModel>(&item, kZrKindPolyBrepModel);
    EXPECT_NE(model, nullptr);
    const auto* tessellation = DynamicCast<const ZrStoredSTessData>(model->GetTessellation(), kZrKindStoredSTessData);
    EXPECT_NE(tessellation, nullptr);
    return *tessellation;
}

// The area of an item's triangles (its own frame).
double ItemArea(const ZrRepresentationItem& item)
{
    const ZrStoredSTessData& tessellation = ItemTessellation(item);
    const float* p = tessellation.GetPointCoordinates();
    ZrTessTriangleWalk walk(&tessellation);
    int o[3];
    double area = 0.0;
    while (walk.NextTriangleIndices(o) == 0) {
        const ZrgVector3d a(p[o[0]], p[o[0] + 1], p[o[0] + 2]), b(p[o[1]], p[o[1] + 1], p[o[1] + 2]), c(p[o[2]], p[o[2] + 1], p[o[2] + 2]);
        const ZrgVector3d u = b - a, v = c - a;
        const ZrgVector3d n(u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x);
        area += 0.5 * std::sqrt(Dot(n, n));
    }
    return area;
}

ZrRgbColor ItemColour(const ZrRepresentationItem& item)
{
    ZrKernelGlobals& globals = ZrKernelGlobals::Instance();
    const ZrStyle* style = globals.GetStyleTable().GetStyle(ItemTessellation(item).GetStyle());
    ZrRgbColor colour;
    EXPECT_TRUE(style && globals.GetColorTable().GetColor(style->GetColorIndex(), colour));
    return colour;
}

void ExpectColour(const ZrRepresentationItem& item, float r, float g, float b)
{
    const ZrRgbColor c = ItemColour(item);
    EXPECT_EQ(c.red, r);
    EXPECT_EQ(c.green, g);
    EXPECT_EQ(c.blue, b);
}

// Every item of set: a unit square of that colour, standing where its model does.
void ExpectUnitSquares(const ZrSet& set, float r, float g, float b)
{
    for (const ZrPtr<ZrRepresentationItem>& item : set.GetItems()) {
        EXPECT_NEAR(ItemArea(*item), 1.0, 1e-6);
        ExpectColour(*item, r, g, b);
        EXPECT_TRUE(item->GetTransformationHolder());
    }
}

std::vector<bool> Verdicts(const ResultList& results)
{
    std::vector<bool> out;
    for (const ZrCompareResult& r : results) out.push_back(r.unchanged);
    return out;
}

}  // namespace

TEST(CompareSurfaces, IdenticalSquaresAreUnchangedAndTheirNewFacesFoundWhole)
{
    const ModelList before = SquaresInARow(3, 0.0), after = SquaresInARow(3, 0.0);
    ResultList oldResults, newResults;
    CategorySets sets;
    ASSERT_EQ(CompareZrSurfaces(before, after, 0.01, oldResults, newResults, &sets.sets, nullptr, nullptr, nullptr), 0);
    sets.Adopt();
    EXPECT_EQ(Verdicts(oldResults), std::vector<bool>(3, true));
    EXPECT_EQ(Verdicts(newResults), std::vector<bool>(3, true));
    ASSERT_EQ(sets.sets.GetSize(), 3u);
    ASSERT_EQ(sets.sets[0]->GetItems().GetSize(), 3u) << "one found item per new model";
    ExpectUnitSquares(*sets.sets[0], 1.0f, 1.0f, 1.0f);
    for (const ZrPtr<ZrRepresentationItem>& item : sets.sets[0]->GetItems()) {
        const ZrStyle* style = ZrKernelGlobals::Instance().GetStyleTable().GetStyle(ItemTessellation(*item).GetStyle());
        EXPECT_EQ(style->GetAttributeByte(), 100);
        EXPECT_TRUE(ItemTessellation(*item).IsSealed());
    }
    EXPECT_EQ(sets.sets[1]->GetItems().GetSize(), 0u);
    EXPECT_EQ(sets.sets[2]->GetItems().GetSize(), 0u);
    EXPECT_EQ(TheCompareState().graphicParameters, nullptr) << "nothing points at the call's parameters afterwards";
}

TEST(CompareSurfaces, SquaresRaisedAboveTheToleranceAreChangedAndReportedWhole)
{
    const ModelList before = SquaresInARow(3, 0.0), after = SquaresInARow(3, 0.1);
    ResultList oldResults, newResults;
    CategorySets sets;
    ASSERT_EQ(CompareZrSurfaces(before, after, 0.01, oldResults, newResults, &sets.sets, nullptr, nullptr, nullptr), 0);
    sets.Adopt();
    EXPECT_EQ(Verdicts(oldResults), std::vector<bool>(3, false));
    EXPECT_EQ(Verdicts(newResults), std::vector<bool>(3, false));
    EXPECT_EQ(sets.sets[0]->GetItems().GetSize(), 0u);
    ASSERT_EQ(sets.sets[1]->GetItems().GetSize(), 3u);
    ASSERT_EQ(sets.sets[2]->GetItems().GetSize(), 3u);
    ExpectUnitSquares(*sets.sets[1], 1.0f, 0.0f, 1.0f);
    ExpectUnitSquares(*sets.sets[2], 0.0f, 0.0f, 1.0f);
}

TEST(CompareSurfaces, WithoutCategorySetsTheCallersSetGetsNamedItemsInSweepOrder)
{
    const ModelList before = SquaresInARow(3, 0.0), after = SquaresInARow(3, 0.1);
    ResultList oldResults, newResults;
    const ZrPtr<ZrSet> set(new ZrSet);
    ASSERT_EQ(CompareZrSurfaces(before, after, 0.01, oldResults, newResults, nullptr, nullptr, nullptr, set), 0);
    // Along x, old and new squares have equal maxima: the stable sweep keeps old before new.
    const std::vector<std::wstring> expected = {L"Old Face no 0 Group 0", L"New Face no 1 Group 0", L"Old Face no 2 Group 0",
                                                L"New Face no 3 Group 0", L"Old Face no 4 Group 0", L"New Face no 5 Group 0"};
    std::vector<std::wstring> names;
    for (const ZrPtr<ZrRepresentationItem>& item : set->GetItems()) {
        ASSERT_NE(item->GetName(), nullptr);
        names.emplace_back(item->GetName());
        EXPECT_EQ(item->GetSource()->style, ItemTessellation(*item).GetStyle());
    }
    EXPECT_EQ(names, expected);

    // With neither a set array nor a set, no geometry is made at all.
    ResultList again, againNew;
    ASSERT_EQ(CompareZrSurfaces(before, after, 0.01, again, againNew, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(Verdicts(again), std::vector<bool>(3, false));
}

TEST(CompareSurfaces, UnitsScaleEachModelIntoTheCommonFrame)
{
    // The old square is 1 wide at a unit of 1; the new one 1 / 25.4 or 1 wide at a unit of 25.4. The
    // larger one holds the whole old square: the old model is found there, the new one is not.
    struct Case {
        double side;
        bool oldUnchanged, newUnchanged;
    };
    for (const Case& c : {Case{1.0 / 25.4, true, true}, Case{1.0, true, false}}) {
        SCOPED_TRACE(c.side);
        ModelList before, after;
        before.Add(ZrPtr<ZrBrepModel>(new ZrBrepModel(MakeBrepRectangle(1.0, 1.0))));
        after.Add(ZrPtr<ZrBrepModel>(new ZrBrepModel(MakeBrepRectangle(c.side, c.side))));
        after[0]->SetUnit(25.4);
        ResultList oldResults, newResults;
        ASSERT_EQ(CompareZrSurfaces(before, after, 0.01, oldResults, newResults, nullptr, nullptr, nullptr, nullptr), 0);
        EXPECT_EQ(Verdicts(oldResults), std::vector<bool>{c.oldUnchanged});
        EXPECT_EQ(Verdicts(newResults), std::vector<bool>{c.newUnchanged});
    }
}

TEST(CompareSurfaces, PeriodicFacesCompareUnchangedWithThemselves)
{
    struct Case {
        const char* name;
        ZrBrepData* (*make)();
        bool periodicU, periodicV;
    };
    const Case cases[] = {
        {"cylinder face, seam on both", [] { return MakeBrepCylinderFace(1.0, 1.0); }, true, false},
        {"torus", [] { return MakeBrepTorus(2.0, 0.5); }, true, true},
        {"sphere, poles without curves", [] { return MakeBrepSphere({0, 0, 0}, 1.0); }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelList before, after;
        before.Add(ZrPtr<ZrBrepModel>(new ZrBrepModel(c.make())));
        after.Add(ZrPtr<ZrBrepModel>(new ZrBrepModel(c.make())));
        ResultList oldResults, newResults;
        ASSERT_EQ(CompareZrSurfaces(before, after, 0.01, oldResults, newResults, nullptr, nullptr, nullptr, nullptr), 0);
        EXPECT_EQ(Verdicts(oldResults), std::vector<bool>{true});
        EXPECT_EQ(Verdicts(newResults), std::vector<bool>{true});

        ZrSArray<CompareModelNode*> nodes;
        ASSERT_EQ(BuildCompareModelNode(before, nodes), 0);
        EXPECT_EQ(bool(nodes[0]->periodicU), c.periodicU);
        EXPECT_EQ(bool(nodes[0]->periodicV), c.periodicV);
        delete nodes[0];
    }
}

namespace {
std::vector<double> g_progress;
void RecordProgress(double fraction) { g_progress.push_back(fraction); }
bool CancelAtOnce() { return true; }
}  // namespace

TEST(CompareSurfaces, ProgressRunsFromZeroToOneAndCancelStopsBeforeTheFirstNode)
{
    const ModelList before = SquaresInARow(1, 0.0), after = SquaresInARow(1, 0.1);
    ResultList oldResults, newResults;
    g_progress.clear();
    ASSERT_EQ(CompareZrSurfaces(before, after, 0.01, oldResults, newResults, nullptr, nullptr, RecordProgress, nullptr), 0);
    EXPECT_EQ(g_progress, (std::vector<double>{0.0, 1.0}));

    ResultList passedOld, passedNew;
    passedOld.Add(ZrCompareResult{true});
    CategorySets sets;
    EXPECT_EQ(CompareZrSurfaces(before, after, 0.01, passedOld, passedNew, &sets.sets, CancelAtOnce, nullptr, nullptr), 300);
    sets.Adopt();
    EXPECT_EQ(Verdicts(passedOld), std::vector<bool>{true}) << "results as passed";
    EXPECT_EQ(passedNew.GetSize(), 0u);
    ASSERT_EQ(sets.sets.GetSize(), 3u);
    for (ZrSet* set : sets.sets) EXPECT_EQ(set->GetItems().GetSize(), 0u);
}

TEST(CompareSurfaces, EmptyListsFlatOldBoxesAndMissingDataAreRefused)
{
    const ModelList squares = SquaresInARow(2, 0.0), empty;
    ResultList oldResults, newResults;
    oldResults.Add(ZrCompareResult{true});
    EXPECT_EQ(CompareZrSurfaces(empty, squares, 0.01, oldResults, newResults, nullptr, nullptr, nullptr, nullptr), -1);
    EXPECT_EQ(CompareZrSurfaces(squares, empty, 0.01, oldResults, newResults, nullptr, nullptr, nullptr, nullptr), -1);
    EXPECT_EQ(Verdicts(oldResults), std::vector<bool>{true}) << "result arrays untouched";

    // A unit of 0 shrinks every old box to a point: no sweep axis.
    ModelList flat;
    flat.Add(ZrPtr<ZrBrepModel>(new ZrBrepModel(MakeBrepRectangle(1.0, 1.0))));
    flat[0]->SetUnit(0.0);
    g_progress.clear();
    EXPECT_EQ(CompareZrSurfaces(flat, squares, 0.01, oldResults, newResults, nullptr, nullptr, RecordProgress, nullptr), -1);
    EXPECT_TRUE(g_progress.empty()) << "no node was compared";

    // A model without B-rep data breaks an invariant; guards and parameters go on the way out.
    ModelList withoutData;
    withoutData.Add(ZrPtr<ZrBrepModel>(new ZrBrepModel));
    EXPECT_THROW(CompareZrSurfaces(squares, withoutData, 0.01, oldResults, newResults, nullptr, nullptr, nullptr, nullptr), ZrStrongAssertFailed);
    EXPECT_EQ(TheCompareState().graphicParameters, nullptr);
    EXPECT_EQ(withoutData[0]->GetProtectionCount(), 0);
    EXPECT_EQ(squares[0]->GetProtectionCount(), 0);
}

TEST(CompareSurfaces, AModelThatCannotBeTessellatedIsExcludedAndTheOthersCompared)
{
    // The kernel meshes no model of a negative unit, though its box can be had.
    ModelList before = SquaresInARow(2, 0.0), after = SquaresInARow(2, 0.0);
    after.Add(ZrPtr<ZrBrepModel>(new ZrBrepModel(MakeBrepRectangle(1.0, 1.0))));
    after[2]->SetUnit(-1.0);
    ResultList oldResults, newResults;
    ASSERT_EQ(CompareZrSurfaces(before, after, 0.01, oldResults, newResults, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(Verdicts(oldResults), std::vector<bool>(2, true));
    EXPECT_EQ(Verdicts(newResults), (std::vector<bool>{true, true, false}));
}
