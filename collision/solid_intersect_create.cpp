// The solid intersector's objects: construction from the three input kinds, copies, face records
// built against the working box, and each face's box tree for the classification rays.
#include <cmath>

#include "collision/face_record_counts.h"
#include "collision/solid_intersect_detail.h"
#include "zrkernel/poly_brep_data.h"
#include "zrkernel/solid_face_tess_data.h"
#include "zrkernel/tess_data_array.h"
#include "zrkernel/tess_iterators.h"
#include "zrtolm/strong_assert.h"

// Builds and owns the per-face state of a solid intersector. A Create overload checks the input,
// copies its points into a private pool, moves them by the matrix and stores one box per face.
// Initialise must come after it, since it tests those boxes against the working box and, for a
// tessellation input, sorts each face's triangles into active and outside ones through
// BuildFaceRecord. Triangles refer to the owner's pool by coordinate offset, so pool and records
// must stay in step. The tree used for line queries is built from the same triangles at the first
// query on a face.
ZrMivoSolidIntersect::FaceRecord::~FaceRecord()
{
    for (unsigned k = 0; k < segmentLists.GetSize(); ++k) delete segmentLists[k];
    delete searchIndex;
}

// Deep copy for another intersector: each segment list is duplicated because the destructor
// deletes it, and null slots stay null. The search tree is not carried over, so the copy gets its
// own at its first QueryFaceSearchIndex.
SolidFaceRecord* ZrMivoSolidIntersect::FaceRecord::CloneFor(ZrMivoSolidIntersect* newOwner) const
{
    auto* copy = new FaceRecord(tess, newOwner);
    copy->triangles = triangles;
    copy->newTriangles = newTriangles;
    copy->outside = outside;
    copy->activeList = activeList;
    copy->classes = classes;
    copy->segmentLists.SetSize(segmentLists.GetSize());
    for (unsigned k = 0; k < segmentLists.GetSize(); ++k)
        copy->segmentLists[k] = segmentLists[k] ? new ZrTStructArray<ZrgVector3d>(*segmentLists[k]) : nullptr;
    copy->box = box;
    copy->active = active;
    return copy;
}

ZrMivoSolidIntersect::ZrMivoSolidIntersect(const ZrArrayOfTessData* arrayInput, const ZrPolyBrepData* polyBrepInput,
                                           const ZrAnyTessData* tessInput, const ZrMatrix* matrix,
                                           const ZrSArray<sDISTANCE>* distances)
    : m_arrayInput(arrayInput), m_polyBrepInput(polyBrepInput), m_tessInput(tessInput), m_distances(distances), m_matrix(matrix)
{
    // The array and brep branches clone the input's pool, so the Transform further down moves this
    // object's points and not those of the caller. A missing pool there raises the strong assert.
    if (arrayInput) {
        const ZrPoolOfPoints* pool = arrayInput->GetPoolOfPoints();
        if (!pool) ThrowStrongAssertFailed();
        m_pool = pool->Clone();
    } else if (polyBrepInput) {
        if (!polyBrepInput->GetPool()) ThrowStrongAssertFailed();
        m_pool = polyBrepInput->GetPool()->Clone();
    } else {
        // A tessellation's coordinates go into a fresh pool in their original order, which keeps
        // its triangle offsets valid here. With no input at all the pool stays empty.
        m_pool = new ZrPoolOfPoints;
        const unsigned count = tessInput ? tessInput->GetPointCoordinateCount() : 0;
        ZrTArray<float>& coordinates = m_pool->GetCoordinateArray();
        coordinates.SetSize(count);
        const float* source = tessInput ? tessInput->GetPointCoordinates() : nullptr;
        for (unsigned i = 0; i < count && source; ++i) coordinates[i] = source[i];
    }
    if (matrix) m_pool->Transform(*matrix);
    // The pool stores three floats per point, so 24 coordinates give 8 points.
    m_initialPointCount = static_cast<int>(m_pool->GetCoordinateCount() / 3);
    if (tessInput) m_tessChangeCount = tessInput->GetChangeCount();
}

ZrMivoSolidIntersect::ZrMivoSolidIntersect(const ZrMivoSolidIntersect& other) { CopyFrom(other); }

ZrMivoSolidIntersect& ZrMivoSolidIntersect::operator=(const ZrMivoSolidIntersect& other)
{
    // Without this test, self-assignment would delete the face records before CopyFrom could read
    // them.
    if (&other == this) return *this;
    DestroyFaceRecords();
    CopyFrom(other);
    return *this;
}

