// Comparison of two triangle meshes: verdict, largest centroid distance, changed faces and markers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "compare/mesh_comparison.h"
#include "tess_fixtures.h"
#include "zrmivo/comparison.h"

namespace {

// A mesh as CompareTessellations takes it.
struct Mesh {
    ZrTStructArray<ZrgVector3d> points;
    // Three corner numbers into points for each triangle, one triangle after another. Ids and
    // tolerances passed along with a mesh follow this triangle order.
    ZrTArray<unsigned> indices;
    // The division drops one or two left-over indices, so loops up to Triangles() stay inside the
    // array.
    unsigned Triangles() const { return indices.GetSize() / 3; }
};

// The faces are flattened into one triangle list and their grouping is lost, so a test that needs
// face ids hands over an array of its own, one id per triangle in this order. The offset moves the
// points and leaves the numbering alone.
Mesh FromTestMesh(const ZrTestMesh& mesh, const ZrgVector3d& offset = {0, 0, 0})
{
    Mesh out;
    for (const ZrgVector3d& p : mesh.points) out.points.Add(p + offset);
    for (const auto& face : mesh.faces)
        for (const auto& t : face)
            for (int k = 0; k < 3; ++k) out.indices.Add(static_cast<unsigned>(t[k]));
    return out;
}

// Appends the triangle (a, b, c).
void AddTriangle(Mesh& mesh, const ZrgVector3d& a, const ZrgVector3d& b, const ZrgVector3d& c)
{
    for (const ZrgVector3d& p : {a, b, c}) {
        // Taken before the point is added, the size is the number that point will get: in an empty
        // mesh the corners become 0, 1, 2. With the two lines swapped each index would be one too
        // high. Corners are not shared with earlier triangles, even where they coincide.
        mesh.indices.Add(mesh.points.GetSize());
        mesh.points.Add(p);
    }
}

// Used for face ids, where count must be the triangle count of the mesh the ids belong to.
ZrTArray<unsigned> Repeated(unsigned value, unsigned count)
{
    ZrTArray<unsigned> out;
    for (unsigned i = 0; i < count; ++i) out.Add(value);
    return out;
}

// A copy as a std::vector, so that lists can be compared with literals and are printed when an
// expectation fails.
std::vector<unsigned> Listed(const ZrTArray<unsigned>& a) { return {a.begin(), a.end()}; }

struct Outcome {
    bool identical = false;
    // No distance is negative, so an expected 0.0 proves that the comparison wrote its result.
    double maxDistance = -1.0;
    ZrTArray<unsigned> changedA, changedB;
};

// Runs one comparison with fresh outputs and expects status 0. Per-triangle tolerances can be
// given for A alone; B gets the common one. Tests of preset outputs or of exceptions call
// CompareTessellations directly, because the lists here start empty.
Outcome Compare(const Mesh& a, const Mesh& b, double tolerance, const ZrTArray<unsigned>* idsA = nullptr, const ZrTArray<unsigned>* idsB = nullptr,
                ZrSet* markers = nullptr, const ZrSArray<double>* tolerancesA = nullptr)
{
    Outcome out;
    EXPECT_EQ(CompareTessellations(a.points, b.points, a.indices, b.indices, tolerance, out.identical, tolerancesA, nullptr, &out.maxDistance, markers,
                                   idsA, idsB, &out.changedA, &out.changedB),
              0);
    return out;
}

// A step without a name reads as an empty string; building a std::wstring from a null pointer
// would be undefined.
std::wstring NameOf(const ZrStep& step) { return step.GetName() ? step.GetName() : L""; }

// The cast is unchecked: item must really be a ZrPoint, which holds for the marker items these
// tests pass in.
ZrgVector3d PointOf(const ZrRepresentationItem& item) { return *static_cast<const ZrPoint&>(item).GetPoint(); }

// The closest point of triangle (a, b, c) to p, by the Voronoi regions of its corners and sides
// (Ericson, Real-Time Collision Detection, 5.1.5): the oracle of the nearest-triangle search.
ZrgVector3d ClosestOnTriangle(const ZrgVector3d& p, const ZrgVector3d& a, const ZrgVector3d& b, const ZrgVector3d& c)
{
    const ZrgVector3d ab = b - a, ac = c - a, ap = p - a;
    const double d1 = Dot(ab, ap), d2 = Dot(ac, ap);
    // d1 and d2 are the projections of p - a on the two sides that leave a. With neither positive,
    // p lies behind the corner and a itself is closest. The tests at b and c work the same way.
    if (d1 <= 0 && d2 <= 0) return a;
    const ZrgVector3d bp = p - b;
    const double d3 = Dot(ab, bp), d4 = Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const double vc = d1 * d4 - d3 * d2;
    // d1 - d3 is the squared length of ab, so the quotient is the position of the foot along the
    // side. For a = (0, 0, 0), b = (4, 0, 0), c = (0, 4, 0) and p = (1, -1, 0): d1 = 4, d2 = -4,
    // d3 = -12, d4 = -4, vc = -64, and 4 / 16 = 0.25 gives (1, 0, 0).
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const ZrgVector3d cp = p - c;
    const double d5 = Dot(ab, cp), d6 = Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const double vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const double va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // What remains projects inside the triangle, and va, vb, vc are the unscaled weights of a, b
    // and c. Their sum is the squared length of the cross product of ab and ac, so a triangle
    // without area must not get this far. In the triangle above, p = (1, 1, 5) gives 128, 64, 64,
    // hence weights 0.5, 0.25, 0.25 and the point (1, 1, 0).
    const double denom = 1.0 / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

// The largest distance from a centroid of from to the nearest triangle of to, over every pair.
double BruteForceMaximum(const Mesh& from, const Mesh& to)
{
    const auto corner = [](const Mesh& m, unsigned t, int k) { return m.points[static_cast<int>(m.indices[static_cast<int>(3 * t + k)])]; };
    double maximum = 0.0;
    for (unsigned t = 0; t < from.Triangles(); ++t) {
        const ZrgVector3d c = MeanOfThree(corner(from, t, 0), corner(from, t, 1), corner(from, t, 2));
        // Larger than any squared distance in these tests, so the first triangle replaces it. The
        // mesh to must have a triangle, or this start value would become the result.
        double nearest = 1e300;
        for (unsigned u = 0; u < to.Triangles(); ++u) {
            const ZrgVector3d d = ClosestOnTriangle(c, corner(to, u, 0), corner(to, u, 1), corner(to, u, 2)) - c;
            nearest = std::min(nearest, Dot(d, d));
        }
        maximum = std::max(maximum, nearest);
    }
    // Squared distances are ordered as the distances are, so one root at the end is enough.
    return std::sqrt(maximum);
}

}  // namespace

TEST(MeshComparison, IdenticalMeshesAreIdenticalWithMarkersAtTheOrigin)
{
    const Mesh sphere = FromTestMesh(MakeIcosphereMesh({1, 2, 3}, 2.0, 2));
    const ZrPtr<ZrSet> markers(new ZrSet);
    // With ids on both sides a wrongly flagged triangle would show up in the changed lists;
    // without them the empty lists would prove little.
    const ZrTArray<unsigned> ids = Repeated(4, sphere.Triangles());
    const Outcome o = Compare(sphere, sphere, 1e-9, &ids, &ids, markers);
    EXPECT_TRUE(o.identical);
    EXPECT_EQ(o.maxDistance, 0.0);
    EXPECT_EQ(o.changedA.GetSize(), 0u);
    EXPECT_EQ(o.changedB.GetSize(), 0u);
    EXPECT_EQ(markers->GetSets().GetSize(), 0u);
    ASSERT_EQ(markers->GetItems().GetSize(), 2u);
    EXPECT_EQ(NameOf(*markers->GetItems()[0]), L"Point 1 distance maxi (dist=0.000000)");
    EXPECT_EQ(NameOf(*markers->GetItems()[1]), L"Point 2 distance maxi (dist=0.000000)");
    // The origin is no point of this sphere: it lies about 3.74 from the centre, and the radius is
    // 2.
    for (const ZrPtr<ZrRepresentationItem>& item : markers->GetItems()) EXPECT_EQ(PointOf(*item), ZrgVector3d(0, 0, 0));
}

// The point-triangle kernel's own squared distance, a quadratic form, keeps about 1e-16 of the
// squared distance to the first corner: the same plate with its triangles' corners taken in another
// order came out changed at a tolerance of 1e-12, its centroids apparently 1e-8 off.
TEST(MeshComparison, RoundingDoesNotMakeTheSameSurfaceDiffer)
{
    // Coordinates such as 0.1 and 0.7 have no exact binary form, so the distances have rounding to
    // deal with.
    const Mesh plate = FromTestMesh(MakePlateMesh({0.1, 0.3, 0.7}, 10.0, 10));
    Mesh turned = plate;
    for (unsigned t = 0; t < turned.Triangles(); ++t) {
        // Corners (a, b, c) become (b, c, a): same surface and same orientation, but another first
        // corner. The first index is saved because the next line overwrites it.
        const unsigned first = turned.indices[static_cast<int>(3 * t)];
        turned.indices[static_cast<int>(3 * t)] = turned.indices[static_cast<int>(3 * t + 1)];
        turned.indices[static_cast<int>(3 * t + 1)] = turned.indices[static_cast<int>(3 * t + 2)];
        turned.indices[static_cast<int>(3 * t + 2)] = first;
    }
    const Outcome o = Compare(plate, turned, 1e-12);
    EXPECT_TRUE(o.identical);
    // Not compared with exactly 0: adding the corners in another order may round a centroid
    // differently.
    EXPECT_LT(o.maxDistance, 1e-14);
}

TEST(MeshComparison, APlateMovedAlongItsNormalIsFoundByTheFirstPass)
{
    const Mesh plate = FromTestMesh(MakePlateMesh({0, 0, 0}, 10.0, 10));
    const Mesh moved = FromTestMesh(MakePlateMesh({0, 0, 0}, 10.0, 10), {0, 0, 0.5});
    // Different ids for the two meshes show which one a listed face came from.
    const ZrTArray<unsigned> idsA = Repeated(7, plate.Triangles()), idsB = Repeated(9, moved.Triangles());
    const ZrPtr<ZrSet> markers(new ZrSet);
    const Outcome o = Compare(plate, moved, 0.1, &idsA, &idsB, markers);
    EXPECT_FALSE(o.identical);
    EXPECT_NEAR(o.maxDistance, 0.5, 1e-12);
    EXPECT_EQ(Listed(o.changedA), std::vector<unsigned>{7});
    EXPECT_EQ(o.changedB.GetSize(), 0u) << "the pass from B to A runs only when A lies on B";

    // Every centroid is 0.5 away against a tolerance of 0.1, so each triangle of A gets a marker
    // set, while its shared id 7 is listed once.
    ASSERT_EQ(markers->GetSets().GetSize(), plate.Triangles());
    for (const ZrPtr<ZrSet>& set : markers->GetSets()) {
        EXPECT_EQ(NameOf(*set), L"Points trop eloignes (tol face = 0.100000)");
        ASSERT_EQ(set->GetItems().GetSize(), 2u);
        EXPECT_EQ(NameOf(*set->GetItems()[0]), L"Point");
        EXPECT_EQ(NameOf(*set->GetItems()[1]), L"Point sur l'autre tessellation");
        const ZrgVector3d centroid = PointOf(*set->GetItems()[0]), onB = PointOf(*set->GetItems()[1]);
        EXPECT_NEAR(centroid.z, 0.0, 1e-12);
        // The plates differ in z alone, so the nearest point lies straight above the centroid,
        // with the same x and y.
        EXPECT_NEAR(onB.x, centroid.x, 1e-12);
        EXPECT_NEAR(onB.y, centroid.y, 1e-12);
        EXPECT_NEAR(onB.z, 0.5, 1e-12);
    }
    ASSERT_EQ(markers->GetItems().GetSize(), 2u);
    EXPECT_EQ(NameOf(*markers->GetItems()[0]), L"Point 1 distance maxi (dist=0.500000)");
    EXPECT_EQ(NameOf(*markers->GetItems()[1]), L"Point 2 distance maxi (dist=0.500000)");
}

TEST(MeshComparison, TheLargestCentroidDistanceIsThatOfABruteForceSearch)
{
    const Mesh coarse = FromTestMesh(MakeIcosphereMesh({0, 0, 0}, 1.0, 3));
    const Mesh fine = FromTestMesh(MakeIcosphereMesh({0, 0, 0}, 1.0, 4));
    // An icosahedron has 20 faces and each subdivision makes four of one: 20 * 4^3 = 1280 and 20 *
    // 4^4 = 5120.
    ASSERT_EQ(coarse.Triangles(), 1280u);
    ASSERT_EQ(fine.Triangles(), 5120u);
    // The chord gaps exceed the tolerance, so one pass runs.
    const Outcome o = Compare(coarse, fine, 1e-6);
    EXPECT_FALSE(o.identical);
    EXPECT_NEAR(o.maxDistance, BruteForceMaximum(coarse, fine), 1e-12);
}

TEST(MeshComparison, AFarTriangleOfBIsFoundOnTheWayBack)
{
    const Mesh plate = FromTestMesh(MakePlateMesh({0, 0, 0}, 10.0, 10));
    Mesh extended = plate;
    AddTriangle(extended, {20, 0, 0}, {21, 0, 0}, {20, 1, 0});  // its centroid lies 10 + 1/3 from the plate
    ZrTArray<unsigned> idsB = Repeated(3, plate.Triangles());
    // The added triangle is the last one, so its id goes last. An id of its own tells it from the
    // plate's triangles, which lie on A.
    idsB.Add(5);
    const ZrTArray<unsigned> idsA = Repeated(3, plate.Triangles());
    const Outcome o = Compare(plate, extended, 0.1, &idsA, &idsB);
    EXPECT_FALSE(o.identical);
    // Each triangle of the plate is also in the extended mesh, so the way from A to B finds
    // nothing and the way back runs.
    EXPECT_EQ(o.changedA.GetSize(), 0u);
    EXPECT_EQ(Listed(o.changedB), std::vector<unsigned>{5});
    EXPECT_NEAR(o.maxDistance, 10.0 + 1.0 / 3.0, 1e-12);
}

TEST(MeshComparison, PerTriangleTolerancesReplaceTheTolerance)
{
    const Mesh plate = FromTestMesh(MakePlateMesh({0, 0, 0}, 10.0, 10));
    const Mesh moved = FromTestMesh(MakePlateMesh({0, 0, 0}, 10.0, 10), {0, 0, 0.5});
    ZrSArray<double> loose;
    // One entry per triangle of A, each above the 0.5 between the plates.
    for (unsigned t = 0; t < plate.Triangles(); ++t) loose.Add(1.0);
    const ZrTArray<unsigned> idsA = Repeated(1, plate.Triangles()), idsB = Repeated(2, moved.Triangles());
    // A lies within its own tolerances of B; B, at the common 0.1, does not lie on A.
    const Outcome o = Compare(plate, moved, 0.1, &idsA, &idsB, nullptr, &loose);
    EXPECT_FALSE(o.identical);
    EXPECT_EQ(o.changedA.GetSize(), 0u);
    EXPECT_EQ(Listed(o.changedB), std::vector<unsigned>{2});
}

TEST(MeshComparison, ShortSidedTrianglesAreNeverNearestButAreMeasured)
{
    Mesh a, b;
    AddTriangle(a, {0, 0, 0}, {3, 0, 0}, {0, 3, 0});  // centroid (1, 1, 0)
    AddTriangle(b, {1, 1, 0}, {1 + 1e-7, 1, 0}, {1, 1 + 1e-7, 0});  // on the centroid, sides below 1e-6
    AddTriangle(b, {1, 1, 2}, {2, 1, 2}, {1, 2, 2});
    ZrTArray<unsigned> idsA = Repeated(8, 1), idsB;
    idsB.Add(6), idsB.Add(7);
    Outcome o = Compare(a, b, 0.5, &idsA, &idsB);
    EXPECT_FALSE(o.identical);
    // The small triangle touches the centroid and would give a distance near 0. The 2.0 comes from
    // the second one, whose corner (1, 1, 2) is right above (1, 1, 0).
    EXPECT_NEAR(o.maxDistance, 2.0, 1e-12);
    EXPECT_EQ(Listed(o.changedA), std::vector<unsigned>{8});

    // B without usable triangles: every centroid of A is too far, its nearest point the origin.
    Mesh sliver;
    AddTriangle(sliver, {1, 1, 0}, {1 + 1e-7, 1, 0}, {1, 1 + 1e-7, 0});
    const ZrPtr<ZrSet> markers(new ZrSet);
    // The tolerance of 100 exceeds any distance here, even the 1.41 from the centroid to the
    // origin, so the verdict comes from the lack of a usable triangle and not from a measured
    // distance.
    o = Compare(a, sliver, 100.0, nullptr, nullptr, markers);
    EXPECT_FALSE(o.identical);
    ASSERT_EQ(markers->GetSets().GetSize(), 1u);
    EXPECT_EQ(PointOf(*markers->GetSets()[0]->GetItems()[1]), ZrgVector3d(0, 0, 0));
}

TEST(MeshComparison, AFaceIdIsListedOnceAndTheListKeepsWhatItHeld)
{
    const Mesh plate = FromTestMesh(MakePlateMesh({0, 0, 0}, 10.0, 10));
    const Mesh moved = FromTestMesh(MakePlateMesh({0, 0, 0}, 10.0, 10), {0, 0, 1.0});
    ZrTArray<unsigned> ids;
    // Triangles 0, 3, 6 and so on belong to face 11 and the others to face 12, so both ids turn up
    // many times.
    for (unsigned t = 0; t < plate.Triangles(); ++t) ids.Add(t % 3 == 0 ? 11u : 12u);
    bool identical = true;
    ZrTArray<unsigned> changed;
    // 12 is a face that will be found changed and 40 one that no triangle has. Both stay in front,
    // 12 is not added again, and 11 follows.
    changed.Add(12), changed.Add(40);
    ASSERT_EQ(CompareTessellations(plate.points, moved.points, plate.indices, moved.indices, 0.1, identical, nullptr, nullptr, nullptr, nullptr, &ids,
                                   nullptr, &changed, nullptr),
              0);
    EXPECT_FALSE(identical);
    EXPECT_EQ(Listed(changed), (std::vector<unsigned>{12, 40, 11}));
}

TEST(MeshComparison, BadInputGivesTheStatusAndLeavesTheCallersArrays)
{
    const Mesh plate = FromTestMesh(MakePlateMesh({0, 0, 0}, 1.0, 2));
    const Mesh empty;
    Outcome o = Compare(empty, empty, 0.1);
    EXPECT_TRUE(o.identical);
    EXPECT_EQ(o.maxDistance, 0.0);
    o = Compare(empty, plate, 0.1);
    EXPECT_FALSE(o.identical) << "B has triangles that lie on no triangle of an empty A";
    o = Compare(plate, empty, 0.1);
    EXPECT_FALSE(o.identical);

    // Point numbers outside the points, and per-triangle arrays too short, throw before any output.
    Mesh broken = plate;
    // The number of points is the first number past the last valid one, the smallest that is out
    // of range.
    broken.indices[4] = broken.points.GetSize();
    ZrTArray<unsigned> changed;
    changed.Add(3);
    bool identical = false;
    double maxDistance = 9.0;
    // Captures by reference, so each call looks at the current values. The preset 9.0 and 3 are
    // results this comparison would not give by itself.
    const auto expectUntouched = [&] {
        EXPECT_FALSE(identical);
        EXPECT_EQ(maxDistance, 9.0);
        EXPECT_EQ(Listed(changed), std::vector<unsigned>{3});
    };
    EXPECT_THROW(CompareTessellations(plate.points, broken.points, plate.indices, broken.indices, 0.1, identical, nullptr, nullptr, &maxDistance,
                                      nullptr, nullptr, nullptr, &changed, nullptr),
                 ZrStrongAssertFailed);
    expectUntouched();
    // One id short of the triangle count, for A; the single tolerance below is passed for B.
    const ZrTArray<unsigned> fewIds = Repeated(0, plate.Triangles() - 1);
    ZrSArray<double> fewTolerances;
    fewTolerances.Add(1.0);
    EXPECT_THROW(CompareTessellations(plate.points, plate.points, plate.indices, plate.indices, 0.1, identical, nullptr, nullptr, &maxDistance, nullptr,
                                      &fewIds, nullptr, &changed, nullptr),
                 ZrStrongAssertFailed);
    EXPECT_THROW(CompareTessellations(plate.points, plate.points, plate.indices, plate.indices, 0.1, identical, nullptr, &fewTolerances, &maxDistance,
                                      nullptr, nullptr, nullptr, &changed, nullptr),
                 ZrStrongAssertFailed);
    expectUntouched();

    // Not-a-number coordinates: a centroid that cannot be measured is too far; nothing hangs.
    Mesh nan = plate;
    // Each comparison with a NaN is false, so a plain "distance > tolerance" would let such a
    // centroid pass as near.
    nan.points[0] = {std::nan(""), 0, 0};
    o = Compare(nan, plate, 0.1);
    EXPECT_FALSE(o.identical);
    o = Compare(plate, nan, 0.1);
    EXPECT_FALSE(o.identical);
    // A trailing index that makes no whole triangle is not a triangle.
    Mesh trailing = plate;
    // Even at 1e-9 the extra index changes nothing, as both meshes have the same whole triangles.
    trailing.indices.Add(0);
    o = Compare(trailing, plate, 1e-9);
    EXPECT_TRUE(o.identical);
}
