// ZrTessellate: triangulation of stripe tessellations in their faces' (u, v), by a constrained
// Delaunay triangulation (CGAL, Constrained_triangulation_plus_2 over an exact-construction kernel
// with exact intersections) per face. The plus-hierarchy remembers which input polylines every
// constrained edge lies on, so the boundary loops decide the nesting (inside: an odd number of
// boundary crossings from the infinite face) while the additional polylines only cut the inside
// into components. The triangulation runs on (u, v) stretched by the face's mean lengths of the
// surface's derivatives, so that its Delaunay criterion sees about the lengths the surface has (a
// cylinder of radius r unrolls exactly: (r u, v)); crossings and inside are unchanged by the
// stretch. A call builds everything aside and changes the tessellation only at the end.
#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Constrained_triangulation_plus_2.h>
#include <CGAL/Spatial_sort_traits_adapter_2.h>
#include <CGAL/property_map.h>
#include <CGAL/spatial_sort.h>

#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "constrained_triangulation.h"
#include "zrkernel/stripe_tess_data.h"

namespace {

using FaceBase = CGAL::Constrained_triangulation_face_base_2<ZrCdtKernel, ZrCdtFaceBaseInfo>;
using DataStructure = CGAL::Triangulation_data_structure_2<ZrCdtVertexBase, FaceBase>;
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<ZrCdtKernel, DataStructure, CGAL::Exact_intersections_tag>;
using Triangulation = CGAL::Constrained_triangulation_plus_2<Cdt>;
using Point = Triangulation::Point;
using FaceHandle = Triangulation::Face_handle;
using VertexHandle = Triangulation::Vertex_handle;
using ConstraintId = Triangulation::Constraint_id;

// (u, v) slack, relative to 1 + |u| + |v|, by which a crossing point may leave its surface's domain
// through the rounding of its exact position.
constexpr double kDomainSlack = 1e-9;
// The derivatives are sampled on a grid of this many points per direction over the face's (u, v)
// box, by differences of this part of the box's extent.
constexpr int kStretchSamples = 5;
constexpr double kStretchStep = 1e-4;
// Refinement: at most this many rounds, each splitting every inside triangle whose surface point at
// its (u, v) centroid lies farther than the chord height from its plane; at most this many new
// points per input point of the face, and this many besides.
constexpr int kRefinementRounds = 6;
constexpr std::size_t kRefinementPointsPerInput = 4;
constexpr std::size_t kRefinementPointsAtLeast = 1024;
// A triangle whose squared doubled area is at most this (pool units^4) has no plane.
constexpr double kFlatTriangle = 1e-24;

// One point of a stripe: its pool offset and its (u, v).
struct StripePoint {
    int offset;
    double u;
    double v;
};
using Polyline = std::vector<StripePoint>;

// What one call builds for all faces, committed at the end.
struct Outcome {
    const float* pool = nullptr;           // the pool's coordinates when the call began
    unsigned poolCoordinates = 0;          // and their count
    std::vector<ZrgVector3d> newPoints;    // crossings, appended to the pool in this order
    std::vector<ZrUVRecord> params;        // by pool point, existing and new
    std::vector<bool> assigned;
    std::vector<ZrTriangle> triangles;
    std::vector<int> regions;
    int regionCount = 0;

