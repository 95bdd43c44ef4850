#pragma once
// Scenes of the collision path tests: cubes as polygonal B-reps, the parameters that run them and
// hand references (face boxes of a cube, distance of a point to a cube's surface).
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "tess_fixtures.h"
#include "zrmivo/collision.h"
#include "zrmivo/collision_boxes.h"
#include "zrmivo/collision_parameters.h"

namespace collision_scenes {

using FacePairs = std::vector<std::pair<int, int>>;

inline FacePairs PairsOf(const ZrCollisionResult& result)
{
    FacePairs pairs;
    const ZrTArray<int>& list = result.GetFaceIntersect();
    for (unsigned i = 0; i + 1 < list.GetSize(); i += 2) pairs.emplace_back(list[i], list[i + 1]);
    return pairs;
}

// Parameters with the two tessellation pointers, the calcul and precision types and optional box sets.
inline ZrCollisionParameters Params(const ZrTestSolid& a, const ZrTestSolid& b, int calculType = 1, int precisionType = 1,
                                    const ZrCollisionBrepBoxes* boxesA = nullptr, const ZrCollisionBrepBoxes* boxesB = nullptr,
                                    bool computeVolume = false)
{
    return ZrCollisionParameters(calculType, precisionType, 2, 0.001, nullptr, nullptr, a.tessellation.Get(), b.tessellation.Get(), false,
                                 nullptr, boxesA, boxesB, computeVolume, false);
}

// The six face boxes of the cube [origin, origin + size]^3 in the fixture's face order
// (-x, +x, -y, +y, -z, +z).
inline std::vector<ZrgBoundingBox> CubeFaceBoxes(const ZrgVector3d& origin, double size)
{
    std::vector<ZrgBoundingBox> boxes;
    const ZrgVector3d far = origin + ZrgVector3d(size, size, size);
    for (int axis = 0; axis < 3; ++axis)
        for (int side = 0; side < 2; ++side) {
            ZrgBoundingBox box(origin, far);
            const double at = side == 0 ? origin.Data()[axis] : far.Data()[axis];
            box.min.Data()[axis] = box.max.Data()[axis] = at;
            boxes.push_back(box);
        }
    return boxes;
}

// Distance of p to the surface of the box [low, high].
inline double DistanceToBoxSurface(const ZrgVector3d& p, const ZrgVector3d& low, const ZrgVector3d& high)
{
    double outside2 = 0.0, inside = 1e300;
    for (int axis = 0; axis < 3; ++axis) {
        const double v = p.Data()[axis], lo = low.Data()[axis], hi = high.Data()[axis];
        const double below = lo - v, above = v - hi;
        if (below > 0) outside2 += below * below;
        if (above > 0) outside2 += above * above;
        inside = std::min(inside, std::min(v - lo, hi - v));
    }
    return outside2 > 0.0 ? std::sqrt(outside2) : std::max(0.0, inside);
}

// A box set initialised on the solid (margin = the run's tolerance).
inline ZrCollisionBrepBoxes BoxesOf(const ZrTestSolid& solid, double margin = 0.001)
{
    ZrCollisionBrepBoxes boxes;
    boxes.Init(solid.item.Get(), solid.tessellation.Get(), 1e-9, margin);
    return boxes;
}

}  // namespace collision_scenes
