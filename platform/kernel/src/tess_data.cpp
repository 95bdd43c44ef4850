// ZrAnyTessData: the base of stored tessellations, their prepared data, faces and boxes.
#include "zrkernel/tess_data.h"

#include "tess_vertex.h"
#include "zrkernel/solid_face_tess_data.h"

void ZrAnyTessData::MarkChanged()
{
    ++m_changeCount;
    m_prepared.clear();
}

ZrTessPreparedData* ZrAnyTessData::FindPreparedData(const void* key) const
{
    for (const auto& [owner, data] : m_prepared)
        if (owner == key) return data.get();
    return nullptr;
}

void ZrAnyTessData::KeepPreparedData(const void* key, std::unique_ptr<ZrTessPreparedData> data) const
{
    for (auto& [owner, kept] : m_prepared)
        if (owner == key) {
            kept = std::move(data);
            return;
        }
    m_prepared.emplace_back(key, std::move(data));
}

ZrAnySolidFaceTessData* ZrAnyTessData::GetFace(int face)
{
    int count = 0;
    ZrAnySolidFaceTessData* faces = GetFaceTessData(&count);
    if (!faces || face < 0 || face >= count) return nullptr;
    return faces + face;
}

int ZrAnyTessData::ComputeBox(ZrgBoundingBox& box, const ZrMatrix* matrix) const
{
    box.SetEmpty();
    const float* coordinates = GetPointCoordinates();
    const unsigned count = GetPointCoordinateCount();
    int status = 0;
    for (unsigned i = 0; coordinates && i + 3 <= count; i += 3) {
        const ZrgVector3d p = PlaceVertex(coordinates + i, matrix);
        if (IsFinite(p))
            box.AddPoint(p);
        else
            status = -1;
    }
    return status;
}

const float* ZrTessData::GetNormalCoordinates() const
{
    const auto* pool = DynamicCast<const ZrNormalizedPoolOfPoints>(m_pool.Get(), kZrKindNormalizedPoolOfPoints);
    return pool ? pool->GetNormals() : nullptr;
}

unsigned ZrTessData::GetNbNormalCoordinates() const
{
    const auto* pool = DynamicCast<const ZrNormalizedPoolOfPoints>(m_pool.Get(), kZrKindNormalizedPoolOfPoints);
    return pool ? pool->GetNormalCoordinateCount() : 0;
}
