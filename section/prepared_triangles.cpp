// The box hierarchy over an array of single triangles that the cut of poly-brep data keeps with
// the data, and the triangles a plane reaches through it.
#include "section/prepared_triangles.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

#include "foundation/morton_code.h"
#include "section/plane_slicing.h"

namespace {

// The keys under which the data keep the two hierarchies.
const char kWithNormalsKey = 0;
const char kWithoutNormalsKey = 0;

// A plane value and the bound of it over a box each round off by a few units in the last place
// of the sum of the magnitudes they add; this fraction of that sum covers both many times over,
// so that a box left out holds no corner whose plane value is 0 or of the other sign. The
// smallest normal double is added, since below it the rounding is absolute, not relative.
constexpr double kRoundingBound = 1e-12;

int CornerOf(const ZrTriangle& triangle, int k) { return triangle.Point(k); }
int CornerOf(const ZrTriangleNoNormal& triangle, int k) { return triangle.points[k]; }

// Bits per axis of the Morton codes that order the triangles' box centres (SpreadTenBits).
constexpr int kMortonBits = 10;

// A triangle with a box, under construction of the hierarchy: the Morton code of its box centre.
struct Item {
    std::uint32_t code;
    int triangle;
};

// A stable radix sort by code, kMortonBits bits a pass, so that equal codes keep the triangle order.
void SortByCode(std::vector<Item>& items)
{
    constexpr std::uint32_t kBuckets = 1u << kMortonBits;
    std::vector<Item> sorted(items.size());
    std::vector<std::uint32_t> first(kBuckets);
    for (int pass = 0; pass < 3; ++pass) {
        const auto digit = [pass](const Item& item) { return (item.code >> (kMortonBits * pass)) & (kBuckets - 1); };
        std::fill(first.begin(), first.end(), 0u);
        for (const Item& item : items) ++first[digit(item)];
        std::uint32_t sum = 0;
        for (std::uint32_t& count : first) sum += std::exchange(count, sum);
        for (const Item& item : items) sorted[first[digit(item)]++] = item;
        items.swap(sorted);
    }
}

}  // namespace

const ZrSectionPreparedTriangles& ZrSectionPreparedTriangles::Of(const ZrPolyBrepData& data, bool withNormals)
{
    const void* key = withNormals ? &kWithNormalsKey : &kWithoutNormalsKey;
    auto* kept = static_cast<ZrSectionPreparedTriangles*>(data.FindPreparedData(key));
    if (kept && kept->Matches(data, withNormals)) return *kept;
    auto prepared = std::make_unique<ZrSectionPreparedTriangles>();
    if (withNormals)
        prepared->Build(data.GetPool(), data.GetTriangles());
    else
        prepared->Build(data.GetPool(), data.GetTrianglesNoNormal());
    const ZrSectionPreparedTriangles& result = *prepared;
    data.KeepPreparedData(key, std::move(prepared));
    return result;
}

bool ZrSectionPreparedTriangles::Matches(const ZrPolyBrepData& data, bool withNormals) const
{
    const void* triangles = withNormals ? static_cast<const void*>(data.GetTriangles().GetData()) : data.GetTrianglesNoNormal().GetData();
    const unsigned triangleCount = withNormals ? data.GetTriangles().GetSize() : data.GetTrianglesNoNormal().GetSize();
    const ZrPoolOfPoints* pool = data.GetPool();
    if (triangles != m_triangles || triangleCount != m_triangleCount || pool != m_pool) return false;
    return !pool || (pool->GetChangeCount() == m_poolChangeCount && pool->GetCoordinates() == m_coordinates && pool->GetCoordinateCount() == m_coordinateCount);
}

