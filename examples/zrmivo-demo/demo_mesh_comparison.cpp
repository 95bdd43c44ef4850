// Two meshes of one part compared: occt-misc's Pump_TopCover tessellated by the kernel (the old
// version) and a copy in which its largest face is lifted off along its normal (the new version).
// The comparison measures every triangle centroid of one mesh on the other and reports the verdict,
// the largest distance and the faces whose triangles lie too far. The picture shows the part from
// the side, the lifted face of the new version, the centroids found too far and the largest gap.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "demo_sections.h"
#include "zrkernel/brep_data.h"
#include "zrkernel/graphic_parameters.h"
#include "zrkernel/poly_brep_data.h"
#include "zrmivo/comparison.h"

namespace {

constexpr const char* kPart = "/usr/share/opencascade/data/occ/Pump_TopCover.brep";
// The lift of the face, as a fraction of the part's largest extent, and the tolerance, a tenth of it.
constexpr double kLiftFraction = 0.03;
constexpr double kToleranceFraction = 0.003;

// A mesh as the comparison takes it, with the face number of every triangle.
struct Mesh {
    ZrTStructArray<ZrgVector3d> points;
    ZrTArray<unsigned> indices;
    ZrTArray<unsigned> faceIds;
    ZrgVector3d Corner(unsigned t, int k) const { return points[static_cast<int>(indices[static_cast<int>(3 * t + k)])]; }
};

// The part's tessellation, one face after the other over the shared point pool.
Mesh MeshOf(const ZrArrayOfTessData& faces)
{
    Mesh mesh;
    const ZrPoolOfPoints* pool = faces.GetPoolOfPoints();
    if (!pool) return mesh;
    const float* xyz = pool->GetCoordinates();
    for (unsigned p = 0; 3 * p < pool->GetCoordinateCount(); ++p) mesh.points.Add({xyz[3 * p], xyz[3 * p + 1], xyz[3 * p + 2]});
    for (unsigned f = 0; f < faces.GetSize(); ++f) {
        const auto* face = DynamicCast<const ZrPolyBrepData>(faces[static_cast<int>(f)].Get(), kZrKindPolyBrepData);
        if (!face) continue;
        for (const ZrTriangle& t : face->GetTriangles()) {
            for (int k = 0; k < 3; ++k) mesh.indices.Add(static_cast<unsigned>(t.Point(k) / 3));
            mesh.faceIds.Add(f);
        }
    }
    return mesh;
}

// The face of the largest area and its area-weighted normal (unit length).
unsigned LargestFace(const Mesh& mesh, ZrgVector3d& normal)
{
    std::vector<double> area;
    std::vector<ZrgVector3d> normals;
    for (unsigned t = 0; t < mesh.faceIds.GetSize(); ++t) {
        const unsigned f = mesh.faceIds[static_cast<int>(t)];
        if (f >= area.size()) area.resize(f + 1, 0.0), normals.resize(f + 1, ZrgVector3d(0, 0, 0));
        const ZrgVector3d n = Cross(mesh.Corner(t, 1) - mesh.Corner(t, 0), mesh.Corner(t, 2) - mesh.Corner(t, 0));
        area[f] += 0.5 * std::sqrt(Dot(n, n));
        normals[f] = normals[f] + n;
    }
    const unsigned face = static_cast<unsigned>(std::max_element(area.begin(), area.end()) - area.begin());
    normal = normals[face] * (1.0 / std::sqrt(Dot(normals[face], normals[face])));
    return face;
}

// The new version: the triangles of face get points of their own, moved by lift.
Mesh WithFaceLifted(const Mesh& old, unsigned face, const ZrgVector3d& lift)
{
    Mesh moved = old;
    for (unsigned t = 0; t < old.faceIds.GetSize(); ++t) {
        if (old.faceIds[static_cast<int>(t)] != face) continue;
        for (int k = 0; k < 3; ++k) {
            moved.indices[static_cast<int>(3 * t + k)] = moved.points.GetSize();
            moved.points.Add(old.Corner(t, k) + lift);
        }
    }
    return moved;
}

// The point items of the sets that the comparison named "Points trop eloignes ...": the centroids too far.
std::vector<ZrgVector3d> FarCentroids(const ZrSet& markers)
{
    std::vector<ZrgVector3d> out;
    for (const ZrPtr<ZrSet>& set : markers.GetSets())
        for (const ZrPtr<ZrRepresentationItem>& item : set->GetItems()) {
            const auto* point = DynamicCast<const ZrPoint>(item.Get(), kZrKindPoint);
            if (point && point->GetPoint() && point->GetName() && std::wstring(point->GetName()) == L"Point") out.push_back(*point->GetPoint());
        }
    return out;
}

// The part seen along viewAxis (the two other axes across and up): old mesh in grey, the lifted face
// of the new mesh in blue, far centroids in red, the largest gap as a thick orange segment.
void WriteSvg(const std::string& path, const Mesh& old, const Mesh& moved, unsigned face, int viewAxis, const std::vector<ZrgVector3d>& far,
              const ZrgVector3d& gapFrom, const ZrgVector3d& gapTo, const std::string& verdict)
{
    const int across = (viewAxis + 1) % 3, up = (viewAxis + 2) % 3;
    double low[2] = {1e300, 1e300}, high[2] = {-1e300, -1e300};
    for (const Mesh* mesh : {&old, &moved})
        for (const ZrgVector3d& p : mesh->points) {
            low[0] = std::min(low[0], p.Data()[across]), high[0] = std::max(high[0], p.Data()[across]);
            low[1] = std::min(low[1], p.Data()[up]), high[1] = std::max(high[1], p.Data()[up]);
        }
    constexpr double kWidth = 640.0, kHeight = 520.0, kMargin = 20.0, kTop = 30.0, kLegend = 110.0;
    const double scale = std::min((kWidth - 2 * kMargin) / std::max(high[0] - low[0], 1e-9),
                                  (kHeight - kTop - kLegend - kMargin) / std::max(high[1] - low[1], 1e-9));
    const auto x = [&](const ZrgVector3d& p) { return kMargin + (p.Data()[across] - low[0]) * scale; };
    const auto y = [&](const ZrgVector3d& p) { return kHeight - kLegend - (p.Data()[up] - low[1]) * scale; };
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return;
    std::fprintf(file, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" font-family=\"sans-serif\" font-size=\"12\">\n", kWidth,
                 kHeight);
    std::fprintf(file, "<rect width=\"%.0f\" height=\"%.0f\" fill=\"white\"/>\n", kWidth, kHeight);
    std::fprintf(file, "<text x=\"%.0f\" y=\"18\" font-size=\"14\">Pump_TopCover: old mesh against a new one with face %u lifted, seen along %c</text>\n",
                 kMargin, face, "xyz"[viewAxis]);
    const auto triangles = [&](const Mesh& mesh, bool liftedFace, const char* colour, double width) {
        std::fprintf(file, "<g stroke=\"%s\" stroke-width=\"%.1f\" fill=\"none\">\n", colour, width);
        for (unsigned t = 0; t < mesh.faceIds.GetSize(); ++t) {
            if ((mesh.faceIds[static_cast<int>(t)] == face) != liftedFace) continue;
            const ZrgVector3d a = mesh.Corner(t, 0), b = mesh.Corner(t, 1), c = mesh.Corner(t, 2);
            std::fprintf(file, "<polygon points=\"%.1f,%.1f %.1f,%.1f %.1f,%.1f\"/>\n", x(a), y(a), x(b), y(b), x(c), y(c));
        }
        std::fprintf(file, "</g>\n");
    };
    triangles(old, false, "#b0b0b0", 0.3);
    triangles(old, true, "#b0b0b0", 0.3);
    triangles(moved, true, "#2060d0", 0.6);
    for (const ZrgVector3d& p : far) std::fprintf(file, "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"1.5\" fill=\"#d02020\"/>\n", x(p), y(p));
    std::fprintf(file, "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"#e08000\" stroke-width=\"3\"/>\n", x(gapFrom), y(gapFrom), x(gapTo),
                 y(gapTo));
    double row = kHeight - kLegend + 24;
    const auto legend = [&](const char* colour, const std::string& text) {
        std::fprintf(file, "<rect x=\"%.0f\" y=\"%.0f\" width=\"14\" height=\"6\" fill=\"%s\"/>\n", kMargin, row - 6, colour);
        std::fprintf(file, "<text x=\"%.0f\" y=\"%.0f\">%s</text>\n", kMargin + 22, row, text.c_str());
        row += 18;
    };
    legend("#b0b0b0", "old mesh (the part as tessellated)");
    legend("#2060d0", "the lifted face in the new mesh");
    legend("#d02020", "centroids of the old mesh farther than the tolerance from the new one");
    legend("#e08000", verdict);
    std::fprintf(file, "</svg>\n");
    std::fclose(file);
}

void RunMeshComparison(const std::string& outputDir)
{
    ZrPtr<ZrBrepData> data;
    ZrGraphicParameters parameters{0.0, 20.0, 0};
    if (ZrBrepData::ReadBrepFile(kPart, data) != 0 || data->Tessellate(parameters) != 0) {
        std::printf("occt-misc's Pump_TopCover.brep not found or not tessellated: section skipped\n");
        return;
    }
    const Mesh old = MeshOf(*parameters.GetTessellations());
    const ZrgBoundingBox box = data->GetBox();
    const ZrgVector3d extent = box.max - box.min;
    const double size = std::max({extent.x, extent.y, extent.z});
    ZrgVector3d normal;
    const unsigned face = LargestFace(old, normal);
    const double lift = kLiftFraction * size, tolerance = kToleranceFraction * size;
    const Mesh moved = WithFaceLifted(old, face, normal * lift);
    std::printf("old mesh: %u triangles on %u faces; new mesh: face %u (the largest) lifted by %.4f along its normal (%.3f, %.3f, %.3f)\n",
                old.faceIds.GetSize(), parameters.GetTessellations()->GetSize(), face, lift, normal.x, normal.y, normal.z);

    bool identical = false;
    double maxDistance = 0.0;
    const ZrPtr<ZrSet> markers(new ZrSet);
    ZrTArray<unsigned> changedOld, changedNew;
    CompareTessellations(old.points, moved.points, old.indices, moved.indices, tolerance, identical, nullptr, nullptr, &maxDistance, markers, &old.faceIds,
                         &moved.faceIds, &changedOld, &changedNew);
    std::printf("tolerance %.4f: the meshes are %s; largest centroid distance %.4f (the lift is %.4f)\n", tolerance,
                identical ? "the same" : "different", maxDistance, lift);
    std::printf("faces of the old mesh whose triangles lie too far from the new one:");
    for (unsigned id : changedOld) std::printf(" %u", id);
    std::printf("%s\n", changedOld.GetSize() ? "" : " none");
    std::printf("(the way back from the new mesh runs only when the old one lies on it: %u faces listed for the new mesh)\n", changedNew.GetSize());

    // The two last items of the markers are the ends of the largest gap; the sets, one per far centroid.
    const ZrSArray<ZrPtr<ZrRepresentationItem>>& items = markers->GetItems();
    ZrgVector3d gapFrom, gapTo;
    if (items.GetSize() >= 2) {
        const auto* from = DynamicCast<const ZrPoint>(items[static_cast<int>(items.GetSize() - 2)].Get(), kZrKindPoint);
        const auto* to = DynamicCast<const ZrPoint>(items[static_cast<int>(items.GetSize() - 1)].Get(), kZrKindPoint);
        if (from && to && from->GetPoint() && to->GetPoint()) gapFrom = *from->GetPoint(), gapTo = *to->GetPoint();
        if (from && from->GetName()) std::printf("markers: %u sets of far points, and \"%ls\"\n", markers->GetSets().GetSize(), from->GetName());
    }
    // Seen across the lift: along the axis on which the normal has its smallest component.
    const double n[3] = {std::fabs(normal.x), std::fabs(normal.y), std::fabs(normal.z)};
    const int viewAxis = static_cast<int>(std::min_element(n, n + 3) - n);
    char verdict[160];
    std::snprintf(verdict, sizeof verdict, "largest gap %.4f (tolerance %.4f): the meshes are %s, %u face(s) changed", maxDistance, tolerance,
                  identical ? "the same" : "different", changedOld.GetSize());
    const std::string path = outputDir + "/mesh_comparison.svg";
    WriteSvg(path, old, moved, face, viewAxis, FarCentroids(*markers), gapFrom, gapTo, verdict);
    std::printf("wrote %s\n", path.c_str());
}

const DemoRegistration registration(70, "comparison of two meshes of a part", RunMeshComparison);

}  // namespace
