// The distance-limited collision test over box trees: clash, clearance and contact of placed bodies,
// against an all-pairs brute force, its pruning, bad input, and the face-couple refinement.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>

#include "aabb_tree_fixtures.h"
#include "collision/fine_face_tessellation.h"
#include "zrmivo/collision.h"
#include "zrmivo/distance_kernels.h"

namespace {

constexpr double kClearance = 0.3;
constexpr double kClash = 0.1;

ZrMatrix Translation(const ZrgVector3d& offset) { return MakeTranslation(offset)->Matrix(); }

struct Pair {
    std::unique_ptr<ZrTestTree> first, second;
};

// Unit cube at the origin and a unit cube moved by offset, placed under a matrix or stored at its place.
Pair Cubes(const ZrgVector3d& offset, bool placed)
{
    const ZrMatrix move = Translation(offset);
    if (placed) return {MakeTestTree(MakeCubeMesh({0, 0, 0}, 1.0)), MakeTestTree(MakeCubeMesh({0, 0, 0}, 1.0), ZrTestTessForm::Raw, &move)};
    return {MakeTestTree(MakeCubeMesh({0, 0, 0}, 1.0), ZrTestTessForm::Stored), MakeTestTree(MakeCubeMesh(offset, 1.0), ZrTestTessForm::Stored)};
}

int RunTest(Pair& pair, CCollisionParamAndResult& record)
{
    return ZrCollision::IsCollisionAtDistances(pair.first->pointer, pair.second->pointer, nullptr, nullptr, &pair.first->tree,
                                               &pair.second->tree, &record);
}

TEST(CollisionAtDistances, TwoCubes)
{
    struct Case {
        const char* name;
        ZrgVector3d offset;
        int type;
        int clearanceStatus;
        double clearance;
    };
    const Case cases[] = {
        {"0.2 apart: clearance, no clash", {1.2, 0, 0}, 0, 0, 0.2},
        {"0.05 apart: clash", {0, 0, 1.05}, 1, -1, -1.0},
        {"overlapping: contact", {0.5, 0.3, 0.2}, 2, -1, -1.0},
        {"touching: contact", {0, 1, 0}, 2, -1, -1.0},
        {"0.5 apart: nothing within the distances", {1.5, 0, 0}, -1, -1, -1.0},
    };
    for (const bool placed : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(placed ? "placed by matrix" : "stored in place");
            Pair cubes = Cubes(c.offset, placed);
            CCollisionParamAndResult record = MakeDistanceRecord(kClearance, kClash);
            EXPECT_EQ(RunTest(cubes, record), 0);
            EXPECT_EQ(GetCurrentCollisionParamAndResult(), &record);
            EXPECT_EQ(record.GetCollisionType(), c.type);
            double value = 0.0;
            EXPECT_EQ(record.GetClearanceValue(value), c.clearanceStatus);
            EXPECT_NEAR(value, c.clearance, 1e-6);
            EXPECT_EQ(record.GetFaceCount1(), 6u);
            EXPECT_EQ(record.GetFaceCount2(), 6u);
        }
    SetCurrentCollisionParamAndResult(nullptr);
}

TEST(CollisionAtDistances, MarksAndSplitsOfEarlierQueriesDoNotLeak)
{
    Pair cubes = Cubes({1.2, 0, 0}, false);
    // Marks set beforehand on the record: the walk starts from a new zeroed matrix.
    CCollisionParamAndResult marked = MakeDistanceRecord(kClearance, kClash);
    marked.InitFaceFaceCoupleInterference(6, 6);
    for (unsigned i = 0; i < 6; ++i)
        for (unsigned j = 0; j < 6; ++j) marked.SetFaceFaceCoupleInterference(i, j, true);
    EXPECT_EQ(RunTest(cubes, marked), 0);
    EXPECT_EQ(marked.GetCollisionType(), 0);
    EXPECT_FALSE(marked.GetFaceFaceCoupleInterference(1, 0));

    // The trees are split now and a clash query found its limit at 0: a new record sees neither.
    CCollisionParamAndResult clash = MakeDistanceRecord(kClearance, 0.25);
    EXPECT_EQ(RunTest(cubes, clash), 0);
    EXPECT_EQ(clash.GetCollisionType(), 1);
    CCollisionParamAndResult again = MakeDistanceRecord(kClearance, kClash);
    EXPECT_EQ(RunTest(cubes, again), 0);
    EXPECT_EQ(again.GetCollisionType(), 0);
    double value = 0.0;
    EXPECT_EQ(again.GetClearanceValue(value), 0);
    EXPECT_NEAR(value, 0.2, 1e-6);
    SetCurrentCollisionParamAndResult(nullptr);
}

// Row-vector rotation about a random axis, then a translation.
ZrMatrix RandomPose(std::mt19937& rng, const ZrgVector3d& translation)
{
    std::normal_distribution<double> normal;
    std::uniform_real_distribution<double> angle(0.0, 6.283185307179586);
    ZrgVector3d axis(normal(rng), normal(rng), normal(rng));
    axis.Normalize();
    ZrMatrix m = MakeRotation(axis, angle(rng))->Matrix();
    m(3, 0) = translation.x;
    m(3, 1) = translation.y;
    m(3, 2) = translation.z;
    return m;
}

// The mesh's triangles as the tree holds them: float points placed in double, rounded to float.
std::vector<std::array<double, 9>> PlacedTriangles(const ZrTestMesh& mesh, const ZrMatrix& m)
{
    std::vector<std::array<double, 9>> triangles;
    for (const auto& face : mesh.faces)
        for (const auto& t : face) {
            std::array<double, 9> tri;
            for (int v = 0; v < 3; ++v) {
                const ZrgVector3d& p = mesh.points[t[v]];
                const double in[3] = {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
                double out[3];
                m.TransformPoint(in, out);
                for (int k = 0; k < 3; ++k) tri[3 * v + k] = static_cast<float>(out[k]);
            }
            triangles.push_back(tri);
        }
    return triangles;
}

// The least triangle distance of two sets, over every pair whose boxes lie within reach (a box gap
// bounds the distance from below); whether a pair meets exactly.
struct BruteForce {
    double minimum = INFINITY;
    bool contact = false;
};

struct TriangleBox {
    double low[3], high[3];
};

std::vector<TriangleBox> Boxes(const std::vector<std::array<double, 9>>& triangles)
{
    std::vector<TriangleBox> boxes;
    for (const auto& t : triangles) {
        TriangleBox box;
        for (int k = 0; k < 3; ++k) {
            box.low[k] = std::min({t[k], t[3 + k], t[6 + k]});
            box.high[k] = std::max({t[k], t[3 + k], t[6 + k]});
        }
        boxes.push_back(box);
    }
    return boxes;
}

BruteForce AllPairs(const std::vector<std::array<double, 9>>& a, const std::vector<std::array<double, 9>>& b, double reach)
{
    const std::vector<TriangleBox> boxesA = Boxes(a), boxesB = Boxes(b);
    BruteForce result;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j) {
            double gap2 = 0.0;
            for (int k = 0; k < 3; ++k) {
                const double gap = std::max({0.0, boxesA[i].low[k] - boxesB[j].high[k], boxesB[j].low[k] - boxesA[i].high[k]});
                gap2 += gap * gap;
            }
            if (gap2 > reach * reach) continue;
            const auto& ta = a[i];
            const auto& tb = b[j];
            double s, t, u, v;
            const double d2 = SquaredDistanceTriangleTriangle(ta.data(), ta.data() + 3, ta.data() + 6, tb.data(), tb.data() + 3, tb.data() + 6,
                                                              1e-12, &s, &t, &u, &v);
            result.contact = result.contact || d2 == 0.0;
            result.minimum = std::min(result.minimum, std::sqrt(d2));
        }
    return result;
}

TEST(CollisionAtDistances, AgreesWithAllPairsOnRandomPosesOfTwoIcospheres)
{
    const ZrTestMesh sphere = MakeIcosphereMesh({0, 0, 0}, 1.0, 2);  // 320 triangles
    std::mt19937 rng(20261227);
    std::normal_distribution<double> normal;
    std::uniform_real_distribution<double> gap(-0.1, 0.45);
    int clashes = 0, clearances = 0, nothing = 0, contacts = 0;
    for (int trial = 0; trial < 200; ++trial) {
        SCOPED_TRACE(trial);
        ZrgVector3d direction(normal(rng), normal(rng), normal(rng));
        direction.Normalize();
        // Placements that are no similarity (a stretched or a mirrored copy) are walked by the
        // bodies' world boxes instead of oriented boxes; a scaled one by oriented boxes, with the
        // gaps taken from the first body's frame to the world (the first scaled by 0.6 has radius
        // 0.6, and the second comes nearer by as much).
        const int kind = trial % 5;  // rigid, stretched, mirrored, second scaled, first scaled
        ZrMatrix pose1 = RandomPose(rng, {0, 0, 0});
        ZrMatrix pose2 = RandomPose(rng, direction * ((kind == 4 ? 1.6 : 2.0) + gap(rng)));
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                pose1(r, c) *= kind == 4 ? 0.6 : 1.0;
                pose2(r, c) *= kind == 3 ? 1.1 : r != trial % 3 ? 1.0 : kind == 1 ? 0.8 : kind == 2 ? -1.0 : 1.0;
            }
        Pair spheres{MakeTestTree(sphere, ZrTestTessForm::Raw, &pose1), MakeTestTree(sphere, ZrTestTessForm::Raw, &pose2)};
        const BruteForce expected = AllPairs(PlacedTriangles(sphere, pose1), PlacedTriangles(sphere, pose2), kClearance);
        // Skip the rare pose whose least distance sits on a threshold within float rounding.
        if (std::fabs(expected.minimum - kClash) < 1e-6 || std::fabs(expected.minimum - kClearance) < 1e-6) continue;

        CCollisionParamAndResult record = MakeDistanceRecord(kClearance, kClash);
        ASSERT_EQ(RunTest(spheres, record), 0);
        const int type = record.GetCollisionType();
        EXPECT_EQ(type == 2, expected.contact);
        EXPECT_EQ(type >= 1, expected.minimum <= kClash);
        double value = 0.0;
        if (expected.minimum > kClash && expected.minimum <= kClearance) {
            EXPECT_EQ(type, 0);
            ASSERT_EQ(record.GetClearanceValue(value), 0);
            EXPECT_NEAR(value, expected.minimum, 1e-6);
            ++clearances;
        } else if (expected.minimum > kClearance) {
            EXPECT_EQ(type, -1);
            EXPECT_EQ(record.GetClearanceValue(value), -1);
            ++nothing;
        } else {
            ++(type == 2 ? contacts : clashes);
        }
    }
    // The poses cover every outcome.
    EXPECT_GT(clashes, 5);
    EXPECT_GT(contacts, 5);
    EXPECT_GT(clearances, 20);
    EXPECT_GT(nothing, 20);
    SetCurrentCollisionParamAndResult(nullptr);
}