    void Assign(int offset, double u, double v)
    {
        const std::size_t point = static_cast<std::size_t>(offset / 3);
        if (point >= params.size()) {
            params.resize(point + 1);
            assigned.resize(point + 1, false);
        }
        if (assigned[point]) return;  // a point at two places keeps the first
        assigned[point] = true;
        params[point] = {u, v};
    }
};

// The stripe's points: false when its arrays disagree, an offset addresses no point or a (u, v)
// is not finite.
bool ReadStripe(const ZrStripe& stripe, unsigned poolCoordinates, Polyline& out)
{
    out.clear();
    if (stripe.uvs.GetSize() != 2 * stripe.offsets.GetSize()) return false;
    for (unsigned i = 0; i < stripe.offsets.GetSize(); ++i) {
        const int offset = stripe.offsets.GetData()[i];
        const double u = stripe.uvs.GetData()[2 * i], v = stripe.uvs.GetData()[2 * i + 1];
        if (offset < 0 || offset % 3 != 0 || static_cast<unsigned>(offset) + 3 > poolCoordinates || !std::isfinite(u) || !std::isfinite(v)) return false;
        out.push_back({offset, u, v});
    }
    return true;
}

// Every boundary polyline end must meet another end at the same (u, v): the loops close.
bool LoopsClose(const std::vector<Polyline>& boundary)
{
    std::map<std::pair<double, double>, int> ends;
    for (const Polyline& line : boundary) {
        if (line.empty()) continue;
        ++ends[{line.front().u, line.front().v}];
        ++ends[{line.back().u, line.back().v}];
    }
    for (const auto& [uv, count] : ends)
        if (count % 2 != 0) return false;
    return true;
}

// The mean lengths of the surface's u and v derivatives over the (u, v) box of points, each 1 where
// none can be sampled.
std::pair<double, double> MeanStretch(const ZrgSurface& surface, const std::vector<Polyline>& boundary)
{
    double u0 = HUGE_VAL, u1 = -HUGE_VAL, v0 = HUGE_VAL, v1 = -HUGE_VAL;
    for (const Polyline& line : boundary)
        for (const StripePoint& p : line) {
            u0 = std::fmin(u0, p.u), u1 = std::fmax(u1, p.u), v0 = std::fmin(v0, p.v), v1 = std::fmax(v1, p.v);
        }
    if (!(u1 > u0) || !(v1 > v0)) return {1.0, 1.0};
    const double du = kStretchStep * (u1 - u0), dv = kStretchStep * (v1 - v0);
    double sumU = 0.0, sumV = 0.0;
    int countU = 0, countV = 0;
    for (int i = 0; i < kStretchSamples; ++i)
        for (int j = 0; j < kStretchSamples; ++j) {
            // Samples inside the box, so that the steps stay within it.
            const double u = u0 + (u1 - u0 - du) * (i + 0.5) / kStretchSamples, v = v0 + (v1 - v0 - dv) * (j + 0.5) / kStretchSamples;
            ZrgVector3d p, pu, pv;
            if (surface.EvaluatePoint(u, v, p) != 0) continue;
            if (surface.EvaluatePoint(u + du, v, pu) == 0) {
                sumU += Length(pu - p) / du;
                ++countU;
            }
            if (surface.EvaluatePoint(u, v + dv, pv) == 0) {
                sumV += Length(pv - p) / dv;
                ++countV;
            }
        }
    const double su = countU ? sumU / countU : 0.0, sv = countV ? sumV / countV : 0.0;
    if (!(su > 0.0) || !(sv > 0.0) || !std::isfinite(su) || !std::isfinite(sv)) return {1.0, 1.0};
    return {su, sv};
}

class FaceTriangulator {
public:
    FaceTriangulator(const ZrgSurface& surface, double scale, double chordHeight, bool reversed, bool withRegions, std::pair<double, double> stretch,
                     Outcome& outcome)
        : m_surface(surface), m_scale(scale), m_chordHeight(chordHeight), m_reversed(reversed), m_withRegions(withRegions), m_stretchU(stretch.first),
          m_stretchV(stretch.second), m_outcome(outcome)
    {
    }

    // 0, or -1 when a crossing point cannot be evaluated on the surface.
    int Run(const std::vector<Polyline>& boundary, const std::vector<Polyline>& additional, const Polyline& seeds)
    {
        InsertPoints(boundary, additional, seeds);
        for (const Polyline& line : boundary) AddConstraint(line, true);
        for (const Polyline& line : additional) AddConstraint(line, false);

        const std::size_t inputs = m_cdt.number_of_vertices();
        for (int round = 0;; ++round) {
            ZrMarkNesting(m_cdt, [this](FaceHandle face, int i) { return Crossings(face, i).boundary; });
            if (round == kRefinementRounds || !(m_chordHeight > 0.0)) break;
            std::vector<Point> splits;
            if (FindStrayTriangles(splits) != 0) return -1;
            if (splits.empty() || m_cdt.number_of_vertices() + splits.size() > (kRefinementPointsPerInput + 1) * inputs + kRefinementPointsAtLeast) break;
            for (const Point& p : splits) m_cdt.insert(p);
        }
        if (m_withRegions) LabelComponents();
        return Collect();
    }

private:
    struct EdgeCrossings {
        int boundary = 0;
        int additional = 0;
    };

