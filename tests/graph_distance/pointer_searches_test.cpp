#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <map>
#include <vector>

#include "face_pair_oracle.h"
#include "graph_distance_fixtures.h"
#include "progress_recorder.h"
#include "zrmivo/distance_arrays.h"
#include "zrmivo/graph_distance_parameters.h"

namespace {

constexpr double kTolerance = 1e-9;
constexpr double kEpsilon = 1e-12;

// Every search of this file runs with the progress recorder as the host's record.
class PointerSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        RecordedProgressCalls().clear();
        RecorderInterruptionFlag() = 0;
        DistanceSetIoAndProgress(ProgressRecorderRecord(), nullptr);
    }
    void TearDown() override { DistanceSetIoAndProgress(S_io_and_progress{}, nullptr); }

    static int Steps()
    {
        int steps = 0;
        for (const std::string& call : RecordedProgressCalls()) steps += call.rfind("step", 0) == 0;
        return steps;
    }

    ZrTestMesh unit = MakeCubeMesh({0, 0, 0}, 1);
    ZrPtr<ZrAnyTessDataPointer> cubeA = StoredPointer(unit);
    ZrPtr<ZrAnyTessDataPointer> cubeB = StoredPointer(MakeCubeMesh({3, 0, 0}, 1));
};

void ExpectAscending(const ZrArrayOfDistances& out)
{
    for (int i = 1; i < out.GetNumberOfDistances(); ++i) EXPECT_LE(out[i - 1].distance, out[i].distance) << i;
}

TEST_F(PointerSearch, CubesTwoApartMeetOnTheirFacingFaces)
{
    const ZrGDParamMultiTess p(cubeA, cubeB, nullptr, nullptr, -1, -1, kTolerance, kEpsilon);
    ZrArrayOfDistances out(5);
    ASSERT_EQ(ZrGraphDistanceMultiTess::DistanceMinimize(p, out, DBL_MAX), 0);
    ASSERT_GE(out.GetNumberOfDistances(), 1);
    EXPECT_DOUBLE_EQ(out[0].distance, 2.0);
    EXPECT_DOUBLE_EQ(out[0].pointA.x, 1.0);
    EXPECT_DOUBLE_EQ(out[0].pointB.x, 3.0);
    ExpectAscending(out);
    // The pairs along the edges tie with the facing pair (+x of A, -x of B).
    bool facing = false;
    for (int i = 0; i < out.GetNumberOfDistances(); ++i) {
        if (out[i].distance != 2.0) continue;
        EXPECT_EQ(out[i].flags, 5) << i;
        EXPECT_NE(out[i].triangleA, -1);
        facing = facing || (out[i].faceA == 1 && out[i].faceB == 0);
    }
    EXPECT_TRUE(facing);
    EXPECT_GE(Steps(), 4);
}

TEST_F(PointerSearch, MatrixMovesSideB)
{
    // The unit cube moved by (3, 4, 0): its edge x = 3, y = 4 is √13 from the edge x = 1, y = 1.
    ZrMatrix moved = TranslationMatrix(3, 4, 0);
    const ZrPtr<ZrAnyTessDataPointer> second = StoredPointer(unit);
    const ZrGDParamMultiTess p(cubeA, second, nullptr, &moved, -1, -1, kTolerance, kEpsilon);
    ZrArrayOfDistances out(5);
    ASSERT_EQ(ZrGraphDistanceMultiTess::DistanceMinimize(p, out, DBL_MAX), 0);
    EXPECT_DOUBLE_EQ(out[0].distance, std::sqrt(13.0));
    EXPECT_DOUBLE_EQ(out[0].pointA.x, 1.0);
    EXPECT_DOUBLE_EQ(out[0].pointA.y, 1.0);
    EXPECT_DOUBLE_EQ(out[0].pointB.x, 3.0);
    EXPECT_DOUBLE_EQ(out[0].pointB.y, 4.0);
    EXPECT_DOUBLE_EQ(out[0].pointA.z, out[0].pointB.z);
}

