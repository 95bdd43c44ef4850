// Collision on tessellations: two cubes that cut each other, the clashing face pairs of each mode,
// their intersection curves and the interference body, drawn in an oblique view.
#include <cstdio>
#include <string>
#include <vector>

#include "demo_box_parts.h"
#include "demo_sections.h"
#include "demo_svg.h"
#include "zrkernel/poly_brep_data.h"
#include "zrmivo/collision.h"
#include "zrmivo/collision_parameters.h"
#include "zrmivo/collision_result.h"
#include "zrtolm/curve.h"

namespace {

using Polyline = std::vector<ZrgVector3d>;

constexpr double kTolerance = 0.001;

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

const char* SolutionName(int type)
{
    switch (type) {
    case SolutionNoIntersection: return "no intersection";
    case SolutionClash: return "clash";
    case SolutionContact: return "contact";
    case SolutionTouch: return "touch";
    case SolutionTessClash: return "clash of tessellations";
    case SolutionInclusion: return "first inside second";
    case SolutionInclusionSecondInFirst: return "second inside first";
    default: return "no exact answer";
    }
}

// The twelve edges of a box.
void DrawBox(DemoPicture& picture, const DemoPanel& panel, const ZrgBoundingBox& box, const DemoStroke& stroke)
{
    const auto corner = [&](int c) {
        return ZrgVector3d(c & 1 ? box.max.x : box.min.x, c & 2 ? box.max.y : box.min.y, c & 4 ? box.max.z : box.min.z);
    };
    const int edges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3}, {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (const auto& e : edges) picture.Segment(panel, corner(e[0]), corner(e[1]), stroke);
}

void WritePicture(const std::string& path, const DemoBoxPart& a, const DemoBoxPart& b, const std::vector<Polyline>& curves)
{
    const DemoStroke strokeA{"#3060c0", 1.5}, strokeB{"#30a060", 1.5}, strokeCurve{"#d02020", 3.0};
    ZrgBoundingBox both = a.box;
    both.Add(b.box);
    DemoPicture picture(480, 420, "Collision of two tessellated cubes: their intersection curves");
    // An oblique view: x to the right, z up, y receding to the upper right.
    ZrgVector3d right(1, 0.45, 0), up(0, 0.35, 1);
    right.Normalize();
    up.Normalize();
    const DemoPanel panel = picture.AddPanel(10, 0, 460, 420, "oblique view: x to the right, z up, y going back to the upper right", right, up, both);
    DrawBox(picture, panel, a.box, strokeA);
    DrawBox(picture, panel, b.box, strokeB);
    for (const Polyline& line : curves) picture.Polyline(panel, line, strokeCurve);
    picture.Legend({{strokeA, "cube A, [0, 1]^3"},
                    {strokeB, "cube B, A moved by (0.5, 0.25, 0.125)"},
                    {strokeCurve, "intersection curves (precision type 0)"}});
    if (picture.Save(path)) std::printf("picture: %s\n", path.c_str());
}

void RunCollision(const std::string& outputDir)
{
    const DemoBoxPart a = MakeDemoBoxPart({0, 0, 0}, {1, 1, 1});
    const DemoBoxPart b = MakeDemoBoxPart({0.5, 0.25, 0.125}, {1.5, 1.25, 1.125});
    std::printf("cube A [0, 1]^3 against cube B [0.5, 1.5] x [0.25, 1.25] x [0.125, 1.125], tolerance %g\n", kTolerance);
    struct Mode {
        int calcul, precision;
        const char* meaning;
    };
    const Mode modes[] = {{1, 1, "box mode: triangles whose boxes overlap count as crossing"},
                          {2, 1, "exact mode: each triangle pair is classified"},
                          {0, 1, "exact mode, stopping at the first clashing face pair"},
                          {1, 0, "exact mode with the intersection curves"}};
    std::vector<Polyline> curves;
    for (const Mode& mode : modes) {
        const ZrCollisionParameters params(mode.calcul, mode.precision, 2, kTolerance, nullptr, nullptr, a.pointer, b.pointer, false, nullptr,
                                           nullptr, nullptr, false, false);
        ZrCollisionResult result;
        const int status = ZrCollision::Intersect(*a.item, *b.item, params, result);
        std::printf("calcul type %d, precision type %d (%s):\n  status %d, %s; clashing face pairs (face of A, face of B):", mode.calcul,
                    mode.precision, mode.meaning, status, SolutionName(result.SolutionType()));
        const ZrTArray<int>& pairs = result.GetFaceIntersect();
        for (unsigned i = 0; i + 1 < pairs.GetSize(); i += 2) std::printf(" (%d, %d)", pairs[i], pairs[i + 1]);
        std::printf("\n");
        if (mode.precision != 0) continue;
        curves = PolylinesOf(result);
        for (const Polyline& line : curves) {
            const bool closed = Distance(line.front(), line.back()) <= kTolerance;
            std::printf("  %s curve from (%.3f, %.3f, %.3f) to (%.3f, %.3f, %.3f)\n", closed ? "closed" : "open", line.front().x, line.front().y,
                        line.front().z, line.back().x, line.back().y, line.back().z);
        }
    }
    const ZrCollisionParameters volumeParams(1, 1, 2, kTolerance, nullptr, nullptr, a.pointer, b.pointer, false, nullptr, nullptr, nullptr,
                                             true, false);
    ZrCollisionResult withVolume;
    const int volumeStatus = ZrCollision::Intersect(*a.item, *b.item, volumeParams, withVolume);
    const ZrCollisionBodyPtr& body = withVolume.GetPolyBrep();
    std::printf("interference body: status %d, %s of volume %.6f (the common box 0.5 x 0.75 x 0.875 holds 0.328125)\n", volumeStatus,
                body && body->IsSolid() ? "a closed body" : "no closed body", body ? BodyVolume(*body) : 0.0);
    WritePicture(outputDir + "/collision_cubes.svg", a, b, curves);
}

const DemoRegistration registration(30, "collision of tessellated parts", RunCollision);

}  // namespace
