// The minimum distance between two exact parts: occt-misc's pump top cover and pump nut, the nut
// placed beside the cover with a gap. The tessellations give the five closest face pairs; those
// are measured on the exact faces. Printed at both precisions; the picture shows the parts seen
// along z with the segment between their closest points.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "demo_parts.h"
#include "demo_sections.h"
#include "zrkernel/representation_item.h"
#include "zrkernel/tess_data_pointer.h"
#include "zrmivo/distance.h"

namespace {

constexpr const char* kFirstName = "Pump_TopCover.brep";
constexpr const char* kSecondName = "Pump_Nut.brep";
constexpr double kTolerance = 1e-6;

ZrgVector3d At(const ZrPtr<ZrRepresentationItem>& item) { return *static_cast<const ZrPoint*>(item.Get())->GetPoint(); }

void WriteSvg(const std::string& path, const DemoEdges& first, const DemoEdges& second, const ZrgVector3d& onFirst, const ZrgVector3d& onSecond,
              double distance)
{
    double low[2] = {1e300, 1e300}, high[2] = {-1e300, -1e300};
    for (const DemoEdges* edges : {&first, &second})
        for (const auto& [p, q] : *edges)
            for (const ZrgVector3d& r : {p, q}) {
                low[0] = std::min(low[0], r.x), high[0] = std::max(high[0], r.x);
                low[1] = std::min(low[1], r.y), high[1] = std::max(high[1], r.y);
            }
    constexpr double kWidth = 720.0, kHeight = 460.0, kMargin = 20.0, kTop = 30.0, kLegend = 80.0;
    const double scale =
        std::min((kWidth - 2 * kMargin) / std::max(high[0] - low[0], 1e-9), (kHeight - kTop - kLegend - kMargin) / std::max(high[1] - low[1], 1e-9));
    const auto x = [&](const ZrgVector3d& p) { return kMargin + (p.x - low[0]) * scale; };
    const auto y = [&](const ZrgVector3d& p) { return kHeight - kLegend - (p.y - low[1]) * scale; };
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return;
    std::fprintf(file, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" font-family=\"sans-serif\" font-size=\"12\">\n", kWidth,
                 kHeight);
    std::fprintf(file, "<rect width=\"%.0f\" height=\"%.0f\" fill=\"white\"/>\n", kWidth, kHeight);
    std::fprintf(file, "<text x=\"%.0f\" y=\"18\" font-size=\"14\">Minimum distance between %s and %s, seen along z</text>\n", kMargin, kFirstName,
                 kSecondName);
    for (const DemoEdges* edges : {&first, &second}) {
        std::fprintf(file, "<g stroke=\"%s\" stroke-width=\"0.3\">\n", edges == &first ? "#a0a0a0" : "#70a0c0");
        for (const auto& [p, q] : *edges) std::fprintf(file, "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\"/>\n", x(p), y(p), x(q), y(q));
        std::fprintf(file, "</g>\n");
    }
    std::fprintf(file, "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"#d02020\" stroke-width=\"2\"/>\n", x(onFirst), y(onFirst),
                 x(onSecond), y(onSecond));
    for (const ZrgVector3d* p : {&onFirst, &onSecond}) std::fprintf(file, "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"3\" fill=\"#d02020\"/>\n", x(*p), y(*p));
    const double row = kHeight - kLegend + 24;
    std::fprintf(file, "<rect x=\"%.0f\" y=\"%.0f\" width=\"14\" height=\"4\" fill=\"#a0a0a0\"/><text x=\"%.0f\" y=\"%.0f\">%s (triangle edges)</text>\n",
                 kMargin, row - 5, kMargin + 22, row, kFirstName);
    std::fprintf(file, "<rect x=\"%.0f\" y=\"%.0f\" width=\"14\" height=\"4\" fill=\"#70a0c0\"/><text x=\"%.0f\" y=\"%.0f\">%s, moved beside it</text>\n",
                 kMargin, row + 13, kMargin + 22, row + 18, kSecondName);
    std::fprintf(file,
                 "<rect x=\"%.0f\" y=\"%.0f\" width=\"14\" height=\"4\" fill=\"#d02020\"/><text x=\"%.0f\" y=\"%.0f\">closest points on the exact "
                 "faces, %.6f apart</text>\n",
                 kMargin, row + 31, kMargin + 22, row + 36, distance);
    std::fprintf(file, "</svg>\n");
    std::fclose(file);
}

// The collision-distance mode on the same pair: which face pairs come within a safety distance,
// the closest of them measured on the exact faces. One safety distance a tenth short of the
// parts' distance, one a tenth beyond it.
void PrintCollisionDistances(const DemoPart& first, const DemoPart& second, const ZrBrepModel& cover, const ZrBrepModel& nut, double exact)
{
    const ZrPtr<ZrAnyTessDataPointer> pointer1(new ZrAnyTessDataPointer(ZrPtr<ZrAnyTessData>(first.data->GetTessellation().Get()), -1));
    const ZrPtr<ZrAnyTessDataPointer> pointer2(new ZrAnyTessDataPointer(ZrPtr<ZrAnyTessData>(second.data->GetTessellation().Get()), -1));
    std::printf("collision-distance mode (contact limit 1, no global tessellation error):\n");
    for (const double safety : {0.9 * exact, 1.1 * exact}) {
        ZrDistanceParameters params(kTolerance, pointer1.Get(), pointer2.Get(), false);
        params.SetCheckCollisionDistances(true, safety, 1.0, 0.0, true);
        ZrSArray<ZrDistanceResult> results;
        const int status = ZrDistance::Calculate(cover, nut, params, results);
        if (status != 0 || results.GetSize() != 1) {
            std::printf("  safety distance %.3f: status %d, no face pair comes that close\n", safety, status);
            continue;
        }
        const ZrCollisionDistanceResult& record = *results[0].CollisionResult();
        double real = 0.0;
        const bool measured = record.GetRealFirstDistance(real);
        std::printf("  safety distance %.3f: status %d, %d face pairs within it; the closest %s %.6f apart\n", safety, status,
                    record.ArrayOfDistances().GetNumberOfDistances(), measured ? "on the exact faces" : "on the tessellations", results[0].Result());
    }
}

void RunBrepDistance(const std::string& outputDir)
{
    DemoPart first, second;
    if (!first.Load(kFirstName) || !second.Load(kSecondName)) {
        std::printf("occt-misc's %s or %s not found or not tessellated: section skipped\n", kFirstName, kSecondName);
        return;
    }
    // The nut beside the cover along x, a tenth of the cover's size away (box to box).
    const ZrgBoundingBox box1 = first.data->GetBox(), box2 = second.data->GetBox();
    const double gap = 0.1 * (box1.max.x - box1.min.x);
    ZrMatrix placement;
    placement(3, 0) = box1.max.x + gap - box2.min.x;
    placement(3, 1) = 0.5 * (box1.min.y + box1.max.y - box2.min.y - box2.max.y);
    placement(3, 2) = 0.5 * (box1.min.z + box1.max.z - box2.min.z - box2.max.z);
    const ZrPtr<ZrBrepModel> cover(new ZrBrepModel(first.data.Get())), nut(new ZrBrepModel(second.data.Get()));
    nut->SetTransformation(new ZrCartesianTransformation3d(placement));
    std::printf("%s: %d faces; %s: %d faces, moved %.3f beyond the cover's box along x\n", kFirstName, first.data->GetNbFaces(), kSecondName,
                second.data->GetNbFaces(), gap);

    ZrDistanceParameters params(kTolerance, first.mesh.GetTessellations(), second.mesh.GetTessellations());
    ZrSArray<ZrDistanceResult> results;
    params.SetPrecisonType(0);
    int status = ZrDistance::Calculate(*cover, *nut, params, results);
    const double coarse = status == 0 && results.GetSize() == 1 ? results[0].Result() : -1.0;
    std::printf("on the tessellations (precision type 0): status %d, distance %.6f\n", status, coarse);
    params.SetPrecisonType(1);
    status = ZrDistance::Calculate(*cover, *nut, params, results);
    if (status != 0 || results.GetSize() != 1) {
        std::printf("on the exact faces: status %d, no distance\n", status);
        return;
    }
    // Result1 lies on the caller's second item (the nut), Result2 on the first (the cover).
    const double exact = results[0].Result();
    const ZrgVector3d onNut = At(results[0].Result1()), onCover = At(results[0].Result2());
    std::printf("on the exact faces (precision type 1, tolerance %g): status %d, distance %.6f\n", kTolerance, status, exact);
    std::printf("  from (%.4f, %.4f, %.4f) on the cover to (%.4f, %.4f, %.4f) on the nut\n", onCover.x, onCover.y, onCover.z, onNut.x, onNut.y,
                onNut.z);
    std::printf("  the tessellations' chords put the parts %.6f %s than they are\n", std::abs(coarse - exact), coarse >= exact ? "farther" : "nearer");
    const std::string path = outputDir + "/brep_distance.svg";
    WriteSvg(path, PartEdges(first, nullptr), PartEdges(second, &placement), onCover, onNut, exact);
    std::printf("wrote %s\n", path.c_str());
    PrintCollisionDistances(first, second, *cover, *nut, exact);
}

const DemoRegistration registration(56, "minimum distance between two exact parts", RunBrepDistance);

}  // namespace
