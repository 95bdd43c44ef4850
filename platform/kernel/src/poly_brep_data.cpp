// ZrPolyBrepData: the point pool and the eight entity arrays, copies, kind mask and boxes.
#include "zrkernel/poly_brep_data.h"

#include "tess_vertex.h"
#include "zrkernel/point_pool.h"

namespace {

// Copies the index pairs whole, so the triangle keeps all that a pair holds besides its point
// offset.
ZrTriangle Corners(const ZrIndexPair& a, const ZrIndexPair& b, const ZrIndexPair& c)
{
    ZrTriangle t;
    t.corners[0] = a;
    t.corners[1] = b;
    t.corners[2] = c;
    return t;
}

// Fan (v0, vk+1, vk+2) or strip (vk, vk+1, vk+2), odd k swapped to keep the orientation.
template <class Vertices, class Emit>
void SplitRun(const Vertices& v, unsigned count, bool strip, Emit emit)
{
    // Written as k + 2 < count because count - 2 would wrap for an unsigned count of 0 or 1; runs
    // shorter than three give nothing. A fan of 5 gives (0,1,2), (0,2,3), (0,3,4); a strip of 4
    // gives (0,1,2), (2,1,3).
    for (unsigned k = 0; k + 2 < count; ++k) {
        const int i = static_cast<int>(k);
        if (!strip)
            emit(v[0], v[i + 1], v[i + 2]);
        else if (k % 2 == 0)
            emit(v[i], v[i + 1], v[i + 2]);
        else
            emit(v[i + 1], v[i], v[i + 2]);
    }
}

}  // namespace

// The pool of points is left to the base class copy; Copy then replaces it with a clone.
ZrPolyBrepData::ZrPolyBrepData(const ZrPolyBrepData& other) : ZrTessData(other), m_value(other.m_value), m_updated(other.m_updated)
{
    m_polyFaces = other.m_polyFaces;
    m_triangles = other.m_triangles;
    m_fans = other.m_fans;
    m_stripes = other.m_stripes;
    m_polyFacesNoNormal = other.m_polyFacesNoNormal;
    m_trianglesNoNormal = other.m_trianglesNoNormal;
    m_fansNoNormal = other.m_fansNoNormal;
    m_stripesNoNormal = other.m_stripesNoNormal;
    m_styledRanges = other.m_styledRanges;
    // The face ends are counts into the eight arrays above, so they mean something only when
    // copied together with them.
    m_faceEnds = other.m_faceEnds;
}

// Clones the pool for the new object, so that moving the points of one leaves the other alone. The
// result is handed out as a raw pointer from new.
int ZrPolyBrepData::Copy(ZrPolyBrepData*& copy) const
{
    copy = new ZrPolyBrepData(*this);
    if (m_pool) copy->SetPoolOfPoints(m_pool->Clone());
    return 0;
}

// Bit k is set when array k of CurrentEnds has entries: triangles (1) and stripes without normals
// (7) alone give 2 + 128 = 130.
std::uint8_t ZrPolyBrepData::GetEntityKindMask() const
{
    unsigned end[8];
    CurrentEnds(end);
    std::uint8_t mask = 0;
    for (int k = 0; k < 8; ++k)
        if (end[k]) mask |= static_cast<std::uint8_t>(1u << k);
    return mask;
}

// The order used here is a contract: the mask bits, the recorded face ends and the loops of
// GetFaceEntities all index by it. Slots 0 to 3 have normals, 4 to 7 are the same kinds without.
void ZrPolyBrepData::CurrentEnds(unsigned end[8]) const
{
    end[0] = m_polyFaces.GetSize();
    end[1] = m_triangles.GetSize();
    end[2] = m_fans.GetSize();
    end[3] = m_stripes.GetSize();
    end[4] = m_polyFacesNoNormal.GetSize();
    end[5] = m_trianglesNoNormal.GetSize();
    end[6] = m_fansNoNormal.GetSize();
    end[7] = m_stripesNoNormal.GetSize();
}