TEST_F(PointerSearch, BothFacesGivenMeasureThatPairOnly)
{
    const ZrGDParamMultiTess p(cubeA, cubeB, nullptr, nullptr, 4, 0, kTolerance, kEpsilon);
    ZrArrayOfDistances out(5);
    ASSERT_EQ(ZrGraphDistanceMultiTess::DistanceMinimize(p, out, 0.5), 0);
    ASSERT_EQ(out.GetNumberOfDistances(), 1);
    EXPECT_EQ(out[0].faceA, -1);
    EXPECT_EQ(out[0].faceB, -1);
    EXPECT_EQ(out[0].flags, 5);
    EXPECT_EQ(out[0].lowerBound, DBL_MAX);
    EXPECT_DOUBLE_EQ(out[0].distance, 2.0) << "the -z face of A reaches x = 1";
    EXPECT_EQ(Steps(), 0);
}

TEST_F(PointerSearch, BoundsFailuresAndInterruption)
{
    const ZrGDParamMultiTess p(cubeA, cubeB, nullptr, nullptr, -1, -1, kTolerance, kEpsilon);
    ZrArrayOfDistances out(5);
    EXPECT_EQ(ZrGraphDistanceMultiTess::DistanceMinimize(p, out, 1.5), 0);
    EXPECT_EQ(out.GetNumberOfDistances(), 0) << "nothing within 1.5";
    EXPECT_EQ(ZrGraphDistanceMultiTess::DistanceMinimize(p, out, 2.5), 0);
    ASSERT_GE(out.GetNumberOfDistances(), 1);
    EXPECT_DOUBLE_EQ(out[0].distance, 2.0);

    RecorderInterruptionFlag() = 1;
    EXPECT_EQ(ZrGraphDistanceMultiTess::DistanceMinimize(p, out, DBL_MAX), -1);
    RecorderInterruptionFlag() = 0;

    // A null side, and a side without faces, give -1 and leave out as it was.
    ZrArrayOfDistances kept(1);
    kept.GetEntries().Add(sDISTANCE());
    const ZrGDParamMultiTess oneSided(cubeA, nullptr, nullptr, nullptr, -1, -1, kTolerance, kEpsilon);
    EXPECT_EQ(ZrGraphDistanceMultiTess::DistanceMinimize(oneSided, kept, DBL_MAX), -1);
    const ZrPtr<ZrAnyTessDataPointer> empty(new ZrAnyTessDataPointer(ZrPtr<ZrAnyTessData>(new ZrStoredSTessData), -1));
    const ZrGDParamMultiTess faceless(cubeA, empty, nullptr, nullptr, -1, -1, kTolerance, kEpsilon);
    EXPECT_EQ(ZrGraphDistanceMultiTess::DistanceMinimize(faceless, kept, DBL_MAX), -1);
    EXPECT_EQ(kept.GetNumberOfDistances(), 1);
}