TEST(CollisionAtDistances, TheWalkPrunes)
{
    const ZrTestMesh sphere = MakeIcosphereMesh({0, 0, 0}, 1.0, 4);  // 5120 triangles
    const ZrMatrix move = Translation({2.2, 0, 0});
    Pair spheres{MakeTestTree(sphere), MakeTestTree(sphere, ZrTestTessForm::Raw, &move)};
    CCollisionParamAndResult record = MakeDistanceRecord(kClearance, kClash);
    ASSERT_EQ(RunTest(spheres, record), 0);
    EXPECT_EQ(record.GetCollisionType(), 0);
    const ZrAABBTreeStats& stats = record.GetStats();
    const double allPairs = 5120.0 * 5120.0;
    EXPECT_GT(stats.trianglePairs, 0u);
    EXPECT_LT(static_cast<double>(stats.trianglePairs), allPairs / 1000.0);
    EXPECT_LE(stats.distanceTests, stats.trianglePairs);
    EXPECT_LE(stats.leafPairs, stats.nodePairs);
    // Between whole trees the walk runs over the tessellations' prepared hierarchies: the trees
    // themselves are left as built.
    EXPECT_EQ(stats.splits, 0u);
    EXPECT_EQ(spheres.first->tree.GetRoot()->Child(), nullptr);

    // Far apart: the root boxes settle it.
    const ZrMatrix far = Translation({2.5, 0, 0});
    Pair apart{MakeTestTree(sphere), MakeTestTree(sphere, ZrTestTessForm::Raw, &far)};
    CCollisionParamAndResult none = MakeDistanceRecord(kClearance, kClash);
    ASSERT_EQ(RunTest(apart, none), 0);
    EXPECT_EQ(none.GetStats().nodePairs, 1u);
    EXPECT_EQ(none.GetCollisionType(), -1);
    SetCurrentCollisionParamAndResult(nullptr);
}