template <class Triangle>
void ZrSectionPreparedTriangles::Build(const ZrPoolOfPoints* pool, const ZrSArray<Triangle>& triangles)
{
    m_triangles = triangles.GetData();
    m_triangleCount = triangles.GetSize();
    m_pool = pool;
    m_coordinates = pool ? pool->GetCoordinates() : nullptr;
    m_coordinateCount = pool ? pool->GetCoordinateCount() : 0u;
    m_poolChangeCount = pool ? pool->GetChangeCount() : 0u;

    // The boxed triangles' centres and their box, then the triangles in the Morton order of their
    // centres: consecutive runs of that order lie close together, so that halving it gives the
    // hierarchy (balanced, its depth below 32).
    std::vector<int> boxedTriangles;
    std::vector<float> centres;
    boxedTriangles.reserve(m_triangleCount);
    centres.reserve(3 * static_cast<size_t>(m_triangleCount));
    float low[3] = {INFINITY, INFINITY, INFINITY}, high[3] = {-INFINITY, -INFINITY, -INFINITY};
    for (unsigned i = 0; i < m_triangleCount; ++i) {
        const Triangle& triangle = triangles[static_cast<int>(i)];
        float min[3] = {INFINITY, INFINITY, INFINITY}, max[3] = {-INFINITY, -INFINITY, -INFINITY};
        bool boxed = true;
        for (int k = 0; k < 3 && boxed; ++k) {
            const int offset = CornerOf(triangle, k);
            boxed = offset >= 0 && static_cast<unsigned>(offset) + 3u <= m_coordinateCount;
            for (int a = 0; a < 3 && boxed; ++a) {
                const float c = m_coordinates[offset + a];
                boxed = std::isfinite(c);
                min[a] = std::min(min[a], c);
                max[a] = std::max(max[a], c);
            }
        }
        if (!boxed) {
            m_unboxed.push_back(static_cast<int>(i));
            continue;
        }
        boxedTriangles.push_back(static_cast<int>(i));
        for (int a = 0; a < 3; ++a) {
            const float centre = 0.5f * min[a] + 0.5f * max[a];
            centres.push_back(centre);
            low[a] = std::min(low[a], centre);
            high[a] = std::max(high[a], centre);
            m_largestCoordinate = std::max({m_largestCoordinate, std::fabs(static_cast<double>(min[a])), std::fabs(static_cast<double>(max[a]))});
        }
    }
    if (boxedTriangles.empty()) return;
    std::vector<Item> items(boxedTriangles.size());
    for (size_t i = 0; i < items.size(); ++i) {
        std::uint32_t code = 0;
        for (int a = 0; a < 3; ++a) {
            const double extent = static_cast<double>(high[a]) - low[a];
            const double cell = extent > 0.0 ? (centres[3 * i + static_cast<size_t>(a)] - static_cast<double>(low[a])) / extent * ((1 << kMortonBits) - 1) : 0.0;
            code |= SpreadTenBits(static_cast<std::uint32_t>(cell)) << a;
        }
        items[i] = {code, boxedTriangles[i]};
    }
    SortByCode(items);

    // Top down, each range split where its codes first differ (the middle where they are all
    // equal): the halves of the largest block of the Morton order that holds the range. A node's
    // children come after it, so that the boxes can then be made from the last node back.
    struct Range {
        int node, begin, end;
    };
    std::vector<Range> pending{{0, 0, static_cast<int>(items.size())}};
    m_nodes.reserve(2 * (items.size() / kLeafSize + 1));
    m_nodes.emplace_back();
    while (!pending.empty()) {
        const Range range = pending.back();
        pending.pop_back();
        if (range.end - range.begin <= kLeafSize) {
            m_nodes[static_cast<size_t>(range.node)].first = range.begin;
            m_nodes[static_cast<size_t>(range.node)].count = range.end - range.begin;
            continue;
        }
        const std::uint32_t first = items[static_cast<size_t>(range.begin)].code, last = items[static_cast<size_t>(range.end - 1)].code;
        int middle = (range.begin + range.end) / 2;
        if (first != last) {
            // The first item with the highest differing bit set.
            const std::uint32_t bit = std::uint32_t{1} << (31 - std::countl_zero(first ^ last));
            middle = static_cast<int>(std::partition_point(items.begin() + range.begin, items.begin() + range.end,
                                                           [&](const Item& item) { return (item.code & bit) == 0; }) -
                                      items.begin());
        }
        const int children = static_cast<int>(m_nodes.size());
        m_nodes[static_cast<size_t>(range.node)].first = children;
        m_nodes.emplace_back();
        m_nodes.emplace_back();
        pending.push_back({children, range.begin, middle});
        pending.push_back({children + 1, middle, range.end});
    }
    // The leaves' triangles with copies of their corners, read in leaf order without the pool.
    m_leafTriangles.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        LeafTriangle& leafTriangle = m_leafTriangles[i];
        leafTriangle.triangle = items[i].triangle;
        const Triangle& triangle = triangles[items[i].triangle];
        for (int k = 0; k < 3; ++k)
            for (int a = 0; a < 3; ++a) leafTriangle.corners[3 * k + a] = m_coordinates[CornerOf(triangle, k) + a];
    }
    for (size_t n = m_nodes.size(); n-- > 0;) {
        Node& node = m_nodes[n];
        std::fill(node.min, node.min + 3, INFINITY);
        std::fill(node.max, node.max + 3, -INFINITY);
        const auto grow = [&node](const float* point) {
            for (int a = 0; a < 3; ++a) {
                node.min[a] = std::min(node.min[a], point[a]);
                node.max[a] = std::max(node.max[a], point[a]);
            }
        };
        if (node.count > 0)
            for (int i = node.first; i < node.first + node.count; ++i)
                for (int k = 0; k < 3; ++k) grow(m_leafTriangles[static_cast<size_t>(i)].corners + 3 * k);
        else
            for (int c = node.first; c < node.first + 2; ++c) {
                grow(m_nodes[static_cast<size_t>(c)].min);
                grow(m_nodes[static_cast<size_t>(c)].max);
            }
    }
}