// Seeded placements of two icospheres (320 and 1280 triangles, 20 faces each) against the brute
// force over all triangle pairs, and every measured entry against its own face pair.
TEST_F(PointerSearch, IcospheresAgreeWithBruteForce)
{
    const ZrTestMesh small = MakeIcosphereMesh({0, 0, 0}, 1.0, 2);
    const ZrTestMesh large = MakeIcosphereMesh({0, 0, 0}, 1.5, 3);
    const ZrPtr<ZrAnyTessDataPointer> a = StoredPointer(small), b = StoredPointer(large);
    const ZrTestMeshArray smallArray(small), largeArray(large);
    std::mt19937 random(2024);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    for (int trial = 0; trial < 6; ++trial) {
        ZrMatrix placement;
        MakeRotation({unit(random), unit(random), unit(random)}, 3.0 * unit(random))->GetMatrix(placement);
        const ZrgVector3d direction = ZrgVector3d(unit(random), unit(random), unit(random));
        const double reach = 2.5 + 0.5 * trial / 5.0;
        ZrgVector3d offset = direction;
        offset.Normalize();
        placement(3, 0) = offset.x * reach, placement(3, 1) = offset.y * reach, placement(3, 2) = offset.z * reach;

        for (int n : {1, 5}) {
            const ZrGDParamMultiTess p(a, b, nullptr, &placement, -1, -1, kTolerance, kEpsilon);
            ZrArrayOfDistances out(n);
            ASSERT_EQ(ZrGraphDistanceMultiTess::DistanceMinimize(p, out, DBL_MAX), 0);
            ASSERT_GE(out.GetNumberOfDistances(), n);
            if (n == 1) {
                const double want = std::sqrt(static_cast<double>(MeshSquaredDistance(small, nullptr, large, &placement)));
                EXPECT_NEAR(out[0].distance, want, 1e-9) << trial;
                // The same meshes as arrays of per-face tessellations.
                ZrGDPTessTess arrays;
                arrays.SetTolerance(kTolerance);
                arrays.SetEpsilon(kEpsilon);
                arrays.tessellationA = &smallArray.faces;
                arrays.tessellationB = &largeArray.faces;
                arrays.matrixB = &placement;
                ZrArrayOfDistances fromArrays(1);
                ASSERT_EQ(ZrGDPTessTess::DistanceMinimize(arrays, fromArrays, DBL_MAX), 0);
                EXPECT_NEAR(fromArrays[0].distance, want, 1e-9) << trial;
            }
            for (int i = 0; i < out.GetNumberOfDistances(); ++i) {
                const sDISTANCE& e = out[i];
                if (!(e.flags & sDISTANCE::kExact)) continue;
                const double own = std::sqrt(static_cast<double>(FacePairSquaredDistance(small, e.faceA, nullptr, large, e.faceB, &placement)));
                EXPECT_NEAR(e.distance, own, 1e-9) << trial << " entry " << i;
                EXPECT_NEAR(std::sqrt(Dot(e.pointB - e.pointA, e.pointB - e.pointA)), e.distance, 1e-9);
            }
            ExpectAscending(out);
        }
    }
}

