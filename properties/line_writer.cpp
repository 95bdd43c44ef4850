// ZrgLinePropertiesWriter: the report of a line.
#include <cmath>

#include "properties/curve_writers.h"
#include "properties/report_labels.h"
#include "properties/writer_lines.h"
#include "zrtolm/curve_conics.h"

namespace {

// The parameter tolerance of the end-point evaluations.
constexpr double kEvaluationPrecision = 5e-09;

}  // namespace

// The end points are evaluated at the ends of the interval; the length is their distance.
int ZrgLinePropertiesWriter::Write()
{
    const ZrgLine* line = HeldCurve<ZrgLine>(kZrgKindLine);
    if (!line) return -1;
    WriteTextLine(*m_stream, kLabelLine);
    if (!HasDetail()) return 0;
    const ZrgInterval interval = line->GetInterval();
    ZrgVector3d start, end;
    line->Evaluate(interval.start, kEvaluationPrecision, start);
    line->Evaluate(interval.end, kEvaluationPrecision, end);
    const ZrgVector3d chord = end - start;
    const double length = Length(chord);
    WriteTextLine(*m_stream, kLabelWideColumns);
    WriteVectorLine(*m_stream, kLabelStartPoint, start, m_unit);
    WriteVectorLine(*m_stream, kLabelEndPoint, end, m_unit);
    if (!HasExtendedDetail()) return 0;
    WriteValueLine(*m_stream, kLabelLength, length * m_unit);
    WriteCurveParameterLines(*m_stream, *line);
    return 0;
}
