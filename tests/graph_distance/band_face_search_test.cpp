#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <utility>

#include "face_pair_oracle.h"
#include "graph_distance_fixtures.h"
#include "zrmivo/band_parameters.h"
#include "zrmivo/band_results.h"

namespace {

// The box of a mesh triangle's stored (float) vertices, grown by margin.
ZrgBoundingBox TriangleBox(const ZrTestMesh& mesh, const std::array<int, 3>& t, double margin)
{
    ZrgBoundingBox box;
    for (int c = 0; c < 3; ++c) {
        const distance_oracle::P3 p = StoredVertex(mesh, t[c], nullptr);
        box.AddPoint(ZrgVector3d(p[0], p[1], p[2]));
    }
    const ZrgVector3d grow(margin, margin, margin);
    return ZrgBoundingBox(box.min - grow, box.max + grow);
}

// The face pairs with a triangle of a (box grown by margin) and one of b whose boxes overlap.
std::set<std::pair<int, int>> OverlappingFacePairs(const ZrTestMesh& a, const ZrTestMesh& b, double margin)
{
    std::set<std::pair<int, int>> pairs;
    for (std::size_t fa = 0; fa < a.faces.size(); ++fa)
        for (std::size_t fb = 0; fb < b.faces.size(); ++fb)
            for (const auto& ta : a.faces[fa])
                for (const auto& tb : b.faces[fb])
                    if (BoxesOverlap(TriangleBox(a, ta, margin), TriangleBox(b, tb, 0.0))) pairs.insert({int(fa), int(fb)});
    return pairs;
}

TEST(BandFaceSearch, FacePairsWithinTheMarginAreMeasuredAndSorted)
{
    const ZrTestMesh meshA = MakeCubeMesh({0, 0, 0}, 1);
    const ZrTestMesh meshB = MakeCubeMesh({1.05, 0, 0}, 1);
    const ZrPtr<ZrAnyTessDataPointer> a = StoredPointer(meshA);
    const ZrPtr<ZrAnyTessDataPointer> b = StoredPointer(meshB);
    ZrGDBandParamMultiTess p(0.1, 0.2, 0.0, 0.001);
    p.AddAnyTessDataPointer(true, a, nullptr);
    p.AddAnyTessDataPointer(true, b, nullptr);
    p.AddAnyTessDataPointer(false, nullptr, nullptr);  // group 2 is not read
    ZrGraphDistanceBandFaceResult result;
    ASSERT_EQ(ZrGDBandMultiTess::DistanceBandFaceMinimize(p, result), 0);

    const ZrArrayOfDistances& entries = result.ArrayOfDistances();
    const std::set<std::pair<int, int>> expected = OverlappingFacePairs(meshA, meshB, 0.201);
    std::set<std::pair<int, int>> found;
    for (int i = 0; i < entries.GetNumberOfDistances(); ++i) {
        const sDISTANCE& e = entries[i];
        EXPECT_TRUE(found.insert({e.faceA, e.faceB}).second) << "a face pair is measured once";
        EXPECT_EQ(e.lowerBound, DBL_MAX);
        EXPECT_EQ(e.flags, 5);
        if (i > 0) {
            EXPECT_LE(entries[i - 1].distance, e.distance);
        }
        // The distance is that of its points, and no nearer than the faces' brute-force distance.
        const ZrgVector3d d = e.pointA - e.pointB;
        EXPECT_NEAR(std::sqrt(Dot(d, d)), e.distance, 1e-9);
        EXPECT_GE(e.distance, std::sqrt(double(FacePairSquaredDistance(meshA, e.faceA, nullptr, meshB, e.faceB, nullptr))) - 1e-9);
        EXPECT_GE(e.triangleA, 0);
        EXPECT_GE(e.triangleB, 0);
    }
    EXPECT_EQ(found, expected);
    ASSERT_GT(entries.GetNumberOfDistances(), 0);
    EXPECT_NEAR(entries[0].distance, 0.05, 1e-7);
    EXPECT_EQ(result.GetMinimum(), entries[0].distance);
    EXPECT_GT(expected.size(), 1u) << "the pairs along the edges too";
}

TEST(BandFaceSearch, MarginFromTheMinimumWhenTheMaximumIsOpen)
{
    const ZrPtr<ZrAnyTessDataPointer> a = StoredPointer(MakeCubeMesh({0, 0, 0}, 1));
    const ZrPtr<ZrAnyTessDataPointer> b = StoredPointer(MakeCubeMesh({4, 0, 0}, 1));
    // Margin 2.001 against a gap of 3: no entry, minimum DBL_MAX; the old entries are emptied.
    ZrGDBandParamMultiTess p(2.0, DBL_MAX, 0.0, 0.001);
    p.AddAnyTessDataPointer(true, a, nullptr);
    p.AddAnyTessDataPointer(true, b, nullptr);
    ZrGraphDistanceBandFaceResult result;
    result.ArrayOfDistances().GetEntries().Add(sDISTANCE());
    result.SetMinimum(1.0);
    ASSERT_EQ(ZrGDBandMultiTess::DistanceBandFaceMinimize(p, result), 0);
    EXPECT_EQ(result.ArrayOfDistances().GetNumberOfDistances(), 0);
    EXPECT_EQ(result.GetMinimum(), DBL_MAX);
    // Moved within the margin, with a tolerance of 0 as the collision-distance mode passes it.
    ZrGDBandParamMultiTess near(2.0, DBL_MAX, 0.0, 0.0);
    near.AddAnyTessDataPointer(true, a, nullptr);
    near.AddAnyTessDataPointer(true, b, new ZrMatrix(TranslationMatrix(-1.5, 0, 0)));
    ASSERT_EQ(ZrGDBandMultiTess::DistanceBandFaceMinimize(near, result), 0);
    ASSERT_GT(result.ArrayOfDistances().GetNumberOfDistances(), 0);
    EXPECT_NEAR(result.GetMinimum(), 1.5, 1e-9);
    EXPECT_NEAR(result.ArrayOfDistances()[0].pointB.x, 2.5, 1e-9) << "points after the matrix";
}

TEST(BandFaceSearch, OnlyTwoTessellationPointersAreTaken)
{
    const ZrPtr<ZrAnyTessDataPointer> cube = StoredPointer(MakeCubeMesh({0, 0, 0}, 1));
    const ZrPtr<ZrPolyBrepData> data = MakePolyBrepData(MakeCubeMesh({2, 0, 0}, 1), true);
    const ZrPtr<ZrAnyTessDataPointer> polyBrepBehindPointer(new ZrAnyTessDataPointer(ZrPtr<ZrAnyTessData>(data.Get()), -1));
    const ZrTestMeshArray array(MakeCubeMesh({2, 0, 0}, 1));
    const ZrAnyTessDataPointer* c = cube;
    const std::pair<const char*, std::function<void(ZrGDBandParamMultiTess&)>> cases[] = {
        {"three pointers", [&](ZrGDBandParamMultiTess& p) { for (int k = 0; k < 3; ++k) p.AddAnyTessDataPointer(true, c, nullptr); }},
        {"a null pointer",
         [&](ZrGDBandParamMultiTess& p) {
             p.AddAnyTessDataPointer(true, c, nullptr);
             p.AddAnyTessDataPointer(true, nullptr, nullptr);
         }},
        {"poly-brep data",
         [&](ZrGDBandParamMultiTess& p) {
             p.AddAnyTessDataPointer(true, c, nullptr);
             p.AddPolyBrepDataPointer(true, data, nullptr);
         }},
        {"an array of tessellations",
         [&](ZrGDBandParamMultiTess& p) {
             p.AddTessDataPointer(true, &array.faces, nullptr);
             p.AddAnyTessDataPointer(true, c, nullptr);
         }},
        {"poly-brep data behind a tessellation pointer",
         [&](ZrGDBandParamMultiTess& p) {
             p.AddAnyTessDataPointer(true, c, nullptr);
             p.AddAnyTessDataPointer(true, polyBrepBehindPointer, nullptr);
         }},
    };
    for (const auto& [what, fill] : cases) {
        ZrGDBandParamMultiTess p(0.1, 0.5, 0.0, 0.001);
        fill(p);
        ZrGraphDistanceBandFaceResult result;
        result.SetMinimum(7.0);
        EXPECT_EQ(ZrGDBandMultiTess::DistanceBandFaceMinimize(p, result), -1) << what;
        EXPECT_EQ(result.GetMinimum(), 7.0) << what;
    }
}

}  // namespace
