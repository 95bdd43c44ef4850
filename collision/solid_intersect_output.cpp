// The solid intersector's output: the inside triangles as poly-brep data (one solid's share of the
// interference volume's boundary), and the edits of a solid's own stored tessellation that add the
// other solid's inside triangles or keep only its own outside ones.
#include <cmath>
#include <cstdint>

#include "collision/solid_intersect_detail.h"
#include "foundation/map_ptr_to_ptr.h"
#include "zrkernel/kinds.h"
#include "zrkernel/matrix.h"
#include "zrkernel/poly_brep_data.h"
#include "zrkernel/stored_tess_data.h"
#include "zrtolm/strong_assert.h"

namespace {

// The value that the output data keeps beside its pool.
constexpr double kOutputDataValue = 1e-12;
// Block size of the offset maps.
constexpr int kOffsetMapBlock = 10;

// The detour through unsigned keeps the key at the offset's 32 bits with no sign extension. Offset
// 0 turns into a null pointer, both as key and as stored value.
void* OffsetKey(int offset) { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(static_cast<unsigned>(offset))); }
int OffsetValue(void* value) { return static_cast<int>(reinterpret_cast<std::uintptr_t>(value)); }

// Maps points of a placed solid back into its tessellation's frame: the inverse of the placement,
// each coordinate divided by the length of the inverse's row (as the kernel's stored frames expect).
class BackMapping {
public:
    // A null or identity placement, or one whose inverse cannot be formed, leaves m_active false,
    // and Apply then copies points unchanged.
    explicit BackMapping(const ZrMatrix* placement)
    {
        if (!placement || placement->IsIdentity() || m_inverse.SetInverse(*placement) != 0) return;
        m_active = true;
        for (int r = 0; r < 3; ++r)
            m_rowLength[r] = std::sqrt(m_inverse(r, 0) * m_inverse(r, 0) + m_inverse(r, 1) * m_inverse(r, 1) + m_inverse(r, 2) * m_inverse(r, 2));
    }
    void Apply(const float in[3], float out[3]) const
    {
        if (!m_active) {
            for (int q = 0; q < 3; ++q) out[q] = in[q];
            return;
        }
        const double x = in[0], y = in[1], z = in[2];
        // Points are row vectors: column q of the inverse gives coordinate q and row 3 holds the
        // translation. For a pure rotation and shift each row has length 1 and the division
        // changes nothing; for a uniform scale of 2 the row length is 0.5, so the scale factor
        // cancels out.
        for (int q = 0; q < 3; ++q)
            out[q] = static_cast<float>((x * m_inverse(0, q) + y * m_inverse(1, q) + z * m_inverse(2, q) + m_inverse(3, q)) / m_rowLength[q]);
    }

private:
    ZrMatrix m_inverse;
    double m_rowLength[3] = {1.0, 1.0, 1.0};
    bool m_active = false;
};

// The unit normal of (a, b, c) as (a - b) x (c - b), or zero.
ZrgVector3d NormalAtMiddleCorner(const float* a, const float* b, const float* c)
{
    const ZrgVector3d pa(a[0], a[1], a[2]), pb(b[0], b[1], b[2]), pc(c[0], c[1], c[2]);
    ZrgVector3d n = Cross(pa - pb, pc - pb);
    n.Normalize();
    return n;
}

}  // namespace

// Compacts newTriangles in place, keeping the order: if the middle one of three is removed, kept
// is 1 when t reaches 2, so triangle 2 moves to slot 1 and the size becomes 2. The class bytes are
// not moved along, so classes[t] describes newTriangles[t] only until the first removal.
int RemoveClassifiedTriangles(SolidFaceRecord& record, bool class2, bool class4, bool class8)
{
    const unsigned char mask = static_cast<unsigned char>((class2 ? kSolidClassInside : 0) | (class4 ? kSolidClassOutside : 0) |
                                                          (class8 ? kSolidClassOnSurface : 0));
    const unsigned count = record.newTriangles.GetSize();
    unsigned kept = 0;
    for (unsigned t = 0; t < count; ++t) {
        // A triangle without a class byte is kept.
        const bool removed = t < record.classes.GetSize() && (record.classes[t] & mask) != 0;
        if (removed) continue;
        if (kept != t) record.newTriangles[kept] = record.newTriangles[t];
        ++kept;
    }
    record.newTriangles.SetSize(kept);
    // The outside list indexes record.triangles and counts as class 4, so it goes whenever that
    // class is removed.
    if (class4) record.outside.SetSize(0);
    return 0;
}

int RemoveOutsideTriangles(SolidFaceRecord& record, bool class8) { return RemoveClassifiedTriangles(record, false, true, class8); }

