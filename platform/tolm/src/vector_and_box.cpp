// ZrgVector3d::Normalize, ZrgBoundingBox union, intersection and growth, the default placement.
#include <cmath>

#include "zrtolm/axis2_placement.h"
#include "zrtolm/bounding_box.h"
#include "zrtolm/vector3d.h"

int ZrgVector3d::Normalize()
{
    constexpr double kMinSquaredLength = 1e-24;  // squared length below which a vector has no direction
    const double s = x * x + y * y + z * z;
    if (s > kMinSquaredLength) {
        const double inverse = 1.0 / std::sqrt(s);
        x *= inverse;
        y *= inverse;
        z *= inverse;
        return 0;
    }
    x = y = z = 0.0;
    return -1;
}

// Bounds are written only where the other box's bound is strictly beyond them.
int ZrgBoundingBox::Add(const ZrgBoundingBox& other)
{
    if (IsValid()) {
        if (other.IsValid()) {
            if (other.min.x < min.x) min.x = other.min.x;
            if (other.min.y < min.y) min.y = other.min.y;
            if (other.min.z < min.z) min.z = other.min.z;
            if (other.max.x > max.x) max.x = other.max.x;
            if (other.max.y > max.y) max.y = other.max.y;
            if (other.max.z > max.z) max.z = other.max.z;
        }
    } else {
        *this = other.IsValid() ? other : ZrgBoundingBox();
    }
    return IsValid() ? 0 : -1;
}

int ZrgBoundingBox::IntersectWith(const ZrgBoundingBox& other)
{
    if (!IsValid() || !other.IsValid()) {
        SetEmpty();
        return -1;
    }
    if (other.min.x > min.x) min.x = other.min.x;
    if (other.min.y > min.y) min.y = other.min.y;
    if (other.min.z > min.z) min.z = other.min.z;
    if (other.max.x < max.x) max.x = other.max.x;
    if (other.max.y < max.y) max.y = other.max.y;
    if (other.max.z < max.z) max.z = other.max.z;
    return IsValid() ? 0 : -1;
}

void ZrgBoundingBox::AddPoint(const ZrgVector3d& p)
{
    if (!IsValid()) {
        min = max = p;
        return;
    }
    if (p.x < min.x) min.x = p.x;
    if (p.y < min.y) min.y = p.y;
    if (p.z < min.z) min.z = p.z;
    if (p.x > max.x) max.x = p.x;
    if (p.y > max.y) max.y = p.y;
    if (p.z > max.z) max.z = p.z;
}

namespace {
constexpr double kOrigin[3] = {0.0, 0.0, 0.0};
constexpr double kAxisZ[3] = {0.0, 0.0, 1.0};
constexpr double kAxisY[3] = {0.0, 1.0, 0.0};
constexpr double kAxisX[3] = {1.0, 0.0, 0.0};
}  // namespace

const double* ZrgAxis2Placement::DefaultOrigin() { return kOrigin; }
const double* ZrgAxis2Placement::DefaultAxis1() { return kAxisZ; }
const double* ZrgAxis2Placement::DefaultAxis2() { return kAxisY; }
const double* ZrgAxis2Placement::DefaultAxis3() { return kAxisX; }

void ZrgAxis2Placement::InitDefault()
{
    m_origin = ZrgVector3d(DefaultOrigin());
    m_axis1 = ZrgVector3d(DefaultAxis1());
    m_axis2 = ZrgVector3d(DefaultAxis2());
    m_axis3 = ZrgVector3d(DefaultAxis3());
}
