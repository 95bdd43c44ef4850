// ZrgHelixPropertiesWriter: the report of a helix.
#include "properties/curve_writers.h"
#include "properties/report_labels.h"
#include "zrtolm/curve_conics.h"

// A variable pitch is only named; a constant one is described from the helix's data.
int ZrgHelixPropertiesWriter::Write()
{
    const ZrgHelix* helix = HeldCurve<ZrgHelix>(kZrgKindHelix);
    if (!helix) return -1;
    ZrosStream& stream = *m_stream;
    WriteTextLine(stream, kLabelHelixTitle);
    if (!HasDetail()) return 0;
    if (helix->IsVariablePitch()) {
        WriteTextLine(stream, kLabelVariablePitch);
        return 0;
    }
    WriteTextLine(stream, kLabelConstantPitch);
    bool counterClockwise = false;
    ZrgVector3d startPoint, origin, direction;
    double pitch = 0.0, radiusEvolution = 0.0;
    if (helix->GetData(counterClockwise, startPoint, origin, direction, pitch, radiusEvolution) != 0) return -1;
    WriteLabel(stream, kLabelOrientation);
    stream.GetStream() << L"\t";
    WriteTextLine(stream, counterClockwise ? kLabelCounterClockwise : kLabelClockwise);
    WriteVectorLine(stream, kLabelStartPoint, startPoint, m_unit);
    WriteVectorLine(stream, kLabelOrigin, origin, m_unit);
    WriteVectorLine(stream, kLabelDirection, direction, 1.0);
    WriteValueLine(stream, kLabelPitch, pitch * m_unit);
    WriteValueLine(stream, kLabelRadiusEvolution, radiusEvolution * m_unit);
    return 0;
}
