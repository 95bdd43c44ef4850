// ZrGDPlacedSide: a side's prepared faces placed by its matrix as far as one search reaches.
#include "graph_distance/placed_side.h"

#include <algorithm>
#include <cmath>

#include "graph_distance/face_triangles.h"

ZrGDPlacedSide::ZrGDPlacedSide(const ZrGDPreparedFaces& prepared, const ZrMatrix* matrix, double epsilon)
    : m_prepared(prepared), m_matrix(matrix), m_placement(matrix), m_epsilon(epsilon), m_faces(static_cast<std::size_t>(prepared.FaceCount())),
      m_firstFacesNode(prepared.FacesRoot() < 0 ? 0 : prepared.FacesRoot())
{
    const std::size_t nodes = prepared.FacesRoot() < 0 ? 0 : prepared.NodeCount() - static_cast<std::size_t>(m_firstFacesNode);
    m_facesNodeSlots.assign(nodes, -1);
    // Reserved, so that a placed node stays where it is while others are placed.
    m_facesNodes.reserve(nodes);
}

const ZrGDPlacedSide::PlacedNode& ZrGDPlacedSide::FacesNode(int node)
{
    int& slot = m_facesNodeSlots[static_cast<std::size_t>(node - m_firstFacesNode)];
    if (slot < 0) {
        slot = static_cast<int>(m_facesNodes.size());
        PlacedNode& placed = m_facesNodes.emplace_back();
        placed.box = m_placement.Place(m_prepared.NodeBox(node));
        placed.hull = AxisAlignedHull(placed.box);
    }
    return m_facesNodes[static_cast<std::size_t>(slot)];
}

const ZrGDOrientedBox& ZrGDPlacedSide::FacesNodeBox(int node) { return FacesNode(node).box; }

const ZrgBoundingBox& ZrGDPlacedSide::FacesNodeHull(int node) { return FacesNode(node).hull; }

ZrGDPlacedSide::PlacedFace& ZrGDPlacedSide::Face(int face)
{
    std::unique_ptr<PlacedFace>& slot = m_faces[static_cast<std::size_t>(face)];
    if (slot) return *slot;
    slot = std::make_unique<PlacedFace>();
    if (!m_matrix) {
        slot->vertices = m_prepared.WidenedVertices(face);
        return *slot;
    }
    const int count = m_prepared.GetFace(face).vertexCount;
    slot->placedVertices.resize(3 * static_cast<std::size_t>(count));
    // The widened copies are the stored floats exactly, and lie together.
    const double* widened = m_prepared.WidenedVertices(face);
    double low[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL}, high[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (int k = 0; k < count; ++k) {
        double* p = &slot->placedVertices[3 * static_cast<std::size_t>(k)];
        m_matrix->TransformPoint(&widened[3 * static_cast<std::size_t>(k)], p);
        // As the kernel forms a box: a bound moves only when strictly passed; a corner that is not
        // finite is left out.
        if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || !std::isfinite(p[2])) continue;
        for (int a = 0; a < 3; ++a) {
            if (p[a] < low[a]) low[a] = p[a];
            if (p[a] > high[a]) high[a] = p[a];
        }
    }
    slot->vertices = slot->placedVertices.data();
    if (low[0] <= high[0]) slot->box = ZrgBoundingBox({low[0], low[1], low[2]}, {high[0], high[1], high[2]});
    return *slot;
}

const ZrgBoundingBox& ZrGDPlacedSide::FaceBox(int face) { return m_matrix ? Face(face).box : m_prepared.GetFace(face).box; }

ZrGDPlacedSide::PlacedFace& ZrGDPlacedSide::FaceWithBoxes(int face)
{
    PlacedFace& placed = Face(face);
    const ZrGDPreparedFaces::Face& record = m_prepared.GetFace(face);
    if (!placed.triangleBoxes.empty() || record.recordTriangles == 0) return placed;
    placed.triangleBoxes.resize(static_cast<std::size_t>(record.recordTriangles));
    placed.nodeBoxes.resize(static_cast<std::size_t>(record.nodeCount));
    m_prepared.BoxTriangles(face, placed.vertices, placed.triangleBoxes.data(), placed.nodeBoxes.data());
    return placed;
}

const ZrgBoundingBox* ZrGDPlacedSide::TriangleBoxes(int face)
{
    if (m_prepared.TriangleCount(face) == 0) return nullptr;
    if (!m_matrix) return &m_prepared.TriangleBox(face, 0);
    return FaceWithBoxes(face).triangleBoxes.data();
}

const ZrgBoundingBox* ZrGDPlacedSide::NodeTriangleBoxesOf(int face)
{
    if (m_prepared.TriangleCount(face) == 0) return nullptr;
    if (!m_matrix) return &m_prepared.NodeTriangleBoxes(m_prepared.GetFace(face).root);
    return FaceWithBoxes(face).nodeBoxes.data();
}

