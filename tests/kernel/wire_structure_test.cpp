// The wire structure of stored surface tessellations and its iterator.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "brep_fixtures.h"
#include "tess_fixtures.h"
#include "zrkernel/tess_iterators.h"

namespace {

struct Wire {
    int face;
    std::vector<int> offsets;
};

// Every wire of a tessellation by key, walked with the iterator as a caller does: the key read
// before each step.
std::multimap<int, Wire> WiresByKey(const ZrStoredSTessData& tess)
{
    std::multimap<int, Wire> wires;
    for (int f = 0; f < tess.GetNbFaces(); ++f) {
        ZrAnyIteratorWire it(tess.GetFace(f), &tess);
        int key = it.GetCurrent(), start = 0, count = 0;
        while (it.Next(start, count) == 0) {
            Wire wire{f, {}};
            for (int i = 0; i < count; ++i) wire.offsets.push_back(tess.GetWireVertices()[start + i]);
            wires.insert({key, wire});
            key = it.GetCurrent();
        }
        EXPECT_EQ(key, -1);
    }
    return wires;
}

ZrgVector3d PointAt(const ZrStoredSTessData& tess, int offset)
{
    const float* p = tess.GetPointCoordinates() + offset;
    return {p[0], p[1], p[2]};
}

TEST(WireStructure, BlockFacesShareTheKeysOfTheirTwelveEdges)
{
    ZrPtr<ZrBrepData> block(MakeBrepBlock(1.0, 1.0, 1.0));
    ZrGraphicParameters parameters(0.01, 20.0, 0);
    ASSERT_EQ(block->Tessellate(parameters), 0);
    const ZrPtr<ZrCalcArrayOfSolidFaceTessData> tess = block->GetTessellation();
    ASSERT_TRUE(tess->HasWires());
    const std::multimap<int, Wire> wires = WiresByKey(*tess);
    EXPECT_EQ(wires.size(), 24u);
    std::set<int> keys;
    for (const auto& [key, wire] : wires) {
        keys.insert(key);
        EXPECT_EQ(wire.offsets.size(), 2u);
    }
    EXPECT_EQ(keys.size(), 12u);
    for (int key : keys) {
        ASSERT_EQ(wires.count(key), 2u) << key;
        const auto [first, second] = wires.equal_range(key);
        const Wire& a = first->second;
        const Wire& b = std::next(first)->second;
        EXPECT_NE(a.face, b.face);
        // Each face has its own copies of the points; the two faces run the edge in opposite
        // directions (their loops both keep the material on one side).
        EXPECT_NE(a.offsets[0], b.offsets[1]);
        EXPECT_LT(Distance(PointAt(*tess, a.offsets[0]), PointAt(*tess, b.offsets[1])), 1e-7);
        EXPECT_LT(Distance(PointAt(*tess, a.offsets[1]), PointAt(*tess, b.offsets[0])), 1e-7);
        EXPECT_NEAR(Distance(PointAt(*tess, a.offsets[0]), PointAt(*tess, a.offsets[1])), 1.0, 1e-7);
        (void)second;
    }
    // The first key comes before the first step of a face's walk.
    ZrAnyIteratorWire it(tess->GetFace(0), tess);
    EXPECT_EQ(it.GetCurrent(), tess->GetFace(0)->GetWires()[0].key);
}

TEST(WireStructure, SeamsAndPolesGiveNoWire)
{
    struct Case {
        const char* name;
        ZrPtr<ZrBrepData> data;
        unsigned wires;
        unsigned keys;
    };
    const Case cases[] = {
        {"cylinder", MakeBrepCylinder(1.0, 2.0), 4, 2},  // circles on the side and on the caps
        {"sphere", MakeBrepSphere({0, 0, 0}, 1.0), 0, 0},
    };
    for (const Case& c : cases) {
        ZrGraphicParameters parameters(0.01, 20.0, 0);
        ASSERT_EQ(c.data->Tessellate(parameters), 0) << c.name;
        const ZrPtr<ZrCalcArrayOfSolidFaceTessData> tess = c.data->GetTessellation();
        EXPECT_TRUE(tess->HasWires()) << c.name;
        const std::multimap<int, Wire> wires = WiresByKey(*tess);
        EXPECT_EQ(wires.size(), c.wires) << c.name;
        std::set<int> keys;
        for (const auto& [key, wire] : wires) {
            keys.insert(key);
            // A circle's wire closes on itself.
            EXPECT_GT(wire.offsets.size(), 8u);
            EXPECT_LT(Distance(PointAt(*tess, wire.offsets.front()), PointAt(*tess, wire.offsets.back())), 1e-7);
        }
        EXPECT_EQ(keys.size(), c.keys) << c.name;
    }
}

TEST(WireStructure, AddWireChecksItsInputAndTheIteratorSkipsBrokenRecords)
{
    const ZrPtr<ZrStoredSTessData> tess = MakeStoredTess(MakeCubeMesh({0, 0, 0}, 1.0), false);
    EXPECT_FALSE(tess->HasWires());
    ZrAnyIteratorWire none(tess->GetFace(0), tess);
    EXPECT_EQ(none.GetCurrent(), -1);

    const int edge[2] = {0, 3};
    const int outside[2] = {0, static_cast<int>(tess->GetPointCoordinateCount())};
    const int misaligned[1] = {1};
    EXPECT_EQ(tess->AddWire(6, edge, 2, 1), -1);
    EXPECT_EQ(tess->AddWire(-1, edge, 2, 1), -1);
    EXPECT_EQ(tess->AddWire(0, edge, -1, 1), -1);
    EXPECT_EQ(tess->AddWire(0, nullptr, 2, 1), -1);
    EXPECT_EQ(tess->AddWire(0, outside, 2, 1), -1);
    EXPECT_EQ(tess->AddWire(0, misaligned, 1, 1), -1);
    EXPECT_FALSE(tess->HasWires());

    // Records of one node or none are kept: the caller decides what they draw.
    const std::uint64_t changes = tess->GetChangeCount();
    EXPECT_EQ(tess->AddWire(0, edge, 2, 7), 0);
    EXPECT_GT(tess->GetChangeCount(), changes);
    EXPECT_EQ(tess->AddWire(0, edge, 1, -1), 1);
    EXPECT_EQ(tess->AddWire(0, nullptr, 0, 9), 2);
    EXPECT_EQ(tess->AddWire(1, edge, 2, 7), 0);
    EXPECT_TRUE(tess->HasWires());
    EXPECT_EQ(tess->GetWireVertices().GetSize(), 5u);
    // A record that leaves the vertex list (edited by hand) is skipped.
    tess->GetFaceRecords()[0].GetWires()[1].start = 100;

    ZrAnyIteratorWire it(tess->GetFace(0), tess);
    int start = -1, count = -1;
    EXPECT_EQ(it.GetCurrent(), 7);
    ASSERT_EQ(it.Next(start, count), 0);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(it.GetCurrent(), 9);
    ASSERT_EQ(it.Next(start, count), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(it.GetCurrent(), -1);
    EXPECT_EQ(it.Next(start, count), -1);

    const ZrPtr<ZrStoredSTessData> copy(static_cast<ZrStoredSTessData*>(tess->Clone()));
    EXPECT_TRUE(copy->HasWires());
    EXPECT_EQ(copy->GetFace(1)->GetWires().GetSize(), 1u);
    tess->Seal();
    EXPECT_EQ(tess->AddWire(2, edge, 2, 3), -1);
    // Wires belong to stored surface tessellations only.
    const ZrPtr<ZrAnyTessData> poly = MakeTess(MakeCubeMesh({0, 0, 0}, 1.0), ZrTestTessForm::PolyBrep);
    ZrAnyIteratorWire other(tess->GetFace(1), poly);
    EXPECT_EQ(other.GetCurrent(), -1);
}

}  // namespace
