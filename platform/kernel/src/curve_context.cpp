// ZrMakeCurveContext: a copy of a curve context, or a new default one.
#include "zrkernel/curve_context.h"

int ZrMakeCurveContext(const ZrPtr<ZrCurveContext>& context, ZrPtr<ZrCurveContext>& out)
{
    out = context ? new ZrCurveContext(*context) : new ZrCurveContext;
    return 0;
}
