#pragma once
// Progress and interruption hooks of the distance module, over its copy of the host's record.
// Protocol: DistanceProgressStart with the number of stages, DistanceProgressSet(0), DistanceProgressStep
// once per completed stage (the host sees 0, 1, 2, ...), DistanceProgressEnd when done, also after a failure;
// long loops poll DistanceIsInterrupted.

// Step counter := 0, then the record's progress start with numberOfSteps.
void DistanceProgressStart(int numberOfSteps);
// The record's progress start with numberOfSteps; the counter is kept.
void DistanceProgressRange(int numberOfSteps);
// The record's progress reset with value.
void DistanceProgressSet(int value);
// The record's progress step with the step counter, then the counter + 1.
void DistanceProgressStep();
// The record's progress end.
void DistanceProgressEnd();
// Runs the idle callback, then answers whether the host's interruption flag is non-zero.
bool DistanceIsInterrupted();
