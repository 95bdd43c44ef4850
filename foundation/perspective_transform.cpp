// The perspective transformation of a point by a view matrix, as the hidden-line views use it.
#include "zrmivo/perspective_transform.h"

void ZrMivoGl_Like_Transfo_Perspective(const ZrMatrix& m, double sx, double sy, double& x, double& y, double& z)
{
    const double px = m(0, 0) * x + m(2, 0) * z;
    const double py = m(1, 1) * y + m(2, 1) * z;
    const double pz = m(2, 2) * z + m(3, 2);
    const double w = m(2, 3) * z;
    x = sx * (px / w);
    y = sy * (py / w);
    z = -(pz / w);
}

void ZrMivoGl_Like_Transfo_Perspective(const ZrMatrix& m, double sx, double sy, ZrgVector3d& p)
{
    ZrMivoGl_Like_Transfo_Perspective(m, sx, sy, p.x, p.y, p.z);
}
