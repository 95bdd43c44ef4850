// The reports of swept and generated solids: their directions and dimensions, their basis,
// contour, spine and profile curves through the curve writers, and the truncated prism's planes
// through the surface writers.
#include <cmath>
#include <ostream>

#include "properties/describer_geometry.h"
#include "properties/describer_labels.h"
#include "properties/entity_describers.h"
#include "zrkernel/solid_swept.h"
#include "zrkernel/step_guard.h"

namespace {

// The list's count (null entries included), an empty line, then each curve followed by a line end.
void WriteBasisCurves(const ZrDescriberReport& report, const ZrCurveItemList& curves)
{
    ZrosStream& stream = report.Stream();
    WriteTextLine(stream, kLabelBasisCurves);
    const int count = static_cast<int>(curves.GetSize());
    WriteCountLine(stream, kLabelCurveCount, count);
    WriteLineEnd(stream);
    for (int i = 0; i < count; ++i) {
        if (const ZrCurve* curve = curves[i]) {
            WriteCurveItem(report, *curve);
            WriteLineEnd(stream);
        }
    }
}

// The origin of the plane's surface placement, when its surface has one.
const ZrgVector3d* PlaneOrigin(const ZrPlane& plane)
{
    const ZrgSurface* surface = plane.GetSurface();
    const ZrgPlacementRecord* record = surface ? surface->GetPlacement() : nullptr;
    return record ? &record->placement.Origin() : nullptr;
}

// The sweep and the VVOL solid differ only in their titles. The axis system's origin is not written.
int WriteProfileSweptReport(const ZrProfileSweptSolid* solid, ZrWriterData* writerData, const ZrReportLabel& title)
{
    return WriteSolidReport(solid, writerData, title, [](const ZrDescriberReport& report, const ZrProfileSweptSolid& swept) {
        ZrosStream& stream = report.Stream();
        WriteTextLine(stream, kLabelSpineCurve);
        if (const ZrCurve* spine = swept.GetSpineCurve()) WriteCurveItem(report, *spine);
        WriteLineEnd(stream);
        WriteTextLine(stream, kLabelProfileCurve);
        if (const ZrCurve* profile = swept.GetProfileCurve()) WriteCurveItem(report, *profile);
        WriteLineEnd(stream);
        const ZrgAxis2Placement axes = swept.GetAxisSystem();
        WriteTextLine(stream, kLabelSweepAxisSystem);
        WriteRunningPointCrLf(stream, kLabelXAxisX, axes.Axis3(), 1.0);
        WriteRunningPointCrLf(stream, kLabelYAxisX, axes.Axis2(), 1.0);
        WriteRunningPointCrLf(stream, kLabelZAxisX, axes.Axis1(), 1.0);
    });
}

}  // namespace

int WriteSolidOfLinearExtrusionProperties(const ZrSolidOfLinearExtrusion* extrusion, ZrWriterData* writerData)
{
    return WriteSolidReport(extrusion, writerData, kLabelLinearExtrusion, [](const ZrDescriberReport& report, const ZrSolidOfLinearExtrusion& solid) {
        WriteRunningPointCrLf(report.Stream(), kLabelDirectionX, DirectionOf(solid.GetDirection()), 1.0);
        WriteValueLine(report.Stream(), kLabelDepth, solid.GetDepth() * report.Unit());
        WriteLineEnd(report.Stream());
        WriteBasisCurves(report, solid.GetBasisCurves());
    });
}

// The angles are written as held.
int WriteSolidOfRevolutionProperties(const ZrSolidOfRevolution* revolution, ZrWriterData* writerData)
{
    return WriteSolidReport(revolution, writerData, kLabelRevolution, [](const ZrDescriberReport& report, const ZrSolidOfRevolution& solid) {
        ZrosStream& stream = report.Stream();
        WriteRunningPointCrLf(stream, kLabelPositionX, solid.GetPosition(), report.Unit());
        WriteRunningPointCrLf(stream, kLabelDirectionX, DirectionOf(solid.GetDirection()), 1.0);
        WriteValueLine(stream, kLabelStartAngleValue, solid.GetStartAngle());
        WriteValueLine(stream, kLabelEndAngleValue, solid.GetEndAngle());
        WriteLineEnd(stream);
        WriteBasisCurves(report, solid.GetBasisCurves());
    });
}

// Both planes must be there (else the report ends before the title); they are kept loaded while the
// report is written. The distance is that of the two planes' origins, whatever their orientation;
// a plane without a placed surface has no origin, so the distance line is left out and its surface
// gets the "Unknown type" line.
int WriteTruncatedPrismSolidProperties(const ZrTruncatedPrismSolid* prism, ZrWriterData* writerData)
{
    const ZrDescriberReport report(writerData);
    if (!prism || !report) return -1;
    prism->ZrSolidItem::WriteProperties(writerData);
    const ZrPtr<ZrPlane> plane1 = prism->GetPlane1();
    const ZrPtr<ZrPlane> plane2 = prism->GetPlane2();
    const ZrStepProtectedInMemory guard1(&Required(plane1.Get()));
    const ZrStepProtectedInMemory guard2(&Required(plane2.Get()));
    ZrosStream& stream = report.Stream();
    const double unit = report.Unit();
    WriteTextLine(stream, kLabelTruncatedPrism);
    WriteRunningPointCrLf(stream, kLabelDirectionX, DirectionOf(prism->GetDirection()), 1.0);
    WriteValueLine(stream, kLabelDepth, prism->GetDepth() * unit);
    const ZrgVector3d* origin1 = PlaneOrigin(*plane1);
    const ZrgVector3d* origin2 = PlaneOrigin(*plane2);
    if (origin1 && origin2) {
        const ZrgVector3d offset = *origin1 - *origin2;
        WriteValueLine(stream, kLabelPlaneDistance, Length(offset) * unit);
    }
    WriteLineEnd(stream);
    WriteTextLine(stream, kLabelPlane1);
    WriteReportSurface(report, plane1->GetSurface());
    WriteTextLine(stream, kLabelPlane2);
    WriteReportSurface(report, plane2->GetSurface());
    WriteLineEnd(stream);
    WriteBasisCurves(report, prism->GetBasisCurves());
    return 0;
}

// Contour curves are numbered from 0; a null entry uses up its number.
int WriteSgenProperties(const ZrSgen* sgen, ZrWriterData* writerData)
{
    return WriteSolidReport(sgen, writerData, kLabelSgen, [](const ZrDescriberReport& report, const ZrSgen& solid) {
        ZrosStream& stream = report.Stream();
        const ZrCurveItemList& curves = solid.GetContourCurves();
        const int count = static_cast<int>(curves.GetSize());
        WriteCountLine(stream, kLabelContourCount, count);
        for (int i = 0; i < count; ++i) {
            const ZrCurve* curve = curves[i];
            if (!curve) continue;
            WriteLabel(stream, kLabelContourCurve);
            stream.GetStream() << i << L" : \r" << std::endl;
            WriteCurveItem(report, *curve);
            WriteLineEnd(stream);
        }
        if (solid.GetCloseInU()) WriteTextLine(stream, kLabelCloseInU);
        if (solid.GetCloseInV()) WriteTextLine(stream, kLabelCloseInV);
    });
}

int WriteSweepProperties(const ZrSweep* sweep, ZrWriterData* writerData) { return WriteProfileSweptReport(sweep, writerData, kLabelSweep); }

int WriteVvolProperties(const ZrVvol* vvol, ZrWriterData* writerData) { return WriteProfileSweptReport(vvol, writerData, kLabelVvol); }
