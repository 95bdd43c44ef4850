// Retriangulation of a triangle along segments: a constrained Delaunay triangulation (CGAL,
// Constrained_Delaunay_triangulation_2 with Exact_intersections_tag over an exact-construction
// kernel) in the triangle's plane. The triangle's boundary is inserted as a closed chain of
// constraints through every segment end that lies on an edge, so such ends are vertices of the
// boundary itself and never leave slivers or gaps along it; faces reached from outside without
// crossing a constraint are the outside. Points are merged within the tolerance before the
// triangulator sees them, and output points are looked up in the pool, so neighbouring triangles
// that create a point on their shared edge share one pool point.
#include <CGAL/Constrained_Delaunay_triangulation_2.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "constrained_triangulation.h"
#include "zrkernel/retriangulation.h"

namespace {

// Vertex info: an index into the local point list.
using FaceBase = CGAL::Constrained_triangulation_face_base_2<ZrCdtKernel, ZrCdtFaceBaseInfo>;
using DataStructure = CGAL::Triangulation_data_structure_2<ZrCdtVertexBase, FaceBase>;
using Triangulation = CGAL::Constrained_Delaunay_triangulation_2<ZrCdtKernel, DataStructure, CGAL::Exact_intersections_tag>;

// A normal of squared length at most this gives no plane.
constexpr double kZeroSquaredLength = 1e-24;

// One point of the split: its place in space and in the plane frame, and the triangle edges it
// lies on (bit e for the edge from corner e to corner e + 1).
struct SplitPoint {
    ZrgVector3d position;
    double u = 0.0;
    double v = 0.0;
    unsigned edgeBits = 0;
    int offset = -1;  // pool offset, once known
};

class TriangleSplitter {
public:
    TriangleSplitter(const ZrgVector3d corners[3], const ZrgVector3d& unitNormal, double tolerance)
        : m_tolerance(tolerance), m_tolerance2(tolerance * tolerance)
    {
        for (int i = 0; i < 3; ++i) m_corners[i] = corners[i];
        m_axisU = corners[1] - corners[0];
        m_axisU.Normalize();
        m_axisV = Cross(unitNormal, m_axisU);
        static constexpr unsigned kCornerBits[3] = {4 | 1, 1 | 2, 2 | 4};
        for (int i = 0; i < 3; ++i) {
            SplitPoint corner = MakePoint(corners[i]);
            corner.edgeBits = kCornerBits[i];
            m_points.push_back(corner);
        }
        const double signedArea = Cross2(m_points[0], m_points[1], m_points[2]);
        m_counterClockwise = signedArea > 0.0;
    }

    std::vector<SplitPoint>& Points() { return m_points; }
    const ZrgVector3d& Corner(int i) const { return m_corners[i]; }

    // Adds the segment (a, b), clipped to the triangle; ends near corners, edges or earlier points
    // are merged onto them. Segments along an edge or of no length add nothing.
    void AddSegment(const ZrgVector3d& a, const ZrgVector3d& b)
    {
        ZrgVector3d start = a, end = b;
        if (!ClipToTriangle(start, end)) return;
        const int i = AddPoint(start);
        const int j = AddPoint(end);
        if (i == j || (m_points[i].edgeBits & m_points[j].edgeBits) != 0) return;
        m_constraints.push_back({i, j});
    }

    // The output triangles as local point indices, oriented like the input; points the
    // triangulator created at crossings are appended to the point list.
    void Triangulate(std::vector<std::array<int, 3>>& triangles)
    {
        Triangulation cdt;
        std::vector<Triangulation::Vertex_handle> handles(m_points.size());
        for (std::size_t k = 0; k < m_points.size(); ++k) {
            handles[k] = cdt.insert(Triangulation::Point(m_points[k].u, m_points[k].v));
            if (handles[k]->info().point < 0) handles[k]->info().point = static_cast<int>(k);
        }
        for (int e = 0; e < 3; ++e) {
            std::vector<std::pair<double, int>>& chain = m_edgePoints[e];
            std::sort(chain.begin(), chain.end());
            int previous = e;
            for (const auto& [t, k] : chain) {
                InsertConstraint(cdt, handles[previous], handles[k]);
                previous = k;
            }
            InsertConstraint(cdt, handles[previous], handles[(e + 1) % 3]);
        }
        for (const auto& [i, j] : m_constraints) InsertConstraint(cdt, handles[i], handles[j]);

        // Faces reached from the infinite face without crossing a constraint lie outside the triangle.
        ZrMarkNesting(cdt, [&cdt](Triangulation::Face_handle face, int i) { return cdt.is_constrained({face, i}) ? 1 : 0; });
        for (auto face = cdt.finite_faces_begin(); face != cdt.finite_faces_end(); ++face) {
            if (face->info().nesting == 0) continue;
            std::array<int, 3> corners{};
            for (int c = 0; c < 3; ++c) corners[c] = PointOf(face->vertex(c));
            if (!m_counterClockwise) std::swap(corners[1], corners[2]);
            triangles.push_back(corners);
        }
    }

private:
    static double Cross2(const SplitPoint& a, const SplitPoint& b, const SplitPoint& c)
    {
        return (b.u - a.u) * (c.v - a.v) - (b.v - a.v) * (c.u - a.u);
    }

