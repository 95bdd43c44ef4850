#pragma once
// A host's progress record that remembers every call, for the progress and interruption tests.
#include <string>
#include <vector>

#include "zrmivo/io_and_progress.h"

// The calls the recorder saw, in order: "reset 0", "start 6", "step 2", "end", "idle".
std::vector<std::string>& RecordedProgressCalls();

// A record whose progress slots append to RecordedProgressCalls and whose flag is RecorderInterruptionFlag.
S_io_and_progress ProgressRecorderRecord();
// The host's interruption flag that ProgressRecorderRecord points to.
int& RecorderInterruptionFlag();
// An idle (or peek-message) callback that records "idle".
void RecordIdle();
