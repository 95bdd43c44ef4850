#pragma once
// ZrMivoSolidIntersect: the intersection of two closed tessellated solids and their interference
// volume as triangles. One object is made per solid (Create); Intersect takes two objects through
// the intersection segments of their triangle pairs, the retriangulation of every crossed triangle
// along its segments and the classification of every resulting triangle as inside, outside or on
// the surface of the other solid; CreateOrAddToPolyBrepData then gathers the inside triangles.
// Everything works in model space: each object holds its own copy of the points, placed by its
// matrix once, at creation.
//
// Where the members live (the face records and the private helpers: collision/solid_intersect.h):
//   collision/solid_intersect_create.cpp         construction, copies, Create, Initialise, face
//                                                records and their search index
//   collision/solid_intersect_segments.cpp       ComputeIntersectSegment and the triangle pair test
//   collision/solid_intersect_retriangulate.cpp  retriangulation of a face record along its segments
//   collision/solid_intersect_classify.cpp       Intersect, Classify*, IsFullContact, KeepSharedSurface
//   collision/solid_intersect_output.cpp         CreateOrAddToPolyBrepData, AddIntersection,
//                                                RemoveIntersection
#include <cstdint>
#include <memory>

#include "zrkernel/point_pool.h"
#include "zrmivo/export.h"
#include "zrtolm/arrays.h"
#include "zrtolm/bounding_box.h"
#include "zrtolm/vector3d.h"

struct sDISTANCE;
class ZrPreparedLineSearch;
class ZrAnyTessData;
class ZrArrayOfTessData;
class ZrMatrix;
class ZrPolyBrepData;

// The status of a step given a null input, or data that cannot give what the step needs (no pool,
// no face boxes, no face entities, an active position out of range).
inline constexpr int kSolidIntersectNoInput = 1;

// Class codes of points (the vertex classes) and of new triangles (a face record's classes).
inline constexpr unsigned char kSolidClassUnclassified = 1;  // point present at creation / triangle copied unsplit
inline constexpr unsigned char kSolidClassInside = 2;        // inside the other solid
inline constexpr unsigned char kSolidClassOutside = 4;       // outside the other solid
inline constexpr unsigned char kSolidClassOnSurface = 8;     // on the other solid's surface, or a point the
                                                             // retriangulation added
inline constexpr unsigned char kSolidClassNewTriangle = 16;  // triangle made by a split, not yet classified
inline constexpr unsigned char kSolidClassMixed = 32;        // corners inside and outside (transient)

class ZRMIVO_API ZrMivoSolidIntersect {
public:
    class FaceRecord;

    // A copy is independent and in the same state: its own copy of the pool (never shared, since the
    // retriangulation appends to it), of the vertex classes, face boxes and face records (search
    // indexes are rebuilt on demand). The inputs, the matrix and the distance array are the same.
    ZrMivoSolidIntersect(const ZrMivoSolidIntersect& other);
    ZrMivoSolidIntersect& operator=(const ZrMivoSolidIntersect& other);
    ~ZrMivoSolidIntersect();

    // A new object on a stored surface tessellation with face records (tess), a per-face array of
    // tessellations (faces) or poly-brep data (data), placed by matrix (null: identity, not owned).
    // distances is stored and never read. 0 with out set (the caller deletes it); kSolidIntersectNoInput for a null input
    // (and for poly-brep data whose face boxes cannot be computed), -1 for a tessellation whose face
    // records' triangle counts do not fit its arrays, out then unchanged; an array without owner pool
    // or poly-brep data without pool throws ZrStrongAssertFailed. The input is never changed and
    // must outlive the object.
    static int Create(const ZrAnyTessData* tess, const ZrMatrix* matrix, const ZrSArray<sDISTANCE>* distances,
                      ZrMivoSolidIntersect*& out);
    static int Create(const ZrArrayOfTessData* faces, const ZrMatrix* matrix, const ZrSArray<sDISTANCE>* distances,
                      ZrMivoSolidIntersect*& out);
    static int Create(const ZrPolyBrepData* data, const ZrMatrix* matrix, const ZrSArray<sDISTANCE>* distances,
                      ZrMivoSolidIntersect*& out);

    // The working point pool (model space, floats, three per point).
    ZrPtr<ZrPoolOfPoints>& PoolOfPoints() { return m_pool; }
    const ZrPtr<ZrPoolOfPoints>& PoolOfPoints() const { return m_pool; }
    // Does nothing; 0.
    int DumpDebug(int level) const;

    // The whole run on two objects, each taking part in one intersection only: segments,
    // retriangulation, classification of first against second and of second against first. The
    // tolerance (a length) is raised to 2^-23 times the largest coordinate of the common box.
    // 0 with fullContact := no triangle of one of the solids lies inside the other; otherwise the
    // first non-zero status of a stage, fullContact then unchanged. -1 at once, before any stage,
    // for a solid that cannot be classified against: one made from an array or poly-brep data, or
    // a tessellation with triangles but without face records (poly-brep data handed as one).
    static int Intersect(ZrMivoSolidIntersect* first, ZrMivoSolidIntersect* second, double tolerance, bool& fullContact);
    // The first stage alone: face records of both objects in the common region and the segments of
    // every crossing triangle pair, stored on both triangles. 0 or Initialise's status.
    static int ComputeIntersectSegment(ZrMivoSolidIntersect* first, ZrMivoSolidIntersect* second, double tolerance);

