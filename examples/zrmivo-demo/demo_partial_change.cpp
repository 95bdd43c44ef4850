// A face that changed only in part: the largest planar face of a sample part against a copy slid
// along its own plane. CompareZrSurfaces cuts the new face along the old face's edges and reports
// the part found on the old version apart from the part that is new.
#include <cmath>
#include <cstdio>
#include <string>

#include "demo_items.h"
#include "demo_sections.h"
#include "demo_svg.h"
#include "zrkernel/brep_data.h"
#include "zrmivo/comparison.h"
#include "zrtolm/surface_elementary.h"

namespace {

constexpr const char* kPart = "/usr/share/opencascade/data/occ/Pump_Nut.brep";
constexpr double kTolerance = 0.01;
// The slide, in diagonals of the face's box.
constexpr double kSlide = 0.25;

double Diagonal(const ZrgBoundingBox& box) { return Length(box.max - box.min); }

void RunPartialChange(const std::string& outputDir)
{
    ZrPtr<ZrBrepData> part;
    if (ZrBrepData::ReadBrepFile(kPart, part) != 0) {
        std::printf("%s cannot be read (Debian's occt-misc package): nothing compared\n", kPart);
        return;
    }
    // The planar face with the largest box.
    int chosen = -1;
    double largest = 0.0;
    ZrgVector3d slideAxis, normal;
    for (int i = 0; i < part->GetNbFaces(); ++i) {
        const ZrPtr<ZrBrepModel> model(new ZrBrepModel(part->CopyFace(i)));
        const ZrgSurface* surface = model->GetSurface();
        if (!surface || !surface->IsKindOf(kZrgKindPlane) || !surface->GetPlacement()) continue;
        const double size = Diagonal(model->GetBrepData()->GetBox());
        if (size <= largest) continue;
        largest = size, chosen = i;
        slideAxis = surface->GetPlacement()->MapVector({1.0, 0.0, 0.0});
        normal = surface->GetPlacement()->MapVector({0.0, 0.0, 1.0});
    }
    if (chosen < 0) {
        std::printf("no planar face in %s: nothing compared\n", kPart);
        return;
    }
    slideAxis = slideAxis * (1.0 / Length(slideAxis));
    normal = normal * (1.0 / Length(normal));
    const double slide = kSlide * largest;

    ZrSArray<ZrPtr<ZrBrepModel>> before, after;
    before.Add(ZrPtr<ZrBrepModel>(new ZrBrepModel(part->CopyFace(chosen))));
    ZrPtr<ZrBrepModel> moved(new ZrBrepModel(part->CopyFace(chosen)));
    ZrgAxis2Placement placement;
    placement.SetOrigin(slideAxis * slide);
    const double scale[3] = {1.0, 1.0, 1.0};
    moved->SetTransformation(new ZrCartesianTransformation3d(placement, scale));
    after.Add(moved);

    ZrSArray<ZrCompareResult> oldResults, newResults;
    ZrSArray<ZrSet*> sets;
    const int status = CompareZrSurfaces(before, after, kTolerance, oldResults, newResults, &sets, nullptr, nullptr, nullptr);
    std::vector<ZrPtr<ZrSet>> owned(sets.begin(), sets.end());
    if (status != 0) {
        std::printf("the comparison failed with status %d\n", status);
        return;
    }
    double areas[3] = {0.0, 0.0, 0.0};
    ZrgBoundingBox fit;
    for (int s = 0; s < 3; ++s)
        for (const ZrPtr<ZrRepresentationItem>& item : sets[s]->GetItems())
            for (const DemoTriangle& t : ItemTriangles(*item)) {
                areas[s] += 0.5 * Length(Cross(t[1] - t[0], t[2] - t[0]));
                for (const ZrgVector3d& p : t) fit.AddPoint(p);
            }
    std::printf("planar face %d of Pump_Nut.brep slid by %.2f along its plane (tolerance %.2f)\n", chosen, slide, kTolerance);
    std::printf("  old face: %s; new face: %s\n", oldResults[0].unchanged ? "unchanged" : "changed", newResults[0].unchanged ? "unchanged" : "changed");
    std::printf("  new face cut into its part found on the old version (area %.2f) and its added part (area %.2f); old part not found: area %.2f\n",
                areas[0], areas[2], areas[1]);
    if (!fit.IsValid()) return;

    const DemoStroke found{"#a0a0a0", 6.0}, oldPart{"#d000d0", 6.0}, added{"#2050e0", 6.0};
    DemoPicture picture(620, 560, "A face slid along its plane: the new face reported part by part");
    const DemoPanel panel = picture.AddPanel(10, 0, 600, 480, "onto the face's plane", slideAxis, Cross(normal, slideAxis), fit);
    const char* colours[3] = {found.colour, oldPart.colour, added.colour};
    for (int s = 0; s < 3; ++s)
        for (const ZrPtr<ZrRepresentationItem>& item : sets[s]->GetItems())
            for (const DemoTriangle& t : ItemTriangles(*item)) picture.Triangle(panel, t[0], t[1], t[2], colours[s]);
    picture.Legend({{found, "new face, found on the old version"},
                    {oldPart, "old face, not found on the new (the part slid away)"},
                    {added, "new face, not found on the old (the part slid in)"}});
    const std::string path = outputDir + "/partial_change.svg";
    if (picture.Save(path)) std::printf("  picture: %s\n", path.c_str());
}

const DemoRegistration registration(73, "a face that changed only in part, reported region by region", RunPartialChange);

}  // namespace
