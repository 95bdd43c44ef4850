// ZrGDPreparedFaces: per-face triangles, vertices, boxes and hierarchies kept with a tessellation.
// The hierarchies are built top-down: a range of items becomes a leaf or is split at the median of
// their centres along the longest axis of its box (O(n log n)).
#include "graph_distance/prepared_faces.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "collision/face_record_counts.h"
#include "zrkernel/solid_face_tess_data.h"

namespace {

// The key under which the face-pair searches keep their data with a tessellation.
const char kPreparedKey = 0;

using Point = double[3];

// The box the kernel gives a run of corners: corner after corner, a bound moving only when strictly
// passed (so that its signed zeros are the kernel's too); a corner that is not finite is left out.
class CornerBox {
public:
    void Add(const double* p)
    {
        if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || !std::isfinite(p[2])) return;
        for (int a = 0; a < 3; ++a) {
            if (p[a] < m_low[a]) m_low[a] = p[a];
            if (p[a] > m_high[a]) m_high[a] = p[a];
        }
    }
    // The same as adding other's corners here in their order: the first of equal bounds stays.
    void Add(const CornerBox& other)
    {
        for (int a = 0; a < 3; ++a) {
            if (other.m_low[a] < m_low[a]) m_low[a] = other.m_low[a];
            if (other.m_high[a] > m_high[a]) m_high[a] = other.m_high[a];
        }
    }
    ZrgBoundingBox Box() const
    {
        return m_low[0] <= m_high[0] ? ZrgBoundingBox({m_low[0], m_low[1], m_low[2]}, {m_high[0], m_high[1], m_high[2]}) : ZrgBoundingBox();
    }

private:
    double m_low[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL};
    double m_high[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
};

// Splits items [begin, end) at their middle by key along the longest axis of box; the middle.
template <class Key>
int SplitAtMedian(std::vector<int>& items, int begin, int end, const ZrGDOrientedBox& box, Key key)
{
    int longest = 0;
    for (int i = 1; i < 3; ++i)
        if (box.half[i] > box.half[longest]) longest = i;
    const double* axis = box.axes[longest];
    const int middle = (begin + end) / 2;
    std::nth_element(items.begin() + begin, items.begin() + middle, items.begin() + end,
                     [&](int p, int q) { return key(p, axis) < key(q, axis); });
    return middle;
}

}  // namespace

const ZrGDPreparedFaces* ZrGDPreparedFaces::Of(const ZrAnyTessData& tessellation)
{
    auto* kept = static_cast<ZrGDPreparedFaces*>(tessellation.FindPreparedData(&kPreparedKey));
    if (kept && kept->Matches(tessellation)) return kept;
    int count = 0;
    const ZrAnySolidFaceTessData* records = tessellation.GetFaceTessData(&count);
    if (!records || count <= 0 || !FaceRecordCountsFit(tessellation)) return nullptr;
    auto prepared = std::make_unique<ZrGDPreparedFaces>();
    prepared->m_coordinates = tessellation.GetPointCoordinates();
    prepared->m_coordinateCount = tessellation.GetPointCoordinateCount();
    prepared->m_pool = tessellation.GetPointPool();
    prepared->m_indices = prepared->m_pool ? prepared->m_pool->indices : nullptr;
    prepared->m_indexCount = prepared->m_pool ? prepared->m_pool->indexCount : 0u;
    prepared->Build(records, count);
    const ZrGDPreparedFaces* result = prepared.get();
    tessellation.KeepPreparedData(&kPreparedKey, std::move(prepared));
    return result;
}

bool ZrGDPreparedFaces::Matches(const ZrAnyTessData& tessellation) const
{
    const ZrTessPointPool* pool = tessellation.GetPointPool();
    if (tessellation.GetPointCoordinates() != m_coordinates || tessellation.GetPointCoordinateCount() != m_coordinateCount) return false;
    if (pool != m_pool || (pool ? pool->indices : nullptr) != m_indices || (pool ? pool->indexCount : 0u) != m_indexCount) return false;
    int count = 0;
    const ZrAnySolidFaceTessData* records = tessellation.GetFaceTessData(&count);
    if (!records || count != FaceCount()) return false;
    for (int f = 0; f < count; ++f)
        if (records[f].GetFirstIndex() != GetFace(f).firstIndex || records[f].GetNbTriangles() != GetFace(f).recordTriangles) return false;
    return true;
}

