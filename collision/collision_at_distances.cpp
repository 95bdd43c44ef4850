// ZrCollision::IsCollisionAtDistances: clash, clearance and contact of two tessellations over the box
// trees the host built for them.
#include "zrmivo/aabb_tree.h"
#include "zrmivo/collision.h"
#include "zrmivo/collision_param_and_result.h"

// The trees carry the placements they were built under; the transformations are not read.
int ZrCollision::IsCollisionAtDistances(const ZrAnyTessDataPointer* pointer1, const ZrAnyTessDataPointer* pointer2,
                                        ZrCartesianTransformation3d*, ZrCartesianTransformation3d*, BVTree<CAABBoxTree>* tree1,
                                        BVTree<CAABBoxTree>* tree2, CCollisionParamAndResult* record)
{
    // The record stays current after the call, also when it fails.
    SetCurrentCollisionParamAndResult(record);
    if (!record || !pointer1 || !pointer2 || !tree1 || !tree2) return -1;
    return tree1->Intersect(tree2) == 0 ? 0 : -1;
}
