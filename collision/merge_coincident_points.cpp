// The union of two interference parts on one welded pool.
#include "collision/penetration_search.h"
#include "foundation/pool_hasher.h"
#include "zrkernel/point_pool.h"
#include "zrkernel/poly_brep_data.h"

namespace {

// An offset that addresses a whole point of a pool of count coordinates, else ZrStrongAssertFailed.
void CheckOffset(int offset, unsigned count)
{
    if (offset < 0 || static_cast<unsigned>(offset) + 3 > count) ThrowStrongAssertFailed();
}

}  // namespace

int MergeCoincidentPoints(ZrPolyBrepData* target, ZrPolyBrepData* source, float tolerance)
{
    if (!target || !source) return 0;
    ZrPtr<ZrPoolOfPoints> pool(target->GetPool());
    if (!pool) return 0;
    ZrTArray<int> mapping;
    ZrPoolHasherPoolofPoint welder(pool, tolerance, &mapping);
    ZrSArray<ZrTriangleNoNormal>& targetTriangles = target->GetTrianglesNoNormal();
    if (mapping.GetSize() == pool->GetNbPoints())
        for (ZrTriangleNoNormal& t : targetTriangles)
            for (int& offset : t.points) {
                CheckOffset(offset, pool->GetCoordinateCount());
                offset = mapping[offset / 3];
            }

    ZrSArray<ZrTriangleNoNormal>& sourceTriangles = source->GetTrianglesNoNormal();
    const ZrPoolOfPoints* sourcePool = source->GetPool();
    if (sourcePool) {
        for (ZrTriangleNoNormal& t : sourceTriangles)
            for (int& offset : t.points) {
                CheckOffset(offset, sourcePool->GetCoordinateCount());
                // A copy: the source may share the target's pool, which AddPoint may grow.
                const float* p = sourcePool->GetCoordinates() + offset;
                const float xyz[3] = {p[0], p[1], p[2]};
                bool isNew = false;
                offset = welder.AddPoint(xyz, isNew);
            }
        targetTriangles.Append(sourceTriangles);
    }
    target->Update();
    return 0;
}
