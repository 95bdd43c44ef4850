// The surface search of the other version: the nearest triangle of a candidate node, a projection
// onto its surface started there, and a test across the surface normal that tolerates the chord
// error of the tessellation and of its boundary polylines.
#include <algorithm>
#include <cmath>

#include "compare/compare_state.h"
#include "compare/exact_equality.h"
#include "compare/node_build.h"
#include "compare/node_geometry.h"
#include "compare/point_search.h"

namespace {

// Precision of the surface normal evaluation (a parameter tolerance).
constexpr double kNormalPrecision = 5e-9;
// The limit across the normal grows by this share of the candidate's own tolerance.
constexpr double kNodeToleranceShare = 1.0 / 5.0;

double Distance(const double a[3], const double b[3])
{
    const double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    return std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
}

// Both nodes are fully resolved and every face of each was found the same.
bool AreBothResolvedSame(const CompareModelNode& a, const CompareModelNode* b)
{
    return b && a.pendingFaces == 0 && b->pendingFaces == 0 && a.allFacesSame && b->allFacesSame;
}

// The surface point of node at uv, in the common frame. 0 or the failing status.
int SurfacePointAt(const CompareModelNode& node, const ZrUVRecord& uv, double out[3])
{
    ZrgVector3d p;
    const int status = NodeSurface(node).EvaluatePoint(uv.u, uv.v, p);
    if (status != 0) return status;
    return TransformNodePoint(node, p.Data(), out, true, 1);
}

// The nearest tessellation point of a candidate (common frame) and its triangle feature.
struct NearestFeature {
    double point[3] = {0.0, 0.0, 0.0};
    bool onFeature = false;
    int vertexA = -1;
    int vertexB = -1;
};

// Whether p, near the surface point of candidate at uv, lies across the surface normal from the
// nearest tessellation point within the limit. accepted out; 0, or -1 for a zero normal.
int NormalTest(CompareModelNode& candidate, const double p[3], const ZrUVRecord& uv, double tolerance, const NearestFeature& nearest, bool withFeatures,
               bool& accepted)
{
    accepted = false;
    ZrgVector3d onSurface, normal;
    // A surface without a normal there (a pole) cannot confirm the point.
    if (NodeSurface(candidate).Evaluate(uv.u, uv.v, kNormalPrecision, onSurface, &normal) != 0) return 0;
    double base[3], tip[3];
    const ZrgVector3d end = onSurface + normal;
    int status = TransformNodePoint(candidate, onSurface.Data(), base, false, 1);
    if (status == 0) status = TransformNodePoint(candidate, end.Data(), tip, false, 1);
    if (status != 0) return status;
    ZrgVector3d n(tip[0] - base[0], tip[1] - base[1], tip[2] - base[2]);
    if (n.Normalize() != 0) return -1;

    const ZrgVector3d gap(p[0] - nearest.point[0], p[1] - nearest.point[1], p[2] - nearest.point[2]);
    const ZrgVector3d across = gap - n * Dot(gap, n);
    const double t = std::sqrt(Dot(across, across));
    double limit = candidate.tolerance * kNodeToleranceShare + tolerance;
    if (const CompareModelNode* current = TheCompareState().currentNode) limit = std::min(limit, current->tolerance + tolerance);
    if (t > limit) return 0;
    if (t <= tolerance) {
        accepted = true;
        return 0;
    }
    CompareGroup* group = nullptr;
    if (withFeatures && nearest.onFeature && FindGroupOfBoundaryFeature(candidate, nearest.point, nearest.vertexA, nearest.vertexB, group)) {
        ComputeChordDeviation(*group);
        accepted = t <= group->chordDeviation + tolerance;
        return 0;
    }
    accepted = true;
    return 0;
}

// The search on one built candidate node.
int FindPointOnNode(CompareModelNode& candidate, const double p[3], double tolerance, CompareModelNode*& found, ZrUVRecord& uv, double foundPoint[3],
                    bool* allSame, bool withFeatures)
{
    const CompareState& state = TheCompareState();
    const CompareModelNode* current = state.currentNode;
    const bool resolvedSame = AreBothResolvedSame(candidate, current);
    const bool sameSurface = allSame && resolvedSame && IsSameSurfaceExact(&NodeSurface(candidate), &NodeSurface(*current));

    double q0[3], q1[3];
    int status = InverseTransformNodePoint(candidate, p, q0, false, 1);
    if (status == 0) status = InverseTransformNodePoint(candidate, p, q1, true, 1);
    if (status != 0) return status;
    if (sameSurface) {
        *allSame = true;
        found = &candidate;
        return 0;
    }

    const bool lastFound = &candidate == state.lastFoundNode;
    // On the node of the previous point, the current parameters often give the point at once.
    if (lastFound && resolvedSame && SurfacePointAt(candidate, state.currentUV, foundPoint) == 0 && Distance(foundPoint, p) <= tolerance) {
        found = &candidate;
        return 0;
    }

    double radius = candidate.tolerance + tolerance;
    int triangle = -1;
    double closest[3];
    NearestFeature nearest;
    status = FindNearestNodeTriangle(q0, candidate.triangleTree, candidate, radius, triangle, closest, withFeatures ? &nearest.onFeature : nullptr,
                                     &nearest.vertexA, &nearest.vertexB);
    if (status != 0) return status;
    if (triangle < 0) return 0;
    status = TransformNodePoint(candidate, closest, nearest.point, false, 1);
    if (status != 0) return status;

    if (lastFound && SurfacePointAt(candidate, state.currentUV, foundPoint) == 0 && Distance(foundPoint, p) <= tolerance) {
        bool accepted = false;
        status = NormalTest(candidate, p, uv, tolerance, nearest, withFeatures, accepted);
        if (status != 0) return status;
        if (accepted) {
            found = &candidate;
            return 0;
        }
    }

    bool projected = false;
    if (ProjectPointNearTriangle(p, candidate, triangle, tolerance, uv, foundPoint, projected, false) != 0 || !projected) return 0;
    if (current && current->allFacesSame && candidate.allFacesSame) {
        found = &candidate;
        return 0;
    }
    bool accepted = false;
    status = NormalTest(candidate, p, uv, tolerance, nearest, withFeatures, accepted);
    if (status != 0) return status;
    if (accepted) found = &candidate;
    return 0;
}

}  // namespace