const ZrGDOrientedBox& ZrGDPlacedSide::FaceParts::NodeBox(int node)
{
    const ZrGDPreparedFaces& prepared = m_side.m_prepared;
    if (m_side.m_placement.IsIdentity()) return prepared.NodeBox(node);
    if (m_placed.nodeSlots.empty()) {
        m_placed.nodeSlots.assign(static_cast<std::size_t>(prepared.GetFace(m_face).nodeCount), -1);
        // Reserved, so that a placed node stays where it is while others are placed.
        m_placed.nodes.reserve(m_placed.nodeSlots.size());
    }
    int& slot = m_placed.nodeSlots[static_cast<std::size_t>(node - prepared.GetFace(m_face).root)];
    if (slot < 0) {
        slot = static_cast<int>(m_placed.nodes.size());
        m_placed.nodes.push_back(m_side.m_placement.Place(prepared.NodeBox(node)));
    }
    return m_placed.nodes[static_cast<std::size_t>(slot)];
}

void ZrGDPlacedSide::Measure(int face, int number, const PlacedFace& placed, Triangle& t) const
{
    const ZrGDPreparedFaces::Triangle& corners = m_prepared.GetTriangle(face, number);
    for (int c = 0; c < 3; ++c) t.v[c] = &placed.vertices[3 * static_cast<std::size_t>(corners.corners[c])];
    for (int k = 0; k < 3; ++k) {
        t.e0[k] = t.v[1][k] - t.v[0][k];
        t.e1[k] = t.v[2][k] - t.v[0][k];
    }
    const double v[3][3] = {{t.v[0][0], t.v[0][1], t.v[0][2]}, {t.v[1][0], t.v[1][1], t.v[1][2]}, {t.v[2][0], t.v[2][1], t.v[2][2]}};
    double normal[3] = {0.0, 0.0, 0.0};
    bool finite = true;
    for (const double* p : t.v) finite = finite && std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]);
    // A corner that is not finite makes every distance NaN: such a triangle is never the nearest.
    t.skipped = IsDegenerateTriangle(v, t.e0, t.e1, m_epsilon, normal) || !finite;

    const double n[3] = {t.e0[1] * t.e1[2] - t.e0[2] * t.e1[1], t.e0[2] * t.e1[0] - t.e0[0] * t.e1[2], t.e0[0] * t.e1[1] - t.e0[1] * t.e1[0]};
    const double n2 = n[0] * n[0] + n[1] * n[1] + n[2] * n[2];
    const double e02 = t.e0[0] * t.e0[0] + t.e0[1] * t.e0[1] + t.e0[2] * t.e0[2];
    const double e12 = t.e1[0] * t.e1[0] + t.e1[1] * t.e1[1] + t.e1[2] * t.e1[2];
    // The frame of a sliver is not known well enough to bound anything: only triangles whose
    // corner sine exceeds kFrameSine get one.
    constexpr double kFrameSine = 1e-3;
    t.hasFrame = !t.skipped && n2 > kFrameSine * kFrameSine * e02 * e12;
    if (!t.hasFrame) return;
    const double nLength = std::sqrt(n2), eLength = std::sqrt(e02);
    for (int k = 0; k < 3; ++k) {
        t.axes[0][k] = t.e0[k] / eLength;
        t.axes[2][k] = n[k] / nLength;
    }
    const double* u = t.axes[0];
    const double* w = t.axes[2];
    t.axes[1][0] = w[1] * u[2] - w[2] * u[1];
    t.axes[1][1] = w[2] * u[0] - w[0] * u[2];
    t.axes[1][2] = w[0] * u[1] - w[1] * u[0];
    double scale = 0.0;
    for (int i = 0; i < 3; ++i) {
        t.low[i] = HUGE_VAL, t.high[i] = -HUGE_VAL;
        for (const double* p : t.v) {
            const double h = t.axes[i][0] * p[0] + t.axes[i][1] * p[1] + t.axes[i][2] * p[2];
            t.low[i] = std::min(t.low[i], h), t.high[i] = std::max(t.high[i], h);
            scale = std::max(scale, std::fabs(p[i]));
        }
    }
    // Projections are formed from coordinates of this size on axes orthonormal up to rounding: a
    // relative 1e-10 covers what that takes off them.
    t.slack = 1e-10 * (scale + std::sqrt(e02) + std::sqrt(e12));
}

const ZrGDPlacedSide::Triangle& ZrGDPlacedSide::FaceParts::MeasuredTriangle(int number)
{
    if (m_placed.triangleSlots.empty()) {
        m_placed.triangleSlots.assign(static_cast<std::size_t>(m_side.m_prepared.TriangleCount(m_face)), -1);
        // Reserved, so that a measured triangle stays where it is while others are measured.
        m_placed.triangles.reserve(m_placed.triangleSlots.size());
    }
    int& slot = m_placed.triangleSlots[static_cast<std::size_t>(number)];
    if (slot < 0) {
        slot = static_cast<int>(m_placed.triangles.size());
        m_side.Measure(m_face, number, m_placed, m_placed.triangles.emplace_back());
    }
    return m_placed.triangles[static_cast<std::size_t>(slot)];
}
