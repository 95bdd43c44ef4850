// The reports of the solid primitives: the kernel's solid report, a title, then positions and
// directions in running form and the dimensions; the pipe's basis curve through the curve writers.
#include <cmath>
#include <numbers>

#include "properties/describer_geometry.h"
#include "properties/describer_labels.h"
#include "properties/entity_describers.h"
#include "properties/report_labels.h"
#include "zrkernel/solid_primitives.h"

namespace {

// The position and axis direction lines of a solid placed on an axis.
void WriteAxisLines(const ZrDescriberReport& report, const ZrAxisSolid& solid)
{
    WriteRunningPointCrLf(report.Stream(), kLabelPositionX, solid.GetPosition(), report.Unit());
    WriteRunningPointCrLf(report.Stream(), kLabelDirectionX, DirectionOf(solid.GetDirection()), 1.0);
}

}  // namespace

// The placement's Z axis is not written.
int WriteBlockSolidProperties(const ZrBlockSolid* block, ZrWriterData* writerData)
{
    return WriteSolidReport(block, writerData, kLabelBlockSolid, [](const ZrDescriberReport& report, const ZrBlockSolid& solid) {
        ZrosStream& stream = report.Stream();
        const double unit = report.Unit();
        const ZrgAxis2Placement& placement = solid.GetPlacement();
        WriteTextLine(stream, kLabelBlockAxisSystem);
        WriteRunningPointCrLf(stream, kLabelOriginX, placement.Origin(), unit);
        WriteRunningPointCrLf(stream, kLabelXAxisX, placement.Axis3(), 1.0);
        WriteRunningPointCrLf(stream, kLabelYAxisX, placement.Axis2(), 1.0);
        WriteTextLine(stream, kLabelBlock);
        WriteValueLine(stream, kLabelXDimension, solid.GetXDimension() * unit);
        WriteValueLine(stream, kLabelYDimension, solid.GetYDimension() * unit);
        WriteValueLine(stream, kLabelZDimension, solid.GetZDimension() * unit);
    });
}

int WriteHollowCylinderSolidProperties(const ZrHollowCylinderSolid* cylinder, ZrWriterData* writerData)
{
    return WriteSolidReport(cylinder, writerData, kLabelHollowCylinderSolid, [](const ZrDescriberReport& report, const ZrHollowCylinderSolid& solid) {
        WriteAxisLines(report, solid);
        WriteValueLine(report.Stream(), kLabelHeight, solid.GetHeight() * report.Unit());
        WriteValueLine(report.Stream(), kLabelRadin, solid.GetInnerRadius() * report.Unit());
        WriteValueLine(report.Stream(), kLabelRadout, solid.GetOuterRadius() * report.Unit());
    });
}

// The inner radius comes first, although the outer one is stored first.
int WriteHollowSphereSolidProperties(const ZrHollowSphereSolid* sphere, ZrWriterData* writerData)
{
    return WriteSolidReport(sphere, writerData, kLabelHollowSphereSolid, [](const ZrDescriberReport& report, const ZrHollowSphereSolid& solid) {
        WriteRunningPointCrLf(report.Stream(), kLabelCenterX, solid.GetCentre(), report.Unit());
        WriteValueLine(report.Stream(), kLabelRadin, solid.GetInnerRadius() * report.Unit());
        WriteValueLine(report.Stream(), kLabelRadout, solid.GetOuterRadius() * report.Unit());
    });
}

// The base radius is derived: tan(semi-angle) times the height.
int WriteRightCircularConeSolidProperties(const ZrRightCircularConeSolid* cone, ZrWriterData* writerData)
{
    return WriteSolidReport(cone, writerData, kLabelConeSolid, [](const ZrDescriberReport& report, const ZrRightCircularConeSolid& solid) {
        const double radius = std::tan(solid.GetSemiAngle() * std::numbers::pi / 180.0) * solid.GetHeight();
        WriteAxisLines(report, solid);
        WriteValueLine(report.Stream(), kLabelHeight, solid.GetHeight() * report.Unit());
        WriteValueLine(report.Stream(), kLabelRadiusValue, radius * report.Unit());
        WriteValueLine(report.Stream(), kLabelSemiAngleValue, solid.GetSemiAngle());
    });
}

int WriteRightCircularCylinderSolidProperties(const ZrRightCircularCylinderSolid* cylinder, ZrWriterData* writerData)
{
    return WriteSolidReport(cylinder, writerData, kLabelCylinderSolid, [](const ZrDescriberReport& report, const ZrRightCircularCylinderSolid& solid) {
        WriteAxisLines(report, solid);
        WriteValueLine(report.Stream(), kLabelHeight, solid.GetHeight() * report.Unit());
        WriteValueLine(report.Stream(), kLabelRadiusValue, solid.GetRadius() * report.Unit());
    });
}

int WriteSphereSolidProperties(const ZrSphereSolid* sphere, ZrWriterData* writerData)
{
    return WriteSolidReport(sphere, writerData, kLabelSphereSolid, [](const ZrDescriberReport& report, const ZrSphereSolid& solid) {
        WriteRunningPointCrLf(report.Stream(), kLabelCenterX, solid.GetCentre(), report.Unit());
        WriteValueLine(report.Stream(), kLabelRadiusValue, solid.GetRadius() * report.Unit());
    });
}

// The minor radius comes first.
int WriteTorusSolidProperties(const ZrTorusSolid* torus, ZrWriterData* writerData)
{
    return WriteSolidReport(torus, writerData, kLabelTorusSolid, [](const ZrDescriberReport& report, const ZrTorusSolid& solid) {
        WriteAxisLines(report, solid);
        WriteValueLine(report.Stream(), kLabelMinorRadiusValue, solid.GetMinorRadius() * report.Unit());
        WriteValueLine(report.Stream(), kLabelMajorRadiusValue, solid.GetMajorRadius() * report.Unit());
    });
}

// A pipe without a basis curve ends with the "BASIS CURVE INFORMATION" line.
int WritePipeSolidProperties(const ZrPipeSolid* pipe, ZrWriterData* writerData)
{
    return WriteSolidReport(pipe, writerData, kLabelPipeSolid, [](const ZrDescriberReport& report, const ZrPipeSolid& solid) {
        WriteValueLine(report.Stream(), kLabelRadin, solid.GetInnerRadius() * report.Unit());
        WriteValueLine(report.Stream(), kLabelRadout, solid.GetOuterRadius() * report.Unit());
        WriteLineEnd(report.Stream());
        WriteTextLine(report.Stream(), kLabelBasisCurveInformation);
        if (const ZrCurve* basis = solid.GetBasisCurve()) WriteCurveItem(report, *basis);
    });
}
