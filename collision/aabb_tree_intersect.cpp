// The box-pair walk of two trees under a distance record: a branch and bound whose box margin is the
// record's limit, which shrinks as closer pairs are found (CCollisionParamAndResult).
#include <cmath>

#include "zrmivo/aabb_tree.h"
#include "zrmivo/collision_param_and_result.h"
#include "zrmivo/distance_kernels.h"
#include "zrmivo/ray_triangle_kernels.h"

namespace {

// A node holding more than three vertex pointers (more than one triangle) is worth a split.
constexpr unsigned kSplitAbove = 3;
// Parallel threshold of the triangle distance kernel (a squared sine).
constexpr double kTriangleDistanceEpsilon = 1e-12;

// The record's limit as the walk uses it: a negative or NaN limit counts as 0, so that only touching
// pairs pass (a negative margin would shrink the boxes and square to a positive bound).
inline float WalkLimit(const CCollisionParamAndResult& record)
{
    const float limit = record.GetLimitDist();
    return limit > 0.0f ? limit : 0.0f;
}

// Whether the boxes lie farther apart than lim on some axis (in double, the boxes' floats widened).
inline bool BoxesApart(const CAABBox& a, const CAABBox& b, double lim)
{
    for (int k = 0; k < 3; ++k)
        if (static_cast<double>(a.min[k]) - lim > static_cast<double>(b.max[k]) ||
            static_cast<double>(b.min[k]) > static_cast<double>(a.max[k]) + lim)
            return true;
    return false;
}

// The box of a triangle (nine floats) grown by lim, as centre and half sizes.
inline void GrownTriangleBox(const float* t, float lim, float centre[3], float half[3])
{
    for (int k = 0; k < 3; ++k) {
        float lo = t[k], hi = t[k];
        for (int v = 1; v < 3; ++v) {
            const float c = t[3 * v + k];
            if (c < lo) lo = c;
            if (c > hi) hi = c;
        }
        centre[k] = (lo + hi) * 0.5f;
        half[k] = std::fabs(hi - centre[k]) + lim;
    }
}

// A margin on plane distances, relative to the triangles' extent: it covers the rounding of the
// normal and the dot products, so that a pair is rejected only when it truly lies beyond the limit.
constexpr double kPlaneRounding = 1e-9;

// Whether triangle q (nine doubles) lies wholly farther than lim on one side of the plane of
// triangle p: then every point of q is farther than lim from every point of p. A degenerate p
// decides nothing.
bool BeyondPlane(const double* p, const double* q, double lim)
{
    const auto larger = [](double a, double b) { return a > b ? a : b; };
    const double e0[3] = {p[3] - p[0], p[4] - p[1], p[5] - p[2]}, e1[3] = {p[6] - p[0], p[7] - p[1], p[8] - p[2]};
    const double n[3] = {e0[1] * e1[2] - e0[2] * e1[1], e0[2] * e1[0] - e0[0] * e1[2], e0[0] * e1[1] - e0[1] * e1[0]};
    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (!(length > 0.0)) return false;
    double s[3];
    double extent = 0.0;
    for (int k = 0; k < 3; ++k) extent = larger(extent, larger(std::fabs(e0[k]), std::fabs(e1[k])));
    for (int v = 0; v < 3; ++v) {
        const double d[3] = {q[3 * v] - p[0], q[3 * v + 1] - p[1], q[3 * v + 2] - p[2]};
        s[v] = n[0] * d[0] + n[1] * d[1] + n[2] * d[2];
        extent = larger(extent, larger(std::fabs(d[0]), larger(std::fabs(d[1]), std::fabs(d[2]))));
    }
    const double margin = length * (lim + kPlaneRounding * extent);
    return (s[0] > margin && s[1] > margin && s[2] > margin) || (s[0] < -margin && s[1] < -margin && s[2] < -margin);
}

// Whether triangles A and B come within lim of each other: neither may lie beyond lim across the
// other's plane, and each one's box grown by lim must overlap the other triangle (single precision,
// separating axes), before the exact distance in double. The prefilters only drop pairs whose
// distance exceeds the bound, so the outcome is that of the exact distance alone.
void TestTrianglePair(const float* const* triangleA, const float* const* triangleB, float lim, bool& hit, double& distance,
                      ZrAABBTreeStats* stats)
{
    hit = false;
    float a[9], b[9];
    for (int v = 0; v < 3; ++v)
        for (int k = 0; k < 3; ++k) {
            a[3 * v + k] = triangleA[v][k];
            b[3 * v + k] = triangleB[v][k];
        }
    double da[9], db[9];
    for (int k = 0; k < 9; ++k) {
        da[k] = a[k];
        db[k] = b[k];
    }
    // Pairs apart across either plane are farther than the bound: the square root of the very float
    // the squared distance is compared with. Cheaper than the box tests, so it comes first.
    const float bound2 = lim * lim;
    const double bound = std::sqrt(static_cast<double>(bound2));
    if (BeyondPlane(da, db, bound) || BeyondPlane(db, da, bound)) return;
    float centre[3], half[3];
    GrownTriangleBox(a, lim, centre, half);
    if (!TriangleBoxOverlapFloat(centre, half, b)) return;
    GrownTriangleBox(b, lim, centre, half);
    if (!TriangleBoxOverlapFloat(centre, half, a)) return;
    if (stats) ++stats->distanceTests;
    double sA, tA, sB, tB;
    const double d2 = SquaredDistanceTriangleTriangle(da, da + 3, da + 6, db, db + 3, db + 6, kTriangleDistanceEpsilon, &sA, &tA, &sB, &tB);
    distance = d2;
    if (bound2 >= d2) {  // the bound squared in float, as the margin is a float
        distance = std::sqrt(d2);
        hit = true;
    }
}

class PairWalk {
public:
    explicit PairWalk(CCollisionParamAndResult& record) : m_record(record), m_stats(record.Stats()) {}

