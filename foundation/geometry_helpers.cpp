// Free geometry utilities: point equality, a box moved by a placement, a comparator of doubles.
#include "zrmivo/geometry_helpers.h"

bool ArePointsEqual(const double a[3], const double b[3]) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }

int TransformBoxByPlacement(ZrgBoundingBox& box, const ZrgAxis2Placement& placement, const double* scale)
{
    const ZrgBoundingBox bounds = box;  // corners are taken as they are, also from an invalid box
    box.SetEmpty();
    const double xs[2] = {bounds.min.x, bounds.max.x};
    const double ys[2] = {bounds.min.y, bounds.max.y};
    const double zs[2] = {bounds.min.z, bounds.max.z};
    bool first = true;
    for (double x : xs)
        for (double y : ys)
            for (double z : zs) {
                double px = x, py = y, pz = z;
                if (scale) {
                    px *= scale[0];
                    py *= scale[1];
                    pz *= scale[2];
                }
                const ZrgVector3d corner = placement.MapPoint(px, py, pz);
                if (first) {
                    box.min = box.max = corner;
                    first = false;
                } else {
                    box.AddPoint(corner);
                }
            }
    return 0;
}

int CompareFirstDouble(const void* a, const void* b)
{
    const double da = *static_cast<const double*>(a);
    const double db = *static_cast<const double*>(b);
    if (da > db) return 1;
    if (db > da) return -1;
    return 0;
}