void ZrGDPreparedFaces::Build(const ZrAnySolidFaceTessData* records, int count)
{
    m_faces.assign(static_cast<std::size_t>(count), Face{});
    std::vector<int> vertexOf(std::max(m_coordinateCount, m_pool ? m_pool->coordinateCount : 0u), -1);
    for (int f = 0; f < count && m_whole; ++f) PrepareFace(f, records[f], vertexOf);
    if (!m_whole) return;
    BuildFacesHierarchy();
    BoxAllFaces();
}

void ZrGDPreparedFaces::BoxAllFaces()
{
    m_widened.resize(3 * m_vertexOffsets.size());
    for (std::size_t k = 0; k < m_vertexOffsets.size(); ++k)
        for (std::size_t a = 0; a < 3; ++a) m_widened[3 * k + a] = m_coordinates[static_cast<std::size_t>(m_vertexOffsets[k]) + a];
    m_triangleBoxes.resize(m_triangles.size());
    m_nodeBoxes.resize(m_nodes.size());
    for (int f = 0; f < FaceCount(); ++f) {
        const Face& face = GetFace(f);
        if (face.root >= 0)
            BoxTriangles(f, WidenedVertices(f), &m_triangleBoxes[static_cast<std::size_t>(face.firstTriangle)],
                         &m_nodeBoxes[static_cast<std::size_t>(face.root)]);
    }
}

void ZrGDPreparedFaces::BoxTriangles(int face, const double* vertices, ZrgBoundingBox* triangleBoxes, ZrgBoundingBox* nodeBoxes) const
{
    const Face& record = GetFace(face);
    // Children follow their parents: from the last node back, each is the union of what it holds.
    // The leaves hold every triangle once: each triangle is boxed with its leaf.
    for (int k = record.nodeCount - 1; k >= 0; --k) {
        const Node& node = GetNode(record.root + k);
        ZrgBoundingBox& out = nodeBoxes[k];
        if (node.children >= 0) {
            out = nodeBoxes[node.children - record.root];
            out.Add(nodeBoxes[node.children + 1 - record.root]);
            continue;
        }
        CornerBox leaf;
        for (int i = node.first; i < node.first + node.count; ++i) {
            const int t = TriangleAt(i);
            CornerBox box;
            for (int c : GetTriangle(face, t).corners) box.Add(&vertices[3 * static_cast<std::size_t>(c)]);
            triangleBoxes[t] = box.Box();
            leaf.Add(box);
        }
        out = leaf.Box();
    }
}

