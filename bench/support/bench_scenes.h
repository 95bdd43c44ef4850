#pragma once
// Scenes shared by the benchmark programs: CGAL's sample meshes read from OFF files, scaled to unit
// size; tori whose triangle and face counts can be doubled; seeded random rigid poses; views;
// medians.
#include <string>
#include <vector>

#include "tess_fixtures.h"
#include "views.h"
#include "zrkernel/matrix.h"

// The triangles of an OFF file (polygons fanned from their first corner) as one face, or an empty
// mesh when the file cannot be read.
ZrTestMesh ReadOffMesh(const std::string& path);
// The mesh moved and scaled so that its box is centred on the origin with a diagonal of 1.
ZrTestMesh ScaledToUnitSize(ZrTestMesh mesh);
// A closed outward torus about z (major radius R, minor radius r) of 2·around·across triangles,
// split into faceCount faces of consecutive sectors around z.
ZrTestMesh MakeTorusMesh(const ZrgVector3d& centre, double R, double r, int around, int across, int faceCount);

// count rigid placements (row vectors: p' = p·R + t): rotations uniform over SO(3), translations
// uniform in the ball of radius reach; the same seed gives the same poses.
std::vector<ZrMatrix> RandomRigidPoses(unsigned count, double reach, unsigned seed);

// The median of the values (0 for none).
double Median(std::vector<double> values);
// Seconds of wall time of one call.
template <class F>
double SecondsOf(F&& call);

// The volume bounded by a closed triangle set given as flat coordinates (nine doubles a triangle),
// by the divergence theorem.
double EnclosedVolume(const std::vector<double>& triangles);
// The triangles of a polygonal model's data (nine doubles each), or none.
std::vector<double> ModelTriangles(const ZrPolyBrepModel& model);

#include <chrono>

template <class F>
double SecondsOf(F&& call)
{
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
