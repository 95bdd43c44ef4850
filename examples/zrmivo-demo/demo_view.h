#pragma once
// The orthographic view of the hidden-line pictures: a viewer on the side of eye looking at the
// origin; view z runs towards the viewer, x across (horizontal unless eye is nearly vertical).
#include <cmath>

#include "zrkernel/matrix.h"
#include "zrtolm/vector3d.h"

// The view matrix (row vectors: view axis c is column c).
inline ZrMatrix DemoViewFrom(ZrgVector3d eye)
{
    eye.Normalize();
    ZrgVector3d x = Cross(std::fabs(eye.z) < 0.9 ? ZrgVector3d(0, 0, 1) : ZrgVector3d(0, 1, 0), eye);
    x.Normalize();
    const ZrgVector3d axes[3] = {x, Cross(eye, x), eye};
    ZrMatrix view;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) view(r, c) = axes[c].Data()[r];
    return view;
}