int FindPointOnNodeSurfaces(const double point[3], CompareNodeTree* tree, double tolerance, CompareModelNode*& found, ZrUVRecord& uv,
                            double foundPoint[3], bool* allSame, bool withFeatures)
{
    if (!tree || !IsPointInWidenedBox(point, tree->box, tolerance)) return 0;
    if (!tree->leafNode) {
        CompareModelNode* before = found;
        int status = FindPointOnNodeSurfaces(point, tree->child0.get(), tolerance, found, uv, foundPoint, allSame, withFeatures);
        if (status == 0 && found == before)
            status = FindPointOnNodeSurfaces(point, tree->child1.get(), tolerance, found, uv, foundPoint, allSame, withFeatures);
        return status;
    }
    CompareModelNode& candidate = *tree->leafNode;
    if (candidate.state == kNodeExcluded) return 0;
    const int status = BuildNodeFacesAndGroups(&candidate);
    if (status != 0) return status;
    if (candidate.state == kNodeExcluded) return 0;
    return FindPointOnNode(candidate, point, tolerance, found, uv, foundPoint, allSame, withFeatures);
}

int ProjectPointNearTriangle(const double point[3], const CompareModelNode& node, int triangle, double tolerance, ZrUVRecord& uv,
                             double projected[3], bool& found, bool acceptAny)
{
    found = false;
    const ZrStripeTessData* tessellation = NodeStripeTessellation(node);
    if (!tessellation) ThrowStrongAssertFailed();
    TriangleCentroidParameters(node, tessellation->GetTriangles()[triangle], uv, nullptr);

    double q[3];
    int status = InverseTransformNodePoint(node, point, q, true, 1);
    if (status != 0) return status;
    const double t = tolerance / node.model->GetUnit();
    const double precision = t / 10.0;
    const ZrgSurface& surface = NodeSurface(node);
    const ZrgVector3d target(q);

    // Locally from the centroid's parameters first; globally when that fails or lands too far.
    CompareWorkRecord hit;
    bool local = false;
    const bool localUsable = surface.ProjectPointFrom(surface.GetDomain(), target, uv.u, uv.v, precision, local, hit) == 0 && local &&
                             (acceptAny || hit.distance <= t);
    bool haveHit = localUsable;
    if (!localUsable) {
        ZrTStructArray<CompareWorkRecord> hits;
        status = surface.ProjectPoint(target, precision, hits);
        if (status != 0) return status;
        if (hits.GetSize() > 0) {
            hit = hits[0];
            haveHit = true;
        }
    }
    if (!haveHit || !(acceptAny || hit.distance < t)) return 0;
    uv = {hit.u, hit.v};
    if (SurfacePointAt(node, uv, projected) == 0) found = true;
    return 0;
}
