// The box tree over the triangles of a node's working tessellation.
#include "compare/node_build.h"

namespace {

ZrStripeTessData& WorkingTessellation(const CompareModelNode& node)
{
    ZrStripeTessData* tessellation = NodeStripeTessellation(node);
    if (!tessellation) ThrowStrongAssertFailed();
    return *tessellation;
}

// offset counts coordinates, not points: offset 12 reads entries 12, 13 and 14, the fifth point of
// the pool.
ZrgVector3d PoolPoint(const ZrPoolOfPoints& pool, int offset)
{
    const float* p = pool.GetCoordinates() + offset;
    return {p[0], p[1], p[2]};
}

}  // namespace

// Puts every triangle number into the root and grows its box around them, then hands over to the
// split. The root is cleared first, so a rebuild does not list triangles twice. A failing triangle
// box ends the build with the root filled only up to the triangle before it.
int BuildNodeTriangleTree(CompareModelNode* node)
{
    const ZrStripeTessData& tessellation = WorkingTessellation(*node);
    const ZrSArray<ZrTriangle>& triangles = tessellation.GetTriangles();
    TriangleBoxTree& root = node->triangleTree;
    root.Clear();
    ZrSArray<ZrgBoundingBox> boxes;
    boxes.SetSize(triangles.GetSize());
    for (unsigned t = 0; t < triangles.GetSize(); ++t) {
        const int status = ZrTriangleBasedEntity::ComputeBoundingBox(triangles[static_cast<int>(t)], tessellation.GetPool(), boxes[static_cast<int>(t)], nullptr);
        if (status != 0) return status;
        root.Box().Add(boxes[static_cast<int>(t)]);
        root.Items()->Add(static_cast<int>(t));
    }
    return SplitTriangleBoxTree(&root, boxes, node);
}

int SplitTriangleBoxTree(TriangleBoxTree* tree, const ZrSArray<ZrgBoundingBox>& boxes, CompareModelNode* node)
{
    // Every triangle's corners addressed a point when its box was made.
    const ZrStripeTessData& tessellation = WorkingTessellation(*node);
    const ZrSArray<ZrTriangle>& triangles = tessellation.GetTriangles();
    const ZrPoolOfPoints& pool = *tessellation.GetPool();
    ZrTArray<ZrgVector3d> centroids;
    // Sized for all triangles although only those listed in tree are filled, so that the split can
    // index centroids and boxes alike by triangle number. Corners at (0, 0, 0), (3, 0, 0) and (0,
    // 3, 0) give the centroid (1, 1, 0).
    centroids.SetSize(triangles.GetSize());
    for (int item : *tree->Items()) {
        const ZrTriangle& t = triangles[item];
        centroids[item] = (PoolPoint(pool, t.Point(0)) + PoolPoint(pool, t.Point(1)) + PoolPoint(pool, t.Point(2))) * (1.0 / 3.0);
    }
    return tree->Split(boxes, centroids);
}
