#include "views.h"

#include <cmath>

ZrMatrix OrthographicViewFrom(const ZrgVector3d& eye)
{
    ZrgVector3d z = eye;
    z.Normalize();
    ZrgVector3d x = Cross(std::fabs(z.z) < 0.9 ? ZrgVector3d(0, 0, 1) : ZrgVector3d(0, 1, 0), z);
    x.Normalize();
    const ZrgVector3d axes[3] = {x, Cross(z, x), z};
    ZrMatrix view;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) view(r, c) = axes[c].Data()[r];
    return view;
}
