#pragma once
// What the two distance walks share: the box-tree walk in its fixed descent order (aabb_tree_intersect.cpp)
// and the walk over prepared hierarchies (prepared_distance_walk.cpp).
#include "zrmivo/aabb_tree.h"
#include "zrmivo/collision_param_and_result.h"

// The record's limit as the walk uses it: a negative or NaN limit counts as 0, so that only touching
// pairs pass (a negative margin would shrink the boxes and square to a positive bound).
inline float WalkLimit(const CCollisionParamAndResult& record)
{
    const float limit = record.GetLimitDist();
    return limit > 0.0f ? limit : 0.0f;
}

// triangle_pair_within_limit.cpp
// A triangle (three float corners) as the pair test reads it: what does not depend on the other
// triangle or on the limit is worked out once for every pair it takes part in.
struct ZrLimitTestTriangle {
    explicit ZrLimitTestTriangle(const float* const* corners);
    float corners[9];
    double exact[9];           // the corners in double
    double low[3], high[3];    // its box (a NaN coordinate passed over)
    double normal[3];          // edge 0 x edge 1, unnormalised
    double normalLength;       // not above 0 for a triangle without a plane
    double edgeExtent;         // the largest edge component
    float boxCentre[3], boxHalf[3];  // its float box, not grown
};

// Whether triangles A and B come within lim of each other: neither may lie beyond lim across the
// other's plane, and each one's box grown by lim must overlap the other triangle (single precision,
// separating axes), before the exact distance in double. The prefilters only drop pairs whose
// distance exceeds the bound, so the outcome is that of the exact distance alone.
void TestTrianglePairWithinLimit(const ZrLimitTestTriangle& a, const ZrLimitTestTriangle& b, float lim, bool& hit, double& distance,
                                 ZrAABBTreeStats* stats);
inline void TestTrianglePairWithinLimit(const float* const* triangleA, const float* const* triangleB, float lim, bool& hit, double& distance,
                                        ZrAABBTreeStats* stats)
{
    TestTrianglePairWithinLimit(ZrLimitTestTriangle(triangleA), ZrLimitTestTriangle(triangleB), lim, hit, distance, stats);
}

// prepared_distance_walk.cpp
// The distance-mode walk of two built trees over the prepared hierarchies of the tessellations they
// were built from (placed by their matrices), nearest node pairs first, testing the trees' own
// placed triangles. 0, -1 when an update fails, or kPreparedWalkNotRun when a tree's tessellation
// has changed since its build or has no prepared hierarchy.
inline constexpr int kPreparedWalkNotRun = 1;
int WalkPreparedDistances(const BVTree<CAABBoxTree>& first, const BVTree<CAABBoxTree>& second, CCollisionParamAndResult& record);