// Closes a face by recording the current array sizes as its exclusive ends, so everything added
// since the previous call belongs to it. A call with nothing added records an empty face.
int ZrPolyBrepData::EndFace()
{
    MarkChanged();
    FaceEnd face;
    CurrentEnds(face.end);
    return static_cast<int>(m_faceEnds.Add(face));
}

// Data with no recorded ends counts as one face, even when it holds no entities.
int ZrPolyBrepData::GetNbFaces() const { return m_faceEnds.GetSize() ? static_cast<int>(m_faceEnds.GetSize()) : 1; }

// Ranges are half-open. If the triangle ends of faces 0 and 1 are 4 and 10, face 1 owns triangles
// 4 to 9. The face index is not checked here; GetFaceEntities does that before calling.
void ZrPolyBrepData::GetFaceRange(int face, unsigned begin[8], unsigned end[8]) const
{
    if (m_faceEnds.GetSize() == 0) {
        for (int k = 0; k < 8; ++k) begin[k] = 0;
        CurrentEnds(end);
        return;
    }
    for (int k = 0; k < 8; ++k) {
        begin[k] = face ? m_faceEnds[face - 1].end[k] : 0;
        end[k] = m_faceEnds[face].end[k];
    }
}

// Flattens one face into plain triangles, kept apart by whether they carry normals. Both outputs
// are emptied first, so they are empty after a refusal too.
int ZrPolyBrepData::GetFaceEntities(int face, ZrSArray<ZrTriangle>& triangles, ZrSArray<ZrTriangleNoNormal>& trianglesNoNormal) const
{
    triangles.SetSize(0);
    trianglesNoNormal.SetSize(0);
    if (face < 0 || face >= GetNbFaces()) return -1;
    unsigned begin[8], end[8];
    GetFaceRange(face, begin, end);
    const auto withNormals = [&](const ZrIndexPair& a, const ZrIndexPair& b, const ZrIndexPair& c) { triangles.Add(Corners(a, b, c)); };
    const auto withoutNormals = [&](int a, int b, int c) { trianglesNoNormal.Add(ZrTriangleNoNormal(a, b, c)); };
    for (unsigned i = begin[0]; i < end[0]; ++i) {
        const ZrPolyFace& polyFace = m_polyFaces[static_cast<int>(i)];
        // The size test guards the read of loops[0], which is split as a fan around its first
        // vertex. GetNbTriangles counts by the same rule, so the two must change together.
        if (polyFace.loops.GetSize()) SplitRun(polyFace.loops[0], polyFace.loops[0].GetSize(), false, withNormals);
    }
    for (unsigned i = begin[1]; i < end[1]; ++i) triangles.Add(m_triangles[static_cast<int>(i)]);
    for (unsigned i = begin[2]; i < end[2]; ++i) SplitRun(m_fans[static_cast<int>(i)].vertices, m_fans[static_cast<int>(i)].vertices.GetSize(), false, withNormals);
    for (unsigned i = begin[3]; i < end[3]; ++i)
        SplitRun(m_stripes[static_cast<int>(i)].vertices, m_stripes[static_cast<int>(i)].vertices.GetSize(), true, withNormals);
    for (unsigned i = begin[4]; i < end[4]; ++i) {
        const ZrPolyFaceNoNormal& polyFace = m_polyFacesNoNormal[static_cast<int>(i)];
        if (polyFace.loops.GetSize()) SplitRun(polyFace.loops[0], polyFace.loops[0].GetSize(), false, withoutNormals);
    }
    for (unsigned i = begin[5]; i < end[5]; ++i) trianglesNoNormal.Add(m_trianglesNoNormal[static_cast<int>(i)]);
    for (unsigned i = begin[6]; i < end[6]; ++i)
        SplitRun(m_fansNoNormal[static_cast<int>(i)].points, m_fansNoNormal[static_cast<int>(i)].points.GetSize(), false, withoutNormals);
    for (unsigned i = begin[7]; i < end[7]; ++i)
        SplitRun(m_stripesNoNormal[static_cast<int>(i)].points, m_stripesNoNormal[static_cast<int>(i)].points.GetSize(), true, withoutNormals);
    return 0;
}

