// ZrgBSplineCurvePropertiesWriter: the report of a B-spline curve.
#include <ostream>

#include "properties/curve_writers.h"
#include "properties/report_labels.h"
#include "zrtolm/curve_bspline.h"
#include "zrtolm/fit_plane.h"

namespace {

// The end-point distance within which the curve counts as closed (a length).
constexpr double kClosedTolerance = 0.001;
// The largest distance of the control points from their fitted plane for a planar curve (a length,
// compared strictly).
constexpr double kPlanarDeviation = 0.01;

// Fewer than three control points always lie in a plane.
bool HasPlanarControlPoints(const ZrgBSplineCurve& curve)
{
    ZrTStructArray<ZrgVector3d> controlPoints;
    curve.GetControlPoints(controlPoints);
    if (controlPoints.GetSize() < 3) return true;
    ZrgVector3d point, normal;
    double deviation = 0.0;
    return ZrgFitPlane(controlPoints, point, normal, deviation) && deviation < kPlanarDeviation;
}

}  // namespace

int ZrgBSplineCurvePropertiesWriter::Write()
{
    const ZrgBSplineCurve* curve = HeldCurve<ZrgBSplineCurve>(kZrgKindBSplineCurve);
    if (!curve) return -1;
    ZrosStream& stream = *m_stream;
    std::wostream& text = stream.GetStream();
    WriteTextLine(stream, kLabelBSplineCurve);
    WriteLineEnd(stream);
    if (!HasDetail()) return 0;

    ZrTStructArray<ZrgVector3d> controlPoints;
    ZrTArray<double> weights, knots;
    ZrTArray<int> multiplicities;
    int degree = 0, periodic = 0;
    bool rational = false;
    curve->GetData(controlPoints, weights, knots, multiplicities, degree, periodic, rational);
    ZrgVector3d start, end;
    curve->GetEndPoints(start, end);
    WriteTextLine(stream, kLabelBSplineCurveColumns);
    WriteVectorLine(stream, kLabelBSplineStartPoint, start, m_unit);
    WriteVectorLine(stream, kLabelBSplineEndPoint, end, m_unit);
    if (!HasExtendedDetail()) return 0;

    WriteLabel(stream, kLabelDegree);
    text << static_cast<unsigned>(degree);
    WriteLineEnd(stream);
    WriteLabel(stream, kLabelNumberOfControlPoints);
    text << controlPoints.GetSize();
    WriteLineEnd(stream);
    WriteLabel(stream, kLabelNumberOfKnots);
    text << knots.GetSize();
    WriteLineEnd(stream);
    WriteLineEnd(stream);

    const bool hasWeights = weights.GetSize() != 0;
    WriteTextLine(stream, kLabelCurveControlPoints);
    WriteLabel(stream, kLabelCurveControlColumns);
    if (hasWeights) {
        text << L"\t ";
        WriteLabel(stream, kLabelWeight);
    }
    WriteLineEnd(stream);
    // The bounds-checked access ends the report at a weight the list lacks.
    for (unsigned i = 0; i < controlPoints.GetSize(); ++i) {
        text << i << L"\t ";
        WriteVector(stream, controlPoints[i], m_unit);
        if (hasWeights) {
            text << L"\t ";
            stream << weights[i];
        }
        WriteLineEnd(stream);
    }
    WriteLineEnd(stream);

    WriteTextLine(stream, kLabelCurveKnots);
    WriteTextLine(stream, kLabelCurveKnotColumns);
    for (unsigned i = 0; i < knots.GetSize(); ++i) {
        text << i << L"\t ";
        stream << knots[i];
        text << L"\t" << static_cast<unsigned>(multiplicities[i]);
        WriteLineEnd(stream);
    }
    WriteLineEnd(stream);

    WriteValueLine(stream, kLabelBSplineParameterStart, curve->GetInterval().start);
    WriteValueLine(stream, kLabelBSplineParameterEnd, curve->GetInterval().end);
    WriteLineEnd(stream);
    WriteTextLine(stream, curve->IsClosed(kClosedTolerance) ? kLabelCurveClosed : kLabelCurveNotClosed);
    WriteTextLine(stream, HasPlanarControlPoints(*curve) ? kLabelCurvePlanar : kLabelCurveNotPlanar);
    return 0;
}
