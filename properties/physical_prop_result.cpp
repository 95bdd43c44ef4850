// ZrPhysPropResult: the holder of mass, volume, area, centre of gravity and inertia.
#include "zrmivo/physical_properties.h"

ZrPhysPropResult::ZrPhysPropResult(const wchar_t* name, double unit) : m_name(name)
{
    Init();
    Unit(unit);
}

void ZrPhysPropResult::Init()
{
    m_surface = 0.0;
    m_projectedSurface = 0.0;
    m_volume = 0.0;
    m_gravityCenter = {};
    m_staticMoment[0] = m_staticMoment[1] = {};
    m_inertiaTensor[0] = m_inertiaTensor[1] = {};
    m_principalMoments = {};
    m_principalDirections[0] = m_principalDirections[1] = m_principalDirections[2] = {};
    m_computePoint.Set({0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, 0);
    m_unit = -1.0;
    m_flags = 0;
}

void ZrPhysPropResult::Surface(const double& surface)
{
    m_surface = surface;
    m_flags |= kSurface;
}

void ZrPhysPropResult::ProjectedSurface(double surface)
{
    m_projectedSurface = surface;
    m_flags |= kProjectedSurface;
}

void ZrPhysPropResult::Volume(const double& volume)
{
    m_volume = volume;
    m_flags |= kVolume;
}

void ZrPhysPropResult::Density(const double& density) { m_density = density; }

void ZrPhysPropResult::GravityCenter(const ZrgVector3d& center)
{
    m_gravityCenter = center;
    m_flags |= kGravityCenter;
}

void ZrPhysPropResult::StaticMoment(const ZrgVector3d& first, const ZrgVector3d& second)
{
    m_staticMoment[0] = first;
    m_staticMoment[1] = second;
    m_flags |= kStaticMoment;
}

void ZrPhysPropResult::InertiaTensor(const ZrgVector3d& first, const ZrgVector3d& second)
{
    m_inertiaTensor[0] = first;
    m_inertiaTensor[1] = second;
    m_flags |= kInertiaTensor;
}

bool ZrPhysPropResult::ComputePoint(const ZrgVector3d& origin, const ZrgVector3d& first, const ZrgVector3d& second)
{
    if (m_computePoint.Set(origin, first, second, 0) != 0) return false;
    m_flags |= kComputePoint;
    return true;
}

void ZrPhysPropResult::Unit(const double& unit)
{
    m_unit = unit;
    m_flags |= kUnit;
}

bool ZrPhysPropResult::HasPrincipalValues(int (ZrPhysPropResult::*compute)())
{
    if (!(m_flags & kInertiaTensor)) return false;
    return (m_flags & kPrincipalValues) || (this->*compute)() == 0;
}

bool ZrPhysPropResult::PrincipalMoment(ZrgVector3d& moments)
{
    if (!HasPrincipalValues(&ZrPhysPropResult::ComputePrincipalMoments)) return false;
    moments = m_principalMoments;
    return true;
}

bool ZrPhysPropResult::PrincipalDirOfInertia(ZrgVector3d* const directions)
{
    if (!HasPrincipalValues(&ZrPhysPropResult::ComputePrincipalDirections)) return false;
    for (int i = 0; i < 3; ++i) directions[i] = m_principalDirections[i];
    return true;
}
