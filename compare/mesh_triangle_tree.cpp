// The triangle boxes and box tree of a caller's mesh, and the nearest-triangle search over it.
#include <cmath>

#include "compare/mesh_comparison.h"
#include "foundation/distance_kernel_detail.h"

namespace {

// A triangle with a side shorter than this (squared length) takes no part in the search.
constexpr double kMinSquaredSide = 1e-12;

// point lies in box widened by margin on every axis (a NaN anywhere says no).
bool IsInWidenedBox(const ZrgVector3d& point, const ZrgBoundingBox& box, double margin)
{
    return point.x >= box.min.x - margin && point.x <= box.max.x + margin && point.y >= box.min.y - margin && point.y <= box.max.y + margin &&
           point.z >= box.min.z - margin && point.z <= box.max.z + margin;
}

// The squared distance from point to triangle t of mesh and the closest point. The distance is that
// of the closest point (region method of Eberly; a degenerate triangle on its longest side): the
// quadratic form's own value loses digits to cancellation, about 1e-16 of the squared distance to
// the first corner, which hides distances below 1e-8 of the mesh's size. A centroid that is the
// centroid of t lies on t: distance 0.
double PointTriangleDistance(const ZrgVector3d& point, const PreparedMesh& other, int t, ZrgVector3d& closest)
{
    const ZrgVector3d& centroid = other.centroids.GetData()[t];
    if (centroid.x == point.x && centroid.y == point.y && centroid.z == point.z) {
        closest = point;
        return 0.0;
    }
    const ZrgVector3d &v0 = other.mesh.Corner(t, 0), &v1 = other.mesh.Corner(t, 1), &v2 = other.mesh.Corner(t, 2);
    const ZrgVector3d e0 = v1 - v0, e1 = v2 - v0;
    double s = 0.0, u = 0.0;
    bool degenerate = false;
    zr_distance_detail::PointTriangleSquaredDistance(point.Data(), v0.Data(), v1.Data(), v2.Data(), e0.Data(), e1.Data(), s, u, degenerate);
    closest = v0 + e0 * s + e1 * u;
    return SquaredLength(point - closest);
}

}  // namespace

int BuildTriangleBoxes(const MeshArrays& mesh, ZrSArray<ZrgBoundingBox>& boxes, ZrTArray<ZrgVector3d>& centroids)
{
    const unsigned count = mesh.TriangleCount();
    const unsigned pointCount = mesh.points.GetSize();
    boxes.SetSize(count);
    centroids.SetSize(count);
    for (unsigned t = 0; t < count; ++t) {
        ZrgBoundingBox& box = boxes[static_cast<int>(t)];
        box.SetEmpty();
        for (int k = 0; k < 3; ++k) {
            if (mesh.indices.GetData()[3 * t + k] >= pointCount) ThrowStrongAssertFailed();
            box.AddPoint(mesh.Corner(t, k));
        }
        centroids.GetData()[t] = MeanOfThree(mesh.Corner(t, 0), mesh.Corner(t, 1), mesh.Corner(t, 2));
    }
    return 0;
}

int BuildTriangleBoxTree(PreparedMesh& prepared)
{
    const MeshArrays& mesh = prepared.mesh;
    TriangleBoxTree& root = prepared.root;
    root.Clear();
    for (unsigned t = 0; t < mesh.TriangleCount(); ++t) {
        root.Box().Add(prepared.boxes[static_cast<int>(t)]);
        const ZrgVector3d &a = mesh.Corner(t, 0), &b = mesh.Corner(t, 1), &c = mesh.Corner(t, 2);
        // Written so that a NaN side fails the test.
        if (SquaredLength(b - a) >= kMinSquaredSide && SquaredLength(c - b) >= kMinSquaredSide && SquaredLength(a - c) >= kMinSquaredSide)
            root.Items()->Add(static_cast<int>(t));
    }
    return SplitTriangleBoxNode(root, prepared);
}

int SplitTriangleBoxNode(TriangleBoxTree& node, const PreparedMesh& prepared) { return node.Split(prepared.boxes, prepared.centroids); }

int FindNearestTriangle(const ZrgVector3d& point, const PreparedMesh& other, const TriangleBoxTree& node, double& best, ZrgVector3d& nearest)
{
    if (!IsInWidenedBox(point, node.Box(), std::sqrt(best))) return 0;
    if (node.IsLeaf()) {
        double radius = std::sqrt(best);
        for (int t : *node.Items()) {
            if (!IsInWidenedBox(point, other.boxes.GetData()[t], radius)) continue;
            ZrgVector3d closest;
            const double d2 = PointTriangleDistance(point, other, t, closest);
            if (d2 < best) {
                best = d2;
                nearest = closest;
                radius = std::sqrt(best);
            }
        }
        return 0;
    }
    // The child that holds the point first: the second only when the point is in it and not in the first.
    const TriangleBoxTree* first = node.FirstChild();
    const TriangleBoxTree* second = node.SecondChild();
    if (!IsInWidenedBox(point, first->Box(), 0.0) && IsInWidenedBox(point, second->Box(), 0.0)) std::swap(first, second);
    FindNearestTriangle(point, other, *first, best, nearest);
    return FindNearestTriangle(point, other, *second, best, nearest);
}
