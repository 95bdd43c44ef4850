// ZrDistance: assignment and destruction of the distance base.
#include "zrmivo/distance.h"

ZrDistance& ZrDistance::operator=(const ZrDistance& other)
{
    if (&other == this) return *this;
    ZrMemoryManageableObject::operator=(other);
    m_parameters = other.m_parameters;
    m_results = other.m_results;
    return *this;
}

ZrDistance::~ZrDistance() = default;
