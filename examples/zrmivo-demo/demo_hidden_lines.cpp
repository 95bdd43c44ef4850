// Hidden-line view: a block given as a polygonal model (one face record per side, its edges keyed
// so that neighbouring sides share them) and a row of short wires passing behind it, seen from
// above the front right corner. The view's visible polylines are drawn over the whole scene.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "demo_sections.h"
#include "demo_view.h"
#include "zrkernel/representation_item.h"
#include "zrkernel/stored_tess_data.h"
#include "zrkernel/tess_data_pointer.h"
#include "zrkernel/tessellation_attribute.h"
#include "zrmivo/hlr_map.h"

namespace {

using Polyline = std::vector<ZrgVector3d>;

// Extents of the block along x, y and z from the origin. The printed range of the block and the
// position of the wire row are written out separately and have to follow a change here.
constexpr double kBlock[3] = {2.0, 1.0, 1.0};
// Ids the view's polylines carry: the block's sides, then the wires.
constexpr int kBlockId = 1;
// Ids from here upwards mean a wire, so kBlockId has to stay below. The 24 wires take 100 to 123.
constexpr int kFirstWireId = 100;

// Bits 0, 1 and 2 of c choose the far end in x, y and z, for c from 0 to 7. Corner 5 is binary 101
// and gives (2, 0, 1).
ZrgVector3d Corner(int c) { return {(c & 1) * kBlock[0], ((c >> 1) & 1) * kBlock[1], ((c >> 2) & 1) * kBlock[2]}; }

// The block's sides (corner c = x + 2y + 4z, counter-clockwise seen from outside), two triangles
// each, with one wire per side edge keyed by the edge, so that the two sides of an edge share it.
ZrPtr<ZrStoredSTessData> MakeBlock(std::vector<std::pair<int, int>>& edges)
{
    ZrPtr<ZrStoredSTessData> tess(new ZrStoredSTessData);
    // Points go in by corner number, so the coordinates of corner c start at float offset 3 * c.
    // The triangles and wires below address points by that offset; corner 6 is 18.
    for (int c = 0; c < 8; ++c) tess->AddPoint(float(Corner(c).x), float(Corner(c).y), float(Corner(c).z));
    // In order: x = 0, x = 2, y = 0, y = 1, z = 0, z = 1. The winding has to stay outward: for the
    // first side, (4 - 0) x (6 - 0) points along -x.
    const int sides[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    for (const auto& q : sides) {
        tess->BeginFace();
        // Both triangles start at q[0] and follow the order of the side, which keeps its winding.
        // Their common diagonal gets no wire, so it is not an edge of the block.
        tess->AddTriangle(3 * q[0], 3 * q[1], 3 * q[2]);
        tess->AddTriangle(3 * q[0], 3 * q[2], 3 * q[3]);
    }
    for (int f = 0; f < 6; ++f)
        for (int k = 0; k < 4; ++k) {
            // Neighbouring sides run along their common edge in opposite directions, so the
            // smaller corner goes first. The first side has 4 to 6 and the last one 6 to 4, and
            // both become (4, 6). The modulo closes the loop from the fourth corner to the first.
            const std::pair<int, int> edge(std::min(sides[f][k], sides[f][(k + 1) % 4]), std::max(sides[f][k], sides[f][(k + 1) % 4]));
            auto found = std::find(edges.begin(), edges.end(), edge);
            // An edge's position in the list is its key. The 24 visits leave 12 entries: side 0
            // adds edge (0, 4) as key 0, and side 2 finds it again. The iterator is taken from
            // insert because growing the vector invalidates older ones.
            if (found == edges.end()) found = edges.insert(edges.end(), edge);
            const int offsets[2] = {3 * edge.first, 3 * edge.second};
            tess->AddWire(f, offsets, 2, static_cast<int>(found - edges.begin()));
        }
    return tess;
}

// visible and visibleIsWire run in parallel: entry i of one describes entry i of the other, so
// they have to grow together.
struct Picture {
    std::vector<Polyline> everything;  // the scene, hidden parts included (view space)
    std::vector<Polyline> visible;
    std::vector<bool> visibleIsWire;
};

void WriteSvg(const std::string& path, const Picture& picture)
{
    // The bounds start inverted so that the first point sets both ends. Only the whole scene is
    // measured, since the visible pieces are parts of it.
    double low[2] = {1e300, 1e300}, high[2] = {-1e300, -1e300};
    for (const Polyline& line : picture.everything)
        for (const ZrgVector3d& p : line) {
            low[0] = std::min(low[0], p.x), high[0] = std::max(high[0], p.x);
            low[1] = std::min(low[1], p.y), high[1] = std::max(high[1], p.y);
        }
    constexpr double kWidth = 560, kHeight = 420, kMargin = 30, kTop = 50;
    // The scene needs some width and height, as both are divisors. It gets 500 by 280 units, and
    // the smaller ratio keeps the proportions.
    const double scale = std::min((kWidth - 2 * kMargin) / (high[0] - low[0]), (kHeight - kTop - 90) / (high[1] - low[1]));
    const auto u = [&](const ZrgVector3d& p) { return kMargin + (p.x - low[0]) * scale; };
    // View y points up and SVG y points down, so the highest point maps to kTop.
    const auto v = [&](const ZrgVector3d& p) { return kTop + (high[1] - p.y) * scale; };
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return;
    std::fprintf(file, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" font-family=\"sans-serif\">\n", kWidth, kHeight);
    std::fprintf(file, "<rect width=\"%.0f\" height=\"%.0f\" fill=\"white\"/>\n", kWidth, kHeight);
    std::fprintf(file, "<text x=\"%.0f\" y=\"28\" font-size=\"17\">Hidden-line view of a block and wires behind it</text>\n", kMargin);
    std::fprintf(file, "<text x=\"%.0f\" y=\"44\" font-size=\"12\" fill=\"#555555\">seen from the direction (1.2, -2, 1.5), z upwards</text>\n", kMargin);
    const auto draw = [&](const Polyline& line, const char* style) {
        std::fprintf(file, "<polyline fill=\"none\" %s points=\"", style);
        for (const ZrgVector3d& p : line) std::fprintf(file, "%.1f,%.1f ", u(p), v(p));
        std::fprintf(file, "\"/>\n");
    };
    const char* kHiddenStyle = "stroke=\"#b0b0b0\" stroke-width=\"1\" stroke-dasharray=\"4 3\"";
    const char* kEdgeStyle = "stroke=\"#202020\" stroke-width=\"2.5\"";
    const char* kWireStyle = "stroke=\"#2060d0\" stroke-width=\"2.5\"";
    // The dashed scene goes first, so the solid visible lines cover it and dashes remain only
    // where something is hidden.
    for (const Polyline& line : picture.everything) draw(line, kHiddenStyle);
    for (std::size_t i = 0; i < picture.visible.size(); ++i) draw(picture.visible[i], picture.visibleIsWire[i] ? kWireStyle : kEdgeStyle);
    // The drawing ends at 50 + 280 = 330 at the latest, so the legend rows at 350, 370 and 390
    // stay clear of it.
    const double legendY = kHeight - 70;
    const struct {
        const char* style;
        const char* text;
    } legend[] = {{kEdgeStyle, "visible edge of the block"},
                  {kWireStyle, "visible wire"},
                  {kHiddenStyle, "the whole scene, hidden parts included"}};
    for (int k = 0; k < 3; ++k) {
        const double y = legendY + 20 * k;
        std::fprintf(file, "<line x1=\"%.0f\" y1=\"%.0f\" x2=\"%.0f\" y2=\"%.0f\" %s/>\n", kMargin, y, kMargin + 40, y, legend[k].style);
        std::fprintf(file, "<text x=\"%.0f\" y=\"%.0f\" font-size=\"13\">%s</text>\n", kMargin + 50, y + 4, legend[k].text);
    }
    std::fprintf(file, "</svg>\n");
    std::fclose(file);
}

// Sets up the view, adds the block and the wires to one map, calculates, then fetches the visible
// polylines with their ids. The ids separate block edges from wires for the colours and the
// statistics. The scene is projected through the same map, so it lies exactly under the visible
// lines.
void RunHiddenLines(const std::string& outputDir)
{
    const ZrMatrix viewMatrix = DemoViewFrom({1.2, -2.0, 1.5});
    ZrHLRMap map;
    map.Initialise(viewMatrix, ZrMatrix(), 1.0, 1.0);

    std::vector<std::pair<int, int>> edges;
    const ZrPtr<ZrStoredSTessData> block = MakeBlock(edges);
    const ZrPtr<ZrRepresentationItem> item(new ZrPolyBrepModel(block));
    ZrAttachTessellationAttribute(item, new ZrAnyTessDataPointer(ZrPtr<ZrAnyTessData>(block.Get()), -1));
    ZrTArray<int> ids;
    ids.Add(kBlockId);
    std::printf("block [0, 2] x [0, 1] x [0, 1]: status %d\n", map.AddRepItemS(item, ids));

    // A row of short wires along y = 1.6, behind the block as the viewer sees it.
    constexpr int kWires = 24;
    // Holds the wire data until the function ends, past Calculate and the fetching of the lines.
    std::vector<ZrPtr<ZrStoredWTessData>> wires;
    std::vector<Polyline> wireLines;
    for (int k = 0; k < kWires; ++k) {
        // 3.6 * k is a double before the division, so nothing is truncated. The step is 0.15 and
        // each wire is 0.1 long, from -0.8 up to 2.75, so the row sticks out past the block's x
        // range at both ends.
        const double x = -0.8 + 3.6 * k / kWires;
        const Polyline line = {{x, 1.6, 0.4}, {x + 0.1, 1.6, 0.4}};
        const float xyz[6] = {float(line[0].x), float(line[0].y), float(line[0].z), float(line[1].x), float(line[1].y), float(line[1].z)};
        wires.emplace_back(new ZrStoredWTessData);
        wires.back()->AddWire(xyz, 2);
        map.AddPolylineW(wires.back(), nullptr, kFirstWireId + k);
        wireLines.push_back(line);
    }
    const int status = map.Calculate();
    ZrTArray<ZrgPolyLine*> lines;
    ZrTArray<int> lineIds;
    const int delivered = map.GetHLRPolyLines(lines, &lineIds);
    std::printf("view from (1.2, -2, 1.5): Calculate %d, GetHLRPolyLines %d\n", status, delivered);

    Picture picture;
    // Needs the map to be initialised, since it uses the map's own view. A point that cannot be
    // projected is left out.
    const auto project = [&](const Polyline& line) {
        Polyline out;
        for (const ZrgVector3d& p : line) {
            ZrgVector3d q;
            if (map.GetView().Project(p, q) == 0) out.push_back(q);
        }
        return out;
    };
    for (const auto& e : edges) picture.everything.push_back(project({Corner(e.first), Corner(e.second)}));
    for (const Polyline& line : wireLines) picture.everything.push_back(project(line));
    int visibleEdges = 0, visibleWires = 0;
    double edgeLength = 0.0;
    for (unsigned i = 0; i < lines.GetSize(); ++i) {
        const ZrPtr<ZrgPolyLine> line(lines[static_cast<int>(i)]);  // ours to release
        // The points are copied because the polyline is released at the end of this pass.
        picture.visible.emplace_back(line->Points().begin(), line->Points().end());
        const bool isWire = lineIds[static_cast<int>(i)] >= kFirstWireId;
        picture.visibleIsWire.push_back(isWire);
        if (isWire) {
            ++visibleWires;
            continue;
        }
        ++visibleEdges;
        // Adds up the segments of block edges only; wires have already left through the continue
        // above.
        for (std::size_t k = 1; k < picture.visible.back().size(); ++k) {
            const ZrgVector3d d = picture.visible.back()[k] - picture.visible.back()[k - 1];
            edgeLength += std::sqrt(Dot(d, d));
        }
    }
    // From this direction the hidden corner is (0, 1, 0), corner 2. Its edges to corners 0, 3 and
    // 6 are the three that are missing, which leaves nine.
    std::printf("visible: %d of the block's 12 edges (the 3 at the far lower corner are hidden), drawn length %.4f\n", visibleEdges, edgeLength);
    std::printf("visible: %d pieces of the %d short wires behind the block (a wire that passes partly behind it is cut\n"
                "  where the block's outline crosses it; wires wholly behind it are not drawn)\n",
                visibleWires, kWires);
    const std::string path = outputDir + "/hidden_lines_block.svg";
    WriteSvg(path, picture);
    std::printf("wrote %s\n", path.c_str());
}

const DemoRegistration registration(50, "hidden-line view", RunHiddenLines);

}  // namespace
