// The report of a face: its name, its basis surface, and its trim curves in model space and in the
// surface's parameter space, loop by loop, each with its sense.
#include "properties/describer_geometry.h"
#include "properties/describer_labels.h"
#include "properties/entity_describers.h"
#include "properties/report_boxes.h"
#include "properties/report_labels.h"
#include "properties/trim_loop_lines.h"
#include "zrkernel/face.h"
#include "zrkernel/representation_item.h"

namespace {

// The loops, or a line saying there are none.
void WriteTrimCurves(const ZrDescriberReport& report, const ZrTArray<int>& loopSizes, const ZrSArray<ZrPtr<ZrgCurve>>& curves, const ZrTArray<bool>& senses,
                     const ZrReportLabel& curveLabel, const ZrReportLabel& none)
{
    if (curves.GetSize() == 0) {
        WriteLineEnd(report.Stream());
        WriteTextLine(report.Stream(), none);
    } else {
        WriteTrimLoops(report, loopSizes, curves, senses, curveLabel);
    }
}

}  // namespace

// No base report. The face's box (of the face in the tessellation of the item the host named) is
// added only when the host named an item.
int WriteFaceProperties(const ZrFace* face, ZrWriterData* writerData)
{
    const ZrDescriberReport report(writerData);
    if (!face || !report) return -1;
    ZrosStream& stream = report.Stream();
    WriteTextLine(stream, kLabelFace);
    const ZrSource* name = face->GetName();
    if (name && name->GetName()) {
        WriteLabel(stream, kLabelName);
        stream.GetStream() << name->GetName();
        WriteLineEnd(stream);
    }
    if (const ZrRepresentationItem* owner = report.Data().GetOptRepItem()) {
        ZrgBoundingBox box;
        const int index = face->GetIndex();
        AddTessellationBox(owner, &box, &index);
        if (box.IsValid()) report.Data().Box().Add(box);
    }

    const ZrPtr<ZrgSurface> basis = face->CreateBasisSurface(1);
    WriteTextLine(stream, kLabelBasisSurfaceInformation);
    if (basis) {
        WriteReportSurface(report, basis);
    } else {
        WriteLineEnd(stream);
        WriteTextLine(stream, kLabelNoBasisSurface);
    }

    ZrTArray<int> loopSizes;
    ZrTArray<bool> senses;
    ZrSArray<ZrPtr<ZrgCurve>> curves;
    face->Get3dTrimCurves(loopSizes, curves, senses, 1);
    WriteTrimCurves(report, loopSizes, curves, senses, kLabel3dTrimCurve, kLabelNo3dTrimCurves);
    ZrSArray<ZrPtr<ZrgCurve>> uvCurves;
    face->GetUvTrimCurves(loopSizes, uvCurves, senses, 1);
    WriteTrimCurves(report, loopSizes, uvCurves, senses, kLabelUvTrimCurve, kLabelNoUvTrimCurves);
    return 0;
}
