// The model comparison's tessellation of B-rep models and its triangulation in (u, v).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "brep_fixtures.h"
#include "faceless_brep.h"
#include "tess_fixtures.h"
#include "zrkernel/face.h"
#include "zrkernel/stripe_tess_data.h"
#include "zrtolm/surface_elementary.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The comparison's parameters: a chord height that the box bound always undercuts.
ZrGraphicParameters ComparisonParameters() { return ZrGraphicParameters(500.0, 20.0, 5); }

ZrgVector3d PoolPoint(const ZrPoolOfPoints& pool, int offset)
{
    const float* p = pool.GetCoordinates() + offset;
    return {p[0], p[1], p[2]};
}

ZrgVector3d TriangleNormal(const ZrPoolOfPoints& pool, const ZrTriangle& t)
{
    const ZrgVector3d a = PoolPoint(pool, t.Point(0)), b = PoolPoint(pool, t.Point(1)), c = PoolPoint(pool, t.Point(2));
    return Cross(b - a, c - a);
}

double Area(const ZrPoolOfPoints& pool, const ZrTriangle& t)
{
    const ZrgVector3d n = TriangleNormal(pool, t);
    return 0.5 * std::sqrt(Dot(n, n));
}

struct Tessellated {
    ZrPtr<ZrBrepModel> model;
    ZrPtr<ZrStripeTessData> tessellation;
    ZrTArray<ZrUVRecord> params;
    ZrTArray<int> regions;
    double chord = 0.0;
};

// The model tessellated as the comparison does it: the model's tessellation, then the
// triangulation on the model's surface.
Tessellated Tessellate(ZrBrepData* data, double unit = 1.0)
{
    Tessellated out;
    out.model = MakeBrepModel(data);
    out.model->SetUnit(unit);
    ZrGraphicParameters parameters = ComparisonParameters();
    EXPECT_EQ(out.model->Tessellate(parameters), 0);
    out.chord = parameters.GetChordHeight();
    EXPECT_EQ(parameters.GetTessellations()->GetSize(), 1u);
    ZrAnyTessData* entry = (*parameters.GetTessellations())[0];
    EXPECT_TRUE(entry && entry->IsKindOf(kZrKindStripeTessData));
    out.tessellation = static_cast<ZrStripeTessData*>(entry);
    EXPECT_EQ(parameters.GetTessellations()->GetPoolOfPoints(), out.tessellation->GetPool());
    EXPECT_EQ(ZrTessellate(out.tessellation, out.model->GetSurface(), 0, 0, out.params, nullptr, nullptr), 0);
    return out;
}

double TotalArea(const ZrStripeTessData& tess)
{
    double area = 0.0;
    for (const ZrTriangle& t : tess.GetTriangles()) area += Area(*tess.GetPool(), t);
    return area;
}

// Every pool point that a triangle or stripe uses lies on its face's surface at its (u, v).
void ExpectPointsOnSurfaceAtTheirParameters(const Tessellated& t, double tolerance)
{
    std::set<int> used;
    for (const ZrTriangle& triangle : t.tessellation->GetTriangles())
        for (int c = 0; c < 3; ++c) used.insert(triangle.Point(c));
    ASSERT_EQ(t.params.GetSize(), t.tessellation->GetPool()->GetNbPoints());
    for (int offset : used) {
        const ZrUVRecord& uv = t.params[offset / 3];
        ZrgVector3d onSurface;
        // Stripes keep their (u, v) as floats: a seam's 2 pi may lie a float's step beyond the domain.
        ASSERT_EQ(t.model->GetSurface()->Evaluate(uv.u, uv.v, 1e-6, onSurface), 0);
        const ZrgVector3d d = onSurface * t.model->GetUnit() - PoolPoint(*t.tessellation->GetPool(), offset);
        EXPECT_LT(std::sqrt(Dot(d, d)), tolerance) << uv.u << " " << uv.v;
    }
}

