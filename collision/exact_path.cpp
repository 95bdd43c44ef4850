#include "zrmivo/collision.h"

// Not applicable until the exact B-rep path replaces this member.
int ZrCollisionBrepBrep::Calculate(ZrCollisionResult&) { return -1; }