TEST(CollisionAtDistances, BadInput)
{
    Pair cubes = Cubes({1.2, 0, 0}, false);
    CCollisionParamAndResult record = MakeDistanceRecord(kClearance, kClash);
    BVTree<CAABBoxTree> unbuilt;
    EXPECT_EQ(ZrCollision::IsCollisionAtDistances(nullptr, cubes.second->pointer, nullptr, nullptr, &cubes.first->tree,
                                                  &cubes.second->tree, &record),
              -1);
    EXPECT_EQ(GetCurrentCollisionParamAndResult(), &record);  // current all the same
    EXPECT_EQ(ZrCollision::IsCollisionAtDistances(cubes.first->pointer, cubes.second->pointer, nullptr, nullptr, &cubes.first->tree,
                                                  nullptr, &record),
              -1);
    EXPECT_EQ(ZrCollision::IsCollisionAtDistances(cubes.first->pointer, cubes.second->pointer, nullptr, nullptr, &unbuilt,
                                                  &cubes.second->tree, &record),
              -1);
    EXPECT_EQ(ZrCollision::IsCollisionAtDistances(cubes.first->pointer, cubes.second->pointer, nullptr, nullptr, &cubes.first->tree,
                                                  &cubes.second->tree, nullptr),
              -1);
    EXPECT_EQ(record.GetCollisionType(), -1);

    // A tessellation without coordinates gives no tree; one with a point but no triangles an empty
    // tree, over which nothing is found.
    Pair bare{MakeTestTree(ZrPtr<ZrAnyTessData>(new ZrStoredSTessData)), MakeTestTree(MakeCubeMesh({0, 0, 0}, 1.0))};
    EXPECT_EQ(bare.first->status, -1);
    EXPECT_EQ(RunTest(bare, record), -1);
    ZrPtr<ZrStoredSTessData> point(new ZrStoredSTessData);
    point->AddPoint(0.5f, 0.5f, 0.5f);
    Pair empty{MakeTestTree(ZrPtr<ZrAnyTessData>(point)), MakeTestTree(MakeCubeMesh({0, 0, 0}, 1.0))};
    ASSERT_EQ(empty.first->status, 0);
    CCollisionParamAndResult nothing = MakeDistanceRecord(kClearance, kClash);
    EXPECT_EQ(RunTest(empty, nothing), 0);
    EXPECT_EQ(nothing.GetCollisionType(), -1);
    EXPECT_EQ(nothing.GetStats().nodePairs, 1u);

    // Negative distances: the limit counts as 0, so only contact is found.
    for (const ZrgVector3d offset : {ZrgVector3d(1.05, 0, 0), ZrgVector3d(0.5, 0.5, 0.5)}) {
        Pair pair = Cubes(offset, false);
        CCollisionParamAndResult negative = MakeDistanceRecord(-0.3, -0.1);
        EXPECT_EQ(RunTest(pair, negative), 0);
        EXPECT_EQ(negative.GetCollisionType(), offset.x == 0.5 ? 2 : -1);
    }

    // Degenerate triangles (a segment and a point) 0.2 beside the cube's +x face.
    ZrTestMesh sliver;
    sliver.points = {{1.2, 0.2, 0.2}, {1.2, 0.5, 0.5}, {1.2, 0.8, 0.8}, {1.25, 0.5, 0.5}};
    sliver.faces = {{{0, 1, 2}, {3, 3, 3}}};
    Pair degenerate{MakeTestTree(MakeCubeMesh({0, 0, 0}, 1.0)), MakeTestTree(sliver, ZrTestTessForm::Stored)};
    CCollisionParamAndResult clearance = MakeDistanceRecord(kClearance, kClash);
    EXPECT_EQ(RunTest(degenerate, clearance), 0);
    double value = 0.0;
    EXPECT_EQ(clearance.GetClearanceValue(value), 0);
    EXPECT_NEAR(value, 0.2, 1e-6);
    SetCurrentCollisionParamAndResult(nullptr);
}