void ZrGDPreparedFaces::PrepareFace(int number, const ZrAnySolidFaceTessData& record, std::vector<int>& vertexOf)
{
    Face& face = m_faces[static_cast<std::size_t>(number)];
    face.firstIndex = record.GetFirstIndex();
    face.recordTriangles = record.GetNbTriangles();
    face.firstTriangle = static_cast<int>(m_triangles.size());
    face.firstVertex = static_cast<int>(m_vertexOffsets.size());
    const int n = face.recordTriangles;
    std::vector<double> centres(3 * static_cast<std::size_t>(n));
    // The face box as the kernel forms it: corner after corner, a bound moving only when strictly
    // passed (so that its signed zeros are the kernel's too).
    double low[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL}, high[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (int t = 0; t < n; ++t) {
        const float* v[3];
        if (record.GetTriangle(m_coordinates, m_pool, t, v) != 0) {
            m_whole = false;
            return;
        }
        Triangle& triangle = m_triangles.emplace_back();
        for (int c = 0; c < 3; ++c) {
            const int offset = static_cast<int>(v[c] - m_coordinates);
            for (int a = 0; a < 3; ++a) {
                const double x = v[c][a];
                if (!std::isfinite(x)) {
                    m_whole = false;
                    return;
                }
                centres[3 * t + a] += x / 3.0;
                if (x < low[a]) low[a] = x;
                if (x > high[a]) high[a] = x;
            }
            int& local = vertexOf[static_cast<std::size_t>(offset)];
            if (local < 0) {
                local = face.vertexCount++;
                m_vertexOffsets.push_back(offset);
            }
            triangle.corners[c] = local;
        }
    }
    for (int k = 0; k < face.vertexCount; ++k) vertexOf[static_cast<std::size_t>(m_vertexOffsets[static_cast<std::size_t>(face.firstVertex + k)])] = -1;
    if (n == 0) return;
    face.box = ZrgBoundingBox({low[0], low[1], low[2]}, {high[0], high[1], high[2]});

    // The hierarchy over the face's triangles; positions of its leaf ranges count from base.
    const int base = static_cast<int>(m_triangleOrder.size());
    std::vector<int> order(static_cast<std::size_t>(n));
    for (int t = 0; t < n; ++t) order[static_cast<std::size_t>(t)] = t;
    std::vector<double> corners;
    face.root = AddNode();
    std::vector<Range> pending{{face.root, 0, n}};
    while (!pending.empty()) {
        const Range range = pending.back();
        pending.pop_back();
        corners.clear();
        for (int k = range.begin; k < range.end; ++k) {
            const Triangle& triangle = GetTriangle(number, order[static_cast<std::size_t>(k)]);
            for (int c : triangle.corners) {
                const float* p = Vertex(number, c);
                corners.insert(corners.end(), {p[0], p[1], p[2]});
            }
        }
        Node& node = m_nodes[static_cast<std::size_t>(range.node)];
        ZrGDOrientedBox& box = m_nodeOrientedBoxes[static_cast<std::size_t>(range.node)];
        box = FitOrientedBox(reinterpret_cast<const Point*>(corners.data()), corners.size() / 3);
        node.first = base + range.begin;
        node.count = range.end - range.begin;
        if (node.count <= kLeafTriangles) continue;
        const int middle = SplitAtMedian(order, range.begin, range.end, box, [&](int t, const double* axis) {
            const double* c = &centres[3 * static_cast<std::size_t>(t)];
            return axis[0] * c[0] + axis[1] * c[1] + axis[2] * c[2];
        });
        SplitNode(range, middle, pending);
    }
    m_triangleOrder.insert(m_triangleOrder.end(), order.begin(), order.end());
    face.nodeCount = static_cast<int>(m_nodes.size()) - face.root;
}

int ZrGDPreparedFaces::AddNode()
{
    m_nodes.emplace_back();
    m_nodeOrientedBoxes.emplace_back();
    return static_cast<int>(m_nodes.size()) - 1;
}

void ZrGDPreparedFaces::SplitNode(const Range& range, int middle, std::vector<Range>& pending)
{
    const int children = AddNode();
    AddNode();
    m_nodes[static_cast<std::size_t>(range.node)].children = children;
    pending.push_back({children + 1, middle, range.end});
    pending.push_back({children, range.begin, middle});
}

void ZrGDPreparedFaces::BuildFacesHierarchy()
{
    for (int f = 0; f < FaceCount(); ++f)
        if (GetFace(f).root >= 0) m_faceOrder.push_back(f);
    if (m_faceOrder.empty()) return;
    const int n = static_cast<int>(m_faceOrder.size());
    std::vector<double> points;
    m_facesRoot = AddNode();
    std::vector<Range> pending{{m_facesRoot, 0, n}};
    while (!pending.empty()) {
        const Range range = pending.back();
        pending.pop_back();
        Node& node = m_nodes[static_cast<std::size_t>(range.node)];
        ZrGDOrientedBox& box = m_nodeOrientedBoxes[static_cast<std::size_t>(range.node)];
        node.first = range.begin;
        node.count = range.end - range.begin;
        if (node.count == 1) {
            Face& face = m_faces[static_cast<std::size_t>(FaceAt(range.begin))];
            box = NodeBox(face.root);
            face.leaf = range.node;
            continue;
        }
        points.clear();
        for (int k = range.begin; k < range.end; ++k) {
            const int f = FaceAt(k);
            for (int v = 0; v < GetFace(f).vertexCount; ++v) {
                const float* p = Vertex(f, v);
                points.insert(points.end(), {p[0], p[1], p[2]});
            }
        }
        box = FitOrientedBox(reinterpret_cast<const Point*>(points.data()), points.size() / 3);
        const int middle = SplitAtMedian(m_faceOrder, range.begin, range.end, box, [&](int f, const double* axis) {
            const double* c = NodeBox(GetFace(f).root).centre;
            return axis[0] * c[0] + axis[1] * c[1] + axis[2] * c[2];
        });
        SplitNode(range, middle, pending);
    }
}
