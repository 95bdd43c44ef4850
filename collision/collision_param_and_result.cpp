// CCollisionParamAndResult: lifetime, the face-pair matrix, the distance-mode update and the current
// record.
#include <cstdint>
#include <cstring>
#include <new>

#include "zrmivo/collision_param_and_result.h"

namespace {

CCollisionParamAndResult* g_currentRecord = nullptr;

// The largest face-pair matrix, in bytes: a block the original's 32-bit sizes can address.
constexpr std::uint64_t kMaxFacePairBytes = 0xFFFFFFFFull;

float StartLimit(double clearanceDist, double clashDist, double tessTolerance1, double tessTolerance2)
{
    // Added in this order in single precision.
    float limit = static_cast<float>(tessTolerance1);
    limit += static_cast<float>(tessTolerance2);
    limit += static_cast<float>(clearanceDist > 0.0 ? clearanceDist : clashDist);
    return limit;
}

}  // namespace

CCollisionParamAndResult* GetCurrentCollisionParamAndResult() { return g_currentRecord; }

void SetCurrentCollisionParamAndResult(CCollisionParamAndResult* record) { g_currentRecord = record; }

CCollisionParamAndResult::CCollisionParamAndResult(double clearanceDist, double clashDist, double tessTolerance1, double tessTolerance2,
                                                   double faceChordHeight, bool firstIsSolid, bool secondIsSolid,
                                                   const ZrRepresentationItem* item1, const ZrRepresentationItem* item2,
                                                   const ZrMatrix* matrix1, const ZrMatrix* matrix2, const ZrAnyTessDataPointer* pointer1,
                                                   const ZrAnyTessDataPointer* pointer2, ZrCollisionBVTree* cache)
    : m_clearanceDist(clearanceDist),
      m_clashDist(clashDist),
      m_tessTolerance1(tessTolerance1),
      m_tessTolerance2(tessTolerance2),
      m_firstIsSolid(firstIsSolid),
      m_secondIsSolid(secondIsSolid),
      m_faceChordHeight(faceChordHeight),
      m_limit(StartLimit(clearanceDist, clashDist, tessTolerance1, tessTolerance2)),
      m_item1(item1),
      m_item2(item2),
      m_matrix1(matrix1),
      m_matrix2(matrix2),
      m_pointer1(pointer1),
      m_pointer2(pointer2),
      m_cache(cache)
{
}

// Every field is written by CopyFrom.
CCollisionParamAndResult::CCollisionParamAndResult(const CCollisionParamAndResult& other) { CopyFrom(other); }

CCollisionParamAndResult& CCollisionParamAndResult::operator=(const CCollisionParamAndResult& other)
{
    if (&other != this) CopyFrom(other);
    return *this;
}

// Every field; the face-pair matrix as a copy of its own, made first so that a failed allocation
// leaves this record as it was.
void CCollisionParamAndResult::CopyFrom(const CCollisionParamAndResult& other)
{
    const std::size_t bytes = static_cast<std::size_t>(other.m_count1) * other.m_count2;
    unsigned char* pairs = nullptr;
    if (other.m_facePairs && bytes) {
        pairs = new unsigned char[bytes];
        std::memcpy(pairs, other.m_facePairs, bytes);
    }
    delete[] m_facePairs;
    m_facePairs = pairs;
    m_count1 = pairs ? other.m_count1 : 0;
    m_count2 = pairs ? other.m_count2 : 0;
    m_clearanceDist = other.m_clearanceDist;
    m_clashDist = other.m_clashDist;
    m_tessTolerance1 = other.m_tessTolerance1;
    m_tessTolerance2 = other.m_tessTolerance2;
    m_firstIsSolid = other.m_firstIsSolid;
    m_secondIsSolid = other.m_secondIsSolid;
    m_faceChordHeight = other.m_faceChordHeight;
    m_minimum = other.m_minimum;
    m_limit = other.m_limit;
    m_collisionType = other.m_collisionType;
    m_item1 = other.m_item1;
    m_item2 = other.m_item2;
    m_matrix1 = other.m_matrix1;
    m_matrix2 = other.m_matrix2;
    m_pointer1 = other.m_pointer1;
    m_pointer2 = other.m_pointer2;
    m_cache = other.m_cache;
    m_stats = other.m_stats;
}

CCollisionParamAndResult::~CCollisionParamAndResult()
{
    DeleteFaceFaceCoupleInterference();
    // The process-wide pointer must not outlive the record it designates.
    if (g_currentRecord == this) g_currentRecord = nullptr;
}

int CCollisionParamAndResult::InitFaceFaceCoupleInterference(unsigned count1, unsigned count2)
{
    // The size in 64 bits: count1 · count2 passes 32 bits for large face counts.
    const std::uint64_t bytes = static_cast<std::uint64_t>(count1) * count2;
    // A record walked again over trees of the same sizes zeroes its block instead of replacing it.
    if (m_facePairs && bytes == static_cast<std::uint64_t>(m_count1) * m_count2) {
        std::memset(m_facePairs, 0, bytes);
        m_count1 = count1;
        m_count2 = count2;
        return 0;
    }
    DeleteFaceFaceCoupleInterference();
    if (bytes > kMaxFacePairBytes) return -1;
    if (bytes != 0) {
        m_facePairs = new (std::nothrow) unsigned char[bytes]();
        if (!m_facePairs) return -1;
    }
    m_count1 = count1;
    m_count2 = count2;
    return 0;
}

void CCollisionParamAndResult::DeleteFaceFaceCoupleInterference()
{
    delete[] m_facePairs;
    m_facePairs = nullptr;
    m_count1 = 0;
    m_count2 = 0;
}

void CCollisionParamAndResult::SetFaceFaceCoupleInterference(unsigned i, unsigned j, bool mark)
{
    if (m_facePairs && i < m_count1 && j < m_count2) m_facePairs[static_cast<std::size_t>(j) * m_count1 + i] = mark ? 1 : 0;
}

int CCollisionParamAndResult::GetClearanceValue(double& value) const
{
    if (m_collisionType == CollisionTypeClearance && m_minimum != -1.0) {
        value = m_minimum;
        return 0;
    }
    value = -1.0;
    return -1;
}

void CCollisionParamAndResult::RecordMinimum(double distance)
{
    if (m_minimum == -1.0 || m_minimum > distance) m_minimum = distance;
}

int CCollisionParamAndResult::UpdateCollisionResult(const double& distance, unsigned face1, unsigned face2, bool mark)
{
    return IsFaceCoupleMode() ? UpdateFaceCoupleMode(distance, face1, face2, mark) : UpdateDistanceMode(distance);
}

int CCollisionParamAndResult::UpdateDistanceMode(double distance)
{
    if (distance == 0.0) {
        m_collisionType = CollisionTypeContact;
        return 0;
    }
    if (distance <= m_clashDist) {
        m_collisionType = CollisionTypeClash;
        m_limit = 0.0f;
        RecordMinimum(distance);
        return 0;
    }
    // A clash is never lowered back to a clearance finding.
    if (distance <= m_clearanceDist && m_collisionType != CollisionTypeClash && m_collisionType != CollisionTypeContact) {
        const float found = static_cast<float>(distance);
        if (found < m_limit) m_limit = found;
        m_collisionType = CollisionTypeClearance;
        RecordMinimum(distance);
    }
    return 0;
}