// With N = 1 the entries are fixed: the face pairs whose face boxes lie within best² + tolerance
// and whose triangle boxes (the sub-boxes) still do once their gap less the tolerance is taken,
// each with that least triangle-box gap as its lower bound and its own exact distance. Checked
// against those boxes formed here, on placements of many small faces where many pairs compete:
// two spheres, a sphere over a plate, two nearly parallel plates.
TEST_F(PointerSearch, EntriesAreThePairsWhoseTriangleBoxesLieWithinTheBest)
{
    // Every face cut into runs of a few triangles, for many small faces.
    const auto cut = [](const ZrTestMesh& mesh, std::size_t run) {
        ZrTestMesh faces;
        faces.points = mesh.points;
        for (const auto& face : mesh.faces)
            for (std::size_t i = 0; i < face.size(); i += run) faces.faces.emplace_back(face.begin() + i, face.begin() + std::min(face.size(), i + run));
        return faces;
    };
    // Per face, the boxes of its triangles on the stored (float) vertices under matrix.
    using Boxes = std::vector<std::vector<ZrgBoundingBox>>;
    const auto triangleBoxes = [](const ZrTestMesh& mesh, const ZrMatrix* matrix) {
        Boxes boxes;
        for (const auto& face : mesh.faces) {
            std::vector<ZrgBoundingBox>& out = boxes.emplace_back();
            for (const auto& t : face) {
                ZrgBoundingBox box;
                for (int c : t) {
                    const distance_oracle::P3 p = StoredVertex(mesh, c, matrix);
                    box.AddPoint(ZrgVector3d(static_cast<double>(p[0]), static_cast<double>(p[1]), static_cast<double>(p[2])));
                }
                out.push_back(box);
            }
        }
        return boxes;
    };
    const auto storedGap = [](const ZrgBoundingBox& a, const ZrgBoundingBox& b) {
        const auto axis = [](double aMin, double aMax, double bMin, double bMax) { return aMin > bMax ? aMin - bMax : bMin > aMax ? bMin - aMax : 0.0; };
        const double gx = axis(a.min.x, a.max.x, b.min.x, b.max.x), gy = axis(a.min.y, a.max.y, b.min.y, b.max.y), gz = axis(a.min.z, a.max.z, b.min.z, b.max.z);
        const double length = std::sqrt(gx * gx + gy * gy + gz * gz);
        return length * length;
    };
    const ZrTestMesh sphere = cut(MakeIcosphereMesh({0, 0, 0}, 1.0, 3), 8);
    const ZrTestMesh plate = cut(MakePlateMesh({-1, -1, 0}, 2.0, 16), 6);
    struct Scene {
        const ZrTestMesh* a;
        const ZrTestMesh* b;
        double reach;
    };
    const Scene scenes[] = {{&sphere, &sphere, 2.02}, {&sphere, &plate, 1.01}, {&plate, &plate, 0.02}};
    std::mt19937 random(17);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    int competing = 0;
    for (const Scene& scene : scenes) {
        const ZrPtr<ZrAnyTessDataPointer> a = StoredPointer(*scene.a), b = StoredPointer(*scene.b);
        for (int trial = 0; trial < 4; ++trial) {
            SCOPED_TRACE(testing::Message() << "reach " << scene.reach << " trial " << trial);
            ZrMatrix placement;
            MakeRotation({unit(random), unit(random), unit(random)}, 0.02 * unit(random))->GetMatrix(placement);
            placement(3, 0) = 0.1 * unit(random), placement(3, 1) = 0.1 * unit(random), placement(3, 2) = scene.reach;
            ZrArrayOfDistances out(1);
            ASSERT_EQ(ZrGraphDistanceMultiTess::DistanceMinimize(ZrGDParamMultiTess(a, b, nullptr, &placement, -1, -1, kTolerance, kEpsilon), out, DBL_MAX), 0);
            ASSERT_GE(out.GetNumberOfDistances(), 2) << "the scene must list several pairs";
            const double best = out[0].distance;
            EXPECT_NEAR(best, std::sqrt(static_cast<double>(MeshSquaredDistance(*scene.a, nullptr, *scene.b, &placement))), 1e-9);

            const Boxes boxesA = triangleBoxes(*scene.a, nullptr), boxesB = triangleBoxes(*scene.b, &placement);
            std::map<std::pair<int, int>, double> expected;  // pair -> least triangle-box gap
            std::set<std::pair<int, int>> borderline;
            for (std::size_t fa = 0; fa < boxesA.size(); ++fa)
                for (std::size_t fb = 0; fb < boxesB.size(); ++fb) {
                    ZrgBoundingBox faceA, faceB;
                    for (const ZrgBoundingBox& box : boxesA[fa]) faceA.Add(box);
                    for (const ZrgBoundingBox& box : boxesB[fb]) faceB.Add(box);
                    double least = DBL_MAX;
                    for (const ZrgBoundingBox& boxA : boxesA[fa])
                        for (const ZrgBoundingBox& boxB : boxesB[fb]) least = std::min(least, storedGap(boxA, boxB));
                    const double limit = best * best;
                    const std::pair<int, int> pair{static_cast<int>(fa), static_cast<int>(fb)};
                    if (std::fabs(least - kTolerance - limit) < 1e-12 * limit || std::fabs(storedGap(faceA, faceB) - limit - kTolerance) < 1e-12 * limit)
                        borderline.insert(pair);
                    else if (storedGap(faceA, faceB) <= limit + kTolerance && least - kTolerance <= limit)
                        expected[pair] = least;
                }
            competing += static_cast<int>(expected.size()) > 5;
            std::set<std::pair<int, int>> seen;
            for (int i = 0; i < out.GetNumberOfDistances(); ++i) {
                const sDISTANCE& e = out[i];
                const std::pair<int, int> pair{e.faceA, e.faceB};
                seen.insert(pair);
                if (borderline.count(pair)) continue;
                ASSERT_EQ(expected.count(pair), 1u) << e.faceA << "/" << e.faceB << " is no entry";
                EXPECT_EQ(e.lowerBound, expected[pair]) << e.faceA << "/" << e.faceB;
                EXPECT_EQ(e.flags, sDISTANCE::kKept | sDISTANCE::kExact);
                const double own = std::sqrt(static_cast<double>(FacePairSquaredDistance(*scene.a, e.faceA, nullptr, *scene.b, e.faceB, &placement)));
                EXPECT_NEAR(e.distance, own, 1e-9);
            }
            for (const auto& [pair, least] : expected) EXPECT_EQ(seen.count(pair), 1u) << pair.first << "/" << pair.second << " is missing";
        }
    }
    EXPECT_GE(competing, 6) << "placements where many pairs compete";
}

