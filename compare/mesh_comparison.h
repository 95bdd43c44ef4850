#pragma once
// The steps of CompareTessellations: triangle boxes, the box tree over a mesh's usable triangles,
// the nearest-triangle search and the pass that measures every centroid of one mesh on the other.
#include <unordered_set>

#include "compare/compare_records.h"
#include "zrkernel/set.h"

// A mesh as the caller gives it: points and three point numbers per triangle.
struct MeshArrays {
    const ZrTStructArray<ZrgVector3d>& points;
    const ZrTArray<unsigned>& indices;
    unsigned TriangleCount() const { return indices.GetSize() / 3; }
    const ZrgVector3d& Corner(unsigned triangle, int k) const { return points.GetData()[indices.GetData()[3 * triangle + k]]; }
};

// The largest centroid distance met: its square, the centroid (point 1) and its nearest point on
// the other mesh (point 2).
struct MaximumRecord {
    double squaredDistance = 0.0;
    ZrgVector3d point1;
    ZrgVector3d point2;
};

// The mean of three points.
inline ZrgVector3d MeanOfThree(const ZrgVector3d& a, const ZrgVector3d& b, const ZrgVector3d& c)
{
    const ZrgVector3d s = a + b + c;
    return {s.x / 3.0, s.y / 3.0, s.z / 3.0};
}

// A mesh made ready for the searches: one box and one centroid per triangle, and the box tree over
// its usable triangles (built only for a mesh that is searched).
struct PreparedMesh {
    explicit PreparedMesh(const MeshArrays& arrays) : mesh(arrays) {}
    MeshArrays mesh;
    ZrSArray<ZrgBoundingBox> boxes;
    ZrTArray<ZrgVector3d> centroids;
    TriangleBoxTree root;
};

// boxes := one box per triangle, the box of its three points; centroids := the mean of the three. A
// point number outside the points throws ZrStrongAssertFailed. 0.
int BuildTriangleBoxes(const MeshArrays& mesh, ZrSArray<ZrgBoundingBox>& boxes, ZrTArray<ZrgVector3d>& centroids);
// prepared.root := the tree over the triangles all of whose sides have a squared length of at least
// 1e-12; its box holds every triangle. 0.
int BuildTriangleBoxTree(PreparedMesh& prepared);
// Splits node by the boxes and centroids of its triangles. 0.
int SplitTriangleBoxNode(TriangleBoxTree& node, const PreparedMesh& prepared);
// Branch and bound below node: when a triangle of other lies nearer to point than sqrt(best), best
// becomes its squared distance and nearest its closest point. 0.
int FindNearestTriangle(const ZrgVector3d& point, const PreparedMesh& other, const TriangleBoxTree& node, double& best, ZrgVector3d& nearest);

// What one pass reports into.
struct PassOutputs {
    bool& identical;
    MaximumRecord& maximum;
    ZrSet* markers;
    ZrTArray<unsigned>* changed;
    std::unordered_set<unsigned>* changedIds;  // the ids in changed, for the once-only rule
};

// Measures every centroid of tested on other (searched through its tree): a centroid farther than
// its triangle's tolerance (tolerances' entry, else tolerance) clears identical, lists the
// triangle's face id (with faceIds and a changed list) and adds a marker set; every centroid can
// raise the maximum. 0.
int CheckTessellationPoints(const PreparedMesh& tested, const PreparedMesh& other, double tolerance, const ZrSArray<double>* tolerances,
                            const ZrTArray<unsigned>* faceIds, PassOutputs& outputs);
