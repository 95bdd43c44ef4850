// WholeTessellationOf: an array of per-face poly-breps as one stored surface tessellation, kept.
#include "graph_distance/array_whole_tessellation.h"

#include <cstring>
#include <memory>
#include <vector>

#include "zrkernel/poly_brep_data.h"
#include "zrkernel/stored_tess_data.h"

namespace {

// The key under which the copy is kept with the array's first entry.
const char kWholeKey = 0;

// The poly-brep of entry, or null.
const ZrPolyBrepData* EntryData(const ZrArrayOfTessData& array, unsigned entry)
{
    const ZrAnyTessData* data = array[static_cast<int>(entry)];
    return DynamicCast<const ZrPolyBrepData>(data, kZrKindPolyBrepData);
}

class KeptWhole : public ZrTessPreparedData {
public:
    // Copies array; false (nothing to keep) on an entry or corner the copy cannot take.
    bool Copy(const ZrArrayOfTessData& array)
    {
        m_pool = array.GetPoolOfPoints();
        if (!m_pool) return false;
        const unsigned count = m_pool->GetCoordinateCount();
        m_whole = ZrPtr<ZrStoredSTessData>(new ZrStoredSTessData);
        ZrTArray<float>& coordinates = m_whole->GetCoordinateArray();
        coordinates.SetSize(count);
        if (count > 0) std::memcpy(coordinates.GetData(), m_pool->GetCoordinates(), count * sizeof(float));
        for (unsigned f = 0; f < array.GetSize(); ++f) {
            const ZrPolyBrepData* data = EntryData(array, f);
            if (!data) return false;
            m_entries.push_back(data);
            m_whole->BeginFace();
            for (const ZrTriangle& triangle : data->GetTriangles()) {
                for (int c = 0; c < 3; ++c)
                    if (triangle.Point(c) < 0 || triangle.Point(c) + 3LL > count) return false;
                m_whole->AddTriangle(triangle.Point(0), triangle.Point(1), triangle.Point(2));
            }
        }
        return true;
    }

    bool Matches(const ZrArrayOfTessData& array) const
    {
        if (array.GetPoolOfPoints() != m_pool || array.GetSize() != m_entries.size()) return false;
        // Read only: a writable accessor would drop what is kept with the copy.
        const ZrAnyTessData& whole = *m_whole;
        const unsigned count = m_pool->GetCoordinateCount();
        if (count != whole.GetPointCoordinateCount() ||
            (count > 0 && std::memcmp(m_pool->GetCoordinates(), whole.GetPointCoordinates(), count * sizeof(float)) != 0))
            return false;
        const ZrTessPointPool* pool = whole.GetPointPool();
        const int* corners = pool->indices;
        unsigned remaining = pool->indexCount / ZrAnySolidFaceTessData::kIntsPerTriangle;
        for (unsigned f = 0; f < m_entries.size(); ++f) {
            if (EntryData(array, f) != m_entries[f]) return false;
            const ZrSArray<ZrTriangle>& triangles = m_entries[f]->GetTriangles();
            if (triangles.GetSize() > remaining) return false;
            remaining -= triangles.GetSize();
            for (const ZrTriangle& triangle : triangles) {
                if (triangle.Point(0) != corners[1] || triangle.Point(1) != corners[2] || triangle.Point(2) != corners[3]) return false;
                corners += ZrAnySolidFaceTessData::kIntsPerTriangle;
            }
        }
        return remaining == 0;
    }

    const ZrAnyTessData* Whole() const { return m_whole.Get(); }

private:
    const ZrPoolOfPoints* m_pool = nullptr;
    std::vector<const ZrPolyBrepData*> m_entries;
    ZrPtr<ZrStoredSTessData> m_whole;
};

}  // namespace

const ZrAnyTessData* WholeTessellationOf(const ZrArrayOfTessData& array)
{
    const ZrAnyTessData* first = array.GetSize() > 0 ? static_cast<const ZrAnyTessData*>(array[0]) : nullptr;
    if (!first) return nullptr;
    const auto* kept = static_cast<const KeptWhole*>(first->FindPreparedData(&kWholeKey));
    if (kept && kept->Matches(array)) return kept->Whole();
    auto copy = std::make_unique<KeptWhole>();
    if (!copy->Copy(array)) return nullptr;
    const ZrAnyTessData* whole = copy->Whole();
    first->KeepPreparedData(&kWholeKey, std::move(copy));
    return whole;
}