TEST(ModelTessellation, UnitSquareGivesFourStripesTwoTrianglesAndTheChordItUsed)
{
    const Tessellated t = Tessellate(MakeBrepRectangle(1.0, 1.0));
    EXPECT_NEAR(t.chord, std::sqrt(2.0) / 500.0, 1e-8);
    ASSERT_EQ(t.tessellation->GetFaceStripeSets().GetSize(), 1u);
    const ZrArrayOfStripes& set = t.tessellation->GetFaceStripeSets()[0];
    ASSERT_EQ(set.stripes.GetSize(), 4u);
    for (const ZrPtr<ZrStripe>& stripe : set.stripes) {
        EXPECT_EQ(stripe->offsets.GetSize(), 2u);
        EXPECT_EQ(stripe->uvs.GetSize(), 4u);
    }
    // The loop runs on: each stripe starts where the one before ends.
    for (unsigned k = 0; k < 4; ++k) EXPECT_EQ(set.stripes[static_cast<int>(k)]->offsets[1], set.stripes[static_cast<int>((k + 1) % 4)]->offsets[0]);
    EXPECT_EQ(t.tessellation->GetSeeds(0).offsets.GetSize(), 0u);
    ASSERT_EQ(t.tessellation->GetTriangles().GetSize(), 2u);
    EXPECT_NEAR(TotalArea(*t.tessellation), 1.0, 1e-6);
    for (const ZrTriangle& triangle : t.tessellation->GetTriangles()) {
        EXPECT_GT(TriangleNormal(*t.tessellation->GetPool(), triangle).z, 0.0);
        EXPECT_EQ(triangle.corners[0].normal, -1);
    }
    ExpectPointsOnSurfaceAtTheirParameters(t, 1e-6);
    EXPECT_FALSE(t.model->GetBrepData()->GetFace(0)->IsUntessellated());
}

TEST(ModelTessellation, CylinderSideKeepsBothSidesOfItsSeam)
{
    const Tessellated t = Tessellate(MakeBrepCylinderFace(1.0, 1.0));
    ASSERT_EQ(t.tessellation->GetFaceStripeSets().GetSize(), 1u);
    const ZrArrayOfStripes& set = t.tessellation->GetFaceStripeSets()[0];
    ASSERT_EQ(set.stripes.GetSize(), 4u);
    ZrSArray<ZrPtr<ZrLoop>> loops;
    t.model->GetBrepData()->GetFace(0)->GetLoops(loops);
    ASSERT_EQ(loops.GetSize(), 1u);
    EXPECT_EQ(loops[0]->GetCoedges().GetSize(), set.stripes.GetSize());
    ExpectPointsOnSurfaceAtTheirParameters(t, 1e-6);
    EXPECT_NEAR(TotalArea(*t.tessellation), 2.0 * kPi, 0.01 * 2.0 * kPi);
    for (const ZrTriangle& triangle : t.tessellation->GetTriangles()) {
        const ZrgVector3d n = TriangleNormal(*t.tessellation->GetPool(), triangle);
        const ZrgVector3d centre = (PoolPoint(*t.tessellation->GetPool(), triangle.Point(0)) + PoolPoint(*t.tessellation->GetPool(), triangle.Point(1)) +
                                    PoolPoint(*t.tessellation->GetPool(), triangle.Point(2))) *
                                   (1.0 / 3.0);
        EXPECT_GT(Dot(n, ZrgVector3d(centre.x, centre.y, 0.0)), 0.0);
    }
}