TEST_F(PointerSearch, PointAgainstTheUnitCube)
{
    for (double maxDistance : {DBL_MAX, 2.0}) {
        const ZrGDParamPointMultiTess p({2, 0.5, 0.5}, cubeA, nullptr, -1, kTolerance, kEpsilon);
        ZrArrayOfDistances out(1);
        ASSERT_EQ(ZrGraphDistancePointMultiTess::DistanceMinimize(p, out, maxDistance), 0) << maxDistance;
        ExpectNearestOnPlusX(out);
        EXPECT_NE(out[0].triangleB, -1);
    }
    ZrArrayOfDistances none(1);
    const ZrGDParamPointMultiTess far({20, 0.5, 0.5}, cubeA, nullptr, -1, kTolerance, kEpsilon);
    EXPECT_EQ(ZrGraphDistancePointMultiTess::DistanceMinimize(far, none, 2.0), 0);
    EXPECT_EQ(none.GetNumberOfDistances(), 0);

    const ZrGDParamPointMultiTess given({2, 0.5, 0.5}, cubeA, nullptr, 1, kTolerance, kEpsilon);
    ZrArrayOfDistances single(1);
    ASSERT_EQ(ZrGraphDistancePointMultiTess::DistanceMinimize(given, single, DBL_MAX), 0);
    ASSERT_EQ(single.GetNumberOfDistances(), 1);
    EXPECT_EQ(single[0].flags, 5);
    EXPECT_DOUBLE_EQ(single[0].distance, 1.0);
    const ZrGDParamPointMultiTess nothing({2, 0.5, 0.5}, nullptr, nullptr, -1, kTolerance, kEpsilon);
    EXPECT_EQ(ZrGraphDistancePointMultiTess::DistanceMinimize(nothing, single, DBL_MAX), -1);
}

TEST_F(PointerSearch, PolylineAlongTheCube)
{
    const ZrPtr<ZrStoredWTessData> line = MakePolylineTess({{2, -1, 0.5}, {2, 2, 0.5}});
    const ZrGDParamMultiTess p(line.Get(), cubeA, nullptr, nullptr, -1, kTolerance, kEpsilon);
    ZrArrayOfDistances out(5);
    ASSERT_EQ(ZrGraphDistanceCurveMultiTess::DistanceMinimize(p, out, DBL_MAX), 0);
    ASSERT_GE(out.GetNumberOfDistances(), 1);
    EXPECT_DOUBLE_EQ(out[0].distance, 1.0);
    EXPECT_DOUBLE_EQ(out[0].pointA.x, 2.0);
    EXPECT_DOUBLE_EQ(out[0].pointB.x, 1.0);
    EXPECT_NE(out[0].triangleB, -1);
    EXPECT_EQ(out[0].faceA, 0);
    ExpectAscending(out);

    const ZrGDParamMultiTess onFace(line.Get(), cubeA, nullptr, nullptr, 1, kTolerance, kEpsilon);
    ZrArrayOfDistances single(5);
    ASSERT_EQ(ZrGraphDistanceCurveMultiTess::DistanceMinimize(onFace, single, DBL_MAX), 0);
    ASSERT_EQ(single.GetNumberOfDistances(), 1);
    EXPECT_EQ(single[0].faceA, 0);
    EXPECT_EQ(single[0].faceB, 0);
    EXPECT_NE(single[0].triangleB, -1);

    const ZrPtr<ZrAnyTessDataPointer> empty(new ZrAnyTessDataPointer(ZrPtr<ZrAnyTessData>(new ZrStoredSTessData), -1));
    const ZrGDParamMultiTess faceless(line.Get(), empty, nullptr, nullptr, -1, kTolerance, kEpsilon);
    ZrArrayOfDistances nothing(5);
    EXPECT_EQ(ZrGraphDistanceCurveMultiTess::DistanceMinimize(faceless, nothing, DBL_MAX), 0);
    EXPECT_EQ(nothing.GetNumberOfDistances(), 0);
}

}  // namespace