// Counts what SplitRun would emit without building it. It covers the whole arrays, including
// entities added after the last EndFace, which no face owns yet.
unsigned ZrPolyBrepData::GetNbTriangles() const
{
    // A run of 5 gives 3 triangles; the test keeps a count below 2 from wrapping around.
    const auto runTriangles = [](unsigned count) { return count >= 3 ? count - 2 : 0; };
    unsigned total = m_triangles.GetSize() + m_trianglesNoNormal.GetSize();
    for (const ZrPolyFace& f : m_polyFaces) total += f.loops.GetSize() ? runTriangles(f.loops[0].GetSize()) : 0;
    for (const ZrPolyFaceNoNormal& f : m_polyFacesNoNormal) total += f.loops.GetSize() ? runTriangles(f.loops[0].GetSize()) : 0;
    for (const ZrTriangleFan& f : m_fans) total += runTriangles(f.vertices.GetSize());
    for (const ZrTriangleStripe& s : m_stripes) total += runTriangles(s.vertices.GetSize());
    for (const ZrTriangleFanNoNormal& f : m_fansNoNormal) total += runTriangles(f.points.GetSize());
    for (const ZrTriangleStripeNoNormal& s : m_stripesNoNormal) total += runTriangles(s.points.GetSize());
    return total;
}

// Adds one box per face, in face order, so box f belongs to face f even if that face is empty or
// has bad vertices.
int ZrPolyBrepData::ComputeFaceBoxes(ZrSArray<ZrgBoundingBox>& boxes, const ZrMatrix* matrix) const
{
    boxes.SetSize(0);
    if (!m_pool) return -1;
    const float* coordinates = m_pool->GetCoordinates();
    const unsigned count = m_pool->GetCoordinateCount();
    int status = 0;
    const auto addVertex = [&](ZrgBoundingBox& box, int offset) {
        // A refused vertex only sets the status; the walk goes on, and the boxes still cover the
        // other vertices.
        if (!AddVertexToBox(coordinates, count, offset, matrix, box)) status = -1;
    };
    ZrSArray<ZrTriangle> triangles;
    ZrSArray<ZrTriangleNoNormal> trianglesNoNormal;
    for (int f = 0; f < GetNbFaces(); ++f) {
        GetFaceEntities(f, triangles, trianglesNoNormal);
        ZrgBoundingBox box;
        for (const ZrTriangle& t : triangles)
            for (const ZrIndexPair& corner : t.corners) addVertex(box, corner.point);
        for (const ZrTriangleNoNormal& t : trianglesNoNormal)
            for (int point : t.points) addVertex(box, point);
        boxes.Add(box);
    }
    return status;
}

// Gives one box per triangle, in the order of the requested faces, those with normals first within
// each face. Results gather in found, so boxes keeps its old content when any face or triangle
// fails.
int ZrPolyBrepData::ComputeFaceTriangleBoxes(const ZrTArray<unsigned int>& faces, ZrSArray<ZrgBoundingBox>& boxes, const ZrMatrix* matrix) const
{
    ZrSArray<ZrgBoundingBox> found;
    ZrSArray<ZrTriangle> triangles;
    ZrSArray<ZrTriangleNoNormal> trianglesNoNormal;
    const auto addBox = [&](const ZrTriangle& triangle) {
        ZrgBoundingBox box;
        if (ZrTriangleBasedEntity::ComputeBoundingBox(triangle, m_pool, box, matrix) != 0) return false;
        found.Add(box);
        return true;
    };
    for (const unsigned face : faces) {
        // The unsigned comparison comes first, so a value too large for int is refused before the
        // cast.
        if (face >= static_cast<unsigned>(GetNbFaces()) || GetFaceEntities(static_cast<int>(face), triangles, trianglesNoNormal) != 0) return -1;
        for (const ZrTriangle& t : triangles)
            if (!addBox(t)) return -1;
        for (const ZrTriangleNoNormal& t : trianglesNoNormal)
            if (!addBox(ZrTriangle(t.points[0], t.points[1], t.points[2]))) return -1;
    }
    boxes = found;
    return 0;
}