void ZrSectionPreparedTriangles::CollectReached(const ZrgVector3d& point, const ZrgVector3d& normal, std::vector<Reached>& reached) const
{
    reached.clear();
    for (int triangle : m_unboxed) reached.push_back({triangle, nullptr});
    if (!m_nodes.empty()) {
        const double d = PlaneOffset(point, normal);
        const double* n = normal.Data();
        const double spread[3] = {std::fabs(n[0]), std::fabs(n[1]), std::fabs(n[2])};
        const double margin =
            kRoundingBound * ((spread[0] + spread[1] + spread[2]) * m_largestCoordinate + std::fabs(d)) + std::numeric_limits<double>::min();
        // Children are pushed after their parent: the stack never holds more than the depth plus
        // one. Each split below the root either drops a differing bit of the 30-bit codes or halves
        // a range of equal codes, so the depth stays below 30 + 31.
        int stack[64];
        int top = 0;
        stack[top++] = 0;
        while (top > 0) {
            const Node& node = m_nodes[static_cast<size_t>(stack[--top])];
            double centre = d, radius = 0.0;
            for (int a = 0; a < 3; ++a) {
                centre += n[a] * (0.5 * (static_cast<double>(node.min[a]) + node.max[a]));
                radius += spread[a] * (0.5 * (static_cast<double>(node.max[a]) - node.min[a]));
            }
            // Wholly on one side, beyond the rounding bound; a value that is not a number passes.
            if (centre - radius > margin || centre + radius < -margin) continue;
            if (node.count > 0) {
                // The cut's own test on the same corners, so that it would pass over the others.
                for (int i = node.first; i < node.first + node.count; ++i) {
                    const LeafTriangle& t = m_leafTriangles[static_cast<size_t>(i)];
                    if (TriangleStraddlesPlane(point, normal, t.corners, t.corners + 3, t.corners + 6)) reached.push_back({t.triangle, t.corners});
                }
                continue;
            }
            stack[top++] = node.first;
            stack[top++] = node.first + 1;
        }
    }
    std::sort(reached.begin(), reached.end(), [](const Reached& p, const Reached& q) { return p.triangle < q.triangle; });
}