    SplitPoint MakePoint(const ZrgVector3d& p) const
    {
        SplitPoint point;
        point.position = p;
        const ZrgVector3d d = p - m_corners[0];
        point.u = Dot(d, m_axisU);
        point.v = Dot(d, m_axisV);
        return point;
    }

    static void InsertConstraint(Triangulation& cdt, Triangulation::Vertex_handle a, Triangulation::Vertex_handle b)
    {
        if (a != b) cdt.insert_constraint(a, b);
    }

    // Signed distance of the plane point (u, v) from the line of edge e, positive inside.
    double InsideDistance(int e, double u, double v) const
    {
        const SplitPoint& a = m_points[e];
        const SplitPoint& b = m_points[(e + 1) % 3];
        const double du = b.u - a.u, dv = b.v - a.v;
        const double length = std::sqrt(du * du + dv * dv);
        const double cross = du * (v - a.v) - dv * (u - a.u);
        return (m_counterClockwise ? cross : -cross) / length;
    }

    // Cuts [a, b] to the part inside the triangle grown by the tolerance (Liang and Barsky on the
    // three edge lines); false when nothing is left.
    bool ClipToTriangle(ZrgVector3d& a, ZrgVector3d& b) const
    {
        const SplitPoint pa = MakePoint(a), pb = MakePoint(b);
        double enter = 0.0, leave = 1.0;
        for (int e = 0; e < 3; ++e) {
            const double da = InsideDistance(e, pa.u, pa.v) + m_tolerance;
            const double db = InsideDistance(e, pb.u, pb.v) + m_tolerance;
            if (da < 0.0 && db < 0.0) return false;
            if (da < 0.0) enter = std::max(enter, da / (da - db));
            if (db < 0.0) leave = std::min(leave, da / (da - db));
        }
        if (enter > leave) return false;
        const ZrgVector3d d = b - a;
        const ZrgVector3d clippedA = a + d * enter, clippedB = a + d * leave;
        a = clippedA;
        b = clippedB;
        return true;
    }

    // The first point within the tolerance of p, or -1.
    int FindPoint(const ZrgVector3d& p) const
    {
        for (std::size_t k = 0; k < m_points.size(); ++k)
            if (SquaredDistance(m_points[k].position, p) < m_tolerance2) return static_cast<int>(k);
        return -1;
    }

    // Index of the point p stands for: an existing point within the tolerance, else p itself, moved
    // onto an edge within the tolerance when there is one.
    int AddPoint(ZrgVector3d p)
    {
        if (const int existing = FindPoint(p); existing >= 0) return existing;
        int edge = -1;
        double edgeParameter = 0.0;
        for (int e = 0; e < 3 && edge < 0; ++e) {
            const ZrgVector3d& s = m_corners[e];
            const ZrgVector3d d = m_corners[(e + 1) % 3] - s;
            const double t = std::clamp(Dot(p - s, d) / Dot(d, d), 0.0, 1.0);
            const ZrgVector3d foot = s + d * t;
            if (SquaredDistance(foot, p) < m_tolerance2) {
                edge = e;
                edgeParameter = t;
                p = foot;
            }
        }
        if (edge >= 0)
            if (const int existing = FindPoint(p); existing >= 0) return existing;
        SplitPoint point = MakePoint(p);
        const int index = static_cast<int>(m_points.size());
        if (edge >= 0) {
            point.edgeBits = 1u << edge;
            m_edgePoints[edge].push_back({edgeParameter, index});
        }
        m_points.push_back(point);
        return index;
    }

    // The local point of a triangulation vertex; a crossing is added as a new point.
    int PointOf(Triangulation::Vertex_handle vertex)
    {
        if (vertex->info().point >= 0) return vertex->info().point;
        const double u = CGAL::to_double(vertex->point().x()), v = CGAL::to_double(vertex->point().y());
        SplitPoint point;
        point.position = m_corners[0] + m_axisU * u + m_axisV * v;
        point.u = u;
        point.v = v;
        vertex->info().point = static_cast<int>(m_points.size());
        m_points.push_back(point);
        return vertex->info().point;
    }

