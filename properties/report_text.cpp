// The line forms of a report: labels, values, vectors and line ends.
#include "properties/report_text.h"

#include <ostream>

#include "properties/report_labels.h"
#include "zrmivo/messages.h"

void WriteLabel(ZrosStream& stream, const ZrReportLabel& label) { stream.GetStream() << LookupMessage(label.key, label.defaultText); }

void WriteLineEnd(ZrosStream& stream) { stream.GetStream() << L"\r" << std::endl; }

void WriteCrLf(ZrosStream& stream) { stream.GetStream() << L"\r\n"; }

void WriteTextLine(ZrosStream& stream, const ZrReportLabel& label)
{
    WriteLabel(stream, label);
    WriteLineEnd(stream);
}

void WriteValueLine(ZrosStream& stream, const ZrReportLabel& label, double value)
{
    WriteLabel(stream, label);
    stream << value;
    WriteLineEnd(stream);
}

void WriteVector(ZrosStream& stream, const ZrgVector3d& vector, double factor)
{
    stream << vector.x * factor;
    stream.GetStream() << L"\t ";
    stream << vector.y * factor;
    stream.GetStream() << L"\t ";
    stream << vector.z * factor;
}

void WriteVectorLine(ZrosStream& stream, const ZrReportLabel& label, const ZrgVector3d& vector, double factor)
{
    WriteLabel(stream, label);
    WriteVector(stream, vector, factor);
    WriteLineEnd(stream);
}

void WriteRunningPoint(ZrosStream& stream, const ZrReportLabel& label, const ZrgVector3d& point, double factor)
{
    WriteLabel(stream, label);
    stream << point.x * factor;
    WriteLabel(stream, kLabelRunningY);
    stream << point.y * factor;
    WriteLabel(stream, kLabelRunningZ);
    stream << point.z * factor;
}

void WriteRunningPointLine(ZrosStream& stream, const ZrReportLabel& label, const ZrgVector3d& point, double factor)
{
    WriteRunningPoint(stream, label, point, factor);
    WriteLineEnd(stream);
}

void WriteUnknownType(ZrosStream& stream) { WriteTextLine(stream, kLabelUnknownType); }
