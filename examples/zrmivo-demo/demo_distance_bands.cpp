// Distance bands, the picture of a clearance review: occt-misc's crank arm placed beside the ball
// and coloured by how far each spot of it lies from the ball: red within the band minimum, blue
// within the band maximum, grey farther. Triangles that straddle a limit are split until the
// pieces fall in one band or are shorter than the step. The coloured arm is written as a PLY with
// vertex colours (any mesh viewer shows it) and as an SVG seen from above with the band legend.
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "demo_parts.h"
#include "demo_sections.h"
#include "demo_svg.h"
#include "zrkernel/kernel_globals.h"
#include "zrkernel/source.h"
#include "zrkernel/stored_tess_data.h"
#include "zrkernel/tess_iterators.h"
#include "zrmivo/band_parameters.h"
#include "zrmivo/band_results.h"

namespace {

struct Rgb {
    int r, g, b;
    std::string Svg() const { return "rgb(" + std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b) + ")"; }
};

Rgb ToBytes(const ZrRgbColor& c) { return {int(c.red * 255.0f), int(c.green * 255.0f), int(c.blue * 255.0f)}; }

// The coloured tessellation as the host reads it: points, triangles (point numbers), the colour of
// each point from the colour bytes and the colour of each triangle from its display style.
struct ColouredMesh {
    std::vector<std::array<float, 3>> points;
    std::vector<std::array<int, 3>> triangles;
    std::vector<Rgb> pointColours;
    std::vector<Rgb> triangleColours;
};

ColouredMesh ReadColoured(const ZrStoredSRawTessData& raw, const Rgb& unstyled)
{
    ColouredMesh mesh;
    const float* xyz = raw.GetPointCoordinates();
    for (unsigned i = 0; i + 2 < raw.GetNbPointCoordinates(); i += 3) mesh.points.push_back({xyz[i], xyz[i + 1], xyz[i + 2]});
    ZrAnyIteratorTriangle triangles(raw.GetRawRecord(), &raw);
    int offsets[3];
    while (triangles.NextTriangleIndices(offsets) == 0) mesh.triangles.push_back({offsets[0] / 3, offsets[1] / 3, offsets[2] / 3});

    // Colour bytes: a leading byte, then red, green, blue for every corner the point iterator gives.
    mesh.pointColours.assign(mesh.points.size(), {127, 127, 127});
    const ZrTArray<std::uint8_t>& bytes = raw.GetColourBytes();
    ZrAnyIteratorPoint corners(raw.GetRawRecord(), &raw);
    const int* offset = nullptr;
    for (unsigned k = 1; k + 2 < bytes.GetSize() && corners.NextPoint(offset) == 0; k += 3)
        mesh.pointColours.at(static_cast<std::size_t>(*offset / 3)) = {bytes[int(k)], bytes[int(k + 1)], bytes[int(k + 2)]};

    // A styled range gives its triangles the colour of its style; the others keep the default.
    ZrKernelGlobals& kernel = ZrKernelGlobals::Instance();
    mesh.triangleColours.assign(mesh.triangles.size(), unstyled);
    for (const ZrPolyBrepStyledRange& range : raw.GetStyledRanges()) {
        const ZrStyle* style = kernel.GetStyleTable().GetStyle(range.style);
        ZrRgbColor colour;
        if (!style || !kernel.GetColorTable().GetColor(style->GetColorIndex(), colour)) continue;
        for (int t = range.first; t <= range.last && t < int(mesh.triangles.size()); ++t) mesh.triangleColours[std::size_t(t)] = ToBytes(colour);
    }
    return mesh;
}

void WritePly(const std::string& path, const ColouredMesh& mesh)
{
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return;
    std::fprintf(file, "ply\nformat ascii 1.0\ncomment crank arm coloured by its distance bands to the ball\n");
    std::fprintf(file, "element vertex %zu\nproperty float x\nproperty float y\nproperty float z\n", mesh.points.size());
    std::fprintf(file, "property uchar red\nproperty uchar green\nproperty uchar blue\n");
    std::fprintf(file, "element face %zu\nproperty list uchar int vertex_indices\nend_header\n", mesh.triangles.size());
    for (std::size_t i = 0; i < mesh.points.size(); ++i) {
        const auto& p = mesh.points[i];
        const Rgb& c = mesh.pointColours[i];
        std::fprintf(file, "%g %g %g %d %d %d\n", p[0], p[1], p[2], c.r, c.g, c.b);
    }
    for (const auto& t : mesh.triangles) std::fprintf(file, "3 %d %d %d\n", t[0], t[1], t[2]);
    std::fclose(file);
}

