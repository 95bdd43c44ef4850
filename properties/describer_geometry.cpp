// The geometry a describer writes: curve items and the surfaces of a B-rep.
#include "properties/describer_geometry.h"

#include "zrkernel/representation_item.h"
#include "zrmivo/geometry_properties_writers.h"

const ZrBrepModel* AsBrepModel(const ZrRepresentationItem* item)
{
    return item && item->IsKindOf(kZrKindBrepModel) ? dynamic_cast<const ZrBrepModel*>(item) : nullptr;
}

void WriteCurveItem(const ZrDescriberReport& report, const ZrCurve& item)
{
    const ZrCurveGeometry geometry(item);
    WriteCurveProperties(geometry.curve, &geometry.range, report.Options(), report.Stream(), report.Unit());
}

void WriteReportSurface(const ZrDescriberReport& report, const ZrgSurface* surface)
{
    WriteSurfaceProperties(surface, report.Options(), report.Stream(), report.Unit());
}

void WriteBrepSurfaces(const ZrDescriberReport& report, const ZrBrepModel& model)
{
    ZrTArray<ZrgSurface*> surfaces;
    model.GetSurfaces(surfaces);
    for (ZrgSurface* surface : surfaces)
        if (surface) WriteReportSurface(report, surface);
}