// Face-couple mode: B-rep items, the cubes' own tessellations, and a fine tessellation seam.
struct FaceCouple {
    ZrPtr<ZrRepresentationItem> item1{new ZrBrepModel}, item2{new ZrBrepModel};
    ZrCollisionBVTree cache;
};

CCollisionParamAndResult FaceCoupleRecord(FaceCouple& fc, Pair& pair, double chordHeight, double tolerance = 0.05)
{
    return CCollisionParamAndResult(kClearance, kClash, tolerance, tolerance, chordHeight, true, false, fc.item1, fc.item2, nullptr, nullptr,
                                    pair.first->pointer, pair.second->pointer, &fc.cache);
}

// A square plate in the plane x = at over [0, 1]^2 in y and z, as a fine face tessellation.
ZrPtr<ZrAnyTessDataPointer> PlateAt(double at)
{
    ZrTestMesh plate = MakePlateMesh({0, 0, 0}, 1.0, 4);
    for (ZrgVector3d& p : plate.points) p = ZrgVector3d(at, p.x, p.y);
    return ZrPtr<ZrAnyTessDataPointer>(new ZrAnyTessDataPointer(MakeTess(plate, ZrTestTessForm::Raw), -1));
}

class ThrowingTess : public ZrAnyTessData {
public:
    const float* GetPointCoordinates() const override { return m_point; }
    float* GetPointCoordinates() override { return m_point; }
    ZrAnySolidFaceTessData* GetFaceTessData(int*) override { throw ZrStrongAssertFailed(); }
    using ZrAnyTessData::GetFaceTessData;

private:
    float m_point[3] = {0.0f, 0.0f, 0.0f};
};

