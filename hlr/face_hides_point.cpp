// Does a face hide a point: the ray from the point towards the viewer, (0, 0, 1) in view space,
// against the face's projected box, then against its triangles (one quadrant of them for large
// faces).
#include <algorithm>
#include <cmath>

#include "hlr/hlr_face.h"
#include "hlr/view_vertex.h"
#include "zrkernel/mesh_predicates.h"
#include "zrmivo/distance_kernels.h"
#include "zrmivo/hlr_map.h"
#include "zrmivo/ray_triangle_kernels.h"
#include "zrtolm/line3d.h"

namespace {

const ZrgVector3d kTowardsViewer(0.0, 0.0, 1.0);

// A normal or offset of squared length at most this counts as zero.
constexpr double kZeroSquaredLength = 1e-24;
// Tolerance (a view-space length) of locating the ray's meeting point on a triangle, and the sine
// of the angle below which the ray runs parallel to the triangle's plane.
constexpr double kMeetingTolerance = 1e-12;
// The tolerance of a point lying on a face: a hundredth of the face's box diagonal, at most this
// (a view-space length), so that large faces stay precise.
constexpr double kOnFaceToleranceCap = 0.001;
// What a triangle's view-plane box is widened by besides the point's tolerance (a view-space
// length, well above the meeting tolerance).
constexpr double kBoxMargin = 1e-9;

bool IsHiddenCode(unsigned char code) { return code == kLocationInside || code == kLocationOnVertex || code == kLocationOnEdge; }

// Whether the ray towards the viewer from point passes beside box by more than margin.
bool PassesBeside(const ZrHLRTriangleBox& box, const ZrgVector3d& point, double margin)
{
    return point.x < box.xMin - margin || point.x > box.xMax + margin || point.y < box.yMin - margin || point.y > box.yMax + margin;
}

ZrHLRTriangleBox BoxOf(const ZrgVector3d p[3])
{
    return {std::min({p[0].x, p[1].x, p[2].x}), std::min({p[0].y, p[1].y, p[2].y}), std::max({p[0].x, p[1].x, p[2].x}),
            std::max({p[0].y, p[1].y, p[2].y})};
}

// Quadrants 0-1, 1-2, 2-3 and 3-0 touch.
bool AreNeighbourQuadrants(int a, int b) { return (a + 1) % 4 == b || (b + 1) % 4 == a; }

}  // namespace

int ZrHLRFace::Quadrant(double x, double y, double cx, double cy)
{
    const double dx = x - cx, dy = y - cy;
    if (dy > 0.0) return dx > 0.0 ? 0 : 1;
    return dx < 0.0 ? 2 : 3;
}

void PointTriangleHiddenCode(const ZrgVector3d& point, const ZrgVector3d& direction, const ZrHLRTriangle& triangle, const ZrAnyTessData* tessellation,
                             const ZrMatrix* matrix, const ZrHLRView& view, double eps, std::uint8_t& code)
{
    code = kLocationOutside;
    const float* coordinates = tessellation ? tessellation->GetPointCoordinates() : nullptr;
    const unsigned count = tessellation ? tessellation->GetPointCoordinateCount() : 0;
    double V[9];
    for (int k = 0; k < 3; ++k) {
        ZrgVector3d p;
        // A triangle that cannot be projected hides nothing.
        if (ProjectTessellationVertex(coordinates, count, triangle.v[k], matrix, view, p) != 0) return;
        V[3 * k] = p.x, V[3 * k + 1] = p.y, V[3 * k + 2] = p.z;
    }
    const ZrgVector3d V0(V), V1(V + 3), V2(V + 6);
    ZrgVector3d n = Cross(V1 - V0, V2 - V0);
    if (Dot(n, n) > kZeroSquaredLength) n = n * (1.0 / std::sqrt(Dot(n, n)));
    else n = ZrgVector3d();

    unsigned char location = kLocationOutside;
    int index = 0;
    if (SquaredDistanceTrianglePoint(V, point.Data()) < eps * eps) {
        LocatePointOnTriangle(V0.Data(), V1.Data(), V2.Data(), n.Data(), point.Data(), eps, &location, &index);
        if (location != kLocationOutside) {
            code = kRayOriginOnTriangle;
            return;
        }
    }
    ZrgVector3d meeting;
    if (!ZrIntersectLinePlane(point.Data(), direction.Data(), V0.Data(), n.Data(), kMeetingTolerance, meeting.Data())) return;
    ZrgVector3d w = meeting - point;
    if (Dot(w, w) > kZeroSquaredLength) w = w * (1.0 / std::sqrt(Dot(w, w)));
    else w = ZrgVector3d();
    // Only a meeting towards the viewer (or at the point itself) hides it.
    if (Dot(direction, w) < 0.0) return;
    LocatePointOnTriangle(V0.Data(), V1.Data(), V2.Data(), n.Data(), meeting.Data(), kMeetingTolerance, &location, &index);
    code = location;
}

