// Branch and bound over a node's triangle box tree: the radius shrinks with every closer triangle,
// a leaf is left as soon as its box widened by the radius no longer holds the point, and the child
// that holds the point is visited first.
#include <cmath>

#include "compare/point_search.h"
#include "zrmivo/distance_kernels.h"

namespace {

struct NearestSearch {
    const double* point;
    const ZrSArray<ZrTriangle>& triangles;
    const ZrPoolOfPoints& pool;
    double& radius;
    int& triangle;
    double* closest;
    bool* onFeature;
    int* vertexA;
    int* vertexB;
};

// The feature of the closest point V0 + s E0 + t E1: a corner (b = -1), a side, or none (a = -1).
void ClassifyFeature(double s, double t, const ZrTriangle& triangle, bool& onFeature, int& a, int& b)
{
    const int v0 = triangle.Point(0), v1 = triangle.Point(1), v2 = triangle.Point(2);
    onFeature = s == 0.0 || t == 0.0 || s + t == 1.0;
    a = b = -1;
    if (!onFeature) return;
    if (s == 0.0 && t == 0.0) a = v0;
    else if (s == 1.0 && t == 0.0) a = v1;
    else if (s == 0.0 && t == 1.0) a = v2;
    else if (s == 0.0) a = v0, b = v2;
    else if (t == 0.0) a = v0, b = v1;
    else a = v1, b = v2;
}

void SearchLeaf(NearestSearch& search, const TriangleBoxTree& leaf)
{
    const float* coordinates = search.pool.GetCoordinates();
    const unsigned coordinateCount = search.pool.GetCoordinateCount();
    for (int number : *leaf.Items()) {
        // A triangle number beyond the tessellation ends the list.
        if (number < 0 || static_cast<unsigned>(number) >= search.triangles.GetSize()) return;
        const ZrTriangle& record = search.triangles[number];
        double v[3][3];
        ZrgBoundingBox box;
        for (int k = 0; k < 3; ++k) {
            const int offset = record.Point(k);
            if (offset < 0 || static_cast<unsigned>(offset) + 2 >= coordinateCount) ThrowStrongAssertFailed();
            for (int c = 0; c < 3; ++c) v[k][c] = coordinates[offset + c];
            box.AddPoint(ZrgVector3d(v[k]));
        }
        if (!IsPointInWidenedBox(search.point, box, search.radius)) continue;
        const double e0[3] = {v[1][0] - v[0][0], v[1][1] - v[0][1], v[1][2] - v[0][2]};
        const double e1[3] = {v[2][0] - v[0][0], v[2][1] - v[0][1], v[2][2] - v[0][2]};
        // The kernel leaves (s, t) alone for a degenerate triangle: its points lie on its neighbours.
        double s = NAN, t = NAN;
        const double d2 = SquaredDistancePointTriangle(search.point, v[0], v[1], v[2], e0, e1, &s, &t);
        if (std::isnan(s) || !(d2 < search.radius * search.radius)) continue;
        search.radius = std::sqrt(d2);
        search.triangle = number;
        if (search.closest)
            for (int c = 0; c < 3; ++c) search.closest[c] = v[0][c] + s * e0[c] + t * e1[c];
        if (search.onFeature) ClassifyFeature(s, t, record, *search.onFeature, *search.vertexA, *search.vertexB);
        if (!IsPointInWidenedBox(search.point, leaf.Box(), search.radius)) return;
    }
}

void Search(NearestSearch& search, const TriangleBoxTree& tree)
{
    if (!IsPointInWidenedBox(search.point, tree.Box(), search.radius)) return;
    if (tree.IsLeaf()) {
        SearchLeaf(search, tree);
        return;
    }
    const TriangleBoxTree* first = tree.FirstChild();
    const TriangleBoxTree* second = tree.SecondChild();
    if (!IsPointInWidenedBox(search.point, first->Box(), 0.0) && IsPointInWidenedBox(search.point, second->Box(), 0.0)) std::swap(first, second);
    Search(search, *first);
    Search(search, *second);
}

}  // namespace

int FindNearestNodeTriangle(const double point[3], const TriangleBoxTree& tree, const CompareModelNode& node, double& radius, int& triangle,
                            double closest[3], bool* onFeature, int* vertexA, int* vertexB)
{
    const ZrStripeTessData* tessellation = NodeStripeTessellation(node);
    if (!tessellation || !tessellation->GetPool()) ThrowStrongAssertFailed();
    if (onFeature && (!vertexA || !vertexB)) ThrowStrongAssertFailed();
    NearestSearch search{point, tessellation->GetTriangles(), *tessellation->GetPool(), radius, triangle, closest, onFeature, vertexA, vertexB};
    Search(search, tree);
    return 0;
}
