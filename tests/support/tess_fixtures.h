#pragma once
// Tessellation fixtures: closed and open meshes in every tessellation form, transformations, and
// polygonal B-rep items with their tessellation pointers, for kernel and collision tests.
// Every solid is oriented outward (counter-clockwise seen from outside).
#include <array>
#include <vector>

#include "zrkernel/poly_brep_data.h"
#include "zrkernel/representation_item.h"
#include "zrkernel/stored_tess_data.h"
#include "zrkernel/tess_data_array.h"
#include "zrkernel/tess_data_pointer.h"
#include "zrkernel/transformation.h"

// A mesh in doubles: points and, per face, its triangles as point numbers.
struct ZrTestMesh {
    std::vector<ZrgVector3d> points;
    std::vector<std::vector<std::array<int, 3>>> faces;
    unsigned TriangleCount() const;
};

// The forms a mesh can be stored in. "Normals" forms give every face its own copy of its points
// and one normal per face (the normal of its first triangle).
enum class ZrTestTessForm { Stored, StoredNormals, Raw, RawNormals, PolyBrep, PolyBrepNormals };
inline constexpr ZrTestTessForm kZrAllTestTessForms[] = {ZrTestTessForm::Stored,   ZrTestTessForm::StoredNormals,   ZrTestTessForm::Raw,
                                                         ZrTestTessForm::RawNormals, ZrTestTessForm::PolyBrep, ZrTestTessForm::PolyBrepNormals};
const char* ZrTestTessFormName(ZrTestTessForm form);

// Meshes. Cube: the box [origin, origin + size]^3, 8 points, 6 faces of 2 triangles, in the order
// -x, +x, -y, +y, -z, +z. Icosphere: the 20 faces of the icosahedron, each split into 4^level
// triangles (20·4^level in all; level 1 gives 80, level 6 gives 81 920), points on the sphere.
// Plate: the square [origin, origin + size] in z = origin.z, n x n cells, one face of 2n²
// triangles (normal +z).
ZrTestMesh MakeCubeMesh(const ZrgVector3d& origin, double size);
ZrTestMesh MakeIcosphereMesh(const ZrgVector3d& center, double radius, int level);
ZrTestMesh MakePlateMesh(const ZrgVector3d& origin, double size, int n);

// The mesh as a tessellation of form; new objects held by the returned pointer.
ZrPtr<ZrAnyTessData> MakeTess(const ZrTestMesh& mesh, ZrTestTessForm form);
ZrPtr<ZrStoredSTessData> MakeStoredTess(const ZrTestMesh& mesh, bool withNormals);
ZrPtr<ZrStoredSRawTessData> MakeRawTess(const ZrTestMesh& mesh, bool withNormals);
ZrPtr<ZrPolyBrepData> MakePolyBrepData(const ZrTestMesh& mesh, bool withNormals);
ZrPtr<ZrAnyTessData> MakeCubeTess(ZrTestTessForm form, const ZrgVector3d& origin = {0, 0, 0}, double size = 1.0);

// Open surfaces and wires: a cylinder side (axis z from base, segments + 1 columns, one face made
// of one strip of 2(segments + 1) vertices, 2·segments triangles) and a polyline.
ZrPtr<ZrStoredSTessData> MakeCylinderStripTess(const ZrgVector3d& base, double radius, double height, int segments);
ZrPtr<ZrStoredWTessData> MakePolylineTess(const std::vector<ZrgVector3d>& points);

// Transformations (row vectors: p' = p·R + t).
ZrPtr<ZrCartesianTransformation3d> MakeIdentityTransformation();
ZrPtr<ZrCartesianTransformation3d> MakeTranslation(const ZrgVector3d& offset);
// Rotation by angle (radians, right-handed) about axis through the origin.
ZrPtr<ZrCartesianTransformation3d> MakeRotation(const ZrgVector3d& axis, double angle);
ZrPtr<ZrCartesianTransformation3d> MakeUniformScale(double factor);
ZrPtr<ZrCartesianTransformation3d> MakeScale(double sx, double sy, double sz);
// p·m in doubles.
ZrgVector3d ApplyMatrix(const ZrMatrix& m, const ZrgVector3d& p);

// A polygonal B-rep item and the pointer to its tessellation (all faces).
struct ZrTestSolid {
    ZrPtr<ZrRepresentationItem> item;
    ZrPtr<ZrAnyTessDataPointer> tessellation;
    ZrAnyTessData* Tess() const { return tessellation->GetAnyTessData(); }
};
// The item made from tessellation (kind 1000029), placed by placement when given (no holder
// otherwise).
ZrTestSolid MakeTestSolid(const ZrPtr<ZrAnyTessData>& tessellation, const ZrTransformation3d* placement = nullptr);
// A cube (stored tessellation without normals) with its points at origin .. origin + size, no
// holder; the second form keeps the cube at [0, size]^3 and places it with matrix.
ZrTestSolid MakeCubePolyBrep(ZrgVector3d origin, double size);

// A mesh as a tessellation array: one poly-brep data entry per face of the mesh over one shared pool.
struct ZrTestMeshArray {
    ZrPtr<ZrPoolOfPoints> pool;
    ZrArrayOfTessData faces;
    explicit ZrTestMeshArray(const ZrTestMesh& mesh);
};
ZrTestSolid MakeCubePolyBrep(double size, const ZrMatrix& placement);
ZrTestSolid MakeIcospherePolyBrep(ZrgVector3d center, double radius, int level);