    // Classifies the new triangles of every active face record against other (2, 4 or 8 each).
    // 0 or the first non-zero status (-1 when other cannot classify).
    int Classify(ZrMivoSolidIntersect* other);
    // After Intersect: this solid's triangles that lie in other's surface facing the same way (faces
    // of both in one plane) become inside, so that the common volume's boundary holds that part of
    // the plane once; facing each other the solids only touch there. 0 or the status of the point
    // classification.
    int KeepSharedSurface(const ZrMivoSolidIntersect* other);
    // Re-examines the triangles classified on the surface: one whose centroid, seen along its normal,
    // is classified differently by this solid and by other becomes inside (2). 0 or the first
    // non-zero status (the loop goes on).
    int ClassifyContact(const ZrMivoSolidIntersect* other);
    // Class of a point against this solid by ray parity along direction (null: (3, 8, 4) / sqrt 89):
    // 2 inside, 4 outside, 8 on the surface. ClassifyVertex2 uses the per-face search index and moves
    // the ray off edges and corners (a bounded number of times; then edge hits count half);
    // onSurfaceAnswers8 makes a point on a triangle answer 8 (else the hit counts as a crossing).
    // 0, or -1 (class untouched) when this object has no tessellation with face records.
    int ClassifyVertex2(const ZrgVector3d& point, const ZrgVector3d* direction, bool onSurfaceAnswers8, char& cls) const;
    // ClassifyVertex2 with the distance (a length) within which a point counts as lying on a
    // triangle; on an answer 8, surfaceNormal (when given) receives that triangle's unit normal.
    int ClassifyPoint(const ZrgVector3d& point, const ZrgVector3d* direction, bool onSurfaceAnswers8, double surfaceTolerance,
                      char& cls, ZrgVector3d* surfaceNormal) const;
    // The same parity test over every triangle, without index or restarts: edge hits count half,
    // corner hits nothing, the ceiling of the sum decides. 0, or kSolidIntersectNoInput when poly-brep data cannot give a
    // face's triangles.
    int ClassifyVertex(const ZrgVector3d& point, const ZrgVector3d* direction, char& cls) const;

    // Moves this solid's triangles that lie inside the other into data (created on the pool when
    // data is null, welded per call: points shared by this object's triangles are shared). When this
    // solid has no triangle inside, data is released (deleted unless someone else holds a reference
    // to it) and set to null. Removes the outside and on-surface triangles from the records. 0.
    int CreateOrAddToPolyBrepData(ZrPolyBrepData*& data) const;
    // Appends other's triangles inside this solid, reversed, as new faces of this object's
    // tessellation (kind 1000218 only, else -1 and nothing changes). 0.
    int AddIntersection(ZrMivoSolidIntersect* other) const;
    // Keeps in this object's tessellation (kind 1000215 and derived, else -1) only the parts of the
    // active faces outside the other solid, as new faces at the end. 0.
    int RemoveIntersection() const;

    // Read access: the union of the face boxes, the face boxes (model space), the face records (one
    // per face, null entries for faces without record), the vertex classes, the number of points at
    // creation, the working tolerance, the stored tessellation input (or null).
    const ZrgBoundingBox& GetBox() const { return m_box; }
    const ZrSArray<ZrgBoundingBox>& GetFaceBoxes() const { return m_faceBoxes; }
    const ZrTArray<FaceRecord*>& GetFaceRecords() const { return m_faceRecords; }
    const ZrTArray<unsigned char>& GetVertexClasses() const { return m_vertexClasses; }
    int GetInitialPointCount() const { return m_initialPointCount; }
    double GetTolerance() const { return m_tolerance; }
    const ZrAnyTessData* GetTessellation() const { return m_tessInput; }
    const ZrSArray<sDISTANCE>* GetDistances() const { return m_distances; }
    // The sum of the new-triangle counts of the active face records.
    unsigned GetNumberOfTriangles() const;
    const ZrMatrix* GetMatrix() const { return m_matrix; }

private:
    ZrMivoSolidIntersect() = default;
    ZrMivoSolidIntersect(const ZrArrayOfTessData* arrayInput, const ZrPolyBrepData* polyBrepInput,
                         const ZrAnyTessData* tessInput, const ZrMatrix* matrix, const ZrSArray<sDISTANCE>* distances);
    // Stores the tolerance and builds the face records against workBox. 0 or BuildFaceRecord's status.
    int Initialise(const ZrgBoundingBox& workBox, double tolerance);
    // Sizes the vertex classes to the pool: 1 below the initial point count, 8 above. 0; kSolidIntersectNoInput without pool.
    int IntialiseClassVertex();
    // No active face record holds a triangle of class 2.
    bool IsFullContact() const;
    // A stored tessellation input that has face records, or has no triangle at all.
    bool CanBeClassifiedAgainst() const;
    void DestroyFaceRecords();
    void CopyFrom(const ZrMivoSolidIntersect& other);
    // The line search of the classification rays, or null.
    const ZrPreparedLineSearch* LineSearch() const;

    const ZrArrayOfTessData* m_arrayInput = nullptr;
    const ZrPolyBrepData* m_polyBrepInput = nullptr;
    const ZrAnyTessData* m_tessInput = nullptr;
    const ZrSArray<sDISTANCE>* m_distances = nullptr;
    ZrPtr<ZrPoolOfPoints> m_pool;
    ZrTArray<unsigned char> m_vertexClasses;
    int m_initialPointCount = 0;
    const ZrMatrix* m_matrix = nullptr;
    ZrgBoundingBox m_box;
    double m_tolerance = 0.0;
    ZrTArray<FaceRecord*> m_faceRecords;
    // The tessellation input's change count at creation, and the line search over its prepared
    // hierarchies, made on the first classification ray while the count is unchanged.
    std::uint64_t m_tessChangeCount = 0;
    mutable std::shared_ptr<const ZrPreparedLineSearch> m_lineSearch;
    mutable bool m_lineSearchMade = false;
    ZrSArray<ZrgBoundingBox> m_faceBoxes;
};
