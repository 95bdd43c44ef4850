// Triangle neighbours across shared edges: every side keyed by its two point values, the keys sorted,
// and equal neighbouring keys paired two by two.
#include <algorithm>
#include <vector>

#include "zrmivo/ray_triangle_kernels.h"
#include "zrtolm/strong_assert.h"

namespace {

struct PackedSide {
    uint64_t key;
    uint32_t entry;
};

// Least-significant-digit radix sort by key, 16 bits a pass; a digit that all keys share is skipped.
void SortByKey(std::vector<PackedSide>& sides)
{
    constexpr int kDigitBits = 16;
    constexpr size_t kBuckets = size_t(1) << kDigitBits;
    uint64_t differing = 0;
    for (const PackedSide& side : sides) differing |= side.key ^ sides[0].key;
    std::vector<PackedSide> buffer(sides.size());
    std::vector<uint32_t> counts(kBuckets);
    for (int shift = 0; shift < 64; shift += kDigitBits) {
        if (((differing >> shift) & (kBuckets - 1)) == 0) continue;
        std::fill(counts.begin(), counts.end(), 0u);
        for (const PackedSide& side : sides) ++counts[(side.key >> shift) & (kBuckets - 1)];
        uint32_t position = 0;
        for (uint32_t& count : counts) {
            const uint32_t c = count;
            count = position;
            position += c;
        }
        for (const PackedSide& side : sides) buffer[counts[(side.key >> shift) & (kBuckets - 1)]++] = side;
        sides.swap(buffer);
    }
}

// Three-way comparison of two unsigned values (a difference of the two could overflow an int).
int CompareUnsigned(uint32_t a, uint32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

int CompareKeys(const ZrEdgeKey& a, const ZrEdgeKey& b)
{
    const int bySmaller = CompareUnsigned(a.smaller, b.smaller);
    return bySmaller != 0 ? bySmaller : CompareUnsigned(a.larger, b.larger);
}

}  // namespace

int CompareEdgeKeys(const void* a, const void* b)
{
    return CompareKeys(*static_cast<const ZrEdgeKey*>(a), *static_cast<const ZrEdgeKey*>(b));
}

void ComputeTriangleNeighbours(const uint32_t* triangleWords, unsigned triangleCount, ZrTArray<int>& out)
{
    if (triangleCount > ZrTArray<int>::kMaxCapacity / 3) ThrowStrongAssertFailed();
    const unsigned n = 3 * triangleCount;
    if (out.GetCapacity() < n) out.SetCapacity(n);
    out.SetSize(n);
    if (n == 0) return;
    int* across = out.GetData();

    // Each side as its ZrEdgeKey order packed into 64 bits (smaller value high, larger low, so that
    // comparing the packed keys is comparing by CompareEdgeKeys) and its entry 3j + e in the output.
    std::vector<PackedSide> sides(n);
    const int none = static_cast<int>(triangleCount);
    for (unsigned j = 0; j < triangleCount; ++j) {
        const uint32_t k[3] = {triangleWords[6 * j], triangleWords[6 * j + 2], triangleWords[6 * j + 4]};
        for (unsigned e = 0; e < 3; ++e) {
            const uint32_t p = k[e], q = k[(e + 1) % 3];
            sides[3 * j + e] = {(uint64_t(std::min(p, q)) << 32) | std::max(p, q), 3 * j + e};
            across[3 * j + e] = none;
        }
    }
    // Ascending by key (the order of sides with equal keys is not part of the contract).
    SortByKey(sides);

    // Equal neighbouring keys pair two by two; a side left over keeps "none".
    for (unsigned i = 0; i + 1 < n;) {
        const PackedSide& a = sides[i];
        const PackedSide& b = sides[i + 1];
        if (a.key == b.key) {
            across[a.entry] = static_cast<int>(b.entry / 3);
            across[b.entry] = static_cast<int>(a.entry / 3);
            i += 2;
        } else {
            i += 1;
        }
    }
}