struct Seam {
    static inline int calls = 0;
    static inline const ZrRepresentationItem* second = nullptr;
    static inline double secondAt = 1.2;
    // Fine faces: every face of the first item is the plate x = 1, of the second the plate x = secondAt.
    static int Plates(const ZrRepresentationItem* item, unsigned, double, ZrPtr<ZrAnyTessDataPointer>& fine)
    {
        ++calls;
        fine = PlateAt(item == second ? secondAt : 1.0);
        return 0;
    }
    // No finer tessellation can be made: the faces are tested on their own triangles.
    static int None(const ZrRepresentationItem*, unsigned, double, ZrPtr<ZrAnyTessDataPointer>& fine)
    {
        ++calls;
        fine = nullptr;
        return 0;
    }
    // A fine face whose records cannot be read: the fine run throws.
    static int Throws(const ZrRepresentationItem*, unsigned, double, ZrPtr<ZrAnyTessDataPointer>& fine)
    {
        fine = new ZrAnyTessDataPointer(ZrPtr<ZrAnyTessData>(new ThrowingTess), -1);
        return 0;
    }
    explicit Seam(ZrFineFaceTessellator tessellator) : previous(SetFineFaceTessellatorForTesting(tessellator)) { calls = 0; }
    ~Seam() { SetFineFaceTessellatorForTesting(previous); }
    ZrFineFaceTessellator previous;
};

