// Comparison of two versions of a part: a sample part split into one-face models, and a new version
// in which three faces were lifted. CompareZrSurfaces tells which models changed and hands back the
// difference geometry, drawn in an oblique view.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "demo_items.h"
#include "demo_sections.h"
#include "zrkernel/brep_data.h"
#include "zrmivo/comparison.h"

namespace {

// Read at run time; when the file cannot be read, the section prints a note and compares nothing.
constexpr const char* kPart = "/usr/share/opencascade/data/occ/Pump_Nut.brep";
constexpr const char* kPartName = "Pump_Nut.brep";
constexpr double kTolerance = 0.01;
// The lifted faces rise by this share of the part's diagonal.
constexpr double kLift = 0.3;
constexpr double kWidth = 900.0;
constexpr double kHeight = 700.0;

// Oblique view: x to the right, z up, y going back up and to the right.
struct View {
    // scale is page units per model unit; left and bottom are where the model's origin lands on
    // the page.
    double scale, left, bottom;
    // With scale 2 and left 100, the point (10, 5, 0) lands at 100 + (10 + 0.4 * 5) * 2 = 124.
    double X(const ZrgVector3d& p) const { return left + (p.x + 0.4 * p.y) * scale; }
    // The subtraction is needed because SVG's y runs down the page while the model's z runs up.
    double Y(const ZrgVector3d& p) const { return bottom - (p.z + 0.3 * p.y) * scale; }
};

// Expects the three sets in the order of the fills and labels below: found, old not found, new not
// found. A path that cannot be opened leaves no picture and no error.
void WritePicture(const std::string& path, const ZrSArray<ZrSet*>& sets, const ZrgBoundingBox& box, int faces, int changedOld, int changedNew)
{
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return;
    const ZrgVector3d extent = box.max - box.min;
    // The height includes headroom of 0.9 times the z extent for the lifted faces. Since the lift
    // is 0.3 of the diagonal, this suffices while the diagonal is at most three times the height.
    const double spanX = extent.x + 0.4 * extent.y, spanY = extent.z * (1.0 + kLift * 3.0) + 0.3 * extent.y;
    View view;
    // One scale for both directions keeps the proportions. The tighter fit wins: 820 units are
    // available across and 540 up, the rest being kept for margins, title and legend.
    view.scale = std::min((kWidth - 80) / spanX, (kHeight - 160) / spanY);
    // Both weights of the projection are positive, so box.min gives its leftmost and lowest
    // values. They are placed at x = 40 and y = 610, just above the legend.
    view.left = 40 - (box.min.x + 0.4 * box.min.y) * view.scale;
    view.bottom = kHeight - 90 + (box.min.z + 0.3 * box.min.y) * view.scale;
    std::fprintf(file, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" font-family=\"sans-serif\">\n", kWidth, kHeight);
    std::fprintf(file, "<rect width=\"100%%\" height=\"100%%\" fill=\"white\"/>\n");
    std::fprintf(file, "<text x=\"10\" y=\"22\" font-size=\"16\">Two versions of %s (%d one-face models), three faces lifted: what changed</text>\n",
                 kPartName, faces);
    std::fprintf(file, "<text x=\"10\" y=\"42\" font-size=\"13\">changed models: %d of the old version, %d of the new (tolerance %.2f)</text>\n", changedOld,
                 changedNew, kTolerance);
    const char* fills[3] = {"#b0b0b0", "#d000d0", "#2050e0"};
    // Nothing is sorted by depth: the unchanged set is painted first so that the changed ones come
    // on top, and half opacity keeps what lies beneath visible.
    for (int s = 0; s < 3; ++s)
        for (const ZrPtr<ZrRepresentationItem>& item : sets[s]->GetItems())
            for (const DemoTriangle& t : ItemTriangles(*item))
                std::fprintf(file, "<polygon fill=\"%s\" fill-opacity=\"0.5\" stroke=\"%s\" stroke-width=\"0.2\" points=\"%.1f,%.1f %.1f,%.1f %.1f,%.1f\"/>\n",
                             fills[s], fills[s], view.X(t[0]), view.Y(t[0]), view.X(t[1]), view.Y(t[1]), view.X(t[2]), view.Y(t[2]));
    const char* labels[3] = {"unchanged: found on the old version", "old version, not found on the new (moved away)",
                             "new version, not found on the old (moved here)"};
    for (int s = 0; s < 3; ++s) {
        // The baselines fall at 640, 658 and 676; each swatch starts 10 units higher to line up
        // with its text.
        const double y = kHeight - 60 + 18 * s;
        std::fprintf(file, "<rect x=\"10\" y=\"%.0f\" width=\"24\" height=\"12\" fill=\"%s\"/>\n", y - 10, fills[s]);
        std::fprintf(file, "<text x=\"42\" y=\"%.0f\" font-size=\"13\">%s</text>\n", y, labels[s]);
    }
    std::fprintf(file, "</svg>\n");
    std::fclose(file);
}

void RunSurfaceComparison(const std::string& outputDir)
{
    ZrPtr<ZrBrepData> part;
    if (ZrBrepData::ReadBrepFile(kPart, part) != 0) {
        std::printf("%s cannot be read (Debian's occt-misc package): nothing compared\n", kPart);
        return;
    }
    const ZrgBoundingBox box = part->GetBox();
    const ZrgVector3d extent = box.max - box.min;
    // A box of 3 x 4 x 12 has the diagonal 13, so its faces would rise by 3.9.
    const double lift = kLift * std::sqrt(Dot(extent, extent));
    const int n = part->GetNbFaces();
    // For 10 faces these are faces 1, 5 and 9.
    const int lifted[3] = {1, n / 2, n - 1};
    ZrSArray<ZrPtr<ZrBrepModel>> before, after;
    for (int i = 0; i < n; ++i) {
        before.Add(ZrPtr<ZrBrepModel>(new ZrBrepModel(part->CopyFace(i))));
        // The new version gets its own model of the face, so the transformation set below does not
        // touch the one in before.
        ZrPtr<ZrBrepModel> model(new ZrBrepModel(part->CopyFace(i)));
        if (i == lifted[0] || i == lifted[1] || i == lifted[2]) {
            ZrgAxis2Placement placement;
            placement.SetOrigin({0.0, 0.0, lift});
            // Unit scales make the placement a pure shift along z.
            const double scale[3] = {1.0, 1.0, 1.0};
            model->SetTransformation(new ZrCartesianTransformation3d(placement, scale));
        }
        after.Add(model);
    }

    ZrSArray<ZrCompareResult> oldResults, newResults;
    ZrSArray<ZrSet*> sets;
    const auto start = std::chrono::steady_clock::now();
    const int status = CompareZrSurfaces(before, after, kTolerance, oldResults, newResults, &sets, nullptr, nullptr, nullptr);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The sets come back as raw pointers. Holding them before the status check covers the early
    // return too, and keeps them alive until the picture is written.
    std::vector<ZrPtr<ZrSet>> owned(sets.begin(), sets.end());
    if (status != 0) {
        std::printf("the comparison failed with status %d\n", status);
        return;
    }
    int changedOld = 0, changedNew = 0;
    std::string changed;
    // Results are read by face number, since both versions were filled in face order.
    for (int i = 0; i < n; ++i) {
        changedOld += !oldResults[i].unchanged;
        changedNew += !newResults[i].unchanged;
        if (!newResults[i].unchanged) changed += " " + std::to_string(i);
    }
    std::printf("%s split into %d one-face models; faces %d, %d and %d lifted by %.2f in the new version\n", kPartName, n, lifted[0], lifted[1],
                lifted[2], lift);
    std::printf("  compared in %.2f s at tolerance %.2f: %d old and %d new models changed (new ones:%s)\n", seconds, kTolerance, changedOld, changedNew,
                changed.c_str());
    std::printf("  difference items: %u found, %u old not found, %u new not found\n", sets[0]->GetItems().GetSize(), sets[1]->GetItems().GetSize(),
                sets[2]->GetItems().GetSize());
    const std::string path = outputDir + "/surface_comparison.svg";
    WritePicture(path, sets, box, n, changedOld, changedNew);
    std::printf("  picture: %s\n", path.c_str());
}

// Constructed during static initialisation, before main reads the registry; 72 sets its place
// among the sections.
const DemoRegistration registration(72, "comparison of two versions of a part, face by face", RunSurfaceComparison);

}  // namespace
