// Bad input to a hidden-line map: each case gets its status, never a crash, and the caller's
// tessellations come out as they went in.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "hlr_test_support.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Case {
    const char* what;
    std::function<ZrPtr<ZrStoredTessData>()> tessellation;
    bool surface;     // added as a surface item, else as wires
    ZrMatrix view;
    int added, calculated, delivered;
    int lines;        // -1: not checked
};

ZrMatrix Filled(double value)
{
    ZrMatrix m;
    for (int i = 0; i < 16; ++i) m.Data()[i] = value;
    return m;
}

ZrPtr<ZrStoredTessData> Stored(ZrStoredSTessData* tess) { return ZrPtr<ZrStoredTessData>(tess); }

TEST(HLRBadInput, EveryCaseGetsItsStatusAndLeavesTheTessellationAlone)
{
    const Case cases[] = {
        {"an empty surface tessellation", [] { return Stored(new ZrStoredSTessData); }, true, ZrMatrix(), 0, 0, 0, 0},
        {"a face without triangles or points",
         [] {
             auto* tess = new ZrStoredSTessData;
             tess->BeginFace();
             return Stored(tess);
         },
         true, ZrMatrix(), 0, -1, 0, 0},
        {"a face whose triangles address no point",
         [] {
             auto* tess = new ZrStoredSTessData;
             tess->BeginFace();
             tess->AddTriangle(0, 3, 6);
             return Stored(tess);
         },
         true, ZrMatrix(), 0, -1, 0, 0},
        {"a cube with a NaN corner",
         [] {
             ZrPtr<ZrStoredSTessData> cube = MakeKeyedCubeTess({0, 0, 0}, 1.0);
             cube->GetPointCoordinates()[4] = std::numeric_limits<float>::quiet_NaN();
             return Stored(cube.Get());
         },
         true, ZrMatrix(), 0, -1, -1, -1},
        {"a cube whose coordinates were cut short",
         [] {
             ZrPtr<ZrStoredSTessData> cube = MakeKeyedCubeTess({0, 0, 0}, 1.0);
             cube->GetCoordinateArray().SetSize(12);
             return Stored(cube.Get());
         },
         true, ZrMatrix(), 0, -1, -1, -1},
        {"a cube under a NaN view", [] { return Stored(MakeKeyedCubeTess({0, 0, 0}, 1.0).Get()); }, true, Filled(kNaN), 0, -1, -1, -1},
        // Everything projects to the origin: nothing lies in front of anything, all 12 edges are seen.
        {"a cube under a zero view", [] { return Stored(MakeKeyedCubeTess({0, 0, 0}, 1.0).Get()); }, true, Filled(0.0), 0, 0, 0, 12},
        // An open strip seen along its axis: every triangle edge-on, none split off.
        {"an open mesh seen edge-on", [] { return Stored(MakeCylinderStripTess({0, 0, 0}, 1.0, 2.0, 8).Get()); }, true, ZrMatrix(), 0, 0, 0, -1},
        // Two faces at one place: their common boundary crosses itself at equal depths everywhere.
        {"coincident faces",
         [] {
             auto* tess = new ZrStoredSTessData;
             for (const ZrgVector3d& p : {ZrgVector3d(-1, -1, 0), ZrgVector3d(1, -1, 0), ZrgVector3d(1, 1, 0), ZrgVector3d(-1, 1, 0)})
                 tess->AddPoint(float(p.x), float(p.y), float(p.z));
             for (int f = 0; f < 2; ++f) {
                 tess->BeginFace();
                 tess->AddTriangle(0, 3, 6);
                 tess->AddTriangle(0, 6, 9);
             }
             return Stored(tess);
         },
         true, ZrMatrix(), 0, 0, 0, -1},
        // A square turned away from the viewer in a polygonal model (not culled) stays, and shows
        // its boundary: one closed chain.
        {"a face turned away, not culled",
         [] {
             auto* tess = new ZrStoredSTessData;
             for (const ZrgVector3d& p : {ZrgVector3d(-1, -1, 0), ZrgVector3d(1, -1, 0), ZrgVector3d(1, 1, 0), ZrgVector3d(-1, 1, 0)})
                 tess->AddPoint(float(p.x), float(p.y), float(p.z));
             tess->BeginFace();
             tess->AddTriangle(0, 6, 3);
             tess->AddTriangle(0, 9, 6);
             return Stored(tess);
         },
         true, ZrMatrix(), 0, 0, 0, 1},
        {"empty wires", [] { return ZrPtr<ZrStoredTessData>(new ZrStoredWTessData); }, false, ZrMatrix(), 0, -1, -1, 0},
        {"a one-point wire", [] { return ZrPtr<ZrStoredTessData>(MakePolylineTess({{1, 2, 3}}).Get()); }, false, ZrMatrix(), 0, -1, -1, 0},
        {"a wire with a huge coordinate under a scaling view",
         [] { return ZrPtr<ZrStoredTessData>(MakePolylineTess({{0, 0, 0}, {3e38, 0, 0}}).Get()); }, false, Filled(1e300), 0, -1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ZrPtr<ZrStoredTessData> tess = c.tessellation();
        const ZrStoredTessData& given = *tess;  // read only: the writable accessors count as changes
        const std::uint64_t changes = given.GetChangeCount();
        const std::vector<float> coordinates(given.GetPointCoordinates(), given.GetPointCoordinates() + given.GetPointCoordinateCount());
        ZrHLRMap map;
        map.Initialise(c.view, ZrMatrix(), 1.0, 1.0);
        const int added = c.surface ? map.AddRepItemS(MakeSurfaceItem(ZrPtr<ZrAnyTessData>(tess.Get()), -1), ZrTArray<int>())
                                    : map.AddPolylineW(static_cast<const ZrStoredWTessData*>(tess.Get()), nullptr, 1);
        EXPECT_EQ(added, c.added);
        EXPECT_EQ(map.Calculate(), c.calculated);
        ZrTestHLRLines out;
        EXPECT_EQ(out.Read(map), c.delivered);
        if (c.lines >= 0) {
            EXPECT_EQ(out.lines.GetSize(), static_cast<unsigned>(c.lines));
        }
        for (const std::vector<ZrgVector3d>& line : out.Points())
            for (const ZrgVector3d& p : line) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && p.z == 0.0);
        EXPECT_EQ(given.GetChangeCount(), changes);
        ASSERT_EQ(given.GetPointCoordinateCount(), coordinates.size());
        if (!coordinates.empty()) {
            EXPECT_EQ(std::memcmp(given.GetPointCoordinates(), coordinates.data(), coordinates.size() * sizeof(float)), 0);
        }
    }
}

}  // namespace
