#pragma once
// The line forms of every property report. A label is a message key with its default text; its
// catalogue text (LookupMessage) is written, the default when no catalogue knows the key. A line
// ends with L"\r" and std::endl, so with a carriage return and a line feed. Numbers go through the
// stream's number output (fixed notation at the stream's width and precision); integers through the
// stream's own integer insertion.
#include "zrkernel/os_stream.h"
#include "zrtolm/vector3d.h"

// A fixed text of a report: its message key ("STEP:565") and the text shown without a catalogue.
struct ZrReportLabel {
    const wchar_t* key;
    const wchar_t* defaultText;
};

// The label's text alone.
void WriteLabel(ZrosStream& stream, const ZrReportLabel& label);
// The report's line end.
void WriteLineEnd(ZrosStream& stream);
// The literal L"\r\n" alone: the line end, without a flush, of the lines that the reports end so.
void WriteCrLf(ZrosStream& stream);
// The label, then a line end.
void WriteTextLine(ZrosStream& stream, const ZrReportLabel& label);
// The label (whose text carries its own separator), the number, a line end.
void WriteValueLine(ZrosStream& stream, const ZrReportLabel& label, double value);
// x, L"\t ", y, L"\t ", z: each component multiplied by factor.
void WriteVector(ZrosStream& stream, const ZrgVector3d& vector, double factor);
// The label, the vector as WriteVector writes it, a line end.
void WriteVectorLine(ZrosStream& stream, const ZrReportLabel& label, const ZrgVector3d& vector, double factor);
// A point in running form: the label (ending in "x = "), x, ", y = ", y, ", z = ", z, a line end;
// the coordinates multiplied by factor. WriteRunningPoint writes it without the line end.
void WriteRunningPoint(ZrosStream& stream, const ZrReportLabel& label, const ZrgVector3d& point, double factor);
void WriteRunningPointLine(ZrosStream& stream, const ZrReportLabel& label, const ZrgVector3d& point, double factor);
// The line of a curve or surface that has no writer.
void WriteUnknownType(ZrosStream& stream);