// Although const, this filters the face records themselves: afterwards active records hold neither
// outside nor on-surface triangles. A non-null data is extended, so its earlier triangles and
// points stay in front of the new ones.
int ZrMivoSolidIntersect::CreateOrAddToPolyBrepData(ZrPolyBrepData*& data) const
{
    ZrPolyBrepData* target = data;
    if (!target) target = new ZrPolyBrepData(new ZrPoolOfPoints, kOutputDataValue);

    // Stays true when no record is active, so that case also ends with null data below. The
    // removal still runs for every active record after allFull has become false; only the contact
    // test is short-circuited.
    bool allFull = true;
    for (SolidFaceRecord* record : m_faceRecords)
        if (record && record->IsActive()) {
            RemoveOutsideTriangles(*record, true);
            allFull = allFull && FaceIsFullContact(*record);
        }
    if (m_faceRecords.GetSize() == 0 || allFull) {
        // Data that someone else holds a reference to is theirs to release.
        if (target->GetReferenceCount() == 0) delete target;
        data = nullptr;
        return 0;
    }

    ZrPoolOfPoints* targetPool = target->GetPool();
    if (!m_pool || !targetPool) ThrowStrongAssertFailed();
    ZrSArray<ZrTriangleNoNormal>& triangles = target->GetTrianglesNoNormal();
    unsigned next = triangles.GetSize();
    // The array is sized once, after the removals, and filled by index, so GetNumberOfTriangles
    // has to equal the number of newTriangles left in the active records.
    triangles.SetSize(next + GetNumberOfTriangles());

    // One map serves all faces, so a corner that two faces share by offset becomes a single point
    // of the target pool and the surface stays connected.
    ZrMapPtrToPtr map(kOffsetMapBlock);
    const float* source = m_pool->GetCoordinates();
    for (const SolidFaceRecord* record : m_faceRecords) {
        if (!record || !record->IsActive()) continue;
        for (const ZrTriangle& triangle : record->newTriangles) {
            int mapped[3];
            for (int c = 2; c >= 0; --c) {
                const int offset = triangle.Point(c);
                // The last valid offset is the count minus 3: with 9 coordinates, 6 passes and 7
                // throws.
                if (offset < 0 || static_cast<unsigned>(offset) + 3 > m_pool->GetCoordinateCount()) ThrowStrongAssertFailed();
                void* value = nullptr;
                // The returned bool decides, not the value, because a point mapped to offset 0 is
                // stored as a null pointer.
                if (map.Lookup(OffsetKey(offset), value)) {
                    mapped[c] = OffsetValue(value);
                    continue;
                }
                mapped[c] = targetPool->AddPoint(source[offset], source[offset + 1], source[offset + 2]);
                map[OffsetKey(offset)] = OffsetKey(mapped[c]);
            }
            ZrTriangleNoNormal& out = triangles[next++];
            for (int c = 0; c < 3; ++c) out.points[c] = mapped[c];
            out.Complete(targetPool);
        }
    }
    target->Update();
    data = target;
    map.RemoveAll();
    return 0;
}

int AppendRawTriangle(const ZrTriangle& triangle, ZrStoredSTessData& tessellation)
{
    const ZrTArray<float>& coordinates = tessellation.GetCoordinateArray();
    const float* corner[3];
    for (int c = 0; c < 3; ++c) {
        // Offsets are used without translation, so the triangle must already refer to this
        // tessellation's coordinates.
        const int offset = triangle.Point(c);
        if (offset < 0 || static_cast<unsigned>(offset) + 3 > coordinates.GetSize()) ThrowStrongAssertFailed();
        corner[c] = coordinates.GetData() + offset;
    }
    // Passing the corners backwards gives the right-hand normal of the stored order 0, 1, 2:
    // corners (0,0,0), (1,0,0), (0,1,0) yield (0,0,1).
    const ZrgVector3d n = NormalAtMiddleCorner(corner[2], corner[1], corner[0]);
    const int normal = tessellation.AddNormal(static_cast<float>(n.x), static_cast<float>(n.y), static_cast<float>(n.z));
    return tessellation.AddTriangle(triangle.Point(0), triangle.Point(1), triangle.Point(2), normal);
}

namespace {

// The face just begun gets the flag word of an added face and one block of count triangles.
void CloseAddedFace(ZrStoredSTessData& tessellation, int count)
{
    // Takes the last face record, so this has to run after the face's triangles are added and
    // before the next BeginFace.
    ZrAnySolidFaceTessData& face = tessellation.GetFaceRecords()[static_cast<int>(tessellation.GetFaceRecords().GetSize()) - 1];
    constexpr std::uint16_t kAddedFaceFlags = 32;
    face.SetFaceFlags(kAddedFaceFlags);
    face.GetTriangleCounts().SetSize(1);
    face.GetTriangleCounts()[0] = count;
}

}  // namespace

