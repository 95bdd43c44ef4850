// Hidden-line views of a sample part: occt-misc's Pump_Nut, tessellated by the kernel and culled
// as a closed solid, seen from three directions. Each view's visible polylines are drawn over the
// part's whole edge network; the pieces that run along a silhouette (where the part's curved faces
// turn away from the viewer; ZrHLR gives them per face) get a colour of their own.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "demo_parts.h"
#include "demo_sections.h"
#include "demo_view.h"
#include "demo_svg.h"
#include "zrkernel/representation_item.h"
#include "zrkernel/tess_data_pointer.h"
#include "zrkernel/tess_iterators.h"
#include "zrkernel/tessellation_attribute.h"
#include "zrmivo/hlr.h"
#include "zrmivo/hlr_map.h"

namespace {

using Points = std::vector<ZrgVector3d>;

// Holds a projected silhouette side with z set to 0; the distance test reads only x and y.
struct Segment2 {
    ZrgVector3d a, b;
};

// Projects p onto the line through the segment and clamps the parameter to [0, 1], so beyond an
// end the distance is to that end point. For p = (5, 4) and a segment from (0, 0) to (2, 0), t =
// 10 / 4 is clamped to 1 and the result is hypot(3, 4) = 5. A segment of zero length counts as its
// point a.
double DistanceToSegment(const ZrgVector3d& p, const Segment2& s)
{
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y, dd = dx * dx + dy * dy;
    const double t = dd > 0 ? std::clamp(((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / dd, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - s.a.x - t * dx, p.y - s.a.y - t * dy);
}

// Measures in the view plane and ignores z. Starting at 1 makes an empty or single-point line give
// 0.
double Length(const Points& line)
{
    double length = 0.0;
    for (std::size_t k = 1; k < line.size(); ++k) length += std::hypot(line[k].x - line[k - 1].x, line[k].y - line[k - 1].y);
    return length;
}

// Runs one view with a map of its own, then finds the silhouettes and the edge network separately
// in the same view coordinates. The delivered polylines are sorted into edges and silhouettes by
// where they lie, because their ids are not fetched.
void WriteView(const std::string& outputDir, int number, const ZrgVector3d& eye, const DemoPart& part, ZrRepresentationItem* model)
{
    const ZrStoredSTessData& tess = *part.data->GetTessellation();
    ZrHLRMap map;
    map.Initialise(DemoViewFrom(eye), ZrMatrix(), 1.0, 1.0);
    ZrTArray<int> ids;
    // One id per face, counted from 1.
    for (int f = 0; f < tess.GetNbFaces(); ++f) ids.Add(f + 1);
    ZrTArray<ZrgPolyLine*> lines;
    // The time covers adding the model, calculating and fetching the lines, but neither the
    // silhouette search nor the drawing.
    const auto start = std::chrono::steady_clock::now();
    const int added = map.AddRepItemS(model, ids);
    const int calculated = map.Calculate();
    const int delivered = map.GetHLRPolyLines(lines, nullptr);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

    // Takes an offset into the float coordinates, not a point number. Clearing z makes the fit box
    // and its diagonal measures of the view plane alone.
    const auto project = [&](int offset) {
        const float* xyz = tess.GetPointCoordinates() + offset;
        ZrgVector3d q;
        map.GetView().Project(ZrgVector3d(xyz[0], xyz[1], xyz[2]), q);
        q.z = 0.0;
        return q;
    };
    // The silhouette sides of every face, as ZrHLR finds them for this view direction.
    ZrHLR perFace;
    // This has to be the same direction that the map's view is built from, otherwise the
    // silhouettes would not match the delivered lines.
    perFace.SetOrthogonalView(eye);
    std::vector<Segment2> silhouette;
    for (int f = 0; f < tess.GetNbFaces(); ++f) {
        ZrTArray<int> sides;
        perFace.ComputeFaceSilhouette(nullptr, &tess, tess.GetFace(f), sides);
        // sides is a flat list of offsets, two per segment. Writing the test as k + 1 < size
        // avoids the unsigned wrap that size - 1 would have on an empty list.
        for (unsigned k = 0; k + 1 < sides.GetSize(); k += 2) silhouette.push_back({project(sides[k]), project(sides[k + 1])});
    }
    // The whole edge network, hidden parts included.
    std::vector<Points> network;
    ZrgBoundingBox fit;
    for (int f = 0; f < tess.GetNbFaces(); ++f) {
        ZrAnyIteratorWire wires(tess.GetFace(f), &tess);
        int first = 0, count = 0;
        // Next returns a nonzero value when the wires of the face are used up; first and count
        // select a run in the shared vertex list.
        while (wires.Next(first, count) == 0) {
            Points line;
            for (int k = 0; k < count; ++k) line.push_back(project(tess.GetWireVertices()[first + k]));
            for (const ZrgVector3d& p : line) fit.AddPoint(p);
            network.push_back(line);
        }
    }
    const ZrgVector3d diagonal = fit.max - fit.min;
    // The tolerance scales with the size of the view: a diagonal of 50 gives 5e-8. It allows for
    // rounding only, so lines that merely run near a silhouette are not taken for one.
    const double onSilhouette = 1e-9 * std::sqrt(Dot(diagonal, diagonal));

    char title[160];
    std::snprintf(title, sizeof title, "Hidden-line view %d of Pump_Nut, seen from (%g, %g, %g)", number, eye.x, eye.y, eye.z);
    DemoPicture picture(620, 520, title);
    // The points are already in view coordinates, so the panel's axes are plain x and y.
    const DemoPanel panel = picture.AddPanel(10, 10, 600, 500, "view plane: x to the right, y up, the viewer in front", {1, 0, 0}, {0, 1, 0}, fit);
    const DemoStroke hidden{"#b0b0b0", 0.8, 1.0, true};
    const DemoStroke edge{"#202020", 1.6};
    const DemoStroke outline{"#d03020", 2.2};
    for (const Points& line : network) picture.Polyline(panel, line, hidden);
    int edges = 0, outlines = 0;
    double edgeLength = 0.0, outlineLength = 0.0;
    for (ZrgPolyLine* raw : lines) {
        const ZrPtr<ZrgPolyLine> line(raw);  // ours to release
        const Points points(line->Points().begin(), line->Points().end());
        // Comes after the polyline has an owner, so a skipped one is released too, and before
        // points[1] is read.
        if (points.size() < 2) continue;
        // An end point would be a poor test, since an ordinary edge can end on a silhouette. The
        // middle of the first segment decides for the whole polyline.
        const ZrgVector3d middle = (points[0] + points[1]) * 0.5;
        const bool isSilhouette =
            std::any_of(silhouette.begin(), silhouette.end(), [&](const Segment2& s) { return DistanceToSegment(middle, s) < onSilhouette; });
        picture.Polyline(panel, points, isSilhouette ? outline : edge);
        (isSilhouette ? outlines : edges) += 1;
        (isSilhouette ? outlineLength : edgeLength) += Length(points);
    }
    picture.Legend({{edge, "visible part of an edge of the part"},
                    {outline, "visible part of a silhouette (a curved face turning away from the viewer)"},
                    {hidden, "every edge of the part, hidden parts included"}});
    const std::string path = outputDir + "/hidden_lines_part_" + std::to_string(number) + ".svg";
    picture.Save(path);
    std::printf("view %d from (%g, %g, %g): AddRepItemS %d, Calculate %d, GetHLRPolyLines %d in %.1f ms\n", number, eye.x, eye.y, eye.z, added,
                calculated, delivered, ms);
    std::printf("  %d visible edge pieces (drawn length %.1f mm) and %d visible silhouette pieces (%.1f mm); wrote %s\n", edges, edgeLength,
                outlines, outlineLength, path.c_str());
}

void RunHiddenLinesOfAPart(const std::string& outputDir)
{
    DemoPart part;
    if (!part.Load("Pump_Nut.brep")) {
        std::printf("Pump_Nut.brep cannot be read or tessellated (Debian's occt-misc): no views\n");
        return;
    }
    // One model serves all three views; its tessellation is attached once, before the first view
    // adds it to a map.
    const ZrPtr<ZrRepresentationItem> model(new ZrBrepModel(part.data));
    ZrAttachTessellationAttribute(model, new ZrAnyTessDataPointer(ZrPtr<ZrAnyTessData>(part.data->GetTessellation().Get()), -1));
    std::printf("Pump_Nut: %d faces, %u triangles; a closed solid, so its faces turned away are dropped first\n",
                part.data->GetTessellation()->GetNbFaces(), part.data->GetTessellation()->GetNbTriangles());
    // The third direction has a negative z and shows the part from below.
    const ZrgVector3d eyes[] = {{1, 2, 3}, {-2, 1, 1.5}, {0.3, -1, -0.7}};
    for (int k = 0; k < 3; ++k) WriteView(outputDir, k + 1, eyes[k], part, model);
}

const DemoRegistration registration(51, "hidden-line views of a part", RunHiddenLinesOfAPart);

}  // namespace
