// ZrgBSplineSurfacePropertiesWriter: the report of a B-spline surface with its control net and knots.
#include <ostream>

#include "properties/report_labels.h"
#include "properties/surface_writers.h"
#include "properties/writer_lines.h"
#include "zrtolm/surface_bspline.h"

namespace {

// Field widths of the control-net table. The header's and the rows' differ: the columns do not
// line up with their headers.
constexpr int kHeaderIndexWidth = 3;
constexpr int kHeaderXWidth = 8;
constexpr int kHeaderYWidth = 9;
constexpr int kHeaderZWidth = 10;
constexpr int kHeaderWeightWidth = 10;
constexpr int kRowIndexWidth = 6;
constexpr int kRowNumberWidth = 14;

void WriteInField(ZrosStream& stream, int width, const ZrReportLabel& label)
{
    stream.SetWidth(width);
    WriteLabel(stream, label);
}

// The header row, right-aligned in its fields and padded with '_'; the fill is a blank afterwards.
void WriteNetHeader(ZrosStream& stream, bool hasWeights)
{
    std::wostream& text = stream.GetStream();
    text.fill(L'_');
    WriteInField(stream, kHeaderIndexWidth, kLabelColumnU);
    WriteInField(stream, kHeaderIndexWidth, kLabelColumnV);
    WriteInField(stream, kHeaderXWidth, kLabelColumnX);
    WriteInField(stream, kHeaderYWidth, kLabelColumnY);
    WriteInField(stream, kHeaderZWidth, hasWeights ? kLabelColumnZBeforeWeight : kLabelColumnZ);
    if (hasWeights) WriteInField(stream, kHeaderWeightWidth, kLabelWeight);
    WriteLineEnd(stream);
    text.fill(L' ');
}

void WriteNumberInField(ZrosStream& stream, double value)
{
    stream.SetWidth(kRowNumberWidth);
    stream << value;
}

// One row per knot: index, L" \t", value, the separator, multiplicity. The bounds-checked access
// ends the report at a multiplicity the list lacks.
void WriteKnotRows(ZrosStream& stream, const ZrTArray<double>& knots, const ZrTArray<int>& multiplicities, const wchar_t* separator)
{
    std::wostream& text = stream.GetStream();
    for (unsigned k = 0; k < knots.GetSize(); ++k) {
        text << k << L" \t";
        stream << knots[k];
        text << separator << static_cast<unsigned>(multiplicities[k]);
        WriteLineEnd(stream);
    }
}

}  // namespace

int ZrgBSplineSurfacePropertiesWriter::Write()
{
    const ZrgBSplineSurface* surface = HeldSurface<ZrgBSplineSurface>(kZrgKindBSplineSurface);
    if (!surface) return -1;
    ZrosStream& stream = *m_stream;
    std::wostream& text = stream.GetStream();
    WriteTextLine(stream, kLabelBSplineSurface);
    WriteLineEnd(stream);
    if (!HasDetail()) return 0;

    const unsigned nU = surface->GetNbControlPoints(1);
    const unsigned nV = surface->GetNbControlPoints(0);
    ZrTStructArray<ZrgVector3d> controlPoints;
    ZrTArray<double> weights, uKnots, vKnots;
    ZrTArray<int> uMultiplicities, vMultiplicities;
    int uDegree = 0, vDegree = 0;
    surface->GetData(controlPoints, weights, uKnots, vKnots, uMultiplicities, vMultiplicities, uDegree, vDegree);
    const ZrgDomain domain = surface->GetDomain();

    WriteLabel(stream, kLabelDegreeU);
    text << static_cast<unsigned>(uDegree);
    WriteLineEnd(stream);
    WriteLabel(stream, kLabelDegreeV);
    text << static_cast<unsigned>(vDegree);
    WriteLineEnd(stream);
    WriteLineEnd(stream);
    WriteDomainLines(stream, domain);
    WriteLineEnd(stream);
    if (!HasExtendedDetail()) return 0;

    const bool hasWeights = weights.GetSize() != 0;
    WriteTextLine(stream, hasWeights ? kLabelSurfaceControlPointsAndWeights : kLabelSurfaceControlPoints);
    WriteNetHeader(stream, hasWeights);
    // Row i (U) and column j (V) hold point k = i * nV + j; the bounds-checked access ends the
    // report at a point or weight the net lacks.
    unsigned k = 0;
    for (unsigned i = 0; i < nU; ++i) {
        for (unsigned j = 0; j < nV; ++j, ++k) {
            text.width(kRowIndexWidth);
            text << i;
            text.width(kRowIndexWidth);
            text << j;
            const ZrgVector3d& point = controlPoints[static_cast<int>(k)];
            WriteNumberInField(stream, point.x * m_unit);
            WriteNumberInField(stream, point.y * m_unit);
            WriteNumberInField(stream, point.z * m_unit);
            if (hasWeights) WriteNumberInField(stream, weights[static_cast<int>(k)]);
            WriteLineEnd(stream);
        }
    }
    WriteLineEnd(stream);

    WriteTextLine(stream, kLabelUKnots);
    WriteTextLine(stream, kLabelSurfaceKnotColumns);
    WriteKnotRows(stream, uKnots, uMultiplicities, L"\t");
    WriteLineEnd(stream);
    WriteTextLine(stream, kLabelVKnots);
    WriteTextLine(stream, kLabelSurfaceKnotColumns);
    WriteKnotRows(stream, vKnots, vMultiplicities, L" \t");
    return 0;
}