// Unlike ComputeFaceTriangleBoxes, this fills box even when it returns -1, with whatever the
// usable vertices cover.
int ZrPolyBrepData::ComputeBoundingBox(ZrgBoundingBox& box, const ZrMatrix* matrix) const
{
    box.SetEmpty();
    ZrSArray<ZrgBoundingBox> boxes;
    const int status = ComputeFaceBoxes(boxes, matrix);
    for (const ZrgBoundingBox& faceBox : boxes)
        if (faceBox.IsValid()) box.Add(faceBox);
    return status;
}

// Closes a face left open at the end and then checks the vertices. If the last recorded triangle
// end is 10 and there are now 12, a new face receives the other 2. With no recorded ends the data
// stays a single face.
int ZrPolyBrepData::Update()
{
    unsigned end[8];
    CurrentEnds(end);
    if (m_faceEnds.GetSize()) {
        const FaceEnd& last = m_faceEnds[static_cast<int>(m_faceEnds.GetSize() - 1)];
        for (int k = 0; k < 8; ++k)
            if (last.end[k] != end[k]) {
                // One call records all eight sizes, so the first difference is enough. The loop
                // must stop here, since last refers into the array that has just grown.
                EndFace();
                break;
            }
    }
    m_updated = true;
    // Without triangles there are no vertices to check, and a missing pool is then no error.
    if (GetNbTriangles() == 0) return 0;
    ZrSArray<ZrgBoundingBox> boxes;
    // The boxes are thrown away; only the status of the vertex check matters.
    return ComputeFaceBoxes(boxes, nullptr) == 0 ? 0 : -1;
}

void ZrPolyBrepData::Transform(const ZrMatrix& matrix)
{
    if (!m_pool) return;
    MarkChanged();
    // The pool may be shared with other holders, whose points must not move, so a shared one is
    // cloned before the transformation.
    if (m_pool->GetReferenceCount() > 1) m_pool = m_pool->Clone();
    m_pool->Transform(matrix);
}

// Zeroes the normal before the offsets are checked, so it is reset even when a bad offset gives
// -1.
int ZrTriangleNoNormal::Complete(const ZrPoolOfPoints* pool)
{
    if (!pool) return -1;
    for (float& component : normal) component = 0.0f;
    for (int point : points)
        if (point < 0 || static_cast<unsigned>(point) + 3 > pool->GetCoordinateCount()) return -1;
    return 0;
}

// Writes box only when all three corners are in range and finite after placement by the matrix.
int ZrTriangleBasedEntity::ComputeBoundingBox(const ZrTriangle& triangle, const ZrPoolOfPoints* pool, ZrgBoundingBox& box, const ZrMatrix* matrix)
{
    if (!pool) return -1;
    const unsigned count = pool->GetCoordinateCount();
    ZrgBoundingBox hull;
    for (const ZrIndexPair& corner : triangle.corners) {
        if (corner.point < 0 || static_cast<unsigned>(corner.point) + 3 > count) return -1;
        const ZrgVector3d p = PlaceVertex(pool->GetCoordinates() + corner.point, matrix);
        if (!IsFinite(p)) return -1;
        hull.AddPoint(p);
    }
    box = hull;
    return 0;
}

// The result points into the pool's own storage, so it must not be used once that storage changes
// or goes away.
const float* ZrTriangleFan::GetPointCoordinates(int k, const ZrPoolOfPoints* pool) const
{
    if (!pool || k < 0 || static_cast<unsigned>(k) >= vertices.GetSize()) return nullptr;
    const int offset = vertices[k].point;
    if (offset < 0 || static_cast<unsigned>(offset) + 3 > pool->GetCoordinateCount()) return nullptr;
    return pool->GetCoordinates() + offset;
}