    ZrgVector3d m_corners[3];
    ZrgVector3d m_axisU, m_axisV;
    double m_tolerance;
    double m_tolerance2;
    bool m_counterClockwise = true;
    std::vector<SplitPoint> m_points;
    std::vector<std::pair<double, int>> m_edgePoints[3];
    std::vector<std::pair<int, int>> m_constraints;
};

// Pool offsets of the points that have none: the first pool point within the tolerance, else a new
// point. Only pool points in the triangle's box grown by the tolerance are candidates.
void AssignPoolOffsets(ZrPoolOfPoints& pool, std::vector<SplitPoint>& points, double tolerance)
{
    ZrgVector3d low = points[0].position, high = low;
    for (const SplitPoint& p : points) {
        low = {std::min(low.x, p.position.x), std::min(low.y, p.position.y), std::min(low.z, p.position.z)};
        high = {std::max(high.x, p.position.x), std::max(high.y, p.position.y), std::max(high.z, p.position.z)};
    }
    const double tolerance2 = tolerance * tolerance;
    struct Candidate {
        ZrgVector3d position;
        int offset;
    };
    std::vector<Candidate> candidates;
    const float* coordinates = pool.GetCoordinates();
    const unsigned count = pool.GetCoordinateCount() / 3 * 3;
    for (unsigned o = 0; o < count; o += 3) {
        const ZrgVector3d q(coordinates[o], coordinates[o + 1], coordinates[o + 2]);
        if (q.x >= low.x - tolerance && q.x <= high.x + tolerance && q.y >= low.y - tolerance && q.y <= high.y + tolerance &&
            q.z >= low.z - tolerance && q.z <= high.z + tolerance)
            candidates.push_back({q, static_cast<int>(o)});
    }
    for (SplitPoint& p : points) {
        if (p.offset >= 0) continue;
        for (const Candidate& c : candidates)
            if (SquaredDistance(c.position, p.position) < tolerance2) {
                p.offset = c.offset;
                break;
            }
        if (p.offset >= 0) continue;
        p.offset = pool.AddPoint(static_cast<float>(p.position.x), static_cast<float>(p.position.y),
                                 static_cast<float>(p.position.z));
        const float* stored = pool.GetCoordinates() + p.offset;
        candidates.push_back({ZrgVector3d(stored[0], stored[1], stored[2]), p.offset});
    }
}

}  // namespace

int ZrRetriangulateAlongSegments(ZrPtr<ZrPoolOfPoints>* pool, const double normal[3], const double corners[9],
                                 const int cornerOffsets[3], const double* tolerance,
                                 const ZrTStructArray<ZrgVector3d>& cornerPoints,
                                 const ZrTStructArray<ZrgVector3d>& segments, ZrSArray<ZrTriangle>& out)
{
    out.SetSize(0);
    // Refusals.
    if (!pool || !*pool || !normal || !corners || !cornerOffsets || !tolerance) return -1;
    if (!(*tolerance >= 0.0) || !std::isfinite(*tolerance) || cornerPoints.GetSize() < 3 || segments.GetSize() % 2 != 0)
        return -1;
    ZrgVector3d unitNormal(normal);
    const ZrgVector3d vertices[3] = {ZrgVector3d(corners), ZrgVector3d(corners + 3), ZrgVector3d(corners + 6)};
    if (!IsFinite(unitNormal) || unitNormal.Normalize() != 0) return -1;
    for (const ZrgVector3d& v : vertices)
        if (!IsFinite(v)) return -1;
    if (SquaredLength(Cross(vertices[1] - vertices[0], vertices[2] - vertices[0])) <= kZeroSquaredLength ||
        SquaredDistance(vertices[0], vertices[1]) <= kZeroSquaredLength)
        return -1;
    for (unsigned k = 0; k < segments.GetSize(); ++k)
        if (!IsFinite(segments[k])) return -1;

    std::vector<std::array<int, 3>> triangles;
    TriangleSplitter splitter(vertices, unitNormal, *tolerance);
    try {
        for (unsigned k = 0; k + 1 < segments.GetSize(); k += 2) splitter.AddSegment(segments[k], segments[k + 1]);
        splitter.Triangulate(triangles);
    } catch (...) {
        return -1;
    }

    std::vector<SplitPoint>& points = splitter.Points();
    for (int c = 0; c < 3; ++c) points[c].offset = cornerOffsets[c];
    AssignPoolOffsets(**pool, points, *tolerance);
    for (const std::array<int, 3>& t : triangles) {
        const int a = points[t[0]].offset, b = points[t[1]].offset, c = points[t[2]].offset;
        if (a == b || b == c || c == a) continue;
        out.Add(ZrTriangle(a, b, c));
    }
    return 0;
}
