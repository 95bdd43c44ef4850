// ZrgCompositeCurvePropertiesWriter: the report of a composite curve and its segments.
#include <ostream>

#include "properties/curve_writers.h"
#include "properties/report_labels.h"
#include "zrtolm/curve_compound.h"

// Each segment is written through the general entry point, so composites nest as deep as the data.
int ZrgCompositeCurvePropertiesWriter::Write()
{
    const ZrgCompositeCurve* composite = HeldCurve<ZrgCompositeCurve>(kZrgKindCompositeCurve);
    if (!composite) return -1;
    ZrosStream& stream = *m_stream;
    std::wostream& text = stream.GetStream();
    WriteTextLine(stream, kLabelCompositeCurve);
    ZrSArray<ZrPtr<ZrgCurve>> segments;
    ZrTArray<bool> senses;
    bool closed = false;
    int dimension = 0;
    composite->GetData(segments, closed, &senses, dimension);
    WriteLabel(stream, kLabelNumberOfSegments);
    text << segments.GetSize();
    WriteLineEnd(stream);
    if (!HasDetail()) return 0;

    // With 0x2 each segment gets the brief form of its writer; otherwise the composite's own flags.
    const int segmentFlags = (m_flags & 2) ? 1 : m_flags;
    for (unsigned i = 0; i < segments.GetSize(); ++i) {
        WriteLabel(stream, kLabelSubcurve);
        text << i + 1;
        WriteLineEnd(stream);
        WriteCurveProperties(segments[i], nullptr, segmentFlags, stream, m_unit);
        WriteLabel(stream, kLabelSense);
        // The bounds-checked access ends the report at a segment without a sense.
        WriteTextLine(stream, senses[i] ? kLabelSenseNormal : kLabelSenseInverted);
    }
    WriteTextLine(stream, closed ? kLabelCompositeClosed : kLabelCompositeNotClosed);
    WriteLineEnd(stream);
    WriteLineEnd(stream);
    return 0;
}
