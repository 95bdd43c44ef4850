#pragma once
// Exact B-rep fixtures: primitives at any placement and the sample parts of Debian's occt-misc.
// Every function gives new data (count 0) or null when the solid cannot be made (a placement
// that is not a right-handed orthonormal frame, a size that is not positive).
#include <string>
#include <vector>

#include "zrkernel/brep_data.h"
#include "zrkernel/representation_item.h"
#include "zrtolm/axis2_placement.h"
#include "zrtolm/vector3d.h"

// The block [0, dx] x [0, dy] x [0, dz] of placement's frame (default: the world frame).
ZrBrepData* MakeBrepBlock(double dx, double dy, double dz, const ZrgAxis2Placement* placement = nullptr);
// The block with corners min and max (world axes).
ZrBrepData* MakeBrepBlockAt(const ZrgVector3d& min, const ZrgVector3d& max);
// A cylinder of radius and height on placement's z axis from its origin.
ZrBrepData* MakeBrepCylinder(double radius, double height, const ZrgAxis2Placement* placement = nullptr);
ZrBrepData* MakeBrepSphere(const ZrgVector3d& centre, double radius);
// A cone of base radius r1 and top radius r2 (one may be 0) and height on placement's z axis.
ZrBrepData* MakeBrepCone(double r1, double r2, double height, const ZrgAxis2Placement* placement = nullptr);
// A torus around placement's z axis.
ZrBrepData* MakeBrepTorus(double majorRadius, double minorRadius, const ZrgAxis2Placement* placement = nullptr);
// Single faces without a shell: the rectangle [0, dx] x [0, dy] of the plane z = 0 (normal +z),
// and the side of the cylinder of radius and height on the z axis from the origin (one face with a
// seam: its loop is the bottom circle, the seam, the top circle and the seam again).
ZrBrepData* MakeBrepRectangle(double dx, double dy);
ZrBrepData* MakeBrepCylinderFace(double radius, double height);
// The block [0, dx] x [0, dy] x [0, dz] without its top face: one open shell of five faces.
ZrBrepData* MakeBrepOpenBox(double dx, double dy, double dz);
// Two unit-sized blocks [0, 1]^3 and [0, 1]^3 + offset, as data 1 and data 2.
void MakeTwoBrepBlocks(const ZrgVector3d& offset, ZrPtr<ZrBrepData>& first, ZrPtr<ZrBrepData>& second);
// A B-rep model item over data (count 0).
ZrBrepModel* MakeBrepModel(ZrBrepData* data);

// The folder of occt-misc's sample B-reps and the names of its .brep files (sorted); empty when
// the package is not installed.
std::string SampleBrepFolder();
std::vector<std::string> SampleBrepNames();
// A sample part by file name (e.g. "Ball.brep"), or null.
ZrBrepData* LoadSampleBrep(const std::string& name);

// One planar face: the square [0, side]^2 of z = 0 with a round hole of holeRadius at its centre
// (an outer loop of 4 lines, an inner loop of one circle).
ZrBrepData* MakeBrepSquareWithHole(double side, double holeRadius);

// The face of data whose box is flat on axis (0 x, 1 y, 2 z) at value (within 1e-6), or null.
ZrFace* FlatFace(const ZrBrepData& data, int axis, double value);

// One face without a shell on surface over its bounded domain (the four iso-lines of its ends),
// or null when the surface has no OpenCASCADE form or no bounded domain.
ZrBrepData* MakeBrepFaceOnSurface(const ZrgSurface& surface);

// Bad-input fixture: one face on the whole plane z = 0 (no bounding edges).
ZrBrepData* MakeUnboundedPlaneFace();
