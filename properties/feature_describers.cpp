// The reports of the features made of elements: the kernel's solid report, a title, the number of
// elements, then one block per element numbered from 1.
#include <iterator>
#include <ostream>

#include "properties/describer_labels.h"
#include "properties/describer_support.h"
#include "properties/entity_describers.h"
#include "zrkernel/solid_features.h"

namespace {

// The common frame; writeElement writes one element's lines. The elements are read from a copy of
// the list, which holds a reference on each while the report is written.
template <class Feature, class WriteElement>
int WriteElementReport(const Feature* feature, ZrWriterData* writerData, const ZrReportLabel& title, const ZrReportLabel& countLabel,
                       WriteElement writeElement)
{
    return WriteSolidReport(feature, writerData, title, [&](const ZrDescriberReport& report, const Feature& entity) {
        ZrosStream& stream = report.Stream();
        const auto elements = entity.GetElements();
        const int count = static_cast<int>(elements.GetSize());
        WriteCountLine(stream, countLabel, count);
        WriteLineEnd(stream);
        for (int i = 0; i < count; ++i) {
            WriteLabel(stream, kLabelElement);
            stream.GetStream() << i + 1 << L" :\r" << std::endl;
            writeElement(report, Required(elements[i].Get()));
        }
    });
}

// Propagation modes 0 error, 1 automatic, 2 manual; any other code takes the feature's own text.
const ZrReportLabel& PropagationModeLabel(int mode, const ZrReportLabel& unknown)
{
    switch (mode) {
    case 0: return kLabelModeError;
    case 1: return kLabelModeAutomatic;
    case 2: return kLabelModeManual;
    default: return unknown;
    }
}

const ZrReportLabel& ChamferTypeLabel(int type)
{
    switch (type) {
    case 0: return kLabelChamferTwoDistances;
    case 1: return kLabelChamferDistanceAngle;
    default: return kLabelChamferUnknownType;
    }
}

const ZrReportLabel& FilletTypeLabel(int type)
{
    static constexpr const ZrReportLabel* kTypes[] = {&kLabelFilletSimpleFaceFace, &kLabelFilletSimple,     &kLabelFilletFaceFace,
                                                      &kLabelFilletRoundCorner,    &kLabelFilletTriTangent, &kLabelFilletVariableRadius};
    return type >= 0 && type < static_cast<int>(std::size(kTypes)) ? *kTypes[type] : kLabelFilletUnknownType;
}

}  // namespace

// Both offsets are lengths, whatever the chamfer type.
int WriteChamferProperties(const ZrChamfer* chamfer, ZrWriterData* writerData)
{
    return WriteElementReport(chamfer, writerData, kLabelChamfer, kLabelChamferCount, [](const ZrDescriberReport& report, const ZrChamferElement& element) {
        ZrosStream& stream = report.Stream();
        WriteTextLine(stream, ChamferTypeLabel(element.GetChamferType()));
        WriteTextLine(stream, PropagationModeLabel(element.GetPropagationMode(), kLabelChamferUnknownMode));
        WriteValueLine(stream, kLabelOffset1, element.GetOffset1() * report.Unit());
        WriteValueLine(stream, kLabelOffset2, element.GetOffset2() * report.Unit());
        WriteLineEnd(stream);
    });
}

int WriteFilletProperties(const ZrFillet* fillet, ZrWriterData* writerData)
{
    return WriteElementReport(fillet, writerData, kLabelFillet, kLabelFilletCount, [](const ZrDescriberReport& report, const ZrFilletElement& element) {
        ZrosStream& stream = report.Stream();
        WriteTextLine(stream, FilletTypeLabel(element.GetFilletType()));
        WriteTextLine(stream, PropagationModeLabel(element.GetPropagationMode(), kLabelFilletUnknownMode));
        WriteValueLine(stream, kLabelRadiusValue, element.GetRadius() * report.Unit());
        WriteLineEnd(stream);
    });
}

// The angle and the draft vector are written as held; no empty line follows an element.
int WriteDraftProperties(const ZrDraft* draft, ZrWriterData* writerData)
{
    return WriteElementReport(draft, writerData, kLabelDraft, kLabelDraftCount, [](const ZrDescriberReport& report, const ZrDraftElement& element) {
        WriteValueLine(report.Stream(), kLabelAngle, element.GetAngle());
        WriteRunningPointCrLf(report.Stream(), kLabelVectorX, element.GetVector(), 1.0);
    });
}

int WriteHollowProperties(const ZrHollow* hollow, ZrWriterData* writerData)
{
    return WriteElementReport(hollow, writerData, kLabelHollow, kLabelHollowCount, [](const ZrDescriberReport& report, const ZrHollowElement& element) {
        WriteValueLine(report.Stream(), kLabelOffset1, element.GetOffset1() * report.Unit());
        WriteValueLine(report.Stream(), kLabelOffset2, element.GetOffset2() * report.Unit());
        WriteLineEnd(report.Stream());
    });
}

int WriteThicknessProperties(const ZrThickness* thickness, ZrWriterData* writerData)
{
    return WriteElementReport(thickness, writerData, kLabelThickness, kLabelThicknessCount,
                              [](const ZrDescriberReport& report, const ZrThicknessElement& element) {
                                  WriteValueLine(report.Stream(), kLabelThicknessValue, element.GetThickness() * report.Unit());
                                  WriteLineEnd(report.Stream());
                              });
}
