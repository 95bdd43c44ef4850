// Triangle neighbours across shared edges: every side keyed by its two point values, the keys sorted,
// and equal neighbouring keys paired two by two.
#include <algorithm>
#include <vector>

#include "zrmivo/ray_triangle_kernels.h"
#include "zrtolm/strong_assert.h"

namespace {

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

    std::vector<ZrEdgeKey> keys(n);
    const int none = static_cast<int>(triangleCount);
    for (unsigned j = 0; j < triangleCount; ++j) {
        const uint32_t k[3] = {triangleWords[6 * j], triangleWords[6 * j + 2], triangleWords[6 * j + 4]};
        for (unsigned e = 0; e < 3; ++e) {
            const uint32_t p = k[e], q = k[(e + 1) % 3];
            keys[3 * j + e] = {std::min(p, q), std::max(p, q), static_cast<uint8_t>(e), j};
            across[3 * j + e] = none;
        }
    }
    // Ascending by key; records with equal keys keep no defined order.
    std::sort(keys.begin(), keys.end(), [](const ZrEdgeKey& a, const ZrEdgeKey& b) { return CompareKeys(a, b) < 0; });

    // Equal neighbouring keys pair two by two; a record left over keeps "none".
    for (unsigned i = 0; i + 1 < n;) {
        const ZrEdgeKey& a = keys[i];
        const ZrEdgeKey& b = keys[i + 1];
        if (CompareKeys(a, b) == 0) {
            across[3 * a.triangle + a.edge] = static_cast<int>(b.triangle);
            across[3 * b.triangle + b.edge] = static_cast<int>(a.triangle);
            i += 2;
        } else {
            i += 1;
        }
    }
}
