#pragma once
// The exact distance between face face1 of map1 and face face2 of map2 (placed faces, world
// coordinates): the B-rep pairs' refinement and the collision-distance mode measure with it.
#include "zrkernel/face_map.h"
#include "zrtolm/vector3d.h"

// The status of ExactFaceFaceDistance when the host asked to stop: the caller stops too, where
// another failure only passes over the face pair.
inline constexpr int kExactDistanceInterrupted = -2;

// 0 with distance and the closest points (point1 on face1); the walk over the kernel's point pairs
// ends at the first pair within tolerance (a lone point gives no pair: distance DBL_MAX). -1,
// distance DBL_MAX, when a face cannot be made or measured or the kernel gives no point;
// kExactDistanceInterrupted when the host asks to stop.
int ExactFaceFaceDistance(ZrFaceMap& map1, ZrFaceMap& map2, int face1, int face2, double tolerance, double* distance, ZrgVector3d* point1,
                          ZrgVector3d* point2);
