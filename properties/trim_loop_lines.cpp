// The trim loop lines of the face reports.
#include "properties/trim_loop_lines.h"

#include "properties/describer_labels.h"
#include "zrmivo/geometry_properties_writers.h"

namespace {

void WriteLoopLine(ZrosStream& stream, int loop)
{
    WriteLabel(stream, kLabelLoop);
    stream.GetStream() << static_cast<unsigned>(loop + 1);
}

}  // namespace

void WriteTrimLoops(const ZrDescriberReport& report, const ZrTArray<int>& loopSizes, const ZrSArray<ZrPtr<ZrgCurve>>& curves, const ZrTArray<bool>& senses,
                    const ZrReportLabel& curveLabel)
{
    ZrosStream& stream = report.Stream();
    const int count = static_cast<int>(curves.GetSize());
    int loop = 0;
    int inLoop = 0;
    for (int i = 0; i < count; ++i) {
        if (i == 0) {
            WriteLineEnd(stream);
            WriteLoopLine(stream, loop);
        }
        WriteLineEnd(stream);
        ++inLoop;
        WriteLabel(stream, curveLabel);
        stream.GetStream() << static_cast<unsigned>(inLoop);
        WriteLineEnd(stream);
        WriteTextLine(stream, senses[i] ? kLabelTrimSenseNormal : kLabelTrimSenseReverse);
        WriteCurveProperties(curves[i], nullptr, report.Options(), stream, report.Unit());
        if (inLoop == loopSizes[loop] && i != count - 1) {
            WriteLineEnd(stream);
            ++loop;
            WriteLoopLine(stream, loop);
            inLoop = 0;
        }
    }
}

