// ZrCollisionResult: constructors, assignment, Init and the list appends.
#include "zrmivo/collision_result.h"

namespace {

// Raises the capacity to at least n without touching the elements, so that a later assignment
// of n elements cannot fail half-way.
template <class T>
void ReserveAtLeast(ZrTArray<T>& list, unsigned n)
{
    if (list.GetCapacity() < n) list.SetCapacity(n);
}

}  // namespace

ZrCollisionResult::ZrCollisionResult(int solutionType, bool intersectExist) : m_solutionType(solutionType), m_intersectExist(intersectExist)
{
}

// The kernel part starts empty; the body and the clash value are not carried over.
ZrCollisionResult::ZrCollisionResult(const ZrCollisionResult& other)
    : ZrStep(),
      m_solutionType(other.m_solutionType),
      m_intersectExist(other.m_intersectExist),
      m_faceIntersect(other.m_faceIntersect),
      m_pointResults(other.m_pointResults),
      m_curveResults(other.m_curveResults)
{
}

ZrCollisionResult& ZrCollisionResult::operator=(const ZrCollisionResult& other)
{
    if (&other == this) return *this;
    // Every allocation first: the assignments below then only copy.
    ReserveAtLeast(m_faceIntersect, other.m_faceIntersect.GetSize());
    m_pointResults.Alloc(other.m_pointResults.GetSize());
    m_curveResults.Alloc(other.m_curveResults.GetSize());
    ZrStep::operator=(other);
    m_solutionType = other.m_solutionType;
    m_intersectExist = other.m_intersectExist;
    m_faceIntersect = other.m_faceIntersect;
    m_pointResults = other.m_pointResults;
    m_curveResults = other.m_curveResults;
    m_polyBrep = other.m_polyBrep;
    m_clashValue = other.m_clashValue;
    return *this;
}

void ZrCollisionResult::Init()
{
    m_solutionType = SolutionNoIntersection;
    m_intersectExist = false;
    m_faceIntersect.SetSize(0);
    m_pointResults.SetSize(0);
    m_curveResults.SetSize(0);
}

void ZrCollisionResult::AddFaceIntersect(int face1, int face2)
{
    m_faceIntersect.Add(face1);
    try {
        m_faceIntersect.Add(face2);
    } catch (...) {
        // A pair is stored whole or not at all.
        m_faceIntersect.SetSize(m_faceIntersect.GetSize() - 1);
        throw;
    }
}

void ZrCollisionResult::AddPointResult(ZrCollisionItemPtr item) { m_pointResults.Add(item); }

void ZrCollisionResult::AddCurveResult(ZrCollisionItemPtr item) { m_curveResults.Add(item); }
