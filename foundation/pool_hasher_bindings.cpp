// The welders bound to the owners of their coordinates.
#include "foundation/pool_hasher.h"
#include "zrkernel/point_pool.h"
#include "zrkernel/stored_tess_data.h"

namespace {

ZrTArray<float>* CoordinatesOfPool(ZrPtr<ZrPoolOfPoints>& pool)
{
    if (!pool) ThrowStrongAssertFailed();
    return &pool->GetCoordinateArray();
}

ZrTArray<float>* CoordinatesOfTessellation(ZrStoredTessData* tessellation)
{
    return tessellation ? &tessellation->GetCoordinateArray() : nullptr;
}

}  // namespace

ZrPtr<ZrPoolOfPoints> ZrPoolHasher::GetPool() const { return {}; }

ZrPoolHasherPoolofPoint::ZrPoolHasherPoolofPoint(ZrPtr<ZrPoolOfPoints>& pool, float tolerance, ZrTArray<int>* mapping)
    : ZrPoolHasher(CoordinatesOfPool(pool), tolerance, mapping), m_pool(pool)
{
}

ZrPoolHasherPoolofPoint::~ZrPoolHasherPoolofPoint() = default;

ZrPtr<ZrPoolOfPoints> ZrPoolHasherPoolofPoint::GetPool() const { return m_pool; }

ZrPoolHasherStoredTessData::ZrPoolHasherStoredTessData(ZrStoredTessData* tessellation, float tolerance, ZrTArray<int>* mapping)
    : ZrPoolHasher(CoordinatesOfTessellation(tessellation), tolerance, mapping)
{
}
