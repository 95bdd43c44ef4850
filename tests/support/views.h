#pragma once
// The views the hidden-line tests and benchmarks look through.
#include "zrkernel/matrix.h"
#include "zrtolm/vector3d.h"

// The orthographic view (row vectors: view axis c is column c) of a viewer on the side of eye (any
// length) looking at the origin: view z runs towards the viewer, x across (horizontal unless eye
// is nearly vertical).
ZrMatrix OrthographicViewFrom(const ZrgVector3d& eye);
