// The comparators of distance entries: distance, kept flag and indices.
#include <cstdint>
#include <cstring>

#include "zrmivo/distance_arrays.h"

namespace {

template <class T>
int CompareValues(const T& a, const T& b)
{
    if (a > b) return 1;
    if (b > a) return -1;
    return 0;  // equal, or a NaN on either side
}

template <class T>
T ReadAt(const void* record, std::size_t offset)
{
    T value;
    std::memcpy(&value, static_cast<const unsigned char*>(record) + offset, sizeof(T));
    return value;
}

}  // namespace

int CompareDistance(const void* a, const void* b) { return CompareValues(ReadAt<double>(a, 8), ReadAt<double>(b, 8)); }

int CompareKept(const void* a, const void* b)
{
    const bool keptA = static_cast<const sDISTANCE*>(a)->flags & sDISTANCE::kKept;
    const bool keptB = static_cast<const sDISTANCE*>(b)->flags & sDISTANCE::kKept;
    if (keptA == keptB) return 0;
    return keptA ? -1 : 1;
}

int CompareInt(const void* a, const void* b) { return CompareValues(ReadAt<std::int32_t>(a, 0), ReadAt<std::int32_t>(b, 0)); }

int CompareUInt(const void* a, const void* b) { return CompareValues(ReadAt<std::uint32_t>(a, 0), ReadAt<std::uint32_t>(b, 0)); }
