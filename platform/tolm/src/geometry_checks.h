#pragma once
// Private checks shared by the curve and surface sources.
#include <cmath>
#include "zrtolm/axis2_placement.h"
#include "zrtolm/counted_ptr.h"
#include "zrtolm/vector3d.h"

// Deviation from unit length and from perpendicularity up to which placement axes count as orthonormal.
inline constexpr double kZrgFrameTolerance = 1e-9;
inline constexpr double kZrgPi = 3.14159265358979323846;
inline constexpr double kZrgTwoPi = 2.0 * kZrgPi;


inline bool ZrgIsOrthonormal(const ZrgVector3d& a, const ZrgVector3d& b, const ZrgVector3d& c)
{
    auto unit = [](const ZrgVector3d& v) { return std::fabs(Dot(v, v) - 1.0) <= kZrgFrameTolerance; };
    return unit(a) && unit(b) && unit(c) && std::fabs(Dot(a, b)) <= kZrgFrameTolerance && std::fabs(Dot(a, c)) <= kZrgFrameTolerance &&
           std::fabs(Dot(b, c)) <= kZrgFrameTolerance;
}

// Finite origin and orthonormal axes (either handedness).
inline bool ZrgIsValidFrame(const ZrgAxis2Placement& p)
{
    return IsFinite(p.Origin()) && ZrgIsOrthonormal(p.Axis1(), p.Axis2(), p.Axis3());
}

// A unit vector perpendicular to the unit vector axis, as close to hint as possible (any when hint
// lies along axis).
inline ZrgVector3d ZrgPerpendicular(const ZrgVector3d& axis, const ZrgVector3d& hint)
{
    ZrgVector3d v = hint - axis * Dot(hint, axis);
    if (v.Normalize() == 0) return v;
    const ZrgVector3d other = std::fabs(axis.x) < 0.9 ? ZrgVector3d(1.0, 0.0, 0.0) : ZrgVector3d(0.0, 1.0, 0.0);
    v = other - axis * Dot(other, axis);
    v.Normalize();
    return v;
}

// A right-handed orthonormal placement at origin with Z = zAxis and X towards xHint; false for a zero or non-finite input.
inline bool ZrgMakeFrame(const ZrgVector3d& origin, ZrgVector3d zAxis, const ZrgVector3d& xHint, ZrgAxis2Placement& out)
{
    if (!IsFinite(origin) || !IsFinite(zAxis) || !IsFinite(xHint) || zAxis.Normalize() != 0) return false;
    const ZrgVector3d x = ZrgPerpendicular(zAxis, xHint);
    out = ZrgAxis2Placement(origin, zAxis, Cross(zAxis, x), x);
    return true;
}

// A transformed copy of geometry (a curve or a surface) placed by placement; 0, or -1 with out null.
template <class Geometry>
int ZrgCloneInFrame(const Geometry& geometry, const ZrgAxis2Placement& placement, Geometry*& out)
{
    out = nullptr;
    Geometry* copy = nullptr;
    if (geometry.Clone(copy) != 0) return -1;
    if (copy->Transform(placement, nullptr) != 0) {
        delete copy;
        return -1;
    }
    out = copy;
    return 0;
}

// Replaces a counted member by a deep copy of it (null stays null); false when the copy fails.
template <class T>
bool ZrgDeepen(ZrPtr<T>& held)
{
    if (!held) return true;
    T* copy = nullptr;
    if (held->Clone(copy) != 0) return false;
    held = copy;
    return true;
}
