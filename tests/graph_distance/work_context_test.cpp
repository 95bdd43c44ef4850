#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <tuple>
#include <utility>

#include "face_pair_oracle.h"
#include "graph_distance/face_triangles.h"
#include "graph_distance/measure_cache.h"
#include "graph_distance/prepared_faces.h"
#include "graph_distance/work_context.h"
#include "graph_distance_fixtures.h"
#include "zrmivo/distance_kernels.h"

namespace {

constexpr double kEpsilon = 1e-12;
const double kRootMax = std::sqrt(DBL_MAX);

// One face made of the given triangles (three points each).
ZrTestMesh SoupMesh(const std::vector<std::array<ZrgVector3d, 3>>& triangles)
{
    ZrTestMesh mesh;
    mesh.faces.emplace_back();
    for (const auto& t : triangles) {
        const int first = static_cast<int>(mesh.points.size());
        mesh.points.insert(mesh.points.end(), t.begin(), t.end());
        mesh.faces[0].push_back({first, first + 1, first + 2});
    }
    return mesh;
}

// One face of count random triangles: corners within size of centres drawn from the cube of
// half-width spread about (offset, 0, 0).
ZrTestMesh RandomSoup(std::mt19937& random, int count, double offset, double spread, double size)
{
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::vector<std::array<ZrgVector3d, 3>> triangles;
    for (int i = 0; i < count; ++i) {
        const ZrgVector3d c(unit(random) * spread + offset, unit(random) * spread, unit(random) * spread);
        triangles.push_back({c, c + ZrgVector3d(unit(random), unit(random), unit(random)) * size, c + ZrgVector3d(unit(random), unit(random), unit(random)) * size});
    }
    return SoupMesh(triangles);
}

std::array<ZrgVector3d, 3> FlatTriangle(double x, double z) { return {ZrgVector3d(x, 0, z), ZrgVector3d(x + 1, 0, z), ZrgVector3d(x, 1, z)}; }

struct Pair {
    ZrPtr<ZrAnyTessDataPointer> a, b;
    ZrOneAnyTessDataPointer wrapperA{nullptr}, wrapperB{nullptr};
    Pair(const ZrTestMesh& meshA, const ZrTestMesh& meshB) : a(StoredPointer(meshA)), b(StoredPointer(meshB)), wrapperA(a), wrapperB(b) {}
};

struct Measured {
    int status;
    double distance;
    ZrgVector3d pointA, pointB;
    int triangleA = -7, triangleB = -7;
};

// The two ways a face pair is measured: over faces placed for the measurement, or over the faces
// prepared with each tessellation (as the pair searches over whole stored tessellations do).
enum class Path { kPlaced, kPrepared };
constexpr Path kPaths[] = {Path::kPlaced, Path::kPrepared};

// The faces of both sides of pair prepared in cache, B placed by matB.
void AddPreparedSides(const Pair& pair, const ZrMatrix* matB, ZrGDMeasureCache& cache)
{
    for (const auto& [wrapper, matrix] : {std::pair{&pair.wrapperA, static_cast<const ZrMatrix*>(nullptr)}, std::pair{&pair.wrapperB, matB}}) {
        const ZrGDPreparedFaces* prepared = ZrGDPreparedFaces::Of(*StoredTessellationOf(wrapper));
        EXPECT_TRUE(prepared && prepared->IsWhole());
        cache.AddPreparedSide(wrapper, matrix, *prepared, kEpsilon);
    }
}

Measured Measure(ZrGDWorkContext& context, const Pair& pair, const ZrMatrix* matB, int faceA = 0, int faceB = 0)
{
    Measured m;
    m.status = context.DistanceFaceFace(&pair.wrapperA, &pair.wrapperB, faceA, faceB, nullptr, matB, &m.distance, m.pointA.Data(), m.pointB.Data(),
                                        &m.triangleA, &m.triangleB);
    return m;
}

Measured FaceFace(const Pair& pair, double stop = 0.0, const ZrMatrix* matB = nullptr, int faceA = 0, int faceB = 0, Path path = Path::kPlaced)
{
    ZrGDWorkContext context(kEpsilon, stop);
    ZrGDMeasureCache cache;
    if (path == Path::kPrepared) {
        AddPreparedSides(pair, matB, cache);
        context.cache = &cache;
    }
    return Measure(context, pair, matB, faceA, faceB);
}

TEST(FaceFaceMeasurement, ReportsTheTrianglesThatCarryThePoints)
{
    // The third triangle of A lies 1 below the second of B; the others are far apart.
    const Pair pair(SoupMesh({FlatTriangle(0, 0), FlatTriangle(10, 0), FlatTriangle(20, 0)}),
                    SoupMesh({FlatTriangle(100, 1), FlatTriangle(20, 1), FlatTriangle(200, 1), FlatTriangle(300, 1)}));
    for (const Path path : kPaths) {
        const Measured m = FaceFace(pair, 0.0, nullptr, 0, 0, path);
        EXPECT_EQ(m.status, 0);
        EXPECT_DOUBLE_EQ(m.distance, 1.0);
        EXPECT_EQ(m.triangleA, 2);
        EXPECT_EQ(m.triangleB, 1);
        EXPECT_DOUBLE_EQ(m.pointB.z - m.pointA.z, 1.0);
        EXPECT_NEAR((m.pointB - m.pointA).x, 0.0, 1e-15);

        // Side B's matrix moves its point: translated by (10, 0, 0), B's first triangle comes nearest.
        const ZrMatrix moved = TranslationMatrix(-80, 0, 0);
        const Measured shifted = FaceFace(pair, 0.0, &moved, 0, 0, path);
        EXPECT_DOUBLE_EQ(shifted.distance, 1.0);
        EXPECT_EQ(shifted.triangleB, 0);
        EXPECT_GE(shifted.pointB.x, 20.0);
        EXPECT_LE(shifted.pointB.x, 21.0);
    }
}

TEST(FaceFaceMeasurement, FaceOutsideItsPointerFails)
{
    const Pair pair(MakeCubeMesh({0, 0, 0}, 1), MakeCubeMesh({3, 0, 0}, 1));
    for (const Path path : kPaths)
        for (const auto& [faceA, faceB] : {std::pair{6, 0}, std::pair{-1, 0}, std::pair{0, 6}, std::pair{0, -2}}) {
            const Measured m = FaceFace(pair, 0.0, nullptr, faceA, faceB, path);
            EXPECT_EQ(m.status, -1);
            EXPECT_EQ(m.distance, DBL_MAX);
            EXPECT_EQ(m.triangleA, -1);
        }
    ZrGDWorkContext context(kEpsilon, 0.0);
    double d, pA[3], pB[3];
    int tA, tB;
    EXPECT_EQ(context.DistanceFaceFace(nullptr, &pair.wrapperB, 0, 0, nullptr, nullptr, &d, pA, pB, &tA, &tB), -1);
}

TEST(FaceFaceMeasurement, DegenerateTrianglesAreSkipped)
{
    // Two coincident corners: the sliver near B is skipped, the proper triangle 5 away is measured.
    const std::array<ZrgVector3d, 3> sliver = {ZrgVector3d(0, 0, 0.9), ZrgVector3d(0, 0, 0.9), ZrgVector3d(1, 0, 0.9)};
    const Pair pair(SoupMesh({sliver, FlatTriangle(0, -4)}), SoupMesh({FlatTriangle(0, 1)}));
    const Pair allDegenerate(SoupMesh({sliver}), SoupMesh({FlatTriangle(0, 1)}));
    for (const Path path : kPaths) {
        const Measured m = FaceFace(pair, 0.0, nullptr, 0, 0, path);
        EXPECT_DOUBLE_EQ(m.distance, 5.0);
        EXPECT_EQ(m.triangleA, 1) << "the skipped sliver still counts";

        const Measured none = FaceFace(allDegenerate, 0.0, nullptr, 0, 0, path);
        EXPECT_EQ(none.status, 0);
        EXPECT_EQ(none.distance, kRootMax);
        EXPECT_EQ(none.triangleA, -1);
    }

    // A squared edge length equal to epsilon passes: the triangle of edge 0.5 is measured at 0.25.
    ZrGDWorkContext context(0.25, 0.0);
    for (int c = 0; c < 3; ++c) {
        context.triangleA[c][0] = c == 1 ? 0.5 : 0.0;
        context.triangleA[c][1] = c == 2 ? 0.5 : 0.0;
        context.triangleA[c][2] = 0.0;
    }
    context.edgesA[0][0] = 0.5, context.edgesA[0][1] = 0.0, context.edgesA[0][2] = 0.0;
    context.edgesA[1][0] = 0.0, context.edgesA[1][1] = 0.5, context.edgesA[1][2] = 0.0;
    EXPECT_TRUE(context.IsTriangleDegenerate(1)) << "its normal is 0.25 long: squared 0.0625 < 0.25";
    context.epsilon = 0.0625;
    EXPECT_FALSE(context.IsTriangleDegenerate(1));
    EXPECT_EQ(context.normalA[2], 0.25);
}

TEST(FaceFaceMeasurement, StopsAtTheFirstPairWithinTheThreshold)
{
    // Two triangles of B, the first 0.05 above A, the second touching it: with the stop threshold
    // 0.01 (0.05² = 0.0025 ≤ 0.01) the walk ends at the first; at threshold 0 it finds the contact.
    const Pair pair(SoupMesh({FlatTriangle(0, 0)}), SoupMesh({FlatTriangle(0, 0.05), FlatTriangle(0, 0)}));
    for (const Path path : kPaths) {
        const Measured stopped = FaceFace(pair, 0.01, nullptr, 0, 0, path);
        EXPECT_NEAR(stopped.distance, 0.05, 1e-9);
        EXPECT_EQ(stopped.triangleB, 0);
        const Measured full = FaceFace(pair, 0.0, nullptr, 0, 0, path);
        EXPECT_EQ(full.distance, 0.0);
        EXPECT_EQ(full.triangleB, 1);
    }
}

// Seeded random triangle soups: the measurement with its box skipping equals the brute force.
TEST(FaceFaceMeasurement, EqualsBruteForceOnRandomSoups)
{
    std::mt19937 random(17);
    for (int trial = 0; trial < 20; ++trial) {
        const ZrTestMesh meshA = RandomSoup(random, 30, 0.0, 3.0, 0.5);
        const ZrTestMesh meshB = RandomSoup(random, 30, 4.0 + trial * 0.2, 3.0, 0.5);
        const Pair pair(meshA, meshB);
        const long double want = FacePairSquaredDistance(meshA, 0, nullptr, meshB, 0, nullptr);
        for (const Path path : kPaths) {
            const Measured m = FaceFace(pair, 0.0, nullptr, 0, 0, path);
            EXPECT_TRUE(distance_oracle::Agrees(m.distance * m.distance, want)) << trial << ": " << m.distance << " vs " << std::sqrt((double)want);
            EXPECT_NEAR((m.pointB - m.pointA).x * (m.pointB - m.pointA).x + (m.pointB - m.pointA).y * (m.pointB - m.pointA).y +
                            (m.pointB - m.pointA).z * (m.pointB - m.pointA).z,
                        m.distance * m.distance, 1e-9)
                << "the distance is the distance of the points";
        }
    }
}

// The walk in triangle order that the measurement must reproduce to the bit: A outer, B inner, a
// later pair winning only when strictly nearer, the first improvement within stop ending it.
struct WalkResult {
    double squared = DBL_MAX;
    int triangleA = -1, triangleB = -1;
    ZrgVector3d pointA, pointB;
};

WalkResult WalkInOrder(const ZrTestMesh& a, const ZrTestMesh& b, const ZrMatrix* mb, double stop = -HUGE_VAL)
{
    WalkResult best;
    const auto corners = [](const ZrTestMesh& mesh, const std::array<int, 3>& t, const ZrMatrix* m, double v[3][3], double e0[3], double e1[3]) {
        for (int c = 0; c < 3; ++c) {
            const distance_oracle::P3 p = StoredVertex(mesh, t[c], m);
            for (int k = 0; k < 3; ++k) v[c][k] = p[k];
        }
        for (int k = 0; k < 3; ++k) e0[k] = v[1][k] - v[0][k], e1[k] = v[2][k] - v[0][k];
    };
    for (std::size_t i = 0; i < a.faces[0].size(); ++i)
        for (std::size_t j = 0; j < b.faces[0].size(); ++j) {
            double va[3][3], ea0[3], ea1[3], vb[3][3], eb0[3], eb1[3], s, t, u, v;
            corners(a, a.faces[0][i], nullptr, va, ea0, ea1);
            corners(b, b.faces[0][j], mb, vb, eb0, eb1);
            const double d2 = SquaredDistanceTriangleTriangleEdges(va[0], va[1], va[2], ea0, ea1, vb[0], vb[1], vb[2], eb0, eb1, kEpsilon, &s, &t, &u, &v);
            if (!(d2 < best.squared)) continue;
            best.squared = d2;
            best.triangleA = static_cast<int>(i), best.triangleB = static_cast<int>(j);
            for (int k = 0; k < 3; ++k) {
                best.pointA.Data()[k] = va[0][k] + s * ea0[k] + t * ea1[k];
                best.pointB.Data()[k] = vb[0][k] + u * eb0[k] + v * eb1[k];
            }
            if (stop >= d2) return best;
        }
    return best;
}

// Plates of equal grids: every triangle of A has triangles of B exactly as near, so which pair is
// reported depends on the tie rule alone; seeded soups and turned plates check the rest.
TEST(FaceFaceMeasurement, ReportsWhatTheWalkInTriangleOrderReports)
{
    ZrTestMesh plate = MakePlateMesh({0, 0, 0}, 1, 4);
    ZrTestMesh reversed = plate;
    std::reverse(reversed.faces[0].begin(), reversed.faces[0].end());
    std::vector<std::tuple<ZrTestMesh, ZrTestMesh, ZrMatrix>> cases;
    for (const ZrTestMesh* a : {&plate, &reversed}) {
        ZrTestMesh above = MakePlateMesh({0, 0, 0.5}, 1, 4), shifted = MakePlateMesh({0.125, 0.125, 0.5}, 1, 4);
        cases.emplace_back(*a, above, ZrMatrix());
        std::reverse(above.faces[0].begin(), above.faces[0].end());
        cases.emplace_back(*a, above, ZrMatrix());
        cases.emplace_back(*a, shifted, ZrMatrix());
    }
    ZrMatrix turned;
    MakeRotation({1, 2, 3}, 0.3)->GetMatrix(turned);
    turned(3, 2) = 2.0;
    cases.emplace_back(plate, MakePlateMesh({0, 0, 0}, 1, 4), turned);
    // Sheared and scaled unevenly: boxes placed by such a matrix no longer keep their axes.
    ZrMatrix sheared;
    sheared(0, 0) = 1.5, sheared(1, 0) = 0.4, sheared(2, 2) = 0.7, sheared(3, 2) = 0.25;
    cases.emplace_back(plate, MakePlateMesh({0.125, 0, 0.5}, 1, 4), sheared);
    for (const auto& [plateA, mesh, matrix] : cases) {
        const ZrTestMesh& plate = plateA;
        const Pair pair(plate, mesh);
        const WalkResult want = WalkInOrder(plate, mesh, &matrix);
        for (const Path path : kPaths) {
            SCOPED_TRACE(path == Path::kPlaced ? "placed" : "prepared");
            const Measured m = FaceFace(pair, 0.0, &matrix, 0, 0, path);
            EXPECT_EQ(m.distance * m.distance == want.squared || m.distance == std::sqrt(want.squared), true);
            EXPECT_EQ(m.triangleA, want.triangleA);
            EXPECT_EQ(m.triangleB, want.triangleB);
            EXPECT_EQ(m.pointA, want.pointA);
            EXPECT_EQ(m.pointB, want.pointB);
        }
    }
}

// A measurement that finds nothing below its bound leaves what it did not open to the next
// measurement of the same pair in the search: bounds below the answer first, then one above it or
// none, must give what one measurement alone gives, to the bit, on plates whose pairs tie and on
// seeded soups.
TEST(FaceFaceMeasurement, GoesOnFromWhatAMeasurementBelowItsBoundLeft)
{
    std::vector<std::tuple<ZrTestMesh, ZrTestMesh, ZrMatrix>> cases;
    const ZrTestMesh plate = MakePlateMesh({0, 0, 0}, 1, 4);
    ZrMatrix turned;
    MakeRotation({1, 2, 3}, 0.3)->GetMatrix(turned);
    turned(3, 2) = 2.0;
    cases.emplace_back(plate, MakePlateMesh({0, 0, 0.5}, 1, 4), ZrMatrix());
    cases.emplace_back(plate, MakePlateMesh({0.125, 0.125, 0.5}, 1, 4), ZrMatrix());
    cases.emplace_back(plate, MakePlateMesh({0, 0, 0}, 1, 4), turned);
    std::mt19937 random(29);
    for (int trial = 0; trial < 6; ++trial) {
        ZrTestMesh meshA = RandomSoup(random, 40, 0.0, 2.0, 0.4);
        cases.emplace_back(std::move(meshA), RandomSoup(random, 40, 3.5, 2.0, 0.4), ZrMatrix());
    }
    // Factors of the answer's squared distance, measured in turn; the last one gives the answer.
    const std::vector<double> turns[] = {{0.9, DBL_MAX}, {0.5, 0.9, 1.1}, {0.9, 0.5, 0.99, DBL_MAX}, {1 - 1e-6, 1 - 1e-15, DBL_MAX}};
    for (const auto& [meshA, meshB, matrix] : cases) {
        const Pair pair(meshA, meshB);
        const WalkResult want = WalkInOrder(meshA, meshB, &matrix);
        for (const std::vector<double>& factors : turns) {
            ZrGDWorkContext context(kEpsilon, 0.0);
            ZrGDMeasureCache cache;
            AddPreparedSides(pair, &matrix, cache);
            context.cache = &cache;
            for (std::size_t k = 0; k < factors.size(); ++k) {
                context.bound = factors[k] == DBL_MAX ? DBL_MAX : factors[k] * want.squared;
                const Measured m = Measure(context, pair, &matrix);
                ASSERT_EQ(m.status, 0);
                if (k + 1 < factors.size()) {
                    EXPECT_EQ(m.distance, kNoPairDistance) << "nothing lies below " << factors[k] << " of the answer";
                    continue;
                }
                EXPECT_EQ(m.distance, std::sqrt(want.squared));
                EXPECT_EQ(m.triangleA, want.triangleA);
                EXPECT_EQ(m.triangleB, want.triangleB);
                EXPECT_EQ(m.pointA, want.pointA);
                EXPECT_EQ(m.pointB, want.pointB);
            }
        }
    }
}

// Faces that touch along many triangle pairs: the measurement met first, nearest first, is seldom
// the first pair in triangle order, which is what the measurement reports within the threshold.
TEST(FaceFaceMeasurement, TouchingFacesReportTheFirstPairWithinTheThreshold)
{
    const ZrTestMesh plate = MakePlateMesh({0, 0, 0}, 1, 4);
    ZrTestMesh across = MakePlateMesh({0, -0.5, 0}, 1, 4);
    ZrMatrix crossing;
    MakeRotation({1, 0, 0}, 0.7)->GetMatrix(crossing);
    crossing(3, 1) = 0.5;
    ZrMatrix shifted;
    shifted(3, 0) = 0.3, shifted(3, 1) = 0.2;
    ZrTestMesh reversed = across;
    std::reverse(reversed.faces[0].begin(), reversed.faces[0].end());
    const std::tuple<const ZrTestMesh*, const ZrMatrix*, double> cases[] = {
        {&across, &crossing, 0.0}, {&reversed, &crossing, 0.0}, {&reversed, &crossing, 0.01},
        {&plate, &shifted, 0.0},   {&reversed, &shifted, 0.0},  {&reversed, &shifted, 0.01},
    };
    for (const auto& [mesh, matrix, stop] : cases) {
        const Pair pair(plate, *mesh);
        const WalkResult want = WalkInOrder(plate, *mesh, matrix, stop);
        ASSERT_LE(want.squared, stop);
        for (const Path path : kPaths) {
            SCOPED_TRACE(path == Path::kPlaced ? "placed" : "prepared");
            const Measured m = FaceFace(pair, stop, matrix, 0, 0, path);
            EXPECT_EQ(m.distance, std::sqrt(want.squared));
            EXPECT_EQ(m.triangleA, want.triangleA);
            EXPECT_EQ(m.triangleB, want.triangleB);
            EXPECT_EQ(m.pointA, want.pointA);
            EXPECT_EQ(m.pointB, want.pointB);
        }
    }
}

TEST(CurveFaceMeasurement, WalksThePolylineForEveryTriangle)
{
    // The second segment of the polyline crosses the unit square's first triangle.
    const ZrPtr<ZrAnyTessDataPointer> plate = StoredPointer(MakePlateMesh({0, 0, 0}, 1, 1));
    const ZrOneAnyTessDataPointer face(plate);
    const ZrPtr<ZrStoredWTessData> line = MakePolylineTess({{5, 5, 1}, {0.25, 0.25, 1}, {0.25, 0.25, -1}});
    ZrOneCurveTessPointer curve(line.Get());
    curve.ComputePoints(nullptr);
    ZrGDWorkContext context(kEpsilon, 0.0);
    double d, pA[3], pB[3];
    int triangle = -7;
    ASSERT_EQ(context.DistanceCurveFace(&curve, &face, 0, nullptr, nullptr, &d, pA, pB, &triangle), 0);
    EXPECT_EQ(d, 0.0);
    EXPECT_NEAR(pA[2], 0.0, 1e-12);
    EXPECT_NEAR(pA[0], 0.25, 1e-12);
    EXPECT_NE(triangle, -1);
    EXPECT_EQ(context.DistanceCurveFace(&curve, &face, 1, nullptr, nullptr, &d, pA, pB, &triangle), -1);

    ZrOneCurveTessPointer empty(nullptr);
    EXPECT_EQ(context.DistanceCurveFace(&empty, &face, 0, nullptr, nullptr, &d, pA, pB, &triangle), -1);
    const ZrPtr<ZrStoredWTessData> dot = MakePolylineTess({{0, 0, 1}});
    ZrOneCurveTessPointer single(dot.Get());
    single.ComputePoints(nullptr);
    EXPECT_EQ(context.DistanceCurveFace(&single, &face, 0, nullptr, nullptr, &d, pA, pB, &triangle), 0);
    EXPECT_EQ(d, kRootMax);
}

TEST(PointFaceMeasurement, NearestPointOfTheFace)
{
    const ZrPtr<ZrAnyTessDataPointer> cube = StoredPointer(MakeCubeMesh({0, 0, 0}, 1));
    const ZrOneAnyTessDataPointer wrapper(cube);
    ZrGDWorkContext context(kEpsilon, 0.0);
    const double point[3] = {2, 0.5, 0.5};
    double d, pB[3];
    int triangle = -7;
    ASSERT_EQ(context.DistancePointFace(point, &wrapper, 1, nullptr, &d, pB, &triangle), 0);
    EXPECT_DOUBLE_EQ(d, 1.0);
    EXPECT_DOUBLE_EQ(pB[0], 1.0);
    EXPECT_DOUBLE_EQ(pB[1], 0.5);
    EXPECT_DOUBLE_EQ(pB[2], 0.5);
    EXPECT_NE(triangle, -1);
    EXPECT_EQ(context.DistancePointFace(point, &wrapper, 6, nullptr, &d, pB, &triangle), -1);

    const ZrPtr<ZrAnyTessDataPointer> poly(new ZrAnyTessDataPointer(MakeCubeTess(ZrTestTessForm::PolyBrep), -1));
    const ZrOneAnyTessDataPointer notStored(poly);
    EXPECT_EQ(context.DistancePointFace(point, &notStored, 0, nullptr, &d, pB, &triangle), -1);
}

TEST(StockFaceMeasurement, ListedTrianglesOnly)
{
    const Pair pair(SoupMesh({FlatTriangle(0, 0), FlatTriangle(10, 0)}), SoupMesh({FlatTriangle(10, 2), FlatTriangle(0, 3)}));
    ZrGDWorkContext context(kEpsilon, 0.0);
    ZrTArray<int> listA, listB;
    listA.Add(0);
    listA.Add(9);  // not deliverable: left out and not counted
    listB.Add(1);
    double d, pA[3], pB[3];
    int tA = -7, tB = -7;
    ASSERT_EQ(context.DistanceStockFaceFace(&pair.wrapperA, &pair.wrapperB, 0, 0, listA, listB, nullptr, nullptr, &d, pA, pB, &tA, &tB), 0);
    EXPECT_DOUBLE_EQ(d, 3.0);
    EXPECT_EQ(tA, 0);
    EXPECT_EQ(tB, 0) << "positions in the lists";
    ZrTArray<int> nothing;
    ASSERT_EQ(context.DistanceStockFaceFace(&pair.wrapperA, &pair.wrapperB, 0, 0, nothing, listB, nullptr, nullptr, &d, pA, pB, &tA, &tB), 0);
    EXPECT_EQ(d, DBL_MAX);
}

}  // namespace