TEST(CollisionAtDistancesFaceCouple, WithoutFineTessellationsTheFacesAreTestedOnTheirOwnTriangles)
{
    Pair cubes = Cubes({1.2, 0, 0}, false);
    FaceCouple fc;
    std::optional<Seam> seam(std::in_place, Seam::None);
    CCollisionParamAndResult record = FaceCoupleRecord(fc, cubes, 0.01);
    EXPECT_EQ(record.GetLimitDist(), 0.4f);
    ASSERT_EQ(RunTest(cubes, record), 0);
    EXPECT_EQ(record.GetCollisionType(), 0);
    double value = 0.0;
    EXPECT_EQ(record.GetClearanceValue(value), 0);
    EXPECT_NEAR(value, 0.2, 1e-6);
    // The limit does not shrink in this mode; the refined pair is marked and tested once.
    EXPECT_EQ(record.GetLimitDist(), 0.4f);
    EXPECT_TRUE(record.GetFaceFaceCoupleInterference(1, 0));
    EXPECT_FALSE(record.GetFaceFaceCoupleInterference(0, 1));
    EXPECT_EQ(fc.cache.GetAnyTessDataPointerCount(), 0u);
    EXPECT_EQ(GetCurrentCollisionParamAndResult(), &record);

    // Polygonal items cannot be refined by the kernel: the test fails and frees its face-pair matrix.
    seam.reset();
    const ZrTestSolid poly1 = MakeCubePolyBrep({0, 0, 0}, 1.0), poly2 = MakeCubePolyBrep({1.2, 0, 0}, 1.0);
    CCollisionParamAndResult polygonal(kClearance, kClash, 0.05, 0.05, 0.01, false, true, poly1.item, poly2.item, nullptr, nullptr,
                                       cubes.first->pointer, cubes.second->pointer, &fc.cache);
    EXPECT_EQ(RunTest(cubes, polygonal), -1);
    EXPECT_EQ(polygonal.GetFaceCount1(), 0u);
    SetCurrentCollisionParamAndResult(nullptr);
}

TEST(CollisionAtDistancesFaceCouple, FineRunsArePlacedByTheRecordsMatrices)
{
    // The second cube is placed by a matrix; its faces are refined on its own raw tessellation.
    const ZrMatrix move = Translation({1.2, 0, 0});
    Pair cubes = Cubes({1.2, 0, 0}, true);
    FaceCouple fc;
    const Seam seam(Seam::None);
    CCollisionParamAndResult record(kClearance, kClash, 0.05, 0.05, 0.01, true, true, fc.item1, fc.item2, nullptr, &move, cubes.first->pointer,
                                    cubes.second->pointer, &fc.cache);
    ASSERT_EQ(RunTest(cubes, record), 0);
    double value = 0.0;
    EXPECT_EQ(record.GetClearanceValue(value), 0);
    EXPECT_NEAR(value, 0.2, 1e-6);
    SetCurrentCollisionParamAndResult(nullptr);
}

