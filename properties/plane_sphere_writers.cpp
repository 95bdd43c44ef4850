// ZrgPlanePropertiesWriter and ZrgSpherePropertiesWriter: the reports of planes and spheres.
#include "properties/report_labels.h"
#include "properties/surface_writers.h"
#include "zrtolm/surface_elementary.h"

// The plane's frame from its placement record; the record's axis scale factors are not used.
int ZrgPlanePropertiesWriter::Write()
{
    const ZrgSurface* plane = HeldSurface<ZrgSurface>(kZrgKindPlane);
    if (!plane) return -1;
    ZrosStream& stream = *m_stream;
    WriteTextLine(stream, kLabelPlane);
    if (!HasDetail()) return 0;
    ZrgAxis2Placement placement;
    if (const ZrgPlacementRecord* record = plane->GetPlacement()) placement = record->placement;
    WriteTextLine(stream, kLabelWideColumns);
    WriteVectorLine(stream, kLabelPlaneOrigin, placement.Origin(), m_unit);
    WriteVectorLine(stream, kLabelNormal, placement.Axis1(), 1.0);
    WriteVectorLine(stream, kLabelTangent1, placement.Axis3(), 1.0);
    WriteVectorLine(stream, kLabelTangent2, placement.Axis2(), 1.0);
    return 0;
}

int ZrgSpherePropertiesWriter::Write()
{
    const ZrgSphere* sphere = HeldSurface<ZrgSphere>(kZrgKindSphere);
    if (!sphere) return -1;
    ZrosStream& stream = *m_stream;
    WriteTextLine(stream, kLabelSphere);
    if (!HasDetail()) return 0;
    ZrgAxis2Placement placement;
    double radius = 0.0;
    ZrgVector3d scale;
    sphere->GetData(placement, radius, scale);
    WriteTextLine(stream, kLabelColumns);
    WriteVectorLine(stream, kLabelOrigin, placement.Origin(), m_unit);
    WriteValueLine(stream, kLabelRadius, m_unit * radius * scale.x);
    return 0;
}
