// The parameter and domain lines shared by the curve and surface writers.
#include "properties/writer_lines.h"

#include "properties/report_labels.h"

void WriteCurveParameterLines(ZrosStream& stream, const ZrgCurve& curve)
{
    WriteValueLine(stream, kLabelParameterStart, curve.GetInterval().start);
    WriteValueLine(stream, kLabelParameterEnd, curve.GetInterval().end);
}

void WriteDomainLines(ZrosStream& stream, const ZrgDomain& domain)
{
    WriteLabel(stream, kLabelParametersU);
    stream << domain.uMin;
    WriteValueLine(stream, kLabelParametersEnd, domain.uMax);
    WriteLabel(stream, kLabelParametersV);
    stream << domain.vMin;
    WriteValueLine(stream, kLabelParametersEnd, domain.vMax);
}
