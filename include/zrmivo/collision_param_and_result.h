#pragma once
// CCollisionParamAndResult: the distances, tolerances and findings of one distance-limited collision
// test over box trees (ZrCollision::IsCollisionAtDistances), and the process-wide pointer to the
// record that the running walk updates.
//
// The collision type (ZrCollisionType) says what the walk found; distances are lengths in the placed
// coordinates of the trees. In face-couple mode (either solid flag set) every face pair found within
// the limit is marked and tested again on finer tessellations of its two faces.
//
// Where the members live:
//   collision/collision_param_and_result.cpp  lifetime, face-pair matrix, distance-mode update,
//                                             the current record
//   collision/face_couple_refinement.cpp      the face-couple mode of UpdateCollisionResult
#include <cstddef>

#include "zrmivo/aabb_tree.h"
#include "zrmivo/export.h"

class ZrRepresentationItem;
class ZrMatrix;
class ZrAnyTessDataPointer;
class ZrCollisionBVTree;

// What a record's walk found so far.
enum ZrCollisionType : int {
    CollisionTypeNone = -1,      // nothing within the distances
    CollisionTypeClearance = 0,  // a pair within the clearance distance
    CollisionTypeClash = 1,      // a pair within the clash distance
    CollisionTypeContact = 2,    // a zero distance: it stops the walk
};

class ZRMIVO_API CCollisionParamAndResult {
public:
    // Stores the arguments (none owned); no face-pair matrix, running minimum -1.0, no type, limit
    // float(tessTolerance1) + float(tessTolerance2) + float(clearanceDist > 0 ? clearanceDist : clashDist).
    CCollisionParamAndResult(double clearanceDist, double clashDist, double tessTolerance1, double tessTolerance2,
                             double faceChordHeight, bool firstIsSolid, bool secondIsSolid, const ZrRepresentationItem* item1,
                             const ZrRepresentationItem* item2, const ZrMatrix* matrix1, const ZrMatrix* matrix2,
                             const ZrAnyTessDataPointer* pointer1, const ZrAnyTessDataPointer* pointer2, ZrCollisionBVTree* cache);
    // Copies hold their own copy of the face-pair matrix.
    CCollisionParamAndResult(const CCollisionParamAndResult& other);
    CCollisionParamAndResult& operator=(const CCollisionParamAndResult& other);
    // Frees the face-pair matrix; a record that is current stops being current.
    ~CCollisionParamAndResult();

    // Sets the counts and a new zeroed count1 x count2 byte matrix, freeing the one held. 0; -1 when
    // the size passes 2^32 - 1 bytes or cannot be allocated (the record then has no matrix, counts 0).
    int InitFaceFaceCoupleInterference(unsigned count1, unsigned count2);
    // Frees the face-pair matrix; counts 0.
    void DeleteFaceFaceCoupleInterference();
    // The mark of pair (face i of argument 1, face j of argument 2); false outside the matrix.
    bool GetFaceFaceCoupleInterference(unsigned i, unsigned j) const
    {
        return m_facePairs && i < m_count1 && j < m_count2 && m_facePairs[static_cast<std::size_t>(j) * m_count1 + i] != 0;
    }
    // Sets the mark of pair (i, j); nothing outside the matrix.
    void SetFaceFaceCoupleInterference(unsigned i, unsigned j, bool mark);
    unsigned GetFaceCount1() const { return m_count1; }
    unsigned GetFaceCount2() const { return m_count2; }

    // The box margin and triangle distance bound of the walk.
    float GetLimitDist() const { return m_limit; }
    void SetLimitDist(float limit) { m_limit = limit; }
    int GetCollisionType() const { return m_collisionType; }
    // The smallest distance found within the clearance: 0 with value when the type is 0 and one was
    // found, else -1 with value -1.0.
    int GetClearanceValue(double& value) const;
    // The smallest distance recorded, -1.0 for none (clash findings count too).
    double GetRunningMinimum() const { return m_minimum; }
    bool IsFirstGiSolid() const { return m_firstIsSolid; }
    bool IsSecondGiSolid() const { return m_secondIsSolid; }
    const ZrAnyTessDataPointer* GetAnyTessDataPointer1() const { return m_pointer1; }
    const ZrAnyTessDataPointer* GetAnyTessDataPointer2() const { return m_pointer2; }
    double ClearanceDist() const { return m_clearanceDist; }
    double ClashDist() const { return m_clashDist; }

    // Records a triangle pair of faces face1 and face2 found at distance (a length within the limit).
    // Distance mode: 0.0 makes the type 2; up to ClashDist the type 1 and the limit 0; up to
    // ClearanceDist, unless the type is 1 or 2, the type 0 and the limit lowered to the distance.
    // Face-couple mode: the pair is marked and refined. 0; -1 when a refinement fails.
    int UpdateCollisionResult(const double& distance, unsigned face1, unsigned face2, bool mark);

    // Visit counts of the walks made on this record (fine runs included), reset by each walk.
    const ZrAABBTreeStats& GetStats() const { return m_stats; }
    ZrAABBTreeStats& Stats() { return m_stats; }

private:
    bool IsFaceCoupleMode() const { return m_firstIsSolid || m_secondIsSolid; }
    void RecordMinimum(double distance);
    int UpdateDistanceMode(double distance);
    int UpdateFaceCoupleMode(double distance, unsigned face1, unsigned face2, bool mark);
    void CopyFrom(const CCollisionParamAndResult& other);

    double m_clearanceDist;
    double m_clashDist;
    double m_tessTolerance1;
    double m_tessTolerance2;
    bool m_firstIsSolid;
    bool m_secondIsSolid;
    double m_faceChordHeight;
    double m_minimum = -1.0;
    unsigned char* m_facePairs = nullptr;  // index j·count1 + i
    unsigned m_count1 = 0;
    unsigned m_count2 = 0;
    float m_limit;
    int m_collisionType = CollisionTypeNone;
    const ZrRepresentationItem* m_item1;
    const ZrRepresentationItem* m_item2;
    const ZrMatrix* m_matrix1;
    const ZrMatrix* m_matrix2;
    const ZrAnyTessDataPointer* m_pointer1;
    const ZrAnyTessDataPointer* m_pointer2;
    ZrCollisionBVTree* m_cache;
    ZrAABBTreeStats m_stats;
};

// The record the running walk updates (process-wide, null at load). Calls do not overlap.
ZRMIVO_API CCollisionParamAndResult* GetCurrentCollisionParamAndResult();
ZRMIVO_API void SetCurrentCollisionParamAndResult(CCollisionParamAndResult* record);
