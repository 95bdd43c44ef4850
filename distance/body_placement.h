#pragma once
// The placement of one argument of a pair with a body: its Cartesian transformation, kept only
// when it moves the argument (not the identity within the linear tolerance), with its 4 x 4 for
// the tessellation searches. The rule of the searches' degeneracy epsilon under placements.
#include "zrkernel/transformation.h"

class BodyPlacement {
public:
    BodyPlacement() = default;
    BodyPlacement(const BodyPlacement&) = delete;
    BodyPlacement& operator=(const BodyPlacement&) = delete;

    // Takes the argument's transformation: false when it is missing, not Cartesian or not finite.
    // An identity within (tolerance, tolerance, tolerance) is kept as none.
    bool Take(const ZrPtr<ZrTransformation3d>& transformation, double tolerance);

    // The Cartesian transformation whatever it does, or null before Take.
    ZrCartesianTransformation3d* Cartesian() const { return m_cartesian; }
    // The transformation when it moves the argument, else null.
    ZrCartesianTransformation3d* Moving() const { return m_moving ? m_cartesian : nullptr; }
    // Its matrix when it moves the argument, else null (the searches' identity).
    ZrMatrix* Matrix() { return m_moving ? &m_matrix : nullptr; }

private:
    ZrPtr<ZrTransformation3d> m_held;
    ZrCartesianTransformation3d* m_cartesian = nullptr;
    bool m_moving = false;
    ZrMatrix m_matrix;
};

// Squared-length threshold below which the searches skip a triangle as degenerate, at scale 1.
inline constexpr double kSearchEpsilon = 1e-12;

// kSearchEpsilon, scaled down when a moving placement shrinks its side: when either given
// placement has a scale factor below 1, by the factor of the second when it is given, else of the
// first (the second's factor is taken even when only the first shrinks).
double SearchEpsilon(const ZrCartesianTransformation3d* moving1, const ZrCartesianTransformation3d* moving2);
