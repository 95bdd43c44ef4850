// The distance code's progress record and idle callback (DistanceSetIoAndProgress) and their calls.
#include "foundation/distance_progress.h"

#include "zrmivo/io_and_progress.h"

namespace {

// Process-wide module state; the host serialises distance computations and setter calls.
S_io_and_progress g_record;
void (*g_idle)() = EmptyCallback;
int g_stepCounter = 0;

}  // namespace

int DistanceSetIoAndProgress(const S_io_and_progress& record, void (*idle)())
{
    AssignIoAndProgress(g_record, record);
    g_idle = idle ? idle : EmptyCallback;
    return 0;
}

void DistanceProgressStart(int numberOfSteps)
{
    g_stepCounter = 0;
    DistanceProgressRange(numberOfSteps);
}

void DistanceProgressRange(int numberOfSteps) { g_record.progressStart(numberOfSteps); }

void DistanceProgressSet(int value) { g_record.progressReset(value); }

void DistanceProgressStep() { g_record.progressStep(g_stepCounter++); }

void DistanceProgressEnd() { g_record.progressEnd(); }

bool DistanceIsInterrupted()
{
    g_idle();  // before the flag is read, so that the host can pump its messages here
    return *g_record.interruptionFlag != 0;
}