    // 0, or -1 when a split or an update fails; stops early (0) once the record reports contact.
    int Visit(CAABBoxTree& a, bool splitA, CAABBoxTree& b, bool splitB)
    {
        ++m_stats.nodePairs;
        const float lim = WalkLimit(m_record);
        if (BoxesApart(a.Box(), b.Box(), lim)) return 0;
        if (splitA) SplitIfWorth(a);
        if (splitB) SplitIfWorth(b);

        CAABBoxTree* ca = a.Child();
        CAABBoxTree* cb = b.Child();
        if (ca && cb) {
            if (Visit(ca[0], true, cb[0], true) != 0) return -1;
            if (Contact()) return 0;
            if (Visit(ca[0], true, cb[1], true) != 0) return -1;
            if (Contact()) return 0;
            if (Visit(ca[1], true, cb[0], true) != 0) return -1;
            if (Contact()) return 0;
            return Visit(ca[1], true, cb[1], true);
        }
        if (ca) {
            if (Visit(ca[0], true, b, false) != 0) return -1;
            if (Contact()) return 0;
            return Visit(ca[1], true, b, false);
        }
        if (cb) {
            if (Visit(a, false, cb[0], true) != 0) return -1;
            if (Contact()) return 0;
            return Visit(a, false, cb[1], true);
        }
        return VisitLeaves(a, b);
    }

private:
    bool Contact() const { return m_record.GetCollisionType() == 2; }

    void SplitIfWorth(CAABBoxTree& node)
    {
        if (node.Child() || node.GetTriangle().GetSize() <= kSplitAbove) return;
        node.Split();
        if (node.Child()) ++m_stats.splits;
    }

    // Every triangle of a (outer loop) against every triangle of b, in list order, but those of face
    // pairs already marked.
    int VisitLeaves(const CAABBoxTree& a, const CAABBoxTree& b)
    {
        ++m_stats.leafPairs;
        const unsigned na = a.TriangleCount(), nb = b.TriangleCount();
        const float* const* va = a.GetTriangle().GetData();
        const float* const* vb = b.GetTriangle().GetData();
        const ZrTArray<unsigned>& fa = a.GetTriangleFaceInidce();
        const ZrTArray<unsigned>& fb = b.GetTriangleFaceInidce();
        for (unsigned i = 0; i < na; ++i) {
            const unsigned faceA = i < fa.GetSize() ? fa.GetData()[i] : 0u;
            for (unsigned j = 0; j < nb; ++j) {
                const unsigned faceB = j < fb.GetSize() ? fb.GetData()[j] : 0u;
                if (m_record.GetFaceFaceCoupleInterference(faceA, faceB)) continue;
                ++m_stats.trianglePairs;
                bool hit = false;
                double distance = 0.0;
                TestTrianglePair(va + 3 * i, vb + 3 * j, WalkLimit(m_record), hit, distance, &m_stats);
                if (!hit) continue;
                ++m_stats.hits;
                if (m_record.UpdateCollisionResult(distance, faceA, faceB, true) != 0) return -1;
                if (Contact()) return 0;
            }
        }
        return 0;
    }

    CCollisionParamAndResult& m_record;
    ZrAABBTreeStats& m_stats;
};

}  // namespace

int CAABBoxTree::Intersect(bool splitThis, bool splitOther, CAABBoxTree& other)
{
    CCollisionParamAndResult* record = GetCurrentCollisionParamAndResult();
    if (!record) return -1;
    return PairWalk(*record).Visit(*this, splitThis, other, splitOther);
}

int CAABBoxTree::IsTriangleTriangleIntersection(const float** triangleA, const float** triangleB, bool& hit, double& distance) const
{
    hit = false;
    const CCollisionParamAndResult* record = GetCurrentCollisionParamAndResult();
    if (!record) return 0;
    TestTrianglePair(triangleA, triangleB, WalkLimit(*record), hit, distance, nullptr);
    return 0;
}

int BVTree<CAABBoxTree>::Intersect(BVTree<CAABBoxTree>* other)
{
    CCollisionParamAndResult* record = GetCurrentCollisionParamAndResult();
    if (!record || !other || !m_root || !other->m_root) return -1;
    if (record->InitFaceFaceCoupleInterference(m_faceCount, other->m_faceCount) != 0) return -1;
    record->Stats() = ZrAABBTreeStats();
    if (PairWalk(*record).Visit(*m_root, true, *other->m_root, true) == 0) return 0;
    record->DeleteFaceFaceCoupleInterference();
    return -1;
}
