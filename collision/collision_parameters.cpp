// ZrCollisionParameters: constructors, assignment and the penetration parameters.
#include "zrmivo/collision_parameters.h"

ZrCollisionParameters::ZrCollisionParameters(int calculType, int precisionType, int checkType, double tolerance,
                                             const ZrArrayOfTessData* tess1, const ZrArrayOfTessData* tess2,
                                             const ZrAnyTessDataPointer* any1, const ZrAnyTessDataPointer* any2, bool swap12,
                                             const ZrCollisionResult* optIntersectResult, const ZrCollisionBrepBoxes* boxes1,
                                             const ZrCollisionBrepBoxes* boxes2, bool computeVolume, bool forceNotPreComputeGraph)
{
    m_fields.calculType = calculType;
    m_fields.precisionType = precisionType;
    m_fields.checkType = checkType;
    m_fields.tolerance = tolerance;
    m_fields.tess1 = tess1;
    m_fields.tess2 = tess2;
    m_fields.any1 = any1;
    m_fields.any2 = any2;
    m_fields.swap12 = swap12;
    m_fields.optIntersectResult = optIntersectResult;
    m_fields.boxes1 = boxes1;
    m_fields.boxes2 = boxes2;
    m_fields.computeVolume = computeVolume;
    m_fields.forceNotPreComputeGraph = forceNotPreComputeGraph;
}

// The kernel part is not copied: every constructor starts it empty.
ZrCollisionParameters::ZrCollisionParameters(const ZrCollisionParameters& other) : ZrStep(), m_fields(other.m_fields) {}

ZrCollisionParameters& ZrCollisionParameters::operator=(const ZrCollisionParameters& other) = default;

void ZrCollisionParameters::SetPenetrationParameters(bool computePenetration, double limit, double chordHeight,
                                                     const ZrSArray<sDISTANCE>* distances, bool* clashValueMustBeCompute)
{
    m_fields.computePenetration = computePenetration;
    m_fields.penetrationLimit = limit;
    m_fields.chordHeight = chordHeight;
    m_fields.distances = distances;
    if (clashValueMustBeCompute) m_fields.clashValueMustBeCompute = *clashValueMustBeCompute;
}
