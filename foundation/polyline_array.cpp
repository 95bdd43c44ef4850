// ZrArrayOfPolyLines: construction and simplification.
#include "zrmivo/polyline_arrays.h"

ZrArrayOfPolyLines::ZrArrayOfPolyLines(const ZrSArray<ZrPtr<ZrgPolyLine>>& polyLines, double precision) : m_polyLines(polyLines), m_precision(precision)
{
}

int ZrArrayOfPolyLines::Simplify()
{
    for (const ZrPtr<ZrgPolyLine>& line : m_polyLines) {
        // The check runs inside the loop, so polylines before a null one are already simplified
        // when this throws.
        if (!line) ThrowStrongAssertFailed();
        line->Simplify(m_precision);
    }
    // Counts the polylines held, whether simplified or not; an empty array gives 0.
    return static_cast<int>(m_polyLines.GetSize());
}