ZrMivoSolidIntersect::~ZrMivoSolidIntersect() { DestroyFaceRecords(); }

// Null entries are harmless to delete. Emptying the list afterwards keeps deleted pointers from
// being reached by a later copy or a second call.
void ZrMivoSolidIntersect::DestroyFaceRecords()
{
    for (unsigned i = 0; i < m_faceRecords.GetSize(); ++i) delete m_faceRecords[i];
    m_faceRecords.SetSize(0);
}

// Input, matrix and distance pointers are shared with the source and are not deleted by the
// destructor, so they must outlive both objects. The pool and the face records are duplicated.
// Existing records are overwritten without being freed, which is why the assignment operator
// destroys them first.
void ZrMivoSolidIntersect::CopyFrom(const ZrMivoSolidIntersect& other)
{
    m_arrayInput = other.m_arrayInput;
    m_polyBrepInput = other.m_polyBrepInput;
    m_tessInput = other.m_tessInput;
    m_distances = other.m_distances;
    m_pool = other.m_pool ? other.m_pool->Clone() : nullptr;
    m_vertexClasses = other.m_vertexClasses;
    m_initialPointCount = other.m_initialPointCount;
    m_matrix = other.m_matrix;
    m_box = other.m_box;
    m_tolerance = other.m_tolerance;
    m_faceBoxes = other.m_faceBoxes;
    m_tessChangeCount = other.m_tessChangeCount;
    m_lineSearch = other.m_lineSearch;
    m_lineSearchMade = other.m_lineSearchMade;
    m_faceRecords.SetSize(other.m_faceRecords.GetSize());
    for (unsigned i = 0; i < other.m_faceRecords.GetSize(); ++i)
        m_faceRecords[i] = other.m_faceRecords[i] ? other.m_faceRecords[i]->CloneFor(this) : nullptr;
}

int ZrMivoSolidIntersect::DumpDebug(int) const { return 0; }

namespace {

// Empty face boxes are left out of the union.
void UniteFaceBoxes(const ZrSArray<ZrgBoundingBox>& faceBoxes, ZrgBoundingBox& box)
{
    for (const ZrgBoundingBox& faceBox : faceBoxes) box.Add(faceBox);
}

}  // namespace

// On failure out is left untouched. On success the caller receives a new object that has face
// boxes and their union but no face records until Initialise runs.
int ZrMivoSolidIntersect::Create(const ZrAnyTessData* tess, const ZrMatrix* matrix, const ZrSArray<sDISTANCE>* distances,
                                 ZrMivoSolidIntersect*& out)
{
    if (!tess) return kSolidIntersectNoInput;
    if (!FaceRecordCountsFit(*tess)) return -1;
    auto* object = new ZrMivoSolidIntersect(nullptr, nullptr, tess, matrix, distances);
    const int faceCount = tess->GetNbFaces();
    object->m_faceBoxes.SetSize(static_cast<unsigned>(faceCount > 0 ? faceCount : 0));
    // Boxes are computed with the matrix, so they lie in the same space as the transformed pool. A
    // null face still keeps its slot, so box i belongs to face i.
    for (int i = 0; i < faceCount; ++i)
        if (const ZrAnySolidFaceTessData* face = tess->GetFace(i)) face->ComputeBox(*tess, object->m_faceBoxes[i], matrix);
    UniteFaceBoxes(object->m_faceBoxes, object->m_box);
    out = object;
    return 0;
}

int ZrMivoSolidIntersect::Create(const ZrArrayOfTessData* faces, const ZrMatrix* matrix, const ZrSArray<sDISTANCE>* distances,
                                 ZrMivoSolidIntersect*& out)
{
    if (!faces) return kSolidIntersectNoInput;
    auto* object = new ZrMivoSolidIntersect(faces, nullptr, nullptr, matrix, distances);
    object->m_faceBoxes.SetSize(faces->GetSize());
    // Here one box covers a whole array entry, not a single face of it. Null entries keep their
    // slot so that indices match the array.
    for (unsigned i = 0; i < faces->GetSize(); ++i)
        if (const ZrAnyTessData* entry = (*faces)[static_cast<int>(i)]) entry->ComputeBox(object->m_faceBoxes[i], matrix);
    UniteFaceBoxes(object->m_faceBoxes, object->m_box);
    out = object;
    return 0;
}

