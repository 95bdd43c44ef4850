#pragma once
// Private to the kernel's and the test fixtures' .cpp files: the OpenCASCADE side of the exact
// B-rep data. Face index = position in TopExp::MapShapes(shape, TopAbs_FACE) (from 0).
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <Poly_Triangulation.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Wire.hxx>

#include <memory>
#include <vector>

#include "zrkernel/brep_data.h"
#include "zrkernel/face.h"
#include "zrkernel/poly_brep_data.h"
#include "zrkernel/stored_tess_data.h"
#include "zrkernel/transformation.h"

struct ZrBrepDataImpl {
    TopoDS_Shape shape;
    TopTools_IndexedMapOfShape faces;
    TopTools_IndexedMapOfShape edges;
    ZrSArray<ZrPtr<ZrFace>> entities;     // face entities, in face order
    ZrSArray<ZrPtr<ZrShell>> shells;
    ZrSArray<int> shellOfFace;            // shell number of each face, -1 for a free face
    // Topology of the face entities, made on the first request: loops per face, with edges and
    // vertices shared between faces (by their positions in these maps).
    bool topologyBuilt = false;
    TopTools_IndexedMapOfShape vertices;
    std::vector<ZrPtr<ZrVertex>> vertexObjects;  // by position in vertices
    std::vector<ZrPtr<ZrEdge>> edgeObjects;      // by position in edges
    std::vector<ZrSArray<ZrPtr<ZrLoop>>> loops;
};

// What searches derive from a face's parameter domain alone (occ_face_face_distance.cpp), made
// on first use. It holds for every placement that moves the face without remaking its geometry,
// so such placed copies share the slot of the face they come from.
struct ZrFaceDomain;
struct ZrFaceDomainSlot {
    std::shared_ptr<ZrFaceDomain> domain;
};

struct ZrFaceImpl {
    TopoDS_Face face;    // placed geometry
    TopoDS_Face entity;  // the face as the data holds it (edge numbering)
    ZrPtr<ZrBrepData> keep;  // a placed face's data (null for an entity, which its data owns)
    std::shared_ptr<ZrFaceDomainSlot> domain = std::make_shared<ZrFaceDomainSlot>();
};

// Appends the loops of face (placed geometry) to loops; entity gives the edge numbers in data
// (null data: -1). With shared (the data's own topology) edges and vertices come from the data's
// tables and vertices learn their coedges; without it every object is new.
void ZrBuildFaceLoops(const TopoDS_Face& face, const TopoDS_Face& entity, int index, const ZrBrepData* data, ZrBrepDataImpl* shared,
                      ZrSArray<ZrPtr<ZrLoop>>& loops);

// A new curve (count 0) for the edge's 3D curve over the edge's range (location applied), or
// null for an edge without one.
ZrPtr<ZrgCurve> ZrEdgeCurve(const TopoDS_Edge& edge);
// New data over shape (count 0), or null when shape holds no face.
ZrBrepData* ZrBrepDataFromShape(const TopoDS_Shape& shape);
const TopoDS_Face& ZrFaceShape(const ZrFace& face);

// Copies the triangulation of face (with its location applied, triangles turned with the face's
// orientation) into the open face of tessellation. Number of triangles added; -1 without mesh.
int ZrAppendFaceTriangles(const TopoDS_Face& face, ZrStoredSTessData& tessellation);
// Appends the triangulation of face to one poly-brep face entry over pool: per mesh node its point
// (location applied) and its unit normal (the surface normal there, turned for a reversed face),
// per mesh triangle a ZrTriangle (turned with the face) whose corners give both offsets. Number of
// triangles added; -1 without mesh.
int ZrAppendFacePolyTriangles(const TopoDS_Face& face, ZrNormalizedPoolOfPoints& pool, ZrPolyBrepData& entry);
// The wires of face in the loop order of ZrFace::GetLoops: the outer wire first, then the others
// in the face's order.
std::vector<TopoDS_Wire> ZrOrderedWires(const TopoDS_Face& face);
// The mesh nodes (1-based numbers in face's triangulation mesh, placed at location) along edge as
// its wire runs it: the edge's polygon on the mesh, reversed for a reversed edge (a seam gives
// the polygon of its side). Empty when the mesh has no polygon for the edge.
std::vector<int> ZrEdgeMeshNodes(const TopoDS_Edge& edge, const Handle(Poly_Triangulation)& mesh, const TopLoc_Location& location);
// The wire structure of face in the open face faceNumber of tessellation, whose nodes were added
// from coordinate offset firstOffset on (ZrAppendFaceTriangles): one wire record per loop edge
// but seams and degenerate edges, its nodes in loop order, keyed by the edge's position in edges
// (from 0). Number of records added.
int ZrAppendFaceWires(const TopoDS_Face& face, const TopTools_IndexedMapOfShape& edges, int faceNumber, int firstOffset, ZrStoredSTessData& tessellation);
// Deflection for a chord height (<= 0 or not finite: 1/500 of the diagonal of box).
double ZrChordDeflection(double chordHeight, const TopoDS_Shape& shape);
// The bounding box of a shape; the empty box when it has none, is unbounded or OpenCASCADE fails.
ZrgBoundingBox ZrShapeBox(const TopoDS_Shape& shape);
// A new face (count 0) for entity placed by transformation; null when the map cannot be applied.
ZrFace* ZrMakePlacedFace(const ZrFace& entity, const ZrTransformation3d& transformation);
// The shape moved by transformation (a copy for a scale that is not uniform); a null shape when
// the map cannot be applied.
TopoDS_Shape ZrPlaceShape(const TopoDS_Shape& shape, const ZrTransformation3d& transformation);
