// Whole views of sample parts against a brute-force ray cast: a point sampled on a part's edge is
// visible exactly when the ray from it towards the viewer meets no triangle but those it lies on
// (the triangles of the edge's faces along its segment). A curved face may hide its own edges
// elsewhere, so the rest of the edge's faces count as occluders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "brep_fixtures.h"
#include "hlr_test_support.h"
#include "zrkernel/brep_data.h"
#include "zrkernel/tess_iterators.h"

namespace {

const ZrTArray<int> kNoIds;

struct ViewTriangle {
    ZrgVector3d v[3];
    int face;
    double xMin, xMax, yMin, yMax;
};

struct EdgeOfFaces {
    std::vector<ZrgVector3d> points;  // view space
    std::vector<int> faces;
};

// Whether the ray from p along +z meets triangle t at a depth beyond p's by more than tolerance.
bool RayMeets(const ZrgVector3d& p, const ViewTriangle& t, double tolerance)
{
    if (p.x < t.xMin || p.x > t.xMax || p.y < t.yMin || p.y > t.yMax) return false;
    const ZrgVector3d& a = t.v[0];
    const ZrgVector3d& b = t.v[1];
    const ZrgVector3d& c = t.v[2];
    const double area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (std::fabs(area) < 1e-300) return false;
    // Barycentric coordinates of p's projection.
    const double l1 = ((b.x - p.x) * (c.y - p.y) - (c.x - p.x) * (b.y - p.y)) / area;
    const double l2 = ((c.x - p.x) * (a.y - p.y) - (a.x - p.x) * (c.y - p.y)) / area;
    const double l3 = 1.0 - l1 - l2;
    if (l1 < 0 || l2 < 0 || l3 < 0) return false;
    return l1 * a.z + l2 * b.z + l3 * c.z > p.z + tolerance;
}

// Whether a and b are vertices of t (the triangle the sampled segment a-b bounds).
bool HasSide(const ViewTriangle& t, const ZrgVector3d& a, const ZrgVector3d& b, double tolerance)
{
    const auto at = [&](const ZrgVector3d& p) {
        return std::any_of(std::begin(t.v), std::end(t.v), [&](const ZrgVector3d& v) { return Dot(v - p, v - p) < tolerance * tolerance; });
    };
    return at(a) && at(b);
}

double DistanceToPolyline(const ZrgVector3d& p, const std::vector<ZrgVector3d>& line)
{
    double best = 1e300;
    for (std::size_t k = 0; k + 1 < line.size(); ++k) {
        const double dx = line[k + 1].x - line[k].x, dy = line[k + 1].y - line[k].y;
        const double dd = dx * dx + dy * dy;
        double t = dd > 0 ? ((p.x - line[k].x) * dx + (p.y - line[k].y) * dy) / dd : 0.0;
        t = std::clamp(t, 0.0, 1.0);
        best = std::min(best, std::hypot(p.x - line[k].x - t * dx, p.y - line[k].y - t * dy));
    }
    return best;
}

struct Agreement {
    int counted = 0;
    int agreeing = 0;
};

Agreement CompareWithRayCast(const std::string& name, const ZrgVector3d& eye)
{
    const ZrPtr<ZrBrepData> data(LoadSampleBrep(name));
    EXPECT_TRUE(data) << name;
    if (!data) return {};
    const ZrgBoundingBox box = data->GetBox();
    const double D = std::sqrt(Dot(box.max - box.min, box.max - box.min));
    ZrGraphicParameters parameters(D / 500, 20.0, 0);
    EXPECT_EQ(data->Tessellate(parameters), 0) << name;
    const ZrAnyTessData& tess = *data->GetTessellation();
    const ZrMatrix view = OrthographicViewFrom(eye);
    const float* xyz = tess.GetPointCoordinates();
    const auto place = [&](int offset) { return ApplyMatrix(view, {xyz[offset], xyz[offset + 1], xyz[offset + 2]}); };

    std::vector<ViewTriangle> triangles;
    std::map<int, EdgeOfFaces> edges;
    const auto& stored = static_cast<const ZrStoredSTessData&>(tess);
    for (int f = 0; f < tess.GetNbFaces(); ++f) {
        ZrAnyIteratorTriangle it(tess.GetFace(f), &tess);
        int offsets[3];
        while (it.NextTriangleIndices(offsets) == 0) {
            ViewTriangle t{{place(offsets[0]), place(offsets[1]), place(offsets[2])}, f, 0, 0, 0, 0};
            t.xMin = std::min({t.v[0].x, t.v[1].x, t.v[2].x});
            t.xMax = std::max({t.v[0].x, t.v[1].x, t.v[2].x});
            t.yMin = std::min({t.v[0].y, t.v[1].y, t.v[2].y});
            t.yMax = std::max({t.v[0].y, t.v[1].y, t.v[2].y});
            triangles.push_back(t);
        }
        ZrAnyIteratorWire wires(tess.GetFace(f), &tess);
        int start = 0, count = 0;
        for (int key = wires.GetCurrent(); wires.Next(start, count) == 0; key = wires.GetCurrent()) {
            EdgeOfFaces& edge = edges[key];
            edge.faces.push_back(f);
            if (!edge.points.empty()) continue;
            for (int k = 0; k < count; ++k) edge.points.push_back(place(stored.GetWireVertices()[start + k]));
        }
    }

    ZrTestHLRMap map;
    map.Initialise(view, ZrMatrix(), 1.0, 1.0);
    const ZrPtr<ZrRepresentationItem> model = WithTessellationAttribute(
        MakeBrepModel(data), new ZrAnyTessDataPointer(ZrPtr<ZrAnyTessData>(data->GetTessellation().Get()), -1));
    EXPECT_EQ(map.AddRepItemS(model, kNoIds), 0) << name;
    EXPECT_EQ(map.Calculate(), 0) << name;
    ZrTestHLRLines out;
    EXPECT_EQ(out.Read(map), 0) << name;
    const std::vector<std::vector<ZrgVector3d>> lines = out.Points();
    // Where visibility changes: the ends of the delivered pieces, at crossings in the view (sampled
    // points near them are not counted).
    std::vector<ZrgVector3d> changes;
    for (const auto& line : lines) {
        changes.push_back(line.front());
        changes.push_back(line.back());
    }

    // Samples uniform in the edges' total length.
    std::vector<const EdgeOfFaces*> edgeList;
    std::vector<std::size_t> segmentStart;
    std::vector<double> cumulative;
    double total = 0.0;
    for (const auto& [key, edge] : edges)
        for (std::size_t k = 0; k + 1 < edge.points.size(); ++k) {
            const ZrgVector3d d = edge.points[k + 1] - edge.points[k];
            total += std::sqrt(Dot(d, d));
            edgeList.push_back(&edge);
            segmentStart.push_back(k);
            cumulative.push_back(total);
        }
    std::mt19937 random(12345);
    std::uniform_real_distribution<double> uniform(0.0, total);
    Agreement agreement;
    for (int sample = 0; sample < 10000; ++sample) {
        const double at = uniform(random);
        const std::size_t s = static_cast<std::size_t>(std::lower_bound(cumulative.begin(), cumulative.end(), at) - cumulative.begin());
        const EdgeOfFaces& edge = *edgeList[std::min(s, edgeList.size() - 1)];
        const std::size_t k = segmentStart[std::min(s, segmentStart.size() - 1)];
        const ZrgVector3d a = edge.points[k], b = edge.points[k + 1];
        const double length = std::sqrt(Dot(b - a, b - a));
        const double before = s == 0 ? 0.0 : cumulative[s - 1];
        const double u = length > 0 ? std::clamp((at - before) / length, 0.0, 1.0) : 0.0;
        const ZrgVector3d p = a + (b - a) * u;
        if (std::any_of(changes.begin(), changes.end(), [&](const ZrgVector3d& c) { return std::hypot(c.x - p.x, c.y - p.y) < 1e-4 * D; }))
            continue;
        bool visible = true;
        for (const ViewTriangle& t : triangles) {
            if (std::find(edge.faces.begin(), edge.faces.end(), t.face) != edge.faces.end() && HasSide(t, a, b, 1e-9 * D)) continue;
            if (RayMeets(p, t, 1e-7 * D)) {
                visible = false;
                break;
            }
        }
        double nearest = 1e300;
        for (const auto& line : lines) nearest = std::min(nearest, DistanceToPolyline(p, line));
        ++agreement.counted;
        agreement.agreeing += visible ? nearest <= 1e-6 * D : nearest > 1e-6 * D;
    }
    return agreement;
}

TEST(HLRSampleParts, EdgesAgreeWithARayCast)
{
    const ZrgVector3d eyes[] = {{1, 2, 3}, {-2, 1, 1.5}, {0.3, -1, -0.7}};
    for (const std::string name : {"Pump_Nut.brep", "CrankArm.brep"})
        for (const ZrgVector3d& eye : eyes) {
            const Agreement a = CompareWithRayCast(name, eye);
            ASSERT_GT(a.counted, 9000) << name;
            EXPECT_GE(a.agreeing, 0.999 * a.counted) << name << " from (" << eye.x << ", " << eye.y << ", " << eye.z << "): " << a.agreeing << " of "
                                                      << a.counted;
        }
}

}  // namespace
