// CAABBoxTree::RayIntersect: the leaves whose boxes a whole line meets, by the slab test.
#include <cfloat>
#include <cmath>

#include "zrmivo/aabb_tree.h"

namespace {

enum SlabContact { kSlabMiss = 0, kSlabTouch = 1, kSlabCross = 2 };

// Kay and Kajiya's slabs on the whole line origin + t·direction (t of either sign), in float: the
// line's parameter interval inside each slab, intersected over the axes; then the midpoint of that
// interval is checked against the box within a margin relative to its size, which also decides the
// axes the line runs parallel to.
SlabContact RaySlabTest(const CAABBox& box, const Vector3df& origin, const Vector3df& direction)
{
    // A direction component within it counts as zero: that axis does not bound the parameters.
    constexpr float kParallel = FLT_EPSILON;
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {direction.x, direction.y, direction.z};
    float tmin = -FLT_MAX, tmax = FLT_MAX;
    for (int a = 0; a < 3; ++a) {
        float t0 = -FLT_MAX, t1 = FLT_MAX;
        if (d[a] > kParallel) {
            t0 = (box.min[a] - o[a]) / d[a];
            t1 = (box.max[a] - o[a]) / d[a];
        } else if (d[a] < -kParallel) {
            t0 = (box.max[a] - o[a]) / d[a];
            t1 = (box.min[a] - o[a]) / d[a];
        }
        if (t0 > tmin) tmin = t0;
        if (t1 < tmax) tmax = t1;
    }
    const Vector3df m = origin + ((tmax + tmin) * 0.5f) * direction;
    const float mc[3] = {m.x, m.y, m.z};
    // Margin of the midpoint test: FLT_EPSILON relative to the midpoint's size (plus one).
    const float margin = (std::fmax(std::fabs(m.x), std::fmax(std::fabs(m.y), std::fabs(m.z))) + 1.0f) * kParallel;
    for (int a = 0; a < 3; ++a) {
        const double mid = mc[a], e = margin;
        if (static_cast<double>(box.min[a]) > mid + e || mid - e > static_cast<double>(box.max[a])) return kSlabMiss;
    }
    // Entry and exit within FLT_EPSILON of each other: the line touches the box.
    if (std::fabs(tmin - tmax) < kParallel) return kSlabTouch;
    return tmax > tmin ? kSlabCross : kSlabMiss;
}

}  // namespace

int CAABBoxTree::RayIntersect(const Vector3df& origin, const Vector3df& direction, bool, ZrTArray<const CAABBoxTree*>& leaves)
{
    if (RaySlabTest(m_box, origin, direction) == kSlabMiss) return 0;
    // More than three vertex pointers: more than one triangle, worth a split.
    if (!m_children && m_triangles.GetSize() > 3) Split();
    if (!m_children) {
        leaves.Add(this);
        return 0;
    }
    if (m_children[0].RayIntersect(origin, direction, true, leaves) != 0) return -1;
    return m_children[1].RayIntersect(origin, direction, true, leaves) != 0 ? -1 : 0;
}
