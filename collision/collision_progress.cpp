// The collision module's progress record and peek-message callback, and their calls.
#include "collision/collision_progress.h"

#include "zrmivo/io_and_progress.h"

namespace {

// Process-wide module state shared by every collision run; the host serialises runs and setter calls.
S_io_and_progress g_record;
void (*g_peekMessage)() = EmptyCallback;
int g_stepCounter = 0;

}  // namespace

int CollisionSetIoAndProgress(const S_io_and_progress& record, void (*peek)())
{
    AssignIoAndProgress(g_record, record);
    return CollisionSetPeekMessage(peek);
}

int CollisionSetPeekMessage(void (*peek)())
{
    g_peekMessage = peek ? peek : EmptyCallback;
    return 0;
}

bool CollisionIsInterrupted()
{
    g_peekMessage();
    return *g_record.interruptionFlag != 0;
}

void CollisionProgressRange(int steps) { g_record.progressStart(steps); }

void CollisionProgressStep() { g_record.progressStep(g_stepCounter++); }

void CollisionProgressEnd() { g_record.progressEnd(); }

void CollisionResetProgressCounter() { g_stepCounter = 0; }