// Closed solids: every face in its stripes, the triangles cover the area and face outward.
TEST(ModelTessellation, SolidsFaceOutwardWithOneStripePerLoopEdge)
{
    struct Case {
        const char* name;
        ZrBrepData* data;
        double area;
        double tolerance;
    };
    const Case cases[] = {
        {"block", MakeBrepBlock(1.0, 2.0, 3.0), 22.0, 1e-5},
        {"cylinder", MakeBrepCylinder(1.0, 2.0), 6.0 * kPi, 0.01 * 6.0 * kPi},
        {"sphere", MakeBrepSphere({0, 0, 0}, 1.0), 4.0 * kPi, 0.01 * 4.0 * kPi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Tessellated t = Tessellate(c.data);
        const ZrBrepData& data = *t.model->GetBrepData();
        ASSERT_EQ(static_cast<int>(t.tessellation->GetFaceStripeSets().GetSize()), data.GetNbFaces());
        for (int set = 0; set < data.GetNbFaces(); ++set) {
            ZrSArray<ZrPtr<ZrLoop>> loops;
            data.GetFace(t.tessellation->GetFaceIndex(set))->GetLoops(loops);
            unsigned edges = 0;
            for (const ZrPtr<ZrLoop>& loop : loops) edges += loop->GetCoedges().GetSize();
            EXPECT_EQ(t.tessellation->GetFaceStripeSets()[set].stripes.GetSize(), edges);
        }
        EXPECT_NEAR(TotalArea(*t.tessellation), c.area, c.tolerance);
        ZrgBoundingBox box;
        ASSERT_EQ(t.tessellation->ComputeBoundingBox(box, nullptr), 0);
        const ZrgVector3d centre = (box.min + box.max) * 0.5;
        for (const ZrTriangle& triangle : t.tessellation->GetTriangles()) {
            const ZrPoolOfPoints& pool = *t.tessellation->GetPool();
            const ZrgVector3d at = (PoolPoint(pool, triangle.Point(0)) + PoolPoint(pool, triangle.Point(1)) + PoolPoint(pool, triangle.Point(2))) * (1.0 / 3.0);
            EXPECT_GE(Dot(TriangleNormal(pool, triangle), at - centre), 0.0);
        }
    }
}

TEST(ModelTessellation, ModelUnitScalesPointsAndChord)
{
    const Tessellated unit = Tessellate(MakeBrepRectangle(1.0, 1.0), 1.0);
    const Tessellated scaled = Tessellate(MakeBrepRectangle(1.0, 1.0), 2.0);
    EXPECT_NEAR(scaled.chord, 2.0 * unit.chord, 1e-12);
    ZrgBoundingBox box;
    ASSERT_EQ(scaled.tessellation->ComputeBoundingBox(box, nullptr), 0);
    EXPECT_NEAR(box.max.x, 2.0, 1e-6);
    EXPECT_NEAR(box.max.y, 2.0, 1e-6);
    ExpectPointsOnSurfaceAtTheirParameters(scaled, 1e-6);
    // A smaller chord height of the caller's is kept.
    const ZrPtr<ZrBrepModel> model(MakeBrepModel(MakeBrepRectangle(1.0, 1.0)));
    ZrGraphicParameters parameters(0.001, 20.0, 5);
    (*parameters.GetTessellations()).Add(MakeCubeTess(ZrTestTessForm::Stored));
    ASSERT_EQ(model->Tessellate(parameters), 0);
    EXPECT_EQ(parameters.GetChordHeight(), 0.001);
    EXPECT_EQ(parameters.GetTessellations()->GetSize(), 1u);
}

// An additional stripe from (u0, v0) to (u1, v1) on a plane face (u, v) = (x, y).
ZrArrayOfStripes* ImposedSegments(ZrPoolOfPoints& pool, std::initializer_list<std::array<double, 4>> segments)
{
    ZrArrayOfStripes* set = new ZrArrayOfStripes;
    for (const auto& s : segments) {
        ZrPtr<ZrStripe> stripe(new ZrStripe);
        for (int end = 0; end < 2; ++end) {
            const double u = s[2 * end], v = s[2 * end + 1];
            stripe->offsets.Add(pool.AddPoint(static_cast<float>(u), static_cast<float>(v), 0.0f));
            stripe->uvs.Add(static_cast<float>(u));
            stripe->uvs.Add(static_cast<float>(v));
        }
        set->stripes.Add(stripe);
    }
    return set;
}

std::map<int, double> RegionAreas(const Tessellated& t)
{
    std::map<int, double> areas;
    EXPECT_EQ(t.regions.GetSize(), t.tessellation->GetTriangles().GetSize());
    for (unsigned i = 0; i < t.regions.GetSize(); ++i) areas[t.regions[static_cast<int>(i)]] += Area(*t.tessellation->GetPool(), t.tessellation->GetTriangles()[static_cast<int>(i)]);
    return areas;
}

TEST(ModelTessellation, AdditionalStripesCutTheFaceIntoRegions)
{
    const bool withRegions = true;
    {
        Tessellated t = Tessellate(MakeBrepRectangle(2.0, 1.0));
        t.tessellation->AddStripeSet(ImposedSegments(*t.tessellation->GetPool(), {{1, 0, 1, 1}}));
        ASSERT_EQ(ZrTessellate(t.tessellation, t.model->GetSurface(), 0, 0, t.params, &withRegions, &t.regions), 0);
        const std::map<int, double> areas = RegionAreas(t);
        ASSERT_EQ(areas.size(), 2u);
        EXPECT_NEAR(areas.at(1), 1.0, 1e-6);
        EXPECT_NEAR(areas.at(2), 1.0, 1e-6);
        EXPECT_EQ(t.regions[0], 1);
    }
    {
        Tessellated t = Tessellate(MakeBrepRectangle(1.0, 1.0));
        t.tessellation->AddStripeSet(ImposedSegments(*t.tessellation->GetPool(), {{0, 0, 1, 1}, {1, 0, 0, 1}}));
        const unsigned before = t.tessellation->GetPool()->GetNbPoints();
        ASSERT_EQ(ZrTessellate(t.tessellation, t.model->GetSurface(), 0, 0, t.params, &withRegions, &t.regions), 0);
        // The crossing of the diagonals is the one new point.
        ASSERT_EQ(t.tessellation->GetPool()->GetNbPoints(), before + 1);
        const int crossing = static_cast<int>(3 * before);
        EXPECT_LT(std::sqrt(Dot(PoolPoint(*t.tessellation->GetPool(), crossing) - ZrgVector3d(0.5, 0.5, 0.0),
                                PoolPoint(*t.tessellation->GetPool(), crossing) - ZrgVector3d(0.5, 0.5, 0.0))), 1e-7);
        EXPECT_NEAR(t.params[crossing / 3].u, 0.5, 1e-12);
        EXPECT_NEAR(t.params[crossing / 3].v, 0.5, 1e-12);
        const std::map<int, double> areas = RegionAreas(t);
        ASSERT_EQ(areas.size(), 4u);
        for (const auto& [region, area] : areas) EXPECT_NEAR(area, 0.25, 1e-6) << region;
        // Without the flag no regions are written.
        ZrTArray<int> untouched;
        untouched.Add(42);
        const bool without = false;
        ASSERT_EQ(ZrTessellate(t.tessellation, t.model->GetSurface(), 0, 0, t.params, &without, &untouched), 0);
        EXPECT_EQ(untouched.GetSize(), 1u);
    }
}

// A half cylinder given by its four corners only: unrefined, its two triangles lie in the plane of
// the corners; with the chord height, triangles that stray farther
// from their surface are split at their (u, v) centroid.
TEST(ModelTessellation, TrianglesStrayingFromTheSurfaceAreSplit)
{
    ZrgCylinder* made = nullptr;
    ASSERT_EQ(ZrgCylinder::Create(ZrgAxis2Placement(), 1.0, made), 0);
    const ZrPtr<ZrgSurface> cylinder(made);
    const auto tessellate = [&](double chordHeight, ZrPtr<ZrStripeTessData>& out) {
        ZrPtr<ZrPoolOfPoints> pool(new ZrPoolOfPoints);
        out = new ZrStripeTessData(pool, 1.0);
        out->SetChordHeight(chordHeight);
        const double corners[4][2] = {{0, 0}, {kPi, 0}, {kPi, 10}, {0, 10}};
        int offsets[4];
        for (int k = 0; k < 4; ++k) {
            ZrgVector3d p;
            cylinder->EvaluatePoint(corners[k][0], corners[k][1], p);
            offsets[k] = pool->AddPoint(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
        }
        ZrArrayOfStripes loop;
        for (int k = 0; k < 4; ++k) {
            ZrPtr<ZrStripe> side(new ZrStripe);
            for (int end : {k, (k + 1) % 4}) {
                side->offsets.Add(offsets[end]);
                side->uvs.Add(static_cast<float>(corners[end][0]));
                side->uvs.Add(static_cast<float>(corners[end][1]));
            }
            loop.stripes.Add(side);
        }
        out->AddFace(0, cylinder, false, loop, ZrStripe());
        ZrTArray<ZrUVRecord> params;
        EXPECT_EQ(ZrTessellate(out, cylinder, 0, 0, params, nullptr, nullptr), 0);
        // The largest distance of a triangle's surface point at its (u, v) centroid from its plane.
        double worst = 0.0;
        const ZrPoolOfPoints& p = *out->GetPool();
        for (const ZrTriangle& t : out->GetTriangles()) {
            double u = 0.0, v = 0.0;
            for (int c = 0; c < 3; ++c) u += params[t.Point(c) / 3].u / 3, v += params[t.Point(c) / 3].v / 3;
            ZrgVector3d on;
            EXPECT_EQ(cylinder->EvaluatePoint(u, v, on), 0);
            const ZrgVector3d n = TriangleNormal(p, t);
            worst = std::fmax(worst, std::fabs(Dot(on - PoolPoint(p, t.Point(0)), n)) / std::sqrt(Dot(n, n)));
            for (int c = 0; c < 3; ++c) {
                ZrgVector3d at;
                EXPECT_EQ(cylinder->EvaluatePoint(params[t.Point(c) / 3].u, params[t.Point(c) / 3].v, at), 0);
                EXPECT_LT(std::sqrt(Dot(at - PoolPoint(p, t.Point(c)), at - PoolPoint(p, t.Point(c)))), 1e-6);
            }
        }
        return worst;
    };
    ZrPtr<ZrStripeTessData> coarse, refined;
    // The (u, v) centroids lie at a third of the half turn: sin(pi / 3) from the corners' plane.
    const double coarseSag = tessellate(0.0, coarse);
    EXPECT_NEAR(coarseSag, std::sqrt(3.0) / 2.0, 1e-6);
    EXPECT_EQ(coarse->GetTriangles().GetSize(), 2u);
    EXPECT_NEAR(TotalArea(*coarse), 20.0, 1e-5);
    // The boundary's own chords (a half turn wide) bound what splitting inside can reach.
    EXPECT_LT(tessellate(0.05, refined), coarseSag);
    EXPECT_GT(refined->GetTriangles().GetSize(), 10u);
    EXPECT_GT(TotalArea(*refined), 25.0);
    EXPECT_LT(TotalArea(*refined), 10.0 * kPi);
}

TEST(ModelTessellation, BadInputChangesNothing)
{
    Tessellated t = Tessellate(MakeBrepRectangle(1.0, 1.0));
    ZrStripeTessData& tess = *t.tessellation;
    const unsigned triangles = tess.GetTriangles().GetSize(), points = tess.GetPool()->GetNbPoints();
    ZrTArray<ZrUVRecord> params;
    params.Add({7.0, 7.0});
    const auto refused = [&](ZrAnyTessData* tessellation, const ZrgSurface* surface) {
        EXPECT_EQ(ZrTessellate(tessellation, surface, 0, 0, params, nullptr, nullptr), -1);
        EXPECT_EQ(params.GetSize(), 1u);
        EXPECT_EQ(tess.GetTriangles().GetSize(), triangles);
        EXPECT_EQ(tess.GetPool()->GetNbPoints(), points);
    };
    refused(nullptr, t.model->GetSurface());
    refused(&tess, nullptr);
    refused(MakeTess(MakeCubeMesh({0, 0, 0}, 1.0), ZrTestTessForm::PolyBrep), t.model->GetSurface());

    ZrStripe& first = *tess.GetFaceStripeSets()[0].stripes[0];
    const float u = first.uvs[0];
    first.uvs[0] = std::numeric_limits<float>::quiet_NaN();
    refused(&tess, t.model->GetSurface());
    first.uvs[0] = u;
    const int offset = first.offsets[0];
    first.offsets[0] = 3 * static_cast<int>(points) + 3;
    refused(&tess, t.model->GetSurface());
    first.offsets[0] = offset;
    first.uvs.Add(0.5f);
    refused(&tess, t.model->GetSurface());
    first.uvs.SetSize(4);
    // An open loop: one edge's stripe taken out.
    ZrPtr<ZrStripe> removed = tess.GetFaceStripeSets()[0].stripes[3];
    tess.GetFaceStripeSets()[0].stripes.SetSize(3);
    refused(&tess, t.model->GetSurface());
    tess.GetFaceStripeSets()[0].stripes.Add(removed);
    EXPECT_EQ(ZrTessellate(&tess, t.model->GetSurface(), 0, 0, params, nullptr, nullptr), 0);

    ZrGraphicParameters parameters = ComparisonParameters();
    EXPECT_EQ(ZrBrepModel().Tessellate(parameters), -1);
    EXPECT_EQ(parameters.GetChordHeight(), 500.0);
    const ZrPtr<ZrBrepModel> scaled(MakeBrepModel(MakeBrepRectangle(1.0, 1.0)));
    scaled->SetUnit(0.0);
    EXPECT_EQ(scaled->Tessellate(parameters), -1);
    // Data without faces gives a tessellation without faces.
    const ZrPtr<ZrBrepModel> faceless(MakeBrepModel(MakeFacelessBrepData()));
    ASSERT_EQ(faceless->Tessellate(parameters), 0);
    ASSERT_EQ(parameters.GetTessellations()->GetSize(), 1u);
    auto* empty = static_cast<ZrStripeTessData*>((*parameters.GetTessellations())[0].Get());
    EXPECT_EQ(empty->GetFaceStripeSets().GetSize(), 0u);
    ZrgSurface* anySurface = t.model->GetSurface();
    EXPECT_EQ(ZrTessellate(empty, anySurface, 0, 0, params, nullptr, nullptr), 0);
    EXPECT_EQ(empty->GetTriangles().GetSize(), 0u);
    // It has no surface to evaluate either: the model of a shell without faces has none.
    EXPECT_EQ(ZrTessellate(empty, nullptr, 0, 0, params, nullptr, nullptr), 0);
}

TEST(ModelTessellation, StripeBoxesComeFromThePool)
{
    ZrPtr<ZrPoolOfPoints> pool(new ZrPoolOfPoints);
    ZrStripe stripe;
    stripe.offsets.Add(pool->AddPoint(1, 2, 3));
    stripe.offsets.Add(pool->AddPoint(-1, 5, 0));
    ZrgBoundingBox box;
    ASSERT_EQ(stripe.ComputeBoundingBox(box, pool, nullptr), 0);
    EXPECT_EQ(box.min, ZrgVector3d(-1, 2, 0));
    EXPECT_EQ(box.max, ZrgVector3d(1, 5, 3));
    stripe.offsets.Add(99);
    EXPECT_EQ(stripe.ComputeBoundingBox(box, pool, nullptr), -1);
    EXPECT_EQ(box.max, ZrgVector3d(1, 5, 3));
    EXPECT_EQ(stripe.ComputeBoundingBox(box, nullptr, nullptr), -1);
}

}  // namespace
