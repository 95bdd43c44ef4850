// The face-couple mode of CCollisionParamAndResult::UpdateCollisionResult: a face pair found within
// the limit is marked, and the distance test is run again on finer tessellations of its two faces,
// with a temporary record in distance mode whose findings are merged into this one.
#include "collision/fine_face_tessellation.h"
#include "zrmivo/aabb_tree.h"
#include "zrmivo/collision.h"
#include "zrmivo/collision_param_and_result.h"

namespace {

// Makes a record current for its lifetime and restores the one it replaced on every exit, an
// exception included.
class CurrentRecordScope {
public:
    explicit CurrentRecordScope(CCollisionParamAndResult* record) : m_saved(GetCurrentCollisionParamAndResult())
    {
        SetCurrentCollisionParamAndResult(record);
    }
    ~CurrentRecordScope() { SetCurrentCollisionParamAndResult(m_saved); }
    CurrentRecordScope(const CurrentRecordScope&) = delete;
    CurrentRecordScope& operator=(const CurrentRecordScope&) = delete;

private:
    CCollisionParamAndResult* m_saved;
};

// One argument's side of a refinement.
struct RefinedSide {
    const ZrRepresentationItem* item;
    const ZrAnyTessDataPointer* own;  // the argument's tessellation pointer
    unsigned face;
    double tolerance;  // the argument's tessellation tolerance
};

// The tessellation the fine run uses for one face: the argument's own when the chord height is
// coarser than its tolerance; else the fine one the cache holds, or a new one recorded there; when no
// finer one can be made, the face on the argument's own tessellation (kept alive by holder).
int FineFaceOf(const RefinedSide& side, double chordHeight, ZrCollisionBVTree* cache, const ZrAnyTessDataPointer*& pointer,
               ZrPtr<ZrAnyTessDataPointer>& holder)
{
    pointer = nullptr;
    if (chordHeight > side.tolerance) {
        pointer = side.own;
        return 0;
    }
    if (!cache) return -1;
    if (ZrAnyTessDataPointer* cached = cache->GetAnyTessDataPointer(side.item, side.face)) {
        pointer = cached;
        return 0;
    }
    // A pointer on a single face stands for a model of that one face: its face 0.
    const unsigned brepFace = side.own && side.own->GetFaceIndex() != -1 ? 0u : side.face;
    ZrPtr<ZrAnyTessDataPointer> made;
    if (TessellateFaceForRefinement(side.item, brepFace, chordHeight, made) != 0) return -1;
    if (made) {
        cache->AddAnyTessDataPointer(side.item, side.face, made);
        pointer = made;
        return 0;
    }
    if (!side.own) return -1;
    holder = new ZrAnyTessDataPointer(ZrPtr<ZrAnyTessData>(side.own->GetAnyTessData()), static_cast<int>(side.face));
    pointer = holder;
    return 0;
}

}  // namespace

int CCollisionParamAndResult::UpdateFaceCoupleMode(double distance, unsigned face1, unsigned face2, bool mark)
{
    SetFaceFaceCoupleInterference(face1, face2, mark);
    // Contact of the coarse triangles stands when the fine tessellations would be coarser still.
    if (m_faceChordHeight > m_tessTolerance1 + m_tessTolerance2 && distance == 0.0) {
        m_collisionType = CollisionTypeContact;
        return 0;
    }

    const ZrAnyTessDataPointer* fine1 = nullptr;
    const ZrAnyTessDataPointer* fine2 = nullptr;
    ZrPtr<ZrAnyTessDataPointer> holder1, holder2;
    if (FineFaceOf({m_item1, m_pointer1, face1, m_tessTolerance1}, m_faceChordHeight, m_cache, fine1, holder1) != 0) return -1;
    if (FineFaceOf({m_item2, m_pointer2, face2, m_tessTolerance2}, m_faceChordHeight, m_cache, fine2, holder2) != 0) return -1;

    // The fine run works in distance mode without tolerances: its limit is the clearance (or the
    // clash) distance itself.
    CCollisionParamAndResult fine(m_clearanceDist, m_clashDist, 0.0, 0.0, -1.0, false, false, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr);
    const float startLimit = fine.GetLimitDist();
    int status;
    {
        const CurrentRecordScope scope(&fine);
        // An unbuilt tree makes the fine run fail.
        BVTree<CAABBoxTree> tree1, tree2;
        tree1.Init(fine1, m_matrix1);
        tree2.Init(fine2, m_matrix2);
        status = ZrCollision::IsCollisionAtDistances(fine1, fine2, nullptr, nullptr, &tree1, &tree2, &fine);
    }
    m_stats += fine.GetStats();
    if (status != 0) return -1;

    const int fineType = fine.GetCollisionType();
    if (fineType == CollisionTypeContact) {
        m_collisionType = CollisionTypeContact;
        return 0;
    }
    if (fineType == CollisionTypeClearance && fine.GetRunningMinimum() != -1.0) RecordMinimum(fine.GetRunningMinimum());
    if (fine.GetLimitDist() < startLimit && m_collisionType != CollisionTypeClash) m_collisionType = fineType;
    return 0;
}
