// WholeTessellationOf: an array of per-face poly-breps as one stored surface tessellation, kept.
#include "graph_distance/array_whole_tessellation.h"

#include <cstdint>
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
        m_pool = ZrPtr<ZrPoolOfPoints>(array.GetPoolOfPoints());
        if (!m_pool) return false;
        m_poolChanges = m_pool->GetChangeCount();
        const unsigned count = m_pool->GetCoordinateCount();
        m_whole = ZrPtr<ZrStoredSTessData>(new ZrStoredSTessData);
        ZrTArray<float>& coordinates = m_whole->GetCoordinateArray();
        coordinates.SetSize(count);
        if (count > 0) std::memcpy(coordinates.GetData(), m_pool->GetCoordinates(), count * sizeof(float));
        for (unsigned f = 0; f < array.GetSize(); ++f) {
            const ZrPolyBrepData* data = EntryData(array, f);
            if (!data) return false;
            // Entries after the first are held, so that none is freed and another made at its
            // address; the first holds this copy.
            m_entries.push_back({data, data->GetChangeCount(), ZrPtr<ZrPolyBrepData>(f > 0 && data != EntryData(array, 0) ? const_cast<ZrPolyBrepData*>(data) : nullptr)});
            m_whole->BeginFace();
            for (const ZrTriangle& triangle : data->GetTriangles()) {
                for (int c = 0; c < 3; ++c)
                    if (triangle.Point(c) < 0 || triangle.Point(c) + 3LL > count) return false;
                m_whole->AddTriangle(triangle.Point(0), triangle.Point(1), triangle.Point(2));
            }
        }
        return true;
    }

    // Whether the array still holds the entries copied, none of them or the pool changed since.
    bool Matches(const ZrArrayOfTessData& array) const
    {
        if (array.GetPoolOfPoints() != m_pool.Get() || m_pool->GetChangeCount() != m_poolChanges || array.GetSize() != m_entries.size()) return false;
        for (unsigned f = 0; f < m_entries.size(); ++f)
            if (EntryData(array, f) != m_entries[f].data || m_entries[f].data->GetChangeCount() != m_entries[f].changes) return false;
        return true;
    }

    const ZrAnyTessData* Whole() const { return m_whole.Get(); }

private:
    struct Entry {
        const ZrPolyBrepData* data;
        std::uint64_t changes;
        ZrPtr<ZrPolyBrepData> held;
    };
    ZrPtr<ZrPoolOfPoints> m_pool;
    std::uint64_t m_poolChanges = 0;
    std::vector<Entry> m_entries;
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
