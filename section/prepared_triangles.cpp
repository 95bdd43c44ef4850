// The box hierarchy over an array of single triangles that the cut of poly-brep data keeps with
// the data, and the triangles a plane reaches through it.
#include "section/prepared_triangles.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "section/plane_slicing.h"

namespace {

// The keys under which the data keep the two hierarchies.
const char kWithNormalsKey = 0;
const char kWithoutNormalsKey = 0;

// A plane value and the bound of it over a box each round off by a few units in the last place
// of the sum of the magnitudes they add; this fraction of that sum covers both many times over,
// so that a box left out holds no corner whose plane value is 0 or of the other sign.
constexpr double kRoundingBound = 1e-12;

int CornerOf(const ZrTriangle& triangle, int k) { return triangle.Point(k); }
int CornerOf(const ZrTriangleNoNormal& triangle, int k) { return triangle.points[k]; }

// A triangle with a box, under construction of the hierarchy.
struct Item {
    float min[3];
    float max[3];
    double centre[3];
    int triangle;
    int offsets[3];
};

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

    std::vector<Item> items;
    items.reserve(m_triangleCount);
    for (unsigned i = 0; i < m_triangleCount; ++i) {
        const Triangle& triangle = triangles[static_cast<int>(i)];
        Item item{{INFINITY, INFINITY, INFINITY}, {-INFINITY, -INFINITY, -INFINITY}, {}, static_cast<int>(i), {}};
        bool boxed = true;
        for (int k = 0; k < 3 && boxed; ++k) {
            const int offset = item.offsets[k] = CornerOf(triangle, k);
            boxed = offset >= 0 && static_cast<unsigned>(offset) + 3u <= m_coordinateCount;
            for (int a = 0; a < 3 && boxed; ++a) {
                const float c = m_coordinates[offset + a];
                boxed = std::isfinite(c);
                item.min[a] = std::min(item.min[a], c);
                item.max[a] = std::max(item.max[a], c);
            }
        }
        if (!boxed) {
            m_unboxed.push_back(item.triangle);
            continue;
        }
        for (int a = 0; a < 3; ++a) {
            item.centre[a] = 0.5 * (static_cast<double>(item.min[a]) + item.max[a]);
            m_largestCoordinate = std::max({m_largestCoordinate, std::fabs(static_cast<double>(item.min[a])), std::fabs(static_cast<double>(item.max[a]))});
        }
        items.push_back(item);
    }
    if (items.empty()) return;

    // Top down, each range split at the median of its centres along their widest extent; a node's
    // children come after it, so that the boxes can then be made from the last node back.
    struct Range {
        int node, begin, end;
    };
    std::vector<Range> pending{{0, 0, static_cast<int>(items.size())}};
    m_nodes.emplace_back();
    while (!pending.empty()) {
        const Range range = pending.back();
        pending.pop_back();
        if (range.end - range.begin <= kLeafSize) {
            m_nodes[static_cast<size_t>(range.node)].first = range.begin;
            m_nodes[static_cast<size_t>(range.node)].count = range.end - range.begin;
            continue;
        }
        double low[3] = {INFINITY, INFINITY, INFINITY}, high[3] = {-INFINITY, -INFINITY, -INFINITY};
        for (int i = range.begin; i < range.end; ++i)
            for (int a = 0; a < 3; ++a) {
                low[a] = std::min(low[a], items[static_cast<size_t>(i)].centre[a]);
                high[a] = std::max(high[a], items[static_cast<size_t>(i)].centre[a]);
            }
        int axis = 0;
        for (int a = 1; a < 3; ++a)
            if (high[a] - low[a] > high[axis] - low[axis]) axis = a;
        const int middle = (range.begin + range.end) / 2;
        std::nth_element(items.begin() + range.begin, items.begin() + middle, items.begin() + range.end,
                         [axis](const Item& p, const Item& q) { return p.centre[axis] < q.centre[axis]; });
        const int children = static_cast<int>(m_nodes.size());
        m_nodes[static_cast<size_t>(range.node)].children = children;
        m_nodes.emplace_back();
        m_nodes.emplace_back();
        pending.push_back({children, range.begin, middle});
        pending.push_back({children + 1, middle, range.end});
    }
    m_leafTriangles.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) m_leafTriangles[i] = {items[i].triangle, {items[i].offsets[0], items[i].offsets[1], items[i].offsets[2]}};
    for (size_t n = m_nodes.size(); n-- > 0;) {
        Node& node = m_nodes[n];
        std::fill(node.min, node.min + 3, INFINITY);
        std::fill(node.max, node.max + 3, -INFINITY);
        const auto grow = [&node](const float* min, const float* max) {
            for (int a = 0; a < 3; ++a) {
                node.min[a] = std::min(node.min[a], min[a]);
                node.max[a] = std::max(node.max[a], max[a]);
            }
        };
        if (node.children < 0)
            for (int i = node.first; i < node.first + node.count; ++i) grow(items[static_cast<size_t>(i)].min, items[static_cast<size_t>(i)].max);
        else
            for (int c = node.children; c < node.children + 2; ++c) grow(m_nodes[static_cast<size_t>(c)].min, m_nodes[static_cast<size_t>(c)].max);
    }
}

void ZrSectionPreparedTriangles::MarkReached(const ZrgVector3d& point, const ZrgVector3d& normal, std::vector<std::uint64_t>& reached) const
{
    reached.assign((m_triangleCount + 63) / 64, 0);
    const auto mark = [&reached](int triangle) { reached[static_cast<size_t>(triangle) / 64] |= std::uint64_t{1} << (triangle % 64); };
    for (int triangle : m_unboxed) mark(triangle);
    if (m_nodes.empty()) return;

    const double d = PlaneOffset(point, normal);
    const double* n = normal.Data();
    const double spread[3] = {std::fabs(n[0]), std::fabs(n[1]), std::fabs(n[2])};
    const double margin = kRoundingBound * ((spread[0] + spread[1] + spread[2]) * m_largestCoordinate + std::fabs(d));
    // Children are pushed after their parent: the stack never holds more than the depth plus one,
    // and the depth of a median split of fewer than 2^31 triangles is below 32.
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
        if (node.children < 0) {
            // The cut's own test on the same corners, so that it would pass over the others.
            for (int i = node.first; i < node.first + node.count; ++i) {
                const LeafTriangle& t = m_leafTriangles[static_cast<size_t>(i)];
                if (TriangleStraddlesPlane(point, normal, m_coordinates + t.offsets[0], m_coordinates + t.offsets[1], m_coordinates + t.offsets[2]))
                    mark(t.triangle);
            }
            continue;
        }
        stack[top++] = node.children;
        stack[top++] = node.children + 1;
    }
}
