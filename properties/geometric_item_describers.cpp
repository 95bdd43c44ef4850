// The reports of geometric items, and the extents they add to the report's box.
#include "properties/describer_geometry.h"
#include "properties/describer_labels.h"
#include "properties/entity_describers.h"
#include "properties/report_boxes.h"
#include "properties/report_labels.h"
#include "zrkernel/geometric_items.h"
#include "zrkernel/representation_item.h"
#include "zrkernel/surface_item.h"

namespace {

// The title of a B-rep by its kind, or null when it is of none of them.
const ZrReportLabel* BrepTitle(const ZrBrepModel& model)
{
    if (model.IsFaceted()) {
        if (model.IsSolid()) return &kLabelFacetedSolid;
        if (model.IsSurface() || model.IsOpenShell()) return &kLabelFacetedSurface;
        return nullptr;
    }
    if (model.IsSolid()) return &kLabelSolidModel;
    if (model.IsSurface()) return &kLabelSurfaceModel;
    if (model.IsOpenShell()) return &kLabelOpenShellModel;
    return nullptr;
}

// The face count of the model's polygonal data, else of its tessellation; nothing with neither.
void WritePolygonalFaceCount(ZrosStream& stream, const ZrBrepModel& model)
{
    if (const ZrPolyBrepData* polygonal = model.GetPolyBrepData())
        WriteCountLine(stream, kLabelFaceCount, polygonal->GetNbFaces());
    else if (const ZrAnyTessData* tessellation = model.GetTessellation())
        WriteCountLine(stream, kLabelFaceCount, tessellation->GetNbFaces());
}

}  // namespace

// The box comes from the tessellation when the model has one, else from the exact geometry; it is
// added whatever the writer flags.
int WriteBrepProperties(const ZrBrepModel* model, ZrWriterData* writerData)
{
    const ZrDescriberReport report(writerData);
    if (!model || !report) return -1;
    ZrosStream& stream = report.Stream();
    if (const ZrReportLabel* title = BrepTitle(*model)) WriteTextLine(stream, *title);
    const unsigned exactFaces = model->GetFaces().GetSize();
    if (exactFaces != 0)
        WriteCountLine(stream, kLabelFaceCount, exactFaces);
    else
        WritePolygonalFaceCount(stream, *model);
    model->ZrGeometricItem::WriteProperties(writerData);
    ZrWriterDataProperties& data = report.Data();
    ZrgBoundingBox box;
    AddTessellationBox(model, &box, nullptr);
    if (!box.IsValid()) AddBrepBox(*model, data.CurrentPlacement(), data.CurrentAxis(), &box);
    data.Box().Add(box);
    return 0;
}

// The curve writer writes the item's curve with its title; the tessellation's box is added only
// with the flag 0x1.
int WriteCurveItemProperties(const ZrCurve* curve, ZrWriterData* writerData)
{
    const ZrDescriberReport report(writerData);
    if (!curve || !report) return -1;
    curve->ZrGeometricItem::WriteProperties(writerData);
    WriteCurveItem(report, *curve);
    if (report.Options() & 0x1) {
        ZrgBoundingBox box;
        AddTessellationBox(curve, &box, nullptr);
        if (box.IsValid()) report.Data().Box().Add(box);
    }
    return 0;
}

// The point is added to the box only when boxes are asked for and several entities are selected.
// A point without coordinates has no line of its own.
int WritePointProperties(const ZrPoint* point, ZrWriterData* writerData)
{
    const ZrDescriberReport report(writerData);
    if (!point || !report) return -1;
    ZrWriterDataProperties& data = report.Data();
    if ((report.Options() & 0x1) && data.IsMultipleSel()) AddPointToBox(*point, data.CurrentPlacement(), data.CurrentAxis(), &data.Box());
    if (const ZrgVector3d* coordinates = point->GetPoint()) WriteRunningPointCrLf(report.Stream(), kLabelPointX, *coordinates, report.Unit());
    point->ZrGeometricItem::WriteProperties(writerData);
    return 0;
}

// The box is added whatever the flags; the face count only with detail lines.
int WriteFacetedSolidProperties(const ZrFacetedSolid* solid, ZrWriterData* writerData)
{
    return WriteEntityReport<ZrGeometricItem>(solid, writerData, ZrTitlePlace::BeforeBaseReport, kLabelFacetedSolid,
                                              [](const ZrDescriberReport& report, const ZrFacetedSolid& faceted) {
                                                  ZrgBoundingBox box;
                                                  faceted.ComputeBox(box, 0);
                                                  if (box.IsValid()) report.Data().Box().Add(box);
                                                  if (report.Options() & 0x6) WritePolygonalFaceCount(report.Stream(), faceted);
                                              });
}

int WriteGeometricSetProperties(const ZrGeometricSet* set, ZrWriterData* writerData)
{
    return WriteEntityReport<ZrGeometricItem>(set, writerData, ZrTitlePlace::BeforeBaseReport, kLabelGeometricSet,
                                              [](const ZrDescriberReport& report, const ZrGeometricSet& entities) {
                                                  WriteCountLine(report.Stream(), kLabelEntityCount, entities.GetNumberOfEntities());
                                              });
}

// A plane with a surface is the surface's report, which has its own title.
int WritePlaneProperties(const ZrPlane* plane, ZrWriterData* writerData)
{
    const ZrDescriberReport report(writerData);
    if (!plane || !report) return -1;
    if (const ZrgSurface* surface = plane->GetSurface())
        WriteReportSurface(report, surface);
    else
        WriteTextLine(report.Stream(), kLabelPlane);
    plane->ZrSurfaceItem::WriteProperties(writerData);
    return 0;
}
