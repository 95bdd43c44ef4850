// Triangle boxes of poly-brep faces and the box containment test.
#include "distance/box_contains_box.h"
#include "zrkernel/poly_brep_data.h"
#include "zrmivo/distance.h"
#include "zrmivo/multi_tess_pointer.h"

int ZrDistancePolyBrep::HowManyBoxes(int n)
{
    if (n >= 256) return 128;
    if (n >= 128) return 32;
    if (n >= 64) return 16;
    if (n >= 32) return 8;
    return 1;
}

int ZrDistancePolyBrep::ComputeFaceTrianglesBoxesOfPoly(ZrTArray<unsigned int>& faces, const ZrPolyBrepData* data, const ZrPtr<ZrPoolOfPoints>& pool,
                                                        ZrMatrix* matrix, sFACETRIANGLESBOXES*& out)
{
    (void)pool;  // the data addresses its own pool
    out = new sFACETRIANGLESBOXES;
    if (!data) return -1;
    return data->ComputeFaceTriangleBoxes(faces, out->boxes, matrix);
}

bool BoxContainsBox(const ZrgBoundingBox& box, const ZrgBoundingBox& other, bool strict)
{
    const double low[3] = {box.min.x, box.min.y, box.min.z}, high[3] = {box.max.x, box.max.y, box.max.z};
    const double otherLow[3] = {other.min.x, other.min.y, other.min.z}, otherHigh[3] = {other.max.x, other.max.y, other.max.z};
    bool strictSide = false;
    for (int axis = 0; axis < 3; ++axis) {
        const bool inside = high[axis] >= low[axis] && otherLow[axis] >= low[axis] && otherLow[axis] <= high[axis] &&
                            otherHigh[axis] >= low[axis] && otherHigh[axis] <= high[axis];
        if (!inside) return false;
        if (otherLow[axis] > low[axis] || otherHigh[axis] < high[axis]) strictSide = true;
    }
    return !strict || strictSide;
}