// The arm seen from above (higher triangles drawn last), each triangle in its band's colour, with
// the ball's outline and the legend of the three bands.
void WriteSvg(const std::string& path, const ColouredMesh& arm, const DemoEdges& ball, const std::vector<std::pair<Rgb, std::string>>& bands)
{
    std::vector<ZrgVector3d> ballPoints;
    ZrgBoundingBox all;
    for (const auto& [a, b] : ball) ballPoints.push_back(a), all.AddPoint(a);
    std::vector<ZrgVector3d> points;
    for (const auto& p : arm.points) points.emplace_back(p[0], p[1], p[2]), all.AddPoint(points.back());
    DemoPicture picture(640, 230, "Distance bands of CrankArm.brep to Ball.brep");
    const DemoPanel panel = picture.AddPanel(10, 0, 620, 230, "seen from above: plane x-y, z towards the viewer", {1, 0, 0}, {0, 1, 0}, all);
    const DemoStroke ballStroke{"#a0a0a0", 1.0};
    picture.Outline(panel, ballPoints, ballStroke);
    std::vector<std::size_t> order(arm.triangles.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    const auto height = [&](std::size_t t) { return points[std::size_t(arm.triangles[t][0])].z + points[std::size_t(arm.triangles[t][1])].z + points[std::size_t(arm.triangles[t][2])].z; };
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return height(a) < height(b); });
    for (std::size_t t : order) {
        const auto& tri = arm.triangles[t];
        picture.Triangle(panel, points[std::size_t(tri[0])], points[std::size_t(tri[1])], points[std::size_t(tri[2])], arm.triangleColours[t].Svg());
    }
    std::vector<std::string> colours;
    for (const auto& band : bands) colours.push_back(band.first.Svg());
    std::vector<DemoLegendEntry> legend{{ballStroke, "outline of the ball"}};
    for (std::size_t i = 0; i < bands.size(); ++i) legend.push_back({DemoStroke{colours[i].c_str(), 8.0}, bands[i].second});
    picture.Legend(legend);
    if (!picture.Save(path)) std::printf("cannot write %s\n", path.c_str());
}

void RunDistanceBands(const std::string& outputDir)
{
    DemoPart ball, arm;
    if (!ball.Load("Ball.brep") || !arm.Load("CrankArm.brep")) {
        std::printf("occt-misc's Ball.brep or CrankArm.brep not found or not tessellated: section skipped\n");
        return;
    }
    // The arm beside the ball along x, a tenth of the ball's size away (box to box).
    const ZrgBoundingBox ballBox = ball.data->GetBox(), armBox = arm.data->GetBox();
    const double size = ballBox.max.x - ballBox.min.x;
    const double gap = 0.1 * size;
    ZrMatrix* placement = new ZrMatrix;  // owned by the request
    (*placement)(3, 0) = ballBox.max.x + gap - armBox.min.x;
    (*placement)(3, 1) = 0.5 * (ballBox.min.y + ballBox.max.y - armBox.min.y - armBox.max.y);
    (*placement)(3, 2) = 0.5 * (ballBox.min.z + ballBox.max.z - armBox.min.z - armBox.max.z);

    const double bandMinimum = 0.3 * size, bandMaximum = 1.2 * size, step = 0.02 * size;
    ZrGDBandParamMultiTess request(bandMinimum, bandMaximum, step);
    request.SetOptionByte(3, 1);  // per-vertex colours too
    request.AddTessDataPointer(true, arm.mesh.GetTessellations(), placement);
    request.AddTessDataPointer(false, ball.mesh.GetTessellations(), nullptr);
    ZrGraphDistBandResult result;
    const int status = ZrGDBandMultiTess::DistanceBandMinimize(request, result);

    unsigned armTriangles = 0;
    for (unsigned f = 0; f < arm.mesh.GetTessellations()->GetSize(); ++f)
        armTriangles += static_cast<const ZrPolyBrepData*>((*arm.mesh.GetTessellations())[int(f)].Get())->GetTriangles().GetSize();
    std::printf("ball %.3f wide; crank arm %u triangles, placed %.3f beyond the ball's box along x\n", size, armTriangles, gap);
    std::printf("bands: red within %.3f of the ball, blue within %.3f, grey farther; step %.4f\n", bandMinimum, bandMaximum, step);
    // Side 1 (the arm) comes first when it was coloured; a side lying in one band has a source.
    if (status != 0 || result.GetRawTessellations().GetSize() == 0 || result.GetSources()[0]) {
        std::printf("status %d: the arm was not coloured in several bands\n", status);
    } else {
        const ZrStoredSRawTessData& coloured = *result.GetRawTessellations()[0];
        const Rgb grey = ToBytes(request.GetColour(3));
        const ColouredMesh mesh = ReadColoured(coloured, grey);
        std::map<std::string, unsigned> counts;
        for (const Rgb& c : mesh.triangleColours) ++counts[c.r == 255 ? "red" : c.b == 255 ? "blue" : "grey"];
        std::printf("status 0: the coloured arm has %zu triangles after splitting near the limits: %u red, %u blue, %u grey\n", mesh.triangles.size(),
                    counts["red"], counts["blue"], counts["grey"]);
        const std::string ply = outputDir + "/distance_bands.ply", svg = outputDir + "/distance_bands.svg";
        WritePly(ply, mesh);
        char within[96], between[96], farther[96];
        std::snprintf(within, sizeof within, "band 1: within %.3f of the ball", bandMinimum);
        std::snprintf(between, sizeof between, "band 2: from %.3f to %.3f", bandMinimum, bandMaximum);
        std::snprintf(farther, sizeof farther, "band 3: farther than %.3f", bandMaximum);
        WriteSvg(svg, mesh, PartEdges(ball, nullptr), {{ToBytes(request.GetColour(1)), within}, {ToBytes(request.GetColour(2)), between}, {grey, farther}});
        std::printf("wrote %s and %s\n", ply.c_str(), svg.c_str());
    }
    for (ZrStoredSRawTessData* raw : result.GetRawTessellations()) delete raw;
    for (ZrSource* source : result.GetSources()) delete source;
}

const DemoRegistration registration(52, "distance bands of a part to another", RunDistanceBands);

}  // namespace
