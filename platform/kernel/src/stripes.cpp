// ZrStripe: the bounding box of a stripe.
#include "zrkernel/stripes.h"

#include "tess_vertex.h"

int ZrStripe::ComputeBoundingBox(ZrgBoundingBox& box, const ZrPoolOfPoints* pool, const ZrMatrix* matrix) const
{
    box.SetEmpty();
    if (!pool) return -1;
    const float* coordinates = pool->GetCoordinates();
    const unsigned count = pool->GetCoordinateCount();
    int status = 0;
    for (int offset : offsets)
        if (!AddVertexToBox(coordinates, count, offset, matrix, box)) status = -1;
    return status;
}
