// Property reports of a small product structure: an occurrence with its attributes, its product
// definition (the file it came from), a block solid of its feature history and the B-rep model of
// a sample part of occt-misc. The host places the occurrence through the writer data; the report
// accumulates the box of what it described, in the world frame.
#include <cstdio>
#include <sstream>
#include <string>

#include "demo_sections.h"
#include "zrkernel/brep_data.h"
#include "zrkernel/modeller_attributes.h"
#include "zrkernel/product_occurrence.h"
#include "zrkernel/solid_primitives.h"
#include "zrmivo/writer_data_properties.h"

namespace {

constexpr const char* kSamplePart = "/usr/share/opencascade/data/occ/Pump_Nut.brep";
// Writer flags: 0x1 boxes, 0x2 the detail lines.
constexpr int kFlags = 0x1 | 0x2;
// Where the host puts the occurrence: a shift along x, no turn, no scale.
const ZrgVector3d kOccurrenceOrigin{100.0, 0.0, 0.0};

std::wstring WithoutCarriageReturns(std::wstring text)
{
    std::erase(text, L'\r');
    return text;
}

void PrintBox(const char* what, const ZrgBoundingBox& box)
{
    std::printf("%s: x %.3f .. %.3f, y %.3f .. %.3f, z %.3f .. %.3f\n", what, box.min.x, box.max.x, box.min.y, box.max.y, box.min.z, box.max.z);
}

void RunProductReport(const std::string& outputDir)
{
    ZrPtr<ZrBrepData> data;
    if (ZrBrepData::ReadBrepFile(kSamplePart, data) != 0) {
        std::printf("cannot read %s (Debian's occt-misc)\n", kSamplePart);
        return;
    }
    const ZrPtr<ZrBrepModel> part = new ZrBrepModel(data);
    const ZrPtr<ZrBlockSolid> stock = new ZrBlockSolid(ZrgAxis2Placement(), 60.0, 60.0, 25.0);

    const ZrPtr<ZrProductDefinition> definition = new ZrProductDefinition;
    definition->AddItem(stock);
    definition->AddItem(part);
    definition->OriginatingFile() = new ZrOriginatingFile(ZrString(L"pump_nut.prt"));
    definition->GetOriginatingFile()->GetInformation().Add(ZrString(L"revision B"));
    ZrProductOccurrence occurrence;
    occurrence.EntityContainer() = definition.Get();
    ZrModellerAttribute material{ZrString(L"Material")};
    material.GetEntries().Add(ZrModellerAttributeEntry::Text(ZrString(L"Name"), "Bronze"));
    material.GetEntries().Add(ZrModellerAttributeEntry::Real(ZrString(L"Density"), 8.8));
    ZrAddModellerAttribute(occurrence, material);

    std::wostringstream text;
    ZrosStream stream(text);
    ZrgBoundingBox ownBox;
    {
        // A report at the identity gives the part's box in its own frame. (Destroying a writer data
        // removes the describers; the next one installs them again.)
        ZrWriterDataProperties own(stream, kFlags);
        part->WriteProperties(&own);
        ownBox = own.Box();
    }
    text.str(L"");
    ZrWriterDataProperties report(stream, kFlags);
    ZrgAxis2Placement placement;
    placement.SetOrigin(kOccurrenceOrigin);
    report.CurrentPlacement() = ZrWriterDataProperties::ZrPropMatrix(placement, false, 1.0, {1.0, 1.0, 1.0});
    const auto write = [&](const char* what, auto& entity) {
        text.str(L"");
        entity.WriteProperties(&report);
        std::printf("\n-- the report of %s --\n%ls", what, WithoutCarriageReturns(text.str()).c_str());
    };
    write("the occurrence", occurrence);
    write("its product definition", *definition);
    write("the block solid of its history", *stock);
    write("the B-rep model of the part", *part);

    std::printf("\nLengths are in model units (millimetres for the sample part); the writer flags are %d (boxes and detail lines).\n", kFlags);
    PrintBox("\nThe part's box in its own frame", ownBox);
    std::printf("The host places the occurrence at (%.0f, %.0f, %.0f); the report adds each B-rep it describes to its box there.\n", kOccurrenceOrigin.x,
                kOccurrenceOrigin.y, kOccurrenceOrigin.z);
    PrintBox("The box of the whole report (world frame)", report.Box());
    (void)outputDir;
}

const DemoRegistration registration(61, "property reports of a product structure", RunProductReport);

}  // namespace
