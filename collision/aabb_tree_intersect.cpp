// The box-pair walk of two trees under a distance record: a branch and bound whose box margin is the
// record's limit, which shrinks as closer pairs are found (CCollisionParamAndResult). Between two
// whole trees in distance mode the walk over the tessellations' prepared hierarchies takes its
// place (prepared_distance_walk.cpp); this one serves face-couple mode, walks started on nodes,
// and trees whose tessellation changed after their build.
#include <cmath>

#include "collision/distance_walk.h"
#include "zrmivo/aabb_tree.h"
#include "zrmivo/collision_param_and_result.h"

namespace {

// A node holding more than three vertex pointers (more than one triangle) is worth a split.
constexpr unsigned kSplitAbove = 3;

// Whether the boxes lie farther apart than lim on some axis (in double, the boxes' floats widened).
inline bool BoxesApart(const CAABBox& a, const CAABBox& b, double lim)
{
    for (int k = 0; k < 3; ++k)
        if (static_cast<double>(a.min[k]) - lim > static_cast<double>(b.max[k]) ||
            static_cast<double>(b.min[k]) > static_cast<double>(a.max[k]) + lim)
            return true;
    return false;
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
    bool Contact() const { return m_record.GetCollisionType() == CollisionTypeContact; }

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
            const ZrLimitTestTriangle triangleA(va + 3 * i);
            for (unsigned j = 0; j < nb; ++j) {
                const unsigned faceB = j < fb.GetSize() ? fb.GetData()[j] : 0u;
                if (m_record.GetFaceFaceCoupleInterference(faceA, faceB)) continue;
                ++m_stats.trianglePairs;
                bool hit = false;
                double distance = 0.0;
                TestTrianglePairWithinLimit(triangleA, ZrLimitTestTriangle(vb + 3 * j), WalkLimit(m_record), hit, distance, &m_stats);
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
    TestTrianglePairWithinLimit(triangleA, triangleB, WalkLimit(*record), hit, distance, nullptr);
    return 0;
}

int BVTree<CAABBoxTree>::Intersect(BVTree<CAABBoxTree>* other)
{
    CCollisionParamAndResult* record = GetCurrentCollisionParamAndResult();
    if (!record || !other || !m_root || !other->m_root) return -1;
    if (record->InitFaceFaceCoupleInterference(m_faceCount, other->m_faceCount) != 0) return -1;
    record->Stats() = ZrAABBTreeStats();
    const bool distanceMode = !record->IsFirstGiSolid() && !record->IsSecondGiSolid();
    int status = distanceMode ? WalkPreparedDistances(*this, *other, *record) : kPreparedWalkNotRun;
    if (status == kPreparedWalkNotRun) status = PairWalk(*record).Visit(*FilledRoot(), true, *other->FilledRoot(), true);
    if (status == 0) return 0;
    record->DeleteFaceFaceCoupleInterference();
    return -1;
}
