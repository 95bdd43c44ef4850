// The one comparison state of the process and the default cancel and progress callbacks.
#include "compare/compare_state.h"

CompareState& TheCompareState()
{
    static CompareState state;
    return state;
}

bool DefaultCompareCancel() { return false; }

void DefaultCompareProgress(double) {}
