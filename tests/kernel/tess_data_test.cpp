#include <gtest/gtest.h>

#include <functional>

#include "tess_fixtures.h"

namespace {

struct Counted : ZrTessPreparedData {
    explicit Counted(int& alive) : m_alive(alive) { ++m_alive; }
    ~Counted() override { --m_alive; }
    int& m_alive;
};

const char kKey = 0;

// Every member that can change a stored tessellation's points, triangles or face records raises
// its change count and drops what was kept with it.
TEST(TessPreparedData, EveryMutatorRaisesTheCountAndDropsTheKeptData)
{
    const std::pair<const char*, std::function<void(ZrStoredSTessData&)>> mutators[] = {
        {"AddPoint", [](ZrStoredSTessData& t) { t.AddPoint(0, 0, 0); }},
        {"GetCoordinateArray", [](ZrStoredSTessData& t) { t.GetCoordinateArray(); }},
        {"GetPointCoordinates", [](ZrStoredSTessData& t) { static_cast<ZrAnyTessData&>(t).GetPointCoordinates(); }},
        {"AddNormal", [](ZrStoredSTessData& t) { t.AddNormal(0, 0, 1); }},
        {"BeginFace", [](ZrStoredSTessData& t) { t.BeginFace(); }},
        {"AddTriangle", [](ZrStoredSTessData& t) { t.AddTriangle(0, 3, 6); }},
        {"RemoveFace", [](ZrStoredSTessData& t) { t.RemoveFace(0); }},
        {"GetFaceRecords", [](ZrStoredSTessData& t) { t.GetFaceRecords(); }},
    };
    for (const auto& [name, mutate] : mutators) {
        SCOPED_TRACE(name);
        const ZrPtr<ZrStoredSTessData> cube = MakeStoredTess(MakeCubeMesh({0, 0, 0}, 1.0), false);
        int alive = 0;
        cube->KeepPreparedData(&kKey, std::make_unique<Counted>(alive));
        ASSERT_NE(cube->FindPreparedData(&kKey), nullptr);
        const std::uint64_t count = cube->GetChangeCount();
        mutate(*cube);
        EXPECT_GT(cube->GetChangeCount(), count);
        EXPECT_EQ(cube->FindPreparedData(&kKey), nullptr);
        EXPECT_EQ(alive, 0);
    }
}

// The same for poly-brep data; a pool counts the changes of its coordinates, which the data sharing
// it do not see, and reading through const references changes neither count.
TEST(TessPreparedData, PolyBrepDataAndPoolsCountTheirChanges)
{
    const std::pair<const char*, std::function<void(ZrPolyBrepData&)>> dataMutators[] = {
        {"GetPolyFaces", [](ZrPolyBrepData& d) { d.GetPolyFaces(); }},
        {"GetTriangles", [](ZrPolyBrepData& d) { d.GetTriangles(); }},
        {"GetFans", [](ZrPolyBrepData& d) { d.GetFans(); }},
        {"GetStripes", [](ZrPolyBrepData& d) { d.GetStripes(); }},
        {"GetPolyFacesNoNormal", [](ZrPolyBrepData& d) { d.GetPolyFacesNoNormal(); }},
        {"GetTrianglesNoNormal", [](ZrPolyBrepData& d) { d.GetTrianglesNoNormal(); }},
        {"GetFansNoNormal", [](ZrPolyBrepData& d) { d.GetFansNoNormal(); }},
        {"GetStripesNoNormal", [](ZrPolyBrepData& d) { d.GetStripesNoNormal(); }},
        {"EndFace", [](ZrPolyBrepData& d) { d.EndFace(); }},
        {"Transform", [](ZrPolyBrepData& d) { d.Transform(ZrMatrix()); }},
        {"SetPoolOfPoints", [](ZrPolyBrepData& d) { d.SetPoolOfPoints(nullptr); }},
        {"GetPointCoordinates", [](ZrPolyBrepData& d) { static_cast<ZrAnyTessData&>(d).GetPointCoordinates(); }},
    };
    for (const auto& [name, mutate] : dataMutators) {
        SCOPED_TRACE(name);
        const ZrPtr<ZrPolyBrepData> cube = MakePolyBrepData(MakeCubeMesh({0, 0, 0}, 1.0), false);
        int alive = 0;
        cube->KeepPreparedData(&kKey, std::make_unique<Counted>(alive));
        const std::uint64_t count = cube->GetChangeCount();
        mutate(*cube);
        EXPECT_GT(cube->GetChangeCount(), count);
        EXPECT_EQ(cube->FindPreparedData(&kKey), nullptr);
        EXPECT_EQ(alive, 0);
    }
    const std::pair<const char*, std::function<void(ZrPoolOfPoints&)>> poolMutators[] = {
        {"GetCoordinateArray", [](ZrPoolOfPoints& p) { p.GetCoordinateArray(); }},
        {"AddPoint", [](ZrPoolOfPoints& p) { p.AddPoint(0, 0, 0); }},
        {"Transform", [](ZrPoolOfPoints& p) { p.Transform(ZrMatrix()); }},
        {"Weld", [](ZrPoolOfPoints& p) {
             ZrTArray<int> map;
             p.Weld(0.0f, map);
         }},
        {"BorrowCoordinates", [](ZrPoolOfPoints& p) { p.BorrowCoordinates(nullptr, 0, nullptr); }},
        {"Clear", [](ZrPoolOfPoints& p) { p.Clear(); }},
    };
    for (const auto& [name, mutate] : poolMutators) {
        SCOPED_TRACE(name);
        ZrPtr<ZrPoolOfPoints> pool(new ZrPoolOfPoints);
        pool->AddPoint(1, 2, 3);
        const std::uint64_t count = pool->GetChangeCount();
        mutate(*pool);
        EXPECT_GT(pool->GetChangeCount(), count);
    }
    const ZrPtr<ZrPolyBrepData> cube = MakePolyBrepData(MakeCubeMesh({0, 0, 0}, 1.0), true);
    const ZrPolyBrepData& reader = *cube;
    const std::uint64_t dataCount = reader.GetChangeCount(), poolCount = reader.GetPool()->GetChangeCount();
    reader.GetTriangles();
    reader.GetTrianglesNoNormal();
    reader.GetPointCoordinates();
    reader.GetPool()->GetCoordinates();
    ZrgBoundingBox box;
    reader.ComputeBox(box, nullptr);
    EXPECT_EQ(reader.GetChangeCount(), dataCount);
    EXPECT_EQ(reader.GetPool()->GetChangeCount(), poolCount);
}

// Reading keeps it; a copy starts without it; the tessellation takes it when it goes.
TEST(TessPreparedData, ReadsKeepItCopiesLackItDestructionFreesIt)
{
    int alive = 0;
    {
        const ZrPtr<ZrStoredSTessData> cube = MakeStoredTess(MakeCubeMesh({0, 0, 0}, 1.0), false);
        const ZrAnyTessData& reader = *cube;
        cube->KeepPreparedData(&kKey, std::make_unique<Counted>(alive));
        int faces = 0;
        reader.GetFaceTessData(&faces);
        reader.GetPointCoordinates();
        reader.GetPointPool();
        ZrgBoundingBox box;
        reader.ComputeBox(box, nullptr);
        EXPECT_NE(cube->FindPreparedData(&kKey), nullptr);
        const ZrPtr<ZrAnyTessData> copy(cube->Clone());
        EXPECT_EQ(copy->FindPreparedData(&kKey), nullptr);
        // A second keep under the same key replaces the first.
        cube->KeepPreparedData(&kKey, std::make_unique<Counted>(alive));
        EXPECT_EQ(alive, 1);
    }
    EXPECT_EQ(alive, 0);
}

}  // namespace
