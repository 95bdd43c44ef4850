// Two meshes of one part compared: occt-misc's Pump_TopCover tessellated by the kernel (the old
// version) and a copy in which its largest face is lifted off along its mean normal (the new version).
// The comparison measures every triangle centroid of one mesh on the other and reports the verdict,
// the largest distance and the faces whose triangles lie too far. The picture shows the part across
// and onto the lifted face, with the centroids found too far and the largest gap.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "demo_sections.h"
#include "demo_svg.h"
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

// Two views of the part, both with the lift running up the page: across the face (the lift shows as
// a gap) and onto the face from above (where its far centroids lie). Old mesh in grey, the lifted
// face of the new mesh in blue, far centroids as red crosses, the largest gap in orange.
void WritePicture(const std::string& path, const Mesh& old, const Mesh& moved, unsigned face, const ZrgVector3d& normal,
                  const std::vector<ZrgVector3d>& far, const ZrgVector3d& gapFrom, const ZrgVector3d& gapTo, const std::string& verdict)
{
    // A page direction across the normal: the axis on which the normal has its smallest component, made orthogonal to it.
    const double n[3] = {std::fabs(normal.x), std::fabs(normal.y), std::fabs(normal.z)};
    ZrgVector3d axis(0, 0, 0);
    axis.Data()[std::min_element(n, n + 3) - n] = 1.0;
    ZrgVector3d right = axis - normal * Dot(axis, normal);
    right = right * (1.0 / std::sqrt(Dot(right, right)));
    const ZrgVector3d depth = Cross(right, normal);

    ZrgBoundingBox fit;
    for (const Mesh* mesh : {&old, &moved})
        for (const ZrgVector3d& p : mesh->points) fit.AddPoint(p);
    const DemoStroke strokeOld{"#b0b0b0", 0.3}, strokeLifted{"#2060d0", 0.6}, strokeFar{"#d02020", 1.0}, strokeGap{"#e08000", 3.0};
    DemoPicture picture(820, 420, "Pump_TopCover: the old mesh against a new one whose largest face is lifted");
    const DemoPanel across = picture.AddPanel(10, 0, 395, 420, "across the lifted face (the lift runs up the page)", right, normal, fit);
    const DemoPanel onto = picture.AddPanel(415, 0, 395, 420, "onto the lifted face, from the side its normal points to", right, depth, fit);
    const auto triangle = [&](const DemoPanel& panel, const Mesh& mesh, unsigned t, const DemoStroke& stroke) {
        picture.Polyline(panel, {mesh.Corner(t, 0), mesh.Corner(t, 1), mesh.Corner(t, 2), mesh.Corner(t, 0)}, stroke);
    };
    for (const DemoPanel* panel : {&across, &onto}) {
        for (unsigned t = 0; t < old.faceIds.GetSize(); ++t) triangle(*panel, old, t, strokeOld);
        for (unsigned t = 0; t < moved.faceIds.GetSize(); ++t)
            if (moved.faceIds[static_cast<int>(t)] == face) triangle(*panel, moved, t, strokeLifted);
        // A cross of a hundredth of the part at each far centroid.
        const double arm = 0.005 * std::sqrt(Dot(fit.max - fit.min, fit.max - fit.min));
        const ZrgVector3d shown[2] = {right * arm, (panel == &across ? normal : depth) * arm};
        for (const ZrgVector3d& p : far)
            for (const ZrgVector3d& d : shown) picture.Segment(*panel, p - d, p + d, strokeFar);
        picture.Segment(*panel, gapFrom, gapTo, strokeGap);
    }
    picture.Legend({{strokeOld, "old mesh: the part as tessellated"},
                    {strokeLifted, "the lifted face in the new mesh"},
                    {strokeFar, "centroids of the old mesh farther than the tolerance from the new one"},
                    {strokeGap, verdict}});
    if (picture.Save(path)) std::printf("picture: %s\n", path.c_str());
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
    std::printf("old mesh: %u triangles on %u faces; new mesh: face %u (the largest) lifted by %.4f along its mean normal (%.3f, %.3f, %.3f)\n",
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
    char verdict[160];
    std::snprintf(verdict, sizeof verdict, "largest gap %.4f (tolerance %.4f): the meshes are %s, %u face(s) changed", maxDistance, tolerance,
                  identical ? "the same" : "different", changedOld.GetSize());
    WritePicture(outputDir + "/mesh_comparison.svg", old, moved, face, normal, FarCentroids(*markers), gapFrom, gapTo, verdict);
}

const DemoRegistration registration(70, "comparison of two meshes of a part", RunMeshComparison);

}  // namespace
