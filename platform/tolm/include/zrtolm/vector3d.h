#pragma once
// Points and vectors: three doubles (ZrgVector3d) or three floats (Vector3df), with the small vector
// helpers every layer uses. Each helper evaluates in the operand order written here, so results that
// tests fix to the last bit stay the same wherever it is used.
#include <cmath>

#include "zrtolm/export.h"

struct ZRTOLM_API ZrgVector3d {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    ZrgVector3d() = default;
    ZrgVector3d(double px, double py, double pz) : x(px), y(py), z(pz) {}
    explicit ZrgVector3d(const double p[3]) : x(p[0]), y(p[1]), z(p[2]) {}

    double* Data() { return &x; }
    const double* Data() const { return &x; }
    // Writes x, y, z to out[0..2].
    void CopyTo(double out[3]) const
    {
        out[0] = x;
        out[1] = y;
        out[2] = z;
    }

    // Scales to unit length (0), or becomes (0, 0, 0) when the squared length is at most 1e-24 (-1).
    int Normalize();

    ZrgVector3d operator+(const ZrgVector3d& o) const { return {x + o.x, y + o.y, z + o.z}; }
    ZrgVector3d operator-(const ZrgVector3d& o) const { return {x - o.x, y - o.y, z - o.z}; }
    ZrgVector3d operator*(double s) const { return {x * s, y * s, z * s}; }
    bool operator==(const ZrgVector3d&) const = default;
};

inline double Dot(const ZrgVector3d& a, const ZrgVector3d& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline ZrgVector3d Cross(const ZrgVector3d& a, const ZrgVector3d& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double SquaredLength(const ZrgVector3d& v) { return Dot(v, v); }
inline double Length(const ZrgVector3d& v) { return std::sqrt(Dot(v, v)); }
inline double SquaredDistance(const ZrgVector3d& a, const ZrgVector3d& b) { return SquaredLength(a - b); }
inline double Distance(const ZrgVector3d& a, const ZrgVector3d& b) { return Length(a - b); }
// False when a component is infinite or NaN.
inline bool IsFinite(const ZrgVector3d& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

struct Vector3df {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// The vector's components multiplied by factor, in float arithmetic.
inline Vector3df operator*(float factor, const Vector3df& v) { return {factor * v.x, factor * v.y, factor * v.z}; }
// Sum, difference and cross product, each component computed in float.
inline Vector3df operator+(const Vector3df& a, const Vector3df& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vector3df operator-(const Vector3df& a, const Vector3df& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vector3df Cross(const Vector3df& a, const Vector3df& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