int ZrMivoSolidIntersect::Create(const ZrPolyBrepData* data, const ZrMatrix* matrix, const ZrSArray<sDISTANCE>* distances,
                                 ZrMivoSolidIntersect*& out)
{
    if (!data) return kSolidIntersectNoInput;
    auto* object = new ZrMivoSolidIntersect(nullptr, data, nullptr, matrix, distances);
    // The half-built object is deleted on failure, before out is assigned, so the caller has
    // nothing to free.
    if (data->ComputeFaceBoxes(object->m_faceBoxes, matrix) != 0) {
        delete object;
        return kSolidIntersectNoInput;
    }
    UniteFaceBoxes(object->m_faceBoxes, object->m_box);
    out = object;
    return 0;
}

// Records are appended, so record i matches face i only if the list was empty at the start. A null
// face adds a null record to keep that match. If a face fails, the records added before it stay in
// the object and are freed by its destructor.
int ZrMivoSolidIntersect::Initialise(const ZrgBoundingBox& workBox, double tolerance)
{
    m_tolerance = tolerance;
    if (m_tessInput) {
        const int faceCount = m_tessInput->GetNbFaces();
        for (int i = 0; i < faceCount; ++i) {
            const ZrAnySolidFaceTessData* face = m_tessInput->GetFace(i);
            SolidFaceRecord* record = nullptr;
            if (face) {
                const int status = BuildFaceRecord(this, face, m_tessInput, m_faceBoxes[i], workBox, record);
                if (status != 0) return status;
            }
            m_faceRecords.Add(record);
        }
        return 0;
    }
    // Array and brep inputs get one null placeholder per entry or face, so readers of the list
    // must test for null, as GetNumberOfTriangles does.
    const unsigned count =
        m_arrayInput ? m_arrayInput->GetSize() : static_cast<unsigned>(m_polyBrepInput ? m_polyBrepInput->GetNbFaces() : 0);
    for (unsigned i = 0; i < count; ++i) m_faceRecords.Add(nullptr);
    return 0;
}

// Sums newTriangles, not the original triangles, and skips null and inactive records. A face that
// misses the working box therefore adds nothing.
unsigned ZrMivoSolidIntersect::GetNumberOfTriangles() const
{
    unsigned count = 0;
    for (const SolidFaceRecord* record : m_faceRecords)
        if (record && record->IsActive()) count += record->newTriangles.GetSize();
    return count;
}

void ReadTriangleCorners(const ZrPoolOfPoints& pool, const ZrTriangle& triangle, ZrgVector3d corners[3])
{
    const float* coordinates = pool.GetCoordinates();
    const unsigned count = pool.GetCoordinateCount();
    for (int c = 0; c < 3; ++c) {
        // The value is an offset into the float array, not a point number. With 9 coordinates,
        // offset 6 passes because 6 + 3 = 9, while 7 raises the strong assert. The sign is tested
        // first because a negative value would turn into a huge unsigned one.
        const int offset = triangle.Point(c);
        if (offset < 0 || static_cast<unsigned>(offset) + 3 > count) ThrowStrongAssertFailed();
        corners[c] = {coordinates[offset], coordinates[offset + 1], coordinates[offset + 2]};
    }
}

namespace {

// A box with min above max on some axis counts as apart, so an empty face box is rejected early.
// Boxes that only touch, such as one ending at 1 and the other starting at 1, are not apart.
bool BoxesApartOrInverted(const ZrgBoundingBox& a, const ZrgBoundingBox& b)
{
    const double* amin = a.min.Data();
    const double* amax = a.max.Data();
    const double* bmin = b.min.Data();
    const double* bmax = b.max.Data();
    for (int axis = 0; axis < 3; ++axis)
        if (amin[axis] > amax[axis] || bmin[axis] > bmax[axis] || amin[axis] > bmax[axis] || bmin[axis] > amax[axis])
            return true;
    return false;
}

}  // namespace

