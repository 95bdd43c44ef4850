// DistanceTessVerticesToBox: the gap of a tessellation's vertices to a box.
#include "distance/tess_vertices_to_box.h"

namespace {

// Per axis the gap of a vertex coordinate from the slab [low, high] (0 inside it).
double Gap(float p, double low, double high)
{
    double gap = 0.0;
    if (low > p) gap = low - p;
    if (p > high) gap += p - high;
    return gap;
}

}  // namespace

double DistanceTessVerticesToBox(const ZrPtr<ZrPoolOfPoints>& pool, const ZrPolyFaceNoNormal& element, const ZrgBoundingBox& box,
                                 const ZrTransformation3d* transformation)
{
    double best = kNoVertexSquaredDistance;
    if (!pool) return best;
    const float* coordinates = pool->GetCoordinates();
    const unsigned count = pool->GetCoordinateCount();
    for (const ZrTArray<int>& loop : element.loops) {
        for (const int offset : loop) {
            if (offset < 0 || static_cast<unsigned>(offset) + 2 >= count) continue;
            float p[3] = {coordinates[offset], coordinates[offset + 1], coordinates[offset + 2]};
            if (transformation) {
                ZrgVector3d placed(p[0], p[1], p[2]);
                transformation->TransformPoints(&placed, 1);
                p[0] = static_cast<float>(placed.x), p[1] = static_cast<float>(placed.y), p[2] = static_cast<float>(placed.z);
            }
            const double gx = Gap(p[0], box.min.x, box.max.x), gy = Gap(p[1], box.min.y, box.max.y), gz = Gap(p[2], box.min.z, box.max.z);
            const double d2 = gx * gx + gy * gy + gz * gz;
            if (d2 < best) best = d2;
        }
    }
    return best;
}