int ZrHLRFace::HidesPoint(const ZrgVector3d& point, std::uint8_t& code) const
{
    code = kZrHLRPointNotHidden;
    const ZrHLRMap* map = GetMap();
    if (!map || m_box.IntersectLine(ZrgLine3d(point, kTowardsViewer)) != 0) return 0;
    const ZrgVector3d diagonal = m_box.max - m_box.min;
    const double eps = std::min(std::sqrt(Dot(diagonal, diagonal)) / 100.0, kOnFaceToleranceCap);
    const ZrHLRView& view = map->GetView();
    const int quadrant = UsesQuadrantLists() ? Quadrant(point.x, point.y, 0.5 * (m_box.min.x + m_box.max.x), 0.5 * (m_box.min.y + m_box.max.y)) : -1;
    const ZrTArray<ZrHLRTriangle>& triangles = quadrant >= 0 ? m_quadrants[quadrant] : m_triangles;
    const ZrTArray<ZrHLRTriangleBox>& boxes = quadrant >= 0 ? m_quadrantBoxes[quadrant] : m_triangleBoxes;
    const bool boxed = boxes.GetSize() == triangles.GetSize();
    // The point is located on a triangle within eps after a foot on its plane that may move it by
    // eps again; a meeting point within a hair of the triangle.
    const double margin = 2.0 * eps + kBoxMargin;
    for (unsigned i = 0; i < triangles.GetSize(); ++i) {
        if (boxed && PassesBeside(boxes.GetData()[i], point, margin)) continue;
        std::uint8_t triangleCode = kLocationOutside;
        PointTriangleHiddenCode(point, kTowardsViewer, triangles.GetData()[i], GetTessellation(), GetMatrix(), view, eps, triangleCode);
        if (IsHiddenCode(triangleCode)) {
            code = kZrHLRPointHidden;
            break;
        }
    }
    return 0;
}

int ZrHLRFace::BuildQuadrantLists(const ZrHLRView& view)
{
    if (m_flags & kQuadrantPassDone) return 0;
    const unsigned n = m_triangles.GetSize();
    const ZrAnyTessData* tessellation = GetTessellation();
    const float* coordinates = tessellation ? tessellation->GetPointCoordinates() : nullptr;
    const unsigned count = tessellation ? tessellation->GetPointCoordinateCount() : 0;
    if (n < kQuadrantMinTriangles) {
        // The boxes only speed up HidesPoint: a triangle that cannot be projected leaves none.
        m_triangleBoxes.SetCapacity(n);
        for (const ZrHLRTriangle& triangle : m_triangles) {
            ZrgVector3d p[3];
            for (int k = 0; k < 3; ++k)
                if (ProjectTessellationVertex(coordinates, count, triangle.v[k], GetMatrix(), view, p[k]) != 0) {
                    m_triangleBoxes.SetSize(0);
                    m_flags |= kQuadrantPassDone;
                    return 0;
                }
            m_triangleBoxes.Add(BoxOf(p));
        }
        m_flags |= kQuadrantPassDone;
        return 0;
    }
    if (!tessellation) return -1;
    const double cx = 0.5 * (m_box.min.x + m_box.max.x), cy = 0.5 * (m_box.min.y + m_box.max.y);
    ZrTArray<ZrHLRTriangle> lists[4];
    ZrTArray<ZrHLRTriangleBox> boxes[4];
    ZrTArray<ZrHLRTriangleBox> triangleBoxes;
    triangleBoxes.SetCapacity(n);
    unsigned entries = 0;
    for (const ZrHLRTriangle& triangle : m_triangles) {
        bool in[4] = {false, false, false, false};
        ZrgVector3d p[3];
        for (int k = 0; k < 3; ++k) {
            if (ProjectTessellationVertex(coordinates, count, triangle.v[k], GetMatrix(), view, p[k]) != 0) return -1;
            in[Quadrant(p[k].x, p[k].y, cx, cy)] = true;
        }
        const ZrHLRTriangleBox box = BoxOf(p);
        triangleBoxes.Add(box);
        int touched[4], quadrants = 0;
        for (int q = 0; q < 4; ++q)
            if (in[q]) touched[quadrants++] = q;
        // A triangle across the centre (three or four quadrants, or two opposite ones) may meet
        // any quadrant.
        const bool everywhere = quadrants > 2 || (quadrants == 2 && !AreNeighbourQuadrants(touched[0], touched[1]));
        for (int q = 0; q < 4; ++q)
            if (everywhere || in[q]) {
                lists[q].Add(triangle);
                boxes[q].Add(box);
                ++entries;
            }
    }
    if (entries < 2 * n + 1) {
        for (int q = 0; q < 4; ++q) {
            m_quadrants[q].Append(lists[q]);
            m_quadrantBoxes[q].Append(boxes[q]);
        }
        m_triangles.SetSize(0);
        m_flags |= kQuadrantListsInUse;
    } else {
        m_triangleBoxes = triangleBoxes;
    }
    m_flags |= kQuadrantPassDone;
    return 0;
}
