// Collision on tessellations: two cubes that cut each other, their clashing face pairs and, where
// the geometry kernel's polylines are built in, their intersection polylines drawn in an SVG.
#include <cstdio>
#include <string>
#include <vector>

#include "demo_sections.h"
#include "zrkernel/representation_item.h"
#include "zrkernel/stored_tess_data.h"
#include "zrkernel/poly_brep_data.h"
#include "zrkernel/tess_data_pointer.h"
#include "zrmivo/collision.h"
#include "zrmivo/collision_parameters.h"
#include "zrmivo/collision_result.h"

#include "zrtolm/curve.h"

namespace {

using Polyline = std::vector<ZrgVector3d>;

// The cube [origin, origin + size]^3 as a stored tessellation of six faces, outward.
ZrPtr<ZrStoredSTessData> MakeCube(const ZrgVector3d& origin, double size)
{
    ZrPtr<ZrStoredSTessData> cube(new ZrStoredSTessData);
    int corner[8];
    for (int c = 0; c < 8; ++c)
        corner[c] = cube->AddPoint(float(origin.x + size * (c & 1)), float(origin.y + size * ((c >> 1) & 1)), float(origin.z + size * ((c >> 2) & 1)));
    const int quads[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    for (const auto& q : quads) {
        cube->BeginFace();
        cube->AddTriangle(corner[q[0]], corner[q[1]], corner[q[2]]);
        cube->AddTriangle(corner[q[0]], corner[q[2]], corner[q[3]]);
    }
    return cube;
}

struct Part {
    ZrPtr<ZrStoredSTessData> tessellation;
    ZrPtr<ZrRepresentationItem> item;
    ZrPtr<ZrAnyTessDataPointer> pointer;
};

Part MakePart(const ZrgVector3d& origin, double size)
{
    Part part{MakeCube(origin, size), nullptr, nullptr};
    ZrRepresentationItem* item = nullptr;
    ZrRepresentationItem::CreateByKind(part.tessellation, kZrKindCreatePolyBrep, item);
    part.item = item;
    part.pointer = new ZrAnyTessDataPointer(ZrPtr<ZrAnyTessData>(part.tessellation.Get()), -1);
    return part;
}

// Volume enclosed by a polygonal body (divergence theorem over its triangles).
double BodyVolume(const ZrPolyBrepModel& body)
{
    const auto* data = DynamicCast<const ZrPolyBrepData>(body.GetTessellation(), kZrKindPolyBrepData);
    if (!data || !data->GetPool()) return 0.0;
    const float* c = data->GetPool()->GetCoordinates();
    double volume = 0.0;
    for (const ZrTriangleNoNormal& t : data->GetTrianglesNoNormal()) {
        const ZrgVector3d p(c[t.points[0]], c[t.points[0] + 1], c[t.points[0] + 2]), q(c[t.points[1]], c[t.points[1] + 1], c[t.points[1] + 2]),
            r(c[t.points[2]], c[t.points[2] + 1], c[t.points[2] + 2]);
        volume += Dot(p, Cross(q, r)) / 6.0;
    }
    return volume;
}

// The result's curves sampled into points.
std::vector<Polyline> PolylinesOf(const ZrCollisionResult& result)
{
    std::vector<Polyline> polylines;
    constexpr int kSamples = 240;
    for (const ZrCollisionItemPtr& item : result.GetCurveResults()) {
        const ZrCurve* curve = DynamicCast<const ZrCurve>(item.Get(), kZrKindCurveItem);
        const ZrgCurve* geometry = curve ? curve->GetCurve() : nullptr;
        if (!geometry) continue;
        const ZrgInterval range = geometry->GetInterval();
        Polyline line;
        for (int i = 0; i <= kSamples; ++i) {
            ZrgVector3d p;
            if (geometry->EvaluatePoint(range.start + range.Length() * i / kSamples, p) == 0) line.push_back(p);
        }
        if (!line.empty()) polylines.push_back(line);
    }
    return polylines;
}

// An oblique view: x to the right, z up, y receding to the upper right.
void Project(const ZrgVector3d& p, double& u, double& v)
{
    u = 60 + 160 * (p.x + 0.45 * p.y);
    v = 340 - 160 * (p.z + 0.35 * p.y);
}

void WriteSvg(const std::string& path, const std::vector<ZrgVector3d>& origins, const std::vector<Polyline>& polylines)
{
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return;
    std::fprintf(file, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"480\" height=\"400\">\n");
    std::fprintf(file, "<rect width=\"480\" height=\"400\" fill=\"white\"/>\n");
    const int edges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3}, {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    const char* colours[2] = {"#3060c0", "#30a060"};
    for (std::size_t k = 0; k < origins.size(); ++k)
        for (const auto& e : edges) {
            double u0, v0, u1, v1;
            const auto corner = [&](int c) { return origins[k] + ZrgVector3d(c & 1, (c >> 1) & 1, (c >> 2) & 1); };
            Project(corner(e[0]), u0, v0);
            Project(corner(e[1]), u1, v1);
            std::fprintf(file, "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"%s\" stroke-width=\"1\"/>\n", u0, v0, u1, v1,
                         colours[k % 2]);
        }
    for (const Polyline& line : polylines) {
        std::fprintf(file, "<polyline fill=\"none\" stroke=\"#d02020\" stroke-width=\"3\" points=\"");
        for (const ZrgVector3d& p : line) {
            double u, v;
            Project(p, u, v);
            std::fprintf(file, "%.1f,%.1f ", u, v);
        }
        std::fprintf(file, "\"/>\n");
    }
    std::fprintf(file, "</svg>\n");
    std::fclose(file);
}

void RunCollision(const std::string& outputDir)
{
    const ZrgVector3d originA(0, 0, 0), originB(0.5, 0.25, 0.125);
    const Part a = MakePart(originA, 1.0), b = MakePart(originB, 1.0);
    std::printf("cube A [0, 1]^3 against cube B [0.5, 1.5] x [0.25, 1.25] x [0.125, 1.125], tolerance 0.001\n");
    struct Mode {
        int calcul, precision;
        const char* name;
    };
    std::vector<Polyline> polylines;
    for (const Mode& mode : {Mode{1, 1, "box mode"}, Mode{2, 1, "exact mode"}, Mode{0, 1, "first pair only"}, Mode{1, 0, "with curves"}}) {
        const ZrCollisionParameters params(mode.calcul, mode.precision, 2, 0.001, nullptr, nullptr, a.pointer, b.pointer, false, nullptr,
                                           nullptr, nullptr, false, false);
        ZrCollisionResult result;
        const int status = ZrCollision::Intersect(*a.item, *b.item, params, result);
        std::printf("%-16s (calcul %d, precision %d): status %d, solution type %d, face pairs", mode.name, mode.calcul, mode.precision, status,
                    result.SolutionType());
        const ZrTArray<int>& pairs = result.GetFaceIntersect();
        for (unsigned i = 0; i + 1 < pairs.GetSize(); i += 2) std::printf(" (%d, %d)", pairs[i], pairs[i + 1]);
        std::printf("\n");
        if (mode.precision != 0) continue;
        polylines = PolylinesOf(result);
        std::printf("  %u intersection curve(s)\n", result.GetCurveResults().GetSize());
        for (const Polyline& line : polylines) {
            std::printf("  curve from (%g, %g, %g) to (%g, %g, %g), %zu samples\n", line.front().x, line.front().y, line.front().z,
                        line.back().x, line.back().y, line.back().z, line.size());
        }
    }
    const ZrCollisionParameters volumeParams(1, 1, 2, 0.001, nullptr, nullptr, a.pointer, b.pointer, false, nullptr, nullptr, nullptr, true,
                                             false);
    ZrCollisionResult withVolume;
    const int volumeStatus = ZrCollision::Intersect(*a.item, *b.item, volumeParams, withVolume);
    std::printf("interference volume: status %d, %s, volume %.9g (expected 0.5 x 0.75 x 0.875 = 0.328125)\n", volumeStatus,
                withVolume.GetPolyBrep() && withVolume.GetPolyBrep()->IsSolid() ? "closed body" : "no closed body",
                withVolume.GetPolyBrep() ? BodyVolume(*withVolume.GetPolyBrep()) : 0.0);
    const std::string path = outputDir + "/collision_cubes.svg";
    WriteSvg(path, {originA, originB}, polylines);
    std::printf("wrote %s\n", path.c_str());
}

const DemoRegistration registration(30, "collision of tessellated parts", RunCollision);

}  // namespace
