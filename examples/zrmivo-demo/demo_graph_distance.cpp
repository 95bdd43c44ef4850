// Closest face pairs of two tessellated parts: occt-misc's ball and crank arm, the arm placed
// beside the ball with a gap. Both are tessellated by the kernel (one tessellation per face over a
// shared pool); the search lists the five nearest face pairs with their closest points, measured
// on the tessellations. The picture shows both parts seen along z with the five pairs.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "demo_parts.h"
#include "demo_sections.h"
#include "zrmivo/distance_arrays.h"
#include "zrmivo/graph_distance_parameters.h"

namespace {

// Loads two parts, shifts the second beside the first with a translation matrix, runs a
// face-to-face distance search and reports the result as text and as an SVG picture.
// RunGraphDistance drives this: the same matrix goes to the search and to the arm's drawn edges,
// so the closest points land on the parts as drawn. The result list is cut to kPairs before it is
// printed and handed to WriteSvg, which relies on its nearest-first order for stacking. The
// registration object at the end takes RunGraphDistance during static initialization.
constexpr int kPairs = 5;
constexpr double kTolerance = 1e-6;
constexpr double kEpsilon = 1e-12;
const char* const kPairColours[kPairs] = {"#d02020", "#e08000", "#20a020", "#2060d0", "#8030b0"};

// Drops z and fits the x and y extents of both parts into the area above the legend. One scale
// serves both axes, so the shapes keep their proportions.
void WriteSvg(const std::string& path, const DemoEdges& ball, const DemoEdges& arm, const ZrArrayOfDistances& pairs)
{
    double low[2] = {1e300, 1e300}, high[2] = {-1e300, -1e300};
    for (const auto* edges : {&ball, &arm})
        for (const auto& [p, q] : *edges)
            for (const ZrgVector3d& r : {p, q}) low[0] = std::min(low[0], r.x), high[0] = std::max(high[0], r.x), low[1] = std::min(low[1], r.y),
                                              high[1] = std::max(high[1], r.y);
    constexpr double kWidth = 640.0, kHeight = 420.0, kMargin = 20.0, kLegend = 130.0;
    // The drawing area is 640 - 40 = 600 wide and 420 - 130 - 40 = 250 high. The smaller ratio
    // wins, so neither direction overflows, and the floor of 1e-9 prevents a division by zero for
    // a flat extent.
    const double scale = std::min((kWidth - 2 * kMargin) / std::max(high[0] - low[0], 1e-9), (kHeight - kLegend - 2 * kMargin) / std::max(high[1] - low[1], 1e-9));
    const auto x = [&](const ZrgVector3d& p) { return kMargin + (p.x - low[0]) * scale; };
    // SVG's y grows downwards, so the axis is flipped: the lowest point lands at 420 - 130 - 20 =
    // 270.
    const auto y = [&](const ZrgVector3d& p) { return kHeight - kLegend - kMargin - (p.y - low[1]) * scale; };
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return;
    std::fprintf(file, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" font-family=\"sans-serif\" font-size=\"12\">\n", kWidth,
                 kHeight);
    std::fprintf(file, "<rect width=\"%.0f\" height=\"%.0f\" fill=\"white\"/>\n", kWidth, kHeight);
    std::fprintf(file, "<text x=\"%.0f\" y=\"16\" font-size=\"14\">Closest face pairs of Ball.brep and CrankArm.brep, seen along z</text>\n", kMargin);
    for (const auto* edges : {&ball, &arm}) {
        std::fprintf(file, "<g stroke=\"%s\" stroke-width=\"0.3\">\n", edges == &ball ? "#a0a0a0" : "#70a0c0");
        for (const auto& [p, q] : *edges) std::fprintf(file, "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\"/>\n", x(p), y(p), x(q), y(q));
        std::fprintf(file, "</g>\n");
    }
    // Runs backwards so that the nearest pair is drawn last and stays on top where segments
    // overlap.
    for (int i = pairs.GetNumberOfDistances() - 1; i >= 0; --i) {
        const sDISTANCE& e = pairs[i];
        std::fprintf(file, "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"%s\" stroke-width=\"2\"/>\n", x(e.pointA), y(e.pointA),
                     x(e.pointB), y(e.pointB), kPairColours[i % kPairs]);
    }
    // The caption lands at 302 and five pair rows at 320 to 392, inside the height of 420. A
    // larger kPairs needs a taller legend and more colours.
    double row = kHeight - kLegend + 8;
    std::fprintf(file, "<text x=\"%.0f\" y=\"%.0f\">grey: ball, blue: crank arm; segments join the closest points of a face pair</text>\n", kMargin,
                 row += 4);
    for (int i = 0; i < pairs.GetNumberOfDistances(); ++i) {
        const sDISTANCE& e = pairs[i];
        row += 18;
        std::fprintf(file, "<rect x=\"%.0f\" y=\"%.0f\" width=\"14\" height=\"4\" fill=\"%s\"/>\n", kMargin, row - 5, kPairColours[i % kPairs]);
        std::fprintf(file, "<text x=\"%.0f\" y=\"%.0f\">ball face %d, arm face %d: distance %.4f</text>\n", kMargin + 22, row, e.faceA, e.faceB,
                     e.distance);
    }
    std::fprintf(file, "</svg>\n");
    std::fclose(file);
}

void RunGraphDistance(const std::string& outputDir)
{
    DemoPart ball, arm;
    if (!ball.Load("Ball.brep") || !arm.Load("CrankArm.brep")) {
        std::printf("occt-misc's Ball.brep or CrankArm.brep not found or not tessellated: section skipped\n");
        return;
    }
    // The arm beside the ball along x, a tenth of the ball's size away (measured box to box).
    const ZrgBoundingBox ballBox = ball.data->GetBox(), armBox = arm.data->GetBox();
    const double gap = 0.1 * (ballBox.max.x - ballBox.min.x);
    ZrMatrix placement;
    // The translation sits in row 3 of the matrix. With a ball ending at x = 10, a gap of 1 and an
    // arm starting at -3, the shift is 14 and the arm starts at 11.
    placement(3, 0) = ballBox.max.x + gap - armBox.min.x;
    // In y and z the shift is the difference of the box centres, so the two boxes are centred on
    // each other.
    placement(3, 1) = 0.5 * (ballBox.min.y + ballBox.max.y - armBox.min.y - armBox.max.y);
    placement(3, 2) = 0.5 * (ballBox.min.z + ballBox.max.z - armBox.min.z - armBox.max.z);
    std::printf("ball: %u faces, crank arm: %u faces, placed %.3f beyond the ball's box along x\n", ball.Faces().GetSize(), arm.Faces().GetSize(), gap);

    ZrGDPTessTess p;
    p.SetTolerance(kTolerance);
    p.SetEpsilon(kEpsilon);
    // The parameters keep plain pointers, so both parts and the placement have to outlive the
    // search.
    p.tessellationA = &ball.Faces();
    p.tessellationB = &arm.Faces();
    p.matrixB = &placement;
    ZrArrayOfDistances pairs(kPairs);
    const int status = ZrGDPTessTess::DistanceMinimize(p, pairs, DBL_MAX);
    std::printf("status %d, %d face pairs that can still be among the %d nearest, nearest first:\n", status, pairs.GetNumberOfDistances(), kPairs);
    // The search can return more than kPairs candidates. Cutting the tail keeps the nearest ones
    // only because the list is sorted nearest first.
    if (pairs.GetNumberOfDistances() > kPairs) pairs.GetEntries().SetSize(kPairs);
    for (int i = 0; i < pairs.GetNumberOfDistances(); ++i) {
        const sDISTANCE& e = pairs[i];
        std::printf("  ball face %d, arm face %d: distance %.5f, from (%.4f, %.4f, %.4f) to (%.4f, %.4f, %.4f)\n", e.faceA, e.faceB, e.distance,
                    e.pointA.x, e.pointA.y, e.pointA.z, e.pointB.x, e.pointB.y, e.pointB.z);
    }
    const std::string path = outputDir + "/closest_face_pairs.svg";
    WriteSvg(path, PartEdges(ball, nullptr), PartEdges(arm, &placement), pairs);
    std::printf("wrote %s\n", path.c_str());
}

const DemoRegistration registration(50, "closest face pairs of two tessellated parts", RunGraphDistance);

}  // namespace
