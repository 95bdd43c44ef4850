#pragma once
// The trim curves of a face in its report, loop after loop.
#include "properties/describer_support.h"
#include "zrtolm/arrays.h"
#include "zrtolm/curve.h"

// A "LOOP n" line opens each loop (n from 1) and the curves are numbered from 1 within their loop,
// each with its curve label, its sense line and its report; no loop line follows the last curve. A
// loop size that never matches (0) numbers the remaining curves on in its loop. Senses or loop
// sizes that run out before the curves end the report with ZrStrongAssertFailed.
void WriteTrimLoops(const ZrDescriberReport& report, const ZrTArray<int>& loopSizes, const ZrSArray<ZrPtr<ZrgCurve>>& curves, const ZrTArray<bool>& senses,
                    const ZrReportLabel& curveLabel);
