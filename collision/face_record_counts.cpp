// Whether a tessellation's face records' triangle counts fit its arrays (64-bit sums).
#include "collision/face_record_counts.h"

#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

#include "zrkernel/solid_face_tess_data.h"
#include "zrkernel/tess_data.h"

namespace {

// The key under which the answer is kept with a tessellation.
const char kVerdictKey = 0;

bool CountsFit(const ZrAnySolidFaceTessData* records, int count, std::uint64_t indexCount)
{
    for (int f = 0; f < count; ++f) {
        std::uint64_t triangles = 0;
        for (const int blocks : records[f].GetTriangleCounts())
            if (blocks > 0) triangles += static_cast<std::uint64_t>(blocks);
        if (triangles == 0) continue;
        if (triangles > INT_MAX) return false;
        if (records[f].GetFirstIndex() + ZrAnySolidFaceTessData::kIntsPerTriangle * triangles > indexCount) return false;
    }
    return true;
}

// The answer for a tessellation, with what it was taken from: the records' array and, per record,
// its first index, the kernel's kept sum of its counts and its counts' array. The tessellation
// drops it on every change it sees; the snapshot catches a record edited in place, which the
// kernel's sum follows (editing counts through the writable accessor makes it sum again).
struct CountsVerdict : ZrTessPreparedData {
    struct Record {
        std::uint32_t firstIndex;
        int triangleCount;
        const int* counts;
        unsigned countCount;
    };
    const ZrAnySolidFaceTessData* records = nullptr;
    std::uint64_t indexCount = 0;
    std::vector<Record> snapshot;
    bool fit = false;

    static Record Take(const ZrAnySolidFaceTessData& record)
    {
        const auto& counts = record.GetTriangleCounts();
        return {record.GetFirstIndex(), record.GetNbTriangles(), counts.GetData(), counts.GetSize()};
    }

    bool Matches(const ZrAnySolidFaceTessData* now, int count, std::uint64_t nowIndexCount) const
    {
        if (now != records || count != static_cast<int>(snapshot.size()) || nowIndexCount != indexCount) return false;
        for (int f = 0; f < count; ++f) {
            const Record taken = Take(now[f]);
            const Record& kept = snapshot[static_cast<size_t>(f)];
            if (taken.firstIndex != kept.firstIndex || taken.triangleCount != kept.triangleCount || taken.counts != kept.counts ||
                taken.countCount != kept.countCount)
                return false;
        }
        return true;
    }
};

}  // namespace

bool FaceRecordCountsFit(const ZrAnyTessData& tessellation)
{
    int count = 0;
    const ZrAnySolidFaceTessData* records = tessellation.GetFaceTessData(&count);
    if (!records || count <= 0) return true;
    const ZrTessPointPool* pool = tessellation.GetPointPool();
    const std::uint64_t indexCount = pool ? pool->indexCount : 0;
    if (const auto* kept = static_cast<const CountsVerdict*>(tessellation.FindPreparedData(&kVerdictKey));
        kept && kept->Matches(records, count, indexCount))
        return kept->fit;
    auto verdict = std::make_unique<CountsVerdict>();
    verdict->records = records;
    verdict->indexCount = indexCount;
    verdict->fit = CountsFit(records, count, indexCount);
    verdict->snapshot.reserve(static_cast<size_t>(count));
    for (int f = 0; f < count; ++f) verdict->snapshot.push_back(CountsVerdict::Take(records[f]));
    const bool fit = verdict->fit;
    tessellation.KeepPreparedData(&kVerdictKey, std::move(verdict));
    return fit;
}
