#pragma once
// Private to the solid intersector: the face record and the helpers its stages share.
//   solid_intersect_create.cpp         FaceRecord's life, BuildFaceRecord, TriangleBoxOverlap,
//                                      PlaneBoxOverlap, BuildFaceSearchIndex, QueryFaceSearchIndex
//   solid_intersect_segments.cpp       ComputeFacePairSegments, TriangleTriangleSegment,
//                                      AddTriangleSegment, HasTriangleSegment, BoxesDisjoint, BoxOverlap
//   solid_intersect_retriangulate.cpp  RetriangulateAlongSegments, TriangleHeight2
//   solid_intersect_classify.cpp       ClassifyFaceTriangles, ClassifyTriangle, ClassifyFaceContact,
//                                      FaceIsFullContact, CompareHitParameter
//   solid_intersect_output.cpp         RemoveClassifiedTriangles, RemoveOutsideTriangles,
//                                      AppendRawTriangle
#include "foundation/box_tree_node.h"
#include "zrkernel/poly_brep_entities.h"
#include "zrmivo/solid_intersect.h"

class ZrAnySolidFaceTessData;
class ZrPoolPointGrid;
class ZrStoredSTessData;

// One face of a solid: all its triangles, the ones in the working region (active) with the
// intersection segments they carry, and after the retriangulation its new triangles with one class
// byte each. Triangle records hold coordinate offsets into the owner's pool in words 0, 2, 4.
class ZrMivoSolidIntersect::FaceRecord {
public:
    FaceRecord(const ZrAnyTessData* tessellation, ZrMivoSolidIntersect* owner) : tess(tessellation), owner(owner) {}
    ~FaceRecord();
    FaceRecord(const FaceRecord&) = delete;
    FaceRecord& operator=(const FaceRecord&) = delete;
    // A deep copy belonging to newOwner (the search index is left to be rebuilt).
    FaceRecord* CloneFor(ZrMivoSolidIntersect* newOwner) const;

    bool IsActive() const { return active; }

    const ZrAnyTessData* tess;
    ZrMivoSolidIntersect* owner;
    ZrSArray<ZrTriangle> triangles;
    ZrSArray<ZrTriangle> newTriangles;
    ZrTArray<int> outside;
    ZrTArray<int> activeList;
    ZrTArray<unsigned char> classes;
    ZrTArray<ZrTStructArray<ZrgVector3d>*> segmentLists;  // one per active position, null until used
    ZrgBoundingBox box;
    bool active = false;
    ZrBoxTreeNode* searchIndex = nullptr;
};

using SolidFaceRecord = ZrMivoSolidIntersect::FaceRecord;

// The box grown by the length by on every side.
inline ZrgBoundingBox GrownBox(ZrgBoundingBox box, double by)
{
    box.min = box.min - ZrgVector3d(by, by, by);
    box.max = box.max + ZrgVector3d(by, by, by);
    return box;
}

// solid_intersect_create.cpp
int BuildFaceRecord(ZrMivoSolidIntersect* owner, const ZrAnySolidFaceTessData* face, const ZrAnyTessData* tess,
                    const ZrgBoundingBox& faceBox, const ZrgBoundingBox& workBox, SolidFaceRecord*& out);
// Akenine-Möller's separating-axis test of a triangle (nine doubles) against the box with the given
// centre and half sizes; touching overlaps.
bool TriangleBoxOverlap(const double centre[3], const double halfSize[3], const double corners[9]);
bool PlaneBoxOverlap(const double normal[3], double d, const double halfSize[3]);
int BuildFaceSearchIndex(SolidFaceRecord& record);
// Indices into record.triangles of the triangles in the index leaves that the line meets.
int QueryFaceSearchIndex(SolidFaceRecord& record, const ZrgVector3d& origin, const ZrgVector3d& direction, bool frontOnly,
                         const double* tolerance, ZrTArray<int>& out);
// The triangle's three corners from the pool, widened to doubles.
void ReadTriangleCorners(const ZrPoolOfPoints& pool, const ZrTriangle& triangle, ZrgVector3d corners[3]);

// solid_intersect_segments.cpp
int ComputeFacePairSegments(SolidFaceRecord& a, SolidFaceRecord& b, double tolerance);
// Segments in which the two triangles meet, end points two by two into points (emptied first).
bool TriangleTriangleSegment(const ZrPtr<ZrPoolOfPoints>* poolA, const ZrPtr<ZrPoolOfPoints>* poolB, const ZrTriangle& ta,
                             const ZrTriangle& tb, double tolerance, ZrTStructArray<ZrgVector3d>& points);
int AddTriangleSegment(SolidFaceRecord& record, int activePosition, const ZrgVector3d& p, const ZrgVector3d& q);
bool HasTriangleSegment(const ZrTStructArray<ZrgVector3d>& list, const ZrgVector3d& p, const ZrgVector3d& q);
bool BoxesDisjoint(const ZrgBoundingBox& a, const ZrgBoundingBox& b, double tolerance);
int BoxOverlap(const ZrgBoundingBox& a, const ZrgBoundingBox& b, double tolerance, ZrgBoundingBox& out);

// solid_intersect_retriangulate.cpp
int RetriangulateAlongSegments(SolidFaceRecord& record, const double* tolerance);
// The same with the grid of the owner's pool, which the points made are added to: Intersect keeps
// one grid per solid over all its face records, of the points in their lookup regions.
int RetriangulateAlongSegments(SolidFaceRecord& record, const double* tolerance, ZrPoolPointGrid& grid);
// Where the pool points a record's retriangulation can look up lie: its box, grown.
ZrgBoundingBox LookupRegion(const SolidFaceRecord& record, double tolerance);
// Smallest squared distance from a corner to the line through the other two.
double TriangleHeight2(const ZrgVector3d corners[3]);

// solid_intersect_classify.cpp
int ClassifyFaceTriangles(SolidFaceRecord& record, ZrMivoSolidIntersect* other, ZrTArray<unsigned char>& vertexClasses);
int ClassifyTriangle(const ZrPtr<ZrPoolOfPoints>* pool, const ZrTriangle& triangle, const ZrMivoSolidIntersect* other,
                     ZrTArray<unsigned char>& vertexClasses, unsigned char& out);
int ClassifyFaceContact(SolidFaceRecord& record, const ZrMivoSolidIntersect* other);
bool FaceIsFullContact(const SolidFaceRecord& record);

// One ray hit: face, triangle, ray parameter, ray code (2 interior, 0x10 corner, 0x20 edge, 8 origin
// on the triangle).
struct RayHit {
    int face = -1;
    ZrTriangle triangle;
    double t = 0.0;
    unsigned char code = 0;
};
// qsort order of two RayHit by t: -1, 0 or 1.
int CompareHitParameter(const void* a, const void* b);

// solid_intersect_output.cpp
int RemoveClassifiedTriangles(SolidFaceRecord& record, bool class2, bool class4, bool class8);
int RemoveOutsideTriangles(SolidFaceRecord& record, bool class8);
// Appends the triangle (offsets into the tessellation's coordinates) to the open face of
// tessellation with its unit normal (corner 2 - corner 1) x (corner 0 - corner 1). 0, or -1 when no
// face is open.
int AppendRawTriangle(const ZrTriangle& triangle, ZrStoredSTessData& tessellation);
