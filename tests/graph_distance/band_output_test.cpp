#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "graph_distance/band_output.h"
#include "graph_distance_fixtures.h"
#include "zrkernel/kernel_globals.h"

namespace {

ZrTArray<unsigned> List(std::initializer_list<unsigned> values)
{
    ZrTArray<unsigned> list;
    for (unsigned v : values) list.Add(v);
    return list;
}

struct StyledRun {
    int first, last;
    std::uint16_t style;
    bool operator==(const StyledRun&) const = default;
};

std::vector<StyledRun> RunsOf(const ZrSArray<ZrPolyBrepStyledRange>& ranges)
{
    std::vector<StyledRun> runs;
    for (const ZrPolyBrepStyledRange& r : ranges) runs.push_back({r.first, r.last, r.style});
    return runs;
}

// The colour and attribute byte behind a style index, read back from the kernel's tables.
void ExpectStyle(std::uint16_t style, const ZrRgbColor& colour, std::uint8_t byte)
{
    ZrKernelGlobals& globals = ZrKernelGlobals::Instance();
    const ZrStyle* entry = globals.GetStyleTable().GetStyle(style);
    ASSERT_NE(entry, nullptr);
    ZrRgbColor stored;
    ASSERT_TRUE(globals.GetColorTable().GetColor(entry->GetColorIndex(), stored));
    EXPECT_EQ(stored.red, colour.red);
    EXPECT_EQ(stored.green, colour.green);
    EXPECT_EQ(stored.blue, colour.blue);
    EXPECT_EQ(entry->GetAttributeByte(), byte);
}

TEST(BandOutput, RunsOfConsecutiveTriangles)
{
    ZrSArray<ZrPolyBrepStyledRange> ranges;
    ZrTArray<unsigned> list = List({7, 3, 4, 9});
    EXPECT_EQ(MakeRuns(ranges, list, 12), 0);
    EXPECT_EQ(RunsOf(ranges), (std::vector<StyledRun>{{3, 4, 12}, {7, 7, 12}, {9, 9, 12}}));
    ZrTArray<unsigned> one = List({5});
    MakeRuns(ranges, one, 13);
    EXPECT_EQ(RunsOf(ranges).back(), (StyledRun{5, 5, 13}));
    ZrTArray<unsigned> none;
    MakeRuns(ranges, none, 14);
    EXPECT_EQ(ranges.GetSize(), 4u);
}

TEST(BandOutput, SourceOrStyledRangesByTheBandsASideFallsIn)
{
    ZrGDBandParam parameters(1.0, 3.0, 0.25);
    parameters.SetOptionByte(0, 7);
    parameters.SetOptionByte(1, 9);
    const ZrPtr<ZrPolyBrepData> body = MakePolyBrepData(MakePlateMesh({0, 0, 0}, 1.0, 3), true);

    // Several bands: runs of bands 1 and 2 in triangle order; band 3 gets none; no source.
    ZrPtr<ZrPolyBrepData> several(body);
    ZrTArray<unsigned> band1 = List({7, 3, 4, 9}), band2 = List({5, 0}), band3 = List({1, 2});
    ZrSource* source = reinterpret_cast<ZrSource*>(1);
    BuildBandSource(band1, band2, band3, parameters, several, source);
    EXPECT_EQ(source, nullptr);
    const std::vector<StyledRun> runs = RunsOf(body->GetStyledRanges());
    ASSERT_EQ(runs.size(), 5u);
    const int firsts[5] = {0, 3, 5, 7, 9};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(runs[i].first, firsts[i]);
    ExpectStyle(runs[1].style, parameters.GetColour(1), 7);
    ExpectStyle(runs[0].style, parameters.GetColour(2), 9);
    EXPECT_EQ(runs[2].style, runs[0].style);

    // One band: a source with its style (none for band 3), the ranges untouched.
    struct Case {
        int band;
        bool hasStyle;
    };
    for (const Case c : {Case{1, true}, Case{2, true}, Case{3, false}}) {
        ZrTArray<unsigned> lists[3];
        lists[c.band - 1] = List({0, 1});
        ZrPtr<ZrPolyBrepData> data = MakePolyBrepData(MakePlateMesh({0, 0, 0}, 1.0, 1), true);
        BuildBandSource(lists[0], lists[1], lists[2], parameters, data, source);
        ASSERT_NE(source, nullptr);
        const std::unique_ptr<ZrSource> owned(source);
        EXPECT_EQ(owned->header, 0xFFFF);
        EXPECT_EQ(owned->flag, 1);
        if (c.hasStyle)
            ExpectStyle(owned->style, parameters.GetColour(c.band), c.band == 1 ? 7 : 9);
        else
            EXPECT_EQ(owned->style, 0xFFFF);
        EXPECT_EQ(data->GetStyledRanges().GetSize(), 0u);
    }
    ZrTArray<unsigned> empty1, empty2, empty3;
    BuildBandSource(empty1, empty2, empty3, parameters, several, source);
    EXPECT_EQ(source, nullptr);
}

TEST(BandOutput, ColourBytesFollowTheVertexStates)
{
    // One triangle over points 0, 1, 2 in states 1, 0, 3.
    ZrTestMesh mesh;
    mesh.points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.faces = {{{0, 1, 2}}};
    ZrPtr<ZrPolyBrepData> data = MakePolyBrepData(mesh, true);
    ZrSArray<int> states;
    for (int s : {1, 0, 3}) states.Add(s);
    ZrGDBandParam parameters(1.0, 3.0, 0.25);
    parameters.GetColour(3) = ZrRgbColor(0.0f, 1.0f, 0.5f);

    ZrStoredSRawTessData* raw = nullptr;
    EXPECT_EQ(BuildBandColours(data, raw, parameters, states), 0);
    ASSERT_NE(raw, nullptr);
    const std::unique_ptr<ZrStoredSRawTessData> plain(raw);
    EXPECT_EQ(plain->GetColourBytes().GetSize(), 0u) << "option byte 3 is 0 by default";
    EXPECT_EQ(plain->GetNbTriangles(), 1u);

    parameters.SetOptionByte(3, 1);
    EXPECT_EQ(BuildBandColours(data, raw, parameters, states), 0);
    const std::unique_ptr<ZrStoredSRawTessData> coloured(raw);
    const std::vector<std::uint8_t> expected = {0, 255, 0, 0, 127, 127, 127, 0, 255, 127};
    ASSERT_EQ(coloured->GetColourBytes().GetSize(), expected.size()) << "1 + 3 × 3 delivered vertices";
    for (unsigned i = 0; i < expected.size(); ++i) EXPECT_EQ(coloured->GetColourBytes()[static_cast<int>(i)], expected[i]) << i;
    EXPECT_EQ(coloured->Update(), 0) << "a byte count the tessellation accepts";
}

}  // namespace
