// ZrDistanceResult and ZrCollisionDistanceResult: lifetime.
#include "zrmivo/distance_result.h"

ZrCollisionDistanceResult::~ZrCollisionDistanceResult() = default;

ZrDistanceResult::ZrDistanceResult(double distance, const ZrPtr<ZrRepresentationItem>& point1, const ZrPtr<ZrRepresentationItem>& point2,
                                   const ZrPtr<ZrCollisionDistanceResult>& collision)
    : m_distance(distance), m_point1(point1), m_point2(point2), m_collision(collision)
{
}

ZrDistanceResult::~ZrDistanceResult() = default;