int BuildFaceRecord(ZrMivoSolidIntersect* owner, const ZrAnySolidFaceTessData* face, const ZrAnyTessData* tess,
                    const ZrgBoundingBox& faceBox, const ZrgBoundingBox& workBox, SolidFaceRecord*& out)
{
    if (!tess) return kSolidIntersectNoInput;
    auto* record = new SolidFaceRecord(tess, owner);
    // The offsets come from walking the input tessellation, but the corners are later read from
    // the owner's pool. This works because the matrix moves the pool's points without reordering
    // them.
    ZrAnyIteratorTriangle iterator(face, tess->GetPointCoordinates(), 0, tess->GetPointPool());
    int offsets[3];
    while (iterator.NextTriangleIndices(offsets) == 0) record->triangles.Add(ZrTriangle(offsets[0], offsets[1], offsets[2]));

    // The record is still returned with its full triangle list, which the search tree needs, but
    // it stays inactive and has empty active and outside lists.
    if (BoxesApartOrInverted(faceBox, workBox)) {
        out = record;
        return 0;
    }
    // The overlap test wants centre and half size: a box from 2 to 6 in x gives centre 4 and half
    // size 2.
    const double centre[3] = {(workBox.min.x + workBox.max.x) * 0.5, (workBox.min.y + workBox.max.y) * 0.5,
                              (workBox.min.z + workBox.max.z) * 0.5};
    const double half[3] = {(workBox.max.x - workBox.min.x) * 0.5, (workBox.max.y - workBox.min.y) * 0.5,
                            (workBox.max.z - workBox.min.z) * 0.5};
    if (!owner->PoolOfPoints()) ThrowStrongAssertFailed();
    const ZrPoolOfPoints& pool = *owner->PoolOfPoints();
    const unsigned count = record->triangles.GetSize();
    for (unsigned t = 0; t < count; ++t) {
        ZrgVector3d corners[3];
        ReadTriangleCorners(pool, record->triangles[t], corners);
        ZrgBoundingBox triangleBox;
        for (const ZrgVector3d& c : corners) triangleBox.AddPoint(c);
        const double nine[9] = {corners[0].x, corners[0].y, corners[0].z, corners[1].x, corners[1].y,
                                corners[1].z, corners[2].x, corners[2].y, corners[2].z};
        if (TriangleBoxOverlap(centre, half, nine)) {
            // Both lists hold indices into record->triangles. The record's box grows only by
            // active triangles, so it can be smaller than the face's box.
            record->activeList.Add(static_cast<int>(t));
            record->box.Add(triangleBox);
        } else {
            record->outside.Add(static_cast<int>(t));
        }
    }
    if (record->activeList.GetSize() > 0) {
        record->active = true;
        // segmentLists runs parallel to activeList, with slot k serving the k-th active triangle.
        // Slots are set to null because the destructor deletes each one and CloneFor reads each
        // one.
        record->segmentLists.SetSize(record->activeList.GetSize());
        for (unsigned k = 0; k < record->segmentLists.GetSize(); ++k) record->segmentLists[k] = nullptr;
    } else {
        // When no triangle overlaps, the outside list is dropped, so it has content only in an
        // active record.
        record->outside.SetSize(0);
    }
    out = record;
    return 0;
}

// Akenine-Möller, "Fast 3D triangle-box overlap testing" (2001): the nine edge-axis cross products,
// the three box axes, then the triangle's plane; an axis separates only when the projections are
// strictly apart.
bool PlaneBoxOverlap(const double normal[3], double d, const double halfSize[3])
{
    double vmin[3], vmax[3];
    // Picks the box corners lying furthest against and furthest along the normal; the plane meets
    // the box only if it does not pass beyond either. For normal (0,0,1), d = -2 and half size 1,
    // the values are -3 and -1, so the plane z = 2 misses the box.
    for (int q = 0; q < 3; ++q) {
        if (normal[q] > 0.0) {
            vmin[q] = -halfSize[q];
            vmax[q] = halfSize[q];
        } else {
            vmin[q] = halfSize[q];
            vmax[q] = -halfSize[q];
        }
    }
    if (normal[0] * vmin[0] + normal[1] * vmin[1] + normal[2] * vmin[2] + d > 0.0) return false;
    return normal[0] * vmax[0] + normal[1] * vmax[1] + normal[2] * vmax[2] + d >= 0.0;
}

