// The reports of solids bounded by other items: a B-rep item is shown by the surfaces of its faces,
// a shell-based surface model by that fact alone.
#include "properties/describer_geometry.h"
#include "properties/describer_labels.h"
#include "properties/entity_describers.h"
#include "zrkernel/mirror_primitive.h"
#include "zrkernel/solid_bounded.h"
#include "zrkernel/step_guard.h"

namespace {

bool IsShellModel(const ZrRepresentationItem& item) { return item.IsKindOf(kZrKindShellBasedSurfaceModel); }

// The two half-space solids differ only in their titles. The B-rep test comes first here.
int WriteHalfSpaceReport(const ZrHalfSpaceSolid* halfSpace, ZrWriterData* writerData, const ZrReportLabel& title)
{
    return WriteSolidReport(halfSpace, writerData, title, [](const ZrDescriberReport& report, const ZrHalfSpaceSolid& solid) {
        ZrosStream& stream = report.Stream();
        const ZrPtr<ZrRepresentationItem> boundary = solid.GetBoundaryItem();
        if (!boundary || !boundary->IsKindOf(kZrKindHalfSpaceBoundary)) ThrowStrongAssertFailed();
        if (const ZrBrepModel* model = AsBrepModel(boundary))
            WriteBrepSurfaces(report, *model);
        else if (IsShellModel(*boundary))
            WriteTextLine(stream, kLabelShellBasedSurfaceModel);
        WriteLineEnd(stream);
        WriteTextLine(stream, kLabelNormalOrientation);
        WriteTextLine(stream, solid.IsNormalToInterior() ? kLabelToInterior : kLabelToExterior);
    });
}

// The label, then the item's surfaces on the same line when it is a B-rep, else the "no
// information" line.
void WriteBoundingSurfaces(const ZrDescriberReport& report, const ZrReportLabel& label, const ZrRepresentationItem* item, const ZrReportLabel& missing)
{
    WriteLabel(report.Stream(), label);
    if (const ZrBrepModel* model = AsBrepModel(item))
        WriteBrepSurfaces(report, *model);
    else
        WriteTextLine(report.Stream(), missing);
}

}  // namespace

// The shell test comes first here.
int WriteClosePrimitiveProperties(const ZrClosePrimitive* primitive, ZrWriterData* writerData)
{
    return WriteSolidReport(primitive, writerData, kLabelClosePrimitive, [](const ZrDescriberReport& report, const ZrClosePrimitive& solid) {
        const ZrPtr<ZrRepresentationItem> closed = solid.GetClosedItem();
        const ZrRepresentationItem& item = Required(closed.Get());
        if (IsShellModel(item))
            WriteTextLine(report.Stream(), kLabelShellBasedSurfaceModel);
        else if (const ZrBrepModel* model = AsBrepModel(&item))
            WriteBrepSurfaces(report, *model);
    });
}

// Nothing follows the until surfaces.
int WriteFromUntilProperties(const ZrFromUntil* fromUntil, ZrWriterData* writerData)
{
    return WriteSolidReport(fromUntil, writerData, kLabelFromUntil, [](const ZrDescriberReport& report, const ZrFromUntil& solid) {
        WriteBoundingSurfaces(report, kLabelSurfaceFrom, solid.GetFrom(), kLabelNoFrom);
        WriteLineEnd(report.Stream());
        WriteBoundingSurfaces(report, kLabelSurfaceUntil, solid.GetUntil(), kLabelNoUntil);
    });
}

int WriteHalfSpaceSolidAgreedProperties(const ZrHalfSpaceSolidAgreed* halfSpace, ZrWriterData* writerData)
{
    return WriteHalfSpaceReport(halfSpace, writerData, kLabelHalfSpaceAgreed);
}

// The point is not written.
int WriteHalfSpaceSolidWithPointProperties(const ZrHalfSpaceSolidWithPoint* halfSpace, ZrWriterData* writerData)
{
    return WriteHalfSpaceReport(halfSpace, writerData, kLabelHalfSpaceWithPoint);
}

// The plane item is kept loaded while its surface is read; a plane without a surface writes nothing
// after "Plane : ".
int WriteMirrorTransformationPrimitiveProperties(const ZrMirrorTransformationPrimitive* mirror, ZrWriterData* writerData)
{
    return WriteSolidReport(mirror, writerData, kLabelMirrorPrimitive, [](const ZrDescriberReport& report, const ZrMirrorTransformationPrimitive& solid) {
        WriteTextLine(report.Stream(), kLabelMirrorPlane);
        ZrPtr<ZrRepresentationItem> plane;
        solid.GetMirrorPlane(plane);
        const ZrStepProtectedInMemory guard(&Required(plane.Get()));
        const auto* planeItem = dynamic_cast<const ZrPlane*>(plane.Get());
        if (const ZrgSurface* surface = planeItem ? planeItem->GetSurface() : nullptr) WriteReportSurface(report, surface);
    });
}

// A plane item without a surface gives the "Unknown type" line after "PLANE : ".
int WriteProjectionPrimitiveProperties(const ZrProjectionPrimitive* projection, ZrWriterData* writerData)
{
    return WriteSolidReport(projection, writerData, kLabelProjectionPrimitive, [](const ZrDescriberReport& report, const ZrProjectionPrimitive& solid) {
        ZrosStream& stream = report.Stream();
        const ZrPtr<ZrRepresentationItem> projected = solid.GetProjectedItem();
        const ZrRepresentationItem& item = Required(projected.Get());
        if (IsShellModel(item))
            WriteTextLine(stream, kLabelShellBasedSurfaceModel);
        else if (const ZrBrepModel* model = AsBrepModel(&item))
            WriteBrepSurfaces(report, *model);
        WriteLineEnd(stream);
        const ZrPtr<ZrPlane> plane = solid.GetPlane();
        const ZrStepProtectedInMemory guard(plane.Get());
        WriteTextLine(stream, kLabelProjectionPlane);
        if (plane) WriteReportSurface(report, plane->GetSurface());
        WriteLineEnd(stream);
        WriteRunningPointCrLf(stream, kLabelProjectionDirectionX, solid.GetDirection(), 1.0);
    });
}