    // Every input point once, in spatial order (each insertion then starts beside the last one);
    // where points coincide in (u, v), the first in input order gives the vertex its pool point.
    void InsertPoints(const std::vector<Polyline>& boundary, const std::vector<Polyline>& additional, const Polyline& seeds)
    {
        std::vector<Point> points;
        std::vector<int> offsets;
        std::map<std::pair<double, double>, std::size_t> first;
        const auto take = [&](const StripePoint& p) {
            m_outcome.Assign(p.offset, p.u, p.v);
            if (!first.insert({{p.u, p.v}, points.size()}).second) return;
            points.push_back(Stretched(p));
            offsets.push_back(p.offset);
        };
        for (const std::vector<Polyline>* lines : {&boundary, &additional})
            for (const Polyline& line : *lines)
                for (const StripePoint& p : line) take(p);
        for (const StripePoint& p : seeds) take(p);
        std::vector<std::size_t> order(points.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        using SortTraits = CGAL::Spatial_sort_traits_adapter_2<ZrCdtKernel, CGAL::Pointer_property_map<Point>::type>;
        CGAL::spatial_sort(order.begin(), order.end(), SortTraits(CGAL::make_property_map(points)));
        FaceHandle hint;
        for (std::size_t i : order) {
            const VertexHandle vertex = m_cdt.insert(points[i], hint);
            vertex->info().point = offsets[i];
            hint = vertex->face();
        }
    }

    void AddConstraint(const Polyline& line, bool boundary)
    {
        std::vector<Point> points;
        for (const StripePoint& p : line)
            if (points.empty() || points.back() != Stretched(p)) points.push_back(Stretched(p));
        if (points.size() < 2) return;
        const ConstraintId id = m_cdt.insert_constraint(points.begin(), points.end());
        if (boundary) m_boundary.insert(id);
    }

    Point Stretched(const StripePoint& p) const { return Point(p.u * m_stretchU, p.v * m_stretchV); }

    // How many boundary and additional input polylines run along the edge (face, i).
    EdgeCrossings Crossings(FaceHandle face, int i)
    {
        EdgeCrossings crossings;
        if (!m_cdt.is_constrained({face, i})) return crossings;
        const VertexHandle a = face->vertex(Triangulation::cw(i)), b = face->vertex(Triangulation::ccw(i));
        for (auto context : m_cdt.contexts(a, b)) ++(m_boundary.count(context.id()) ? crossings.boundary : crossings.additional);
        return crossings;
    }

    static bool Inside(FaceHandle face) { return face->info().nesting % 2 == 1; }

    // Components of the inside, across every edge that no additional polyline runs along.
    void LabelComponents()
    {
        int component = 0;
        for (auto face = m_cdt.finite_faces_begin(); face != m_cdt.finite_faces_end(); ++face) {
            if (!Inside(face) || face->info().region != 0) continue;
            ++component;
            std::vector<FaceHandle> stack{face};
            face->info().region = component;
            while (!stack.empty()) {
                const FaceHandle current = stack.back();
                stack.pop_back();
                for (int i = 0; i < 3; ++i) {
                    const FaceHandle next = current->neighbor(i);
                    if (m_cdt.is_infinite(next) || !Inside(next) || next->info().region != 0 || Crossings(current, i).additional > 0) continue;
                    next->info().region = component;
                    stack.push_back(next);
                }
            }
        }
    }

    // The (u, v) of a point of the stretched plane.
    std::pair<double, double> Parameters(const Point& p) const { return {CGAL::to_double(p.x()) / m_stretchU, CGAL::to_double(p.y()) / m_stretchV}; }

    // The surface point at (u, v), scaled into the pool's units; false when it cannot be evaluated.
    bool SurfacePoint(double u, double v, ZrgVector3d& point) const
    {
        if (m_surface.Evaluate(u, v, kDomainSlack * (1.0 + std::fabs(u) + std::fabs(v)), point) != 0) return false;
        point = point * m_scale;
        return true;
    }

    // Where a vertex lies: its pool point, or for a point the triangulator or the refinement made,
    // the surface at its (u, v) (evaluated once). False when that fails.
    bool Position(VertexHandle vertex, ZrgVector3d& position)
    {
        const int offset = vertex->info().point;
        if (offset >= static_cast<int>(m_outcome.poolCoordinates)) {
            position = m_outcome.newPoints[static_cast<std::size_t>(offset - static_cast<int>(m_outcome.poolCoordinates)) / 3];
            return true;
        }
        if (offset >= 0) {
            const float* p = m_outcome.pool + offset;
            position = ZrgVector3d(p[0], p[1], p[2]);
            return true;
        }
        const auto [it, added] = m_made.insert({&*vertex, ZrgVector3d()});
        if (added) {
            const auto [u, v] = Parameters(vertex->point());
            if (!SurfacePoint(u, v, it->second)) {
                m_made.erase(it);
                return false;
            }
        }
        position = it->second;
        return true;
    }

    // The (u, v) centroids, in the stretched plane, of the inside triangles whose surface point
    // there lies farther than the chord height from their plane (a triangle where the surface
    // cannot be evaluated stays as it is), each triangle examined once. 0; -1 when a crossing
    // cannot be placed.
    int FindStrayTriangles(std::vector<Point>& splits)
    {
        for (auto face = m_cdt.finite_faces_begin(); face != m_cdt.finite_faces_end(); ++face) {
            // A face an earlier round kept is kept again: only the faces of the last splits are new.
            if (!Inside(face) || face->info().checked) continue;
            face->info().checked = true;
            ZrgVector3d corner[3];
            for (int c = 0; c < 3; ++c)
                if (!Position(face->vertex(c), corner[c])) return -1;
            const ZrgVector3d normal = Cross(corner[1] - corner[0], corner[2] - corner[0]);
            const double normal2 = Dot(normal, normal);
            if (!(normal2 > kFlatTriangle)) continue;
            const Point centroid = CGAL::centroid(face->vertex(0)->point(), face->vertex(1)->point(), face->vertex(2)->point());
            const auto [u, v] = Parameters(centroid);
            ZrgVector3d onSurface;
            if (!SurfacePoint(u, v, onSurface)) continue;
            const double sag = std::fabs(Dot(onSurface - corner[0], normal)) / std::sqrt(normal2);
            if (sag > m_chordHeight) splits.push_back(centroid);
        }
        return 0;
    }

    // The pool offset of a vertex; a point the triangulator or the refinement made gets a new pool
    // point on the surface.
    int OffsetOf(VertexHandle vertex)
    {
        if (vertex->info().point >= 0) return vertex->info().point;
        ZrgVector3d point;
        if (!Position(vertex, point)) return -1;
        const auto [u, v] = Parameters(vertex->point());
        const int offset = static_cast<int>(m_outcome.poolCoordinates + 3 * m_outcome.newPoints.size());
        m_outcome.newPoints.push_back(point);
        m_outcome.Assign(offset, u, v);
        vertex->info().point = offset;
        return offset;
    }

    int Collect()
    {
        // Regions are numbered by their first triangle in output order.
        std::map<int, int> number;
        for (auto face = m_cdt.finite_faces_begin(); face != m_cdt.finite_faces_end(); ++face) {
            if (!Inside(face)) continue;
            int corners[3];
            for (int c = 0; c < 3; ++c)
                if ((corners[c] = OffsetOf(face->vertex(c))) < 0) return -1;
            // Counter-clockwise in (u, v) faces along the surface's normal.
            if (m_reversed) std::swap(corners[1], corners[2]);
            if (corners[0] == corners[1] || corners[1] == corners[2] || corners[2] == corners[0]) continue;
            m_outcome.triangles.emplace_back(corners[0], corners[1], corners[2]);
            if (!m_withRegions) continue;
            const auto [it, added] = number.insert({face->info().region, m_outcome.regionCount + 1});
            if (added) ++m_outcome.regionCount;
            m_outcome.regions.push_back(it->second);
        }
        return 0;
    }

    const ZrgSurface& m_surface;
    double m_scale;
    double m_chordHeight;
    bool m_reversed;
    bool m_withRegions;
    double m_stretchU;
    double m_stretchV;
    Outcome& m_outcome;
    Triangulation m_cdt;
    std::set<ConstraintId> m_boundary;
    std::map<const void*, ZrgVector3d> m_made;  // positions of the points the triangulator or the refinement made
};

// Reads and triangulates face set; 0 or -1.
int TriangulateFace(const ZrStripeTessData& tessellation, int set, const ZrgSurface& surface, bool withRegions, Outcome& outcome)
{
    std::vector<Polyline> boundary, additional;
    Polyline seeds;
    for (const ZrPtr<ZrStripe>& stripe : tessellation.GetFaceStripeSets()[set].stripes) {
        if (!stripe || !ReadStripe(*stripe, outcome.poolCoordinates, boundary.emplace_back())) return -1;
    }
    for (const ZrPtr<ZrArrayOfStripes>& stripes : tessellation.GetAdditionalStripeSets())
        for (const ZrPtr<ZrStripe>& stripe : stripes->stripes)
            if (!stripe || !ReadStripe(*stripe, outcome.poolCoordinates, additional.emplace_back())) return -1;
    if (!ReadStripe(tessellation.GetSeeds(set), outcome.poolCoordinates, seeds) || !LoopsClose(boundary)) return -1;
    FaceTriangulator triangulator(surface, tessellation.GetScale(), tessellation.GetChordHeight(), tessellation.IsReversed(set), withRegions,
                                  MeanStretch(surface, boundary), outcome);
    return triangulator.Run(boundary, additional, seeds);
}

}  // namespace

int ZrTessellate(ZrAnyTessData* tessellation, const ZrgSurface* surface, int flag1, int flag2, ZrTArray<ZrUVRecord>& pointParams,
                 const bool* regionsFlag, ZrTArray<int>* regions)
{
    (void)flag1, (void)flag2;
    auto* stripes = DynamicCast<ZrStripeTessData>(tessellation, kZrKindStripeTessData);
    // A tessellation without faces has nothing to evaluate: it needs no surface.
    if (!stripes || !stripes->GetPool() || (!surface && stripes->GetFaceStripeSets().GetSize() > 0)) return -1;
    ZrPoolOfPoints& pool = *stripes->GetPool();
    const bool withRegions = regionsFlag && *regionsFlag && regions;
    Outcome outcome;
    outcome.pool = pool.GetCoordinates();
    outcome.poolCoordinates = pool.GetCoordinateCount() / 3 * 3;
    try {
        const int sets = static_cast<int>(stripes->GetFaceStripeSets().GetSize());
        for (int set = 0; set < sets; ++set) {
            const ZrgSurface* faceSurface = set == 0 ? surface : stripes->GetSurface(set);
            if (!faceSurface || TriangulateFace(*stripes, set, *faceSurface, withRegions, outcome) != 0) return -1;
        }
    } catch (...) {
        return -1;
    }

    for (const ZrgVector3d& p : outcome.newPoints) pool.AddPoint(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
    ZrSArray<ZrTriangle>& triangles = stripes->GetTriangles();
    triangles.SetSize(0);
    triangles.Alloc(static_cast<unsigned>(outcome.triangles.size()));
    for (const ZrTriangle& triangle : outcome.triangles) triangles.Add(triangle);
    stripes->MarkChanged();
    const unsigned points = pool.GetCoordinateCount() / 3;
    pointParams.SetSize(points);
    for (unsigned i = 0; i < points; ++i) pointParams.GetData()[i] = i < outcome.params.size() && outcome.assigned[i] ? outcome.params[i] : ZrUVRecord();
    if (withRegions) {
        regions->SetSize(0);
        for (int region : outcome.regions) regions->Add(region);
    }
    return 0;
}