bool TriangleBoxOverlap(const double centre[3], const double halfSize[3], const double corners[9])
{
    double v[3][3];
    // Corners are moved so that the box centre is the origin, which lets every later test compare
    // against plus or minus a radius.
    for (int i = 0; i < 3; ++i)
        for (int q = 0; q < 3; ++q) v[i][q] = corners[3 * i + q] - centre[q];
    double e[3][3];
    for (int q = 0; q < 3; ++q) {
        e[0][q] = v[1][q] - v[0][q];
        e[1][q] = v[2][q] - v[1][q];
        e[2][q] = v[0][q] - v[2][q];
    }
    // Axis (unit axis a) x edge: the projection of the corners on it, against the box's radius.
    for (int k = 0; k < 3; ++k)
        for (int a = 0; a < 3; ++a) {
            // The cross product of unit axis a with the edge has no component along a. For a = 0
            // it is (0, -ez, ey). An edge parallel to a gives a zero axis, where all projections
            // and the radius are 0, so it never separates.
            const int b = (a + 1) % 3, c = (a + 2) % 3;
            double axis[3] = {0.0, 0.0, 0.0};
            axis[b] = -e[k][c];
            axis[c] = e[k][b];
            double lo = 0.0, hi = 0.0;
            for (int i = 0; i < 3; ++i) {
                const double p = axis[0] * v[i][0] + axis[1] * v[i][1] + axis[2] * v[i][2];
                if (i == 0 || p < lo) lo = p;
                if (i == 0 || p > hi) hi = p;
            }
            const double radius = std::fabs(axis[0]) * halfSize[0] + std::fabs(axis[1]) * halfSize[1] + std::fabs(axis[2]) * halfSize[2];
            if (lo > radius || hi < -radius) return false;
        }
    for (int q = 0; q < 3; ++q) {
        const double lo = std::fmin(v[0][q], std::fmin(v[1][q], v[2][q]));
        const double hi = std::fmax(v[0][q], std::fmax(v[1][q], v[2][q]));
        if (lo > halfSize[q] || hi < -halfSize[q]) return false;
    }
    // A triangle with no area gives a zero normal and d = 0, so the plane test passes and the
    // earlier axes alone decide.
    const double normal[3] = {e[0][1] * e[1][2] - e[0][2] * e[1][1], e[0][2] * e[1][0] - e[0][0] * e[1][2],
                              e[0][0] * e[1][1] - e[0][1] * e[1][0]};
    const double d = -(normal[0] * v[0][0] + normal[1] * v[0][1] + normal[2] * v[0][2]);
    return PlaneBoxOverlap(normal, d, halfSize);
}

// Built once per record and then reused. It covers all triangles of the face, including those
// outside the working box, so inactive faces can be queried too.
int BuildFaceSearchIndex(SolidFaceRecord& record)
{
    if (record.searchIndex) return 0;
    if (!record.owner->PoolOfPoints()) ThrowStrongAssertFailed();
    const ZrPoolOfPoints& pool = *record.owner->PoolOfPoints();
    auto* root = new ZrBoxTreeNode;
    const unsigned count = record.triangles.GetSize();
    ZrTArray<int>& items = *root->Items();
    items.SetSize(count);
    ZrSArray<ZrgBoundingBox> boxes;
    ZrTArray<ZrgVector3d> centres;
    boxes.SetSize(count);
    centres.SetSize(count);
    for (unsigned t = 0; t < count; ++t) {
        // Items are triangle numbers, and boxes and centres are indexed by the same numbers, so
        // all three must be filled together.
        items[t] = static_cast<int>(t);
        ZrgVector3d corners[3];
        ReadTriangleCorners(pool, record.triangles[t], corners);
        const ZrgVector3d sum = corners[2] + corners[1] + corners[0];
        centres[t] = {sum.x / 3.0, sum.y / 3.0, sum.z / 3.0};
        for (const ZrgVector3d& c : corners) {
            boxes[t].AddPoint(c);
            root->Box().AddPoint(c);
        }
    }
    // The record takes ownership before Split runs, so its destructor frees the tree whatever
    // status Split returns.
    record.searchIndex = root;
    return root->Split(boxes, centres);
}

// Clears out first, so an early error return leaves no results from a previous query. The result
// holds triangle numbers from the collected leaves; no triangle is itself tested against the line
// here, so callers must do that.
int QueryFaceSearchIndex(SolidFaceRecord& record, const ZrgVector3d& origin, const ZrgVector3d& direction, bool frontOnly,
                         const double* tolerance, ZrTArray<int>& out)
{
    out.SetSize(0);
    if (const int status = BuildFaceSearchIndex(record); status != 0) return status;
    ZrSArray<ZrBoxTreeNode*> leaves;
    if (const int status = record.searchIndex->CollectLeavesOnLine(origin, direction, frontOnly, tolerance, leaves); status != 0)
        return status;
    return CollectTreeItems(leaves, out);
}