// Edits this solid's input tessellation in place through the const_cast, and filters the records
// of other as a side effect. Returns -1 before changing anything if an input is missing or of the
// wrong kind.
int ZrMivoSolidIntersect::AddIntersection(ZrMivoSolidIntersect* other) const
{
    if (!m_tessInput || !other || !m_tessInput->IsKindOf(kZrKindSCalcTessData)) return -1;
    auto& tessellation = const_cast<ZrStoredSTessData&>(static_cast<const ZrStoredSTessData&>(*m_tessInput));
    // Only the triangles of other that lie inside this solid are to be added, so outside and
    // on-surface ones go first.
    for (SolidFaceRecord* record : other->m_faceRecords)
        if (record && record->IsActive()) RemoveClassifiedTriangles(*record, false, true, true);
    // The pool of other holds placed points, while the tessellation is in this solid's own frame,
    // hence this solid's matrix and not the one of other.
    const BackMapping back(m_matrix);
    if (!other->m_pool) ThrowStrongAssertFailed();
    const float* source = other->m_pool->GetCoordinates();
    ZrMapPtrToPtr map(kOffsetMapBlock);
    for (const SolidFaceRecord* record : other->m_faceRecords) {
        // Skipping empty records here avoids beginning a face that would have no triangles.
        if (!record || !record->IsActive() || record->newTriangles.GetSize() == 0) continue;
        tessellation.BeginFace();
        for (const ZrTriangle& triangle : record->newTriangles) {
            int mapped[3];
            for (int c = 2; c >= 0; --c) {
                const int offset = triangle.Point(c);
                void* value = nullptr;
                if (map.Lookup(OffsetKey(offset), value)) {
                    mapped[c] = OffsetValue(value);
                    continue;
                }
                if (offset < 0 || static_cast<unsigned>(offset) + 3 > other->m_pool->GetCoordinateCount()) ThrowStrongAssertFailed();
                float placed[3];
                back.Apply(source + offset, placed);
                mapped[c] = tessellation.AddPoint(placed[0], placed[1], placed[2]);
                map[OffsetKey(offset)] = OffsetKey(mapped[c]);
            }
            // Fetched anew for each triangle, after its corners are added, because AddPoint can
            // move the coordinate array.
            const float* p = tessellation.GetCoordinateArray().GetData();
            // In this argument order the normal is the right-hand one of 2, 1, 0, which matches
            // the reversed triangle stored below.
            const ZrgVector3d n = NormalAtMiddleCorner(p + mapped[0], p + mapped[1], p + mapped[2]);
            const int normal = tessellation.AddNormal(static_cast<float>(n.x), static_cast<float>(n.y), static_cast<float>(n.z));
            tessellation.AddTriangle(mapped[2], mapped[1], mapped[0], normal);  // reversed: it bounds this solid's hole
        }
        CloseAddedFace(tessellation, static_cast<int>(record->newTriangles.GetSize()));
    }
    map.RemoveAll();
    return 0;
}

// Replaces each active face by a new one made of its outside triangles; inactive faces stay as
// they are. The order matters: filter the records, remove the old faces, append the new points,
// then rebuild.
int ZrMivoSolidIntersect::RemoveIntersection() const
{
    if (!m_tessInput || !m_tessInput->IsKindOf(kZrKindStoredSTessData)) return -1;
    auto& tessellation = const_cast<ZrStoredSTessData&>(static_cast<const ZrStoredSTessData&>(*m_tessInput));
    // Class 4 is not removed here, so the outside lists survive for the rebuild.
    for (SolidFaceRecord* record : m_faceRecords)
        if (record && record->IsActive()) RemoveClassifiedTriangles(*record, true, false, true);
    // A record's index is also its face's index. Going downwards keeps the lower indices valid:
    // with faces 1 and 3 active, removing 1 first would shift face 3 to index 2.
    for (int face = static_cast<int>(m_faceRecords.GetSize()) - 1; face >= 0; --face)
        if (m_faceRecords[face] && m_faceRecords[face]->IsActive()) tessellation.RemoveFace(face);

    // The points the retriangulation created join the tessellation's coordinates, in its frame.
    if (!m_pool) ThrowStrongAssertFailed();
    ZrTArray<float>& coordinates = tessellation.GetCoordinateArray();
    const BackMapping back(m_matrix);
    // Relies on the pool beginning with the tessellation's own points in the same order. With 300
    // coordinates there and 306 in the pool, the points at 300 and 303 are appended and keep those
    // offsets, which lets AppendRawTriangle use pool offsets directly.
    for (unsigned o = coordinates.GetSize() / 3 * 3; o + 3 <= m_pool->GetCoordinateCount(); o += 3) {
        float placed[3];
        back.Apply(m_pool->GetCoordinates() + o, placed);
        tessellation.AddPoint(placed[0], placed[1], placed[2]);
    }

    for (const SolidFaceRecord* record : m_faceRecords) {
        if (!record || !record->IsActive()) continue;
        const unsigned k = record->newTriangles.GetSize(), m = record->outside.GetSize();
        // A face with nothing left outside simply disappears.
        if (k + m == 0) continue;
        tessellation.BeginFace();
        for (const ZrTriangle& triangle : record->newTriangles) AppendRawTriangle(triangle, tessellation);
        // Triangles that never entered the working region are taken from the original list by
        // index.
        for (const int t : record->outside) AppendRawTriangle(record->triangles[t], tessellation);
        CloseAddedFace(tessellation, static_cast<int>(k + m));
    }
    return 0;
}
