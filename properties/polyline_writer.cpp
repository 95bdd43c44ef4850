// ZrgPolyLinePropertiesWriter: the report of a polyline.
#include <ostream>

#include "properties/curve_writers.h"
#include "properties/report_labels.h"
#include "zrtolm/polyline.h"

// The point count is written whatever the flags; the points, one tab-separated row each, with detail.
int ZrgPolyLinePropertiesWriter::Write()
{
    const ZrgPolyLine* polyline = HeldCurve<ZrgPolyLine>(kZrgKindPolyLine);
    if (!polyline) return -1;
    ZrosStream& stream = *m_stream;
    std::wostream& text = stream.GetStream();
    WriteTextLine(stream, kLabelPolyLineTitle);
    int dimension = 0;
    ZrTStructArray<ZrgVector3d> points;
    polyline->GetPoints(dimension, points);
    WriteLabel(stream, kLabelNumberOfPoints);
    text << static_cast<int>(points.GetSize());
    WriteLineEnd(stream);
    if (!HasDetail()) return 0;
    WriteTextLine(stream, kLabelListOfPoints);
    WriteLabel(stream, kLabelColumnX);
    text << L"\t";
    WriteLabel(stream, kLabelColumnY);
    text << L"\t";
    WriteLabel(stream, kLabelColumnZ);
    text.fill(L' ');
    WriteLineEnd(stream);
    for (const ZrgVector3d& point : points) {
        stream << point.x * m_unit;
        text << L"\t";
        stream << point.y * m_unit;
        text << L"\t";
        stream << point.z * m_unit;
        WriteLineEnd(stream);
    }
    WriteLineEnd(stream);
    return 0;
}