TEST(CollisionAtDistancesFaceCouple, ContactOfCoarseTrianglesStandsWhenTheChordIsCoarser)
{
    Pair cubes = Cubes({0.5, 0.3, 0.2}, false);
    FaceCouple fc;
    CCollisionParamAndResult record = FaceCoupleRecord(fc, cubes, 0.5);
    ASSERT_EQ(RunTest(cubes, record), 0);
    EXPECT_EQ(record.GetCollisionType(), 2);
    SetCurrentCollisionParamAndResult(nullptr);
}

TEST(CollisionAtDistancesFaceCouple, FineTessellationsDecideAndAreMadeOncePerFace)
{
    Pair cubes = Cubes({1.2, 0, 0}, false);
    FaceCouple fc;
    const Seam seam(Seam::Plates);
    Seam::second = fc.item2;
    Seam::secondAt = 1.2;
    CCollisionParamAndResult record = FaceCoupleRecord(fc, cubes, 0.01);
    ASSERT_EQ(RunTest(cubes, record), 0);
    EXPECT_EQ(record.GetCollisionType(), 0);
    double value = 0.0;
    EXPECT_EQ(record.GetClearanceValue(value), 0);
    EXPECT_NEAR(value, 0.2, 1e-6);
    const unsigned made = fc.cache.GetAnyTessDataPointerCount();
    EXPECT_GT(made, 1u);
    EXPECT_EQ(Seam::calls, static_cast<int>(made));  // each face once, then from the cache
    EXPECT_NE(fc.cache.GetAnyTessDataPointer(fc.item1, 1), nullptr);

    // A second run reuses every fine face.
    CCollisionParamAndResult again = FaceCoupleRecord(fc, cubes, 0.01);
    ASSERT_EQ(RunTest(cubes, again), 0);
    EXPECT_EQ(Seam::calls, static_cast<int>(made));

    // Fine faces farther apart than the clearance overrule the coarse triangles.
    FaceCouple farther;
    Seam::second = farther.item2;
    Seam::secondAt = 1.5;
    CCollisionParamAndResult far = FaceCoupleRecord(farther, cubes, 0.01);
    ASSERT_EQ(RunTest(cubes, far), 0);
    EXPECT_EQ(far.GetCollisionType(), -1);
    EXPECT_EQ(far.GetClearanceValue(value), -1);
    SetCurrentCollisionParamAndResult(nullptr);
}

TEST(CollisionAtDistancesFaceCouple, AChordCoarserThanOneToleranceUsesThatSidesOwnTessellation)
{
    Pair cubes = Cubes({1.2, 0, 0}, false);
    FaceCouple fc;
    const Seam seam(Seam::Plates);
    Seam::second = fc.item2;
    Seam::secondAt = 1.2;
    // Chord 0.06 against tolerances 0.05 and 0.1: only the second side is made fine.
    CCollisionParamAndResult record(kClearance, kClash, 0.05, 0.1, 0.06, false, true, fc.item1, fc.item2, nullptr, nullptr, cubes.first->pointer,
                                    cubes.second->pointer, &fc.cache);
    ASSERT_EQ(RunTest(cubes, record), 0);
    EXPECT_EQ(record.GetCollisionType(), 0);
    EXPECT_EQ(fc.cache.GetAnyTessDataPointer(fc.item1, 1), nullptr);
    EXPECT_NE(fc.cache.GetAnyTessDataPointer(fc.item2, 0), nullptr);
    SetCurrentCollisionParamAndResult(nullptr);
}

TEST(CollisionAtDistancesFaceCouple, AnExceptionInARefinementRestoresTheCurrentRecord)
{
    Pair cubes = Cubes({1.2, 0, 0}, false);
    FaceCouple fc;
    const Seam seam(Seam::Throws);
    CCollisionParamAndResult record = FaceCoupleRecord(fc, cubes, 0.01);
    EXPECT_THROW(RunTest(cubes, record), ZrStrongAssertFailed);
    EXPECT_EQ(GetCurrentCollisionParamAndResult(), &record);
    SetCurrentCollisionParamAndResult(nullptr);
}

}  // namespace
