// The edge search of the other version and the boundary polyline under a triangle feature.
#include "compare/exact_equality.h"
#include "compare/node_build.h"
#include "compare/node_geometry.h"
#include "compare/point_search.h"

bool IsPointInWidenedBox(const double point[3], const ZrgBoundingBox& box, double margin)
{
    if (!box.IsValid()) return false;
    // With a box from 0 to 10 along x and a margin of 0.5, both -0.5 and 10.5 still pass.
    return point[0] >= box.min.x - margin && point[0] <= box.max.x + margin && point[1] >= box.min.y - margin && point[1] <= box.max.y + margin &&
           point[2] >= box.min.z - margin && point[2] <= box.max.z + margin;
}

namespace {

// The edges of one built node: the first group whose box holds q0 (scaled model frame) widened by
// tolerance and that is ownGroup, or whose curve passes within tolerance / unit of q1 (model frame).
int FindPointOnNodeEdges(CompareModelNode& node, const double q0[3], const ZrgVector3d& q1, double tolerance, CompareGroup*& found,
                         double& curveParameter, CompareGroup* ownGroup, bool* same)
{
    // Curves are measured in the model frame, so a tolerance of 0.01 with unit 10 becomes 0.001
    // here; the box tests below keep the undivided value because boxes include the unit.
    const double t = tolerance / node.model->GetUnit();
    ZrTStructArray<ZrgProjectionResult> hits;
    for (CompareFace& face : node.faces) {
        if (!IsPointInWidenedBox(q0, face.box, tolerance)) continue;
        for (CompareGroup& group : face.groups) {
            if (!IsPointInWidenedBox(q0, group.box, tolerance)) continue;
            // Tested before the projection, which an identical edge does not need. curveParameter
            // is left unset on this path, so the caller must look at same first. An earlier edge
            // that already carries the point ends the search before this one is compared.
            if (ownGroup && IsSameGroupExact(group, *ownGroup)) {
                found = &group;
                *same = true;
                return 0;
            }
            // A degenerate edge (a pole) has no curve to lie on.
            const ZrgCurve* curve = group.edge ? group.edge->GetCurve() : nullptr;
            if (!curve) continue;
            const int status = curve->ProjectPoint(curve->GetInterval(), q1, t, hits);
            if (status != 0) return status;
            // The projection gives the nearest feet at any distance: only one within t is a hit.
            if (hits.GetSize() > 0 && hits[0].distance <= t) {
                found = &group;
                curveParameter = hits[0].parameter;
                return 0;
            }
        }
    }
    return 0;
}

}  // namespace

int FindPointOnEdges(const double point[3], CompareNodeTree* tree, double tolerance, CompareGroup*& found, double& curveParameter,
                     CompareGroup* ownGroup, bool* same)
{
    // Each recursive call resets the flag too; that cannot lose a match, because the second child
    // is searched only while same is not set.
    if (same) *same = false;
    if (!tree || !IsPointInWidenedBox(point, tree->box, tolerance)) return 0;
    if (!tree->leafNode) {
        // found may hold an edge on entry, so a hit in the first child shows as a change from this
        // value, not as a non-null pointer.
        CompareGroup* before = found;
        int status = FindPointOnEdges(point, tree->child0.get(), tolerance, found, curveParameter, ownGroup, same);
        if (status == 0 && found == before && !(same && *same))
            status = FindPointOnEdges(point, tree->child1.get(), tolerance, found, curveParameter, ownGroup, same);
        return status;
    }

    CompareModelNode& node = *tree->leafNode;
    if (node.state == kNodeExcluded) return 0;
    int status = BuildNodeFacesAndGroups(&node);
    if (status != 0) return status;
    // Asked again because the build can return 0 and still leave the node excluded.
    if (node.state == kNodeExcluded) return 0;

    double q0[3], q1[3];
    // Two versions of the point are needed: q0 keeps the unit for the box tests, q1 has it divided
    // out for the curves. With unit 10 and no transformation, 50 stays 50 in q0 and becomes 5 in
    // q1.
    status = InverseTransformNodePoint(node, point, q0, false, 1);
    if (status == 0) status = InverseTransformNodePoint(node, point, q1, true, 1);
    if (status != 0) return status;
    return FindPointOnNodeEdges(node, q0, ZrgVector3d(q1), tolerance, found, curveParameter, ownGroup, same);
}

// Walks the stripes for the feature by its pool offsets; the point only narrows the faces and
// groups by their boxes, without margin. A failed inverse mapping gives the same answer as no
// match. For a corner shared by several edges the first group in face order wins.
bool FindGroupOfBoundaryFeature(CompareModelNode& node, const double point[3], int vertexA, int vertexB, CompareGroup*& group)
{
    group = nullptr;
    double q[3];
    if (InverseTransformNodePoint(node, point, q, false, 1) != 0) return false;
    for (CompareFace& face : node.faces) {
        if (!IsPointInWidenedBox(q, face.box, 0.0)) continue;
        for (CompareGroup& candidate : face.groups) {
            if (!IsPointInWidenedBox(q, candidate.box, 0.0) || !candidate.stripe) continue;
            const ZrTArray<int>& offsets = candidate.stripe->offsets;
            // Only neighbouring offsets form a side, in either direction: in a stripe 0, 3, 6 the
            // side 6-3 is held, but 0-6 is not. The vertex 6 is found as the end of the last pair.
            // A stripe with fewer than two points holds nothing.
            for (unsigned i = 1; i < offsets.GetSize(); ++i) {
                const int a = offsets.GetData()[i - 1], b = offsets.GetData()[i];
                const bool holds = vertexB == -1 ? (a == vertexA || b == vertexA) : ((a == vertexA && b == vertexB) || (a == vertexB && b == vertexA));
                if (holds) {
                    group = &candidate;
                    return true;
                }
            }
        }
    }
    return false;
}
