#pragma once
// Progress and interruption hooks of the collision paths, over the collision module's copy of the host's record.

// A run the host stops answers CollisionInterrupted (zrmivo/collision.h).

// Runs the peek-message callback, then answers whether the host's interruption flag is non-zero.
bool CollisionIsInterrupted();
// The record's progress start with steps.
void CollisionProgressRange(int steps);
// The record's progress step with the step counter, then the counter + 1.
void CollisionProgressStep();
// The record's progress end.
void CollisionProgressEnd();
// Step counter := 0 (the exact path does it before its face-pair loop).
void CollisionResetProgressCounter();

// Starts the record's progress with steps and ends it when the scope closes, whichever way the run
// returns.
class CollisionProgressScope {
public:
    explicit CollisionProgressScope(int steps) { CollisionProgressRange(steps); }
    ~CollisionProgressScope() { CollisionProgressEnd(); }
    CollisionProgressScope(const CollisionProgressScope&) = delete;
    CollisionProgressScope& operator=(const CollisionProgressScope&) = delete;
};
