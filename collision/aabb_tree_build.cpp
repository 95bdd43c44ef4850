// BVTree<CAABBoxTree>: lifetime and the flat build over a tessellation.
#include <utility>

#include "collision/face_record_counts.h"
#include "collision/face_triangles.h"
#include "zrmivo/aabb_tree.h"

BVTree<CAABBoxTree>::BVTree(const BVTree& other)
    : BVInterface(),
      m_rootPending(other.m_rootPending),
      m_faceCount(other.m_faceCount),
      m_source(other.m_source),
      m_sourceChangeCount(other.m_sourceChangeCount),
      m_selectedFace(other.m_selectedFace)
{
    try {
        if (other.m_matrix) m_matrix = new ZrMatrix(*other.m_matrix);
        if (other.m_root) m_root = new CAABBoxTree(*other.m_root);
        if (!other.m_ownsPointer || !other.m_pointer) {
            m_pointer = other.m_pointer;  // borrowed by both
            return;
        }
        // The copy gets its own placed tessellation, and its nodes point into it.
        const ZrAnyTessData* source = other.m_pointer->GetAnyTessData();
        const ZrPtr<ZrAnyTessData> clone(source ? source->Clone() : nullptr);
        if (!clone) {  // the nodes must not point into the source's copy: this copy stays unbuilt
            Release();
            return;
        }
        ZrAnyTessDataPointer* placed = new ZrAnyTessDataPointer(clone, -1);
        placed->AddReference();
        m_pointer = placed;
        m_ownsPointer = true;
        if (m_root) m_root->RebaseVertexPointers(source->GetPointCoordinates(), clone->GetPointCoordinates());
    } catch (...) {
        Release();
        throw;
    }
}

BVTree<CAABBoxTree>& BVTree<CAABBoxTree>::operator=(const BVTree& other)
{
    if (&other != this) *this = BVTree(other);
    return *this;
}

BVTree<CAABBoxTree>::BVTree(BVTree&& other) noexcept { *this = std::move(other); }

BVTree<CAABBoxTree>& BVTree<CAABBoxTree>::operator=(BVTree&& other) noexcept
{
    if (&other == this) return *this;
    Release();
    m_pointer = std::exchange(other.m_pointer, nullptr);
    m_matrix = std::exchange(other.m_matrix, nullptr);
    m_root = std::exchange(other.m_root, nullptr);
    m_rootPending = std::exchange(other.m_rootPending, false);
    m_ownsPointer = std::exchange(other.m_ownsPointer, false);
    m_faceCount = std::exchange(other.m_faceCount, 0u);
    m_source = std::exchange(other.m_source, ZrPtr<ZrAnyTessData>());
    m_sourceChangeCount = std::exchange(other.m_sourceChangeCount, 0u);
    m_selectedFace = std::exchange(other.m_selectedFace, -1);
    return *this;
}

BVTree<CAABBoxTree>::~BVTree() { Release(); }

void BVTree<CAABBoxTree>::Release()
{
    delete m_root;
    m_root = nullptr;
    m_rootPending = false;
    delete m_matrix;
    m_matrix = nullptr;
    if (m_ownsPointer && m_pointer) const_cast<ZrAnyTessDataPointer*>(m_pointer)->DropReference();
    m_pointer = nullptr;
    m_ownsPointer = false;
    m_faceCount = 0;
    m_source = nullptr;
    m_sourceChangeCount = 0;
    m_selectedFace = -1;
}

namespace {

// Row vector times the matrix, translation in row 3; each float widened to double and the result
// rounded back to float.
void PlacePoints(float* coordinates, unsigned pointCount, const ZrMatrix& matrix)
{
    const double* m = matrix.Data();
    for (unsigned p = 0; p < pointCount; ++p) {
        float* c = coordinates + 3 * p;
        const double x = c[0], y = c[1], z = c[2];
        for (int k = 0; k < 3; ++k) c[k] = static_cast<float>(x * m[k] + y * m[4 + k] + z * m[8 + k] + m[12 + k]);
    }
}

// The faces a tree takes: every face for selected -1, else that one.
struct FaceRange {
    unsigned first, end;
};
FaceRange ChosenFaces(int selected, unsigned faceCount)
{
    return selected == -1 ? FaceRange{0u, faceCount} : FaceRange{static_cast<unsigned>(selected), static_cast<unsigned>(selected) + 1};
}

// Whether some chosen face has a triangle within the arrays (a walk stops at the first one).
bool HasValidTriangle(const ZrAnySolidFaceTessData* faces, int selected, unsigned faceCount, const float* coordinates, const ZrTessPointPool* pool)
{
    const FaceRange range = ChosenFaces(selected, faceCount);
    for (unsigned f = range.first; f < range.end; ++f) {
        const ZrFaceTriangles triangles(faces + f, coordinates, pool);
        const float* vertices[3];
        for (int t = 0; t < triangles.Count(); ++t)
            if (triangles.Get(t, vertices)) return true;
    }
    return false;
}

// Only the raw and the calculated surface tessellations copy themselves for placing.
bool CanBePlaced(const ZrAnyTessData& tessellation)
{
    return tessellation.IsKindOf(kZrKindSCalcTessData) || tessellation.IsKindOf(kZrKindStoredSRawTessData);
}

}  // namespace

int BVTree<CAABBoxTree>::Init(const ZrAnyTessDataPointer* pointer, const ZrMatrix* matrix)
{
    // A second build releases what the first one made.
    Release();
    if (!pointer) return -1;
    const auto build = [&] {
        if (matrix) m_matrix = new ZrMatrix(*matrix);
        m_root = new CAABBoxTree;

        ZrAnyTessData* tessellation = pointer->GetAnyTessData();
        if (!tessellation || !FaceRecordCountsFit(*tessellation)) return -1;
        m_pointer = pointer;
        m_source = tessellation;
        m_sourceChangeCount = tessellation->GetChangeCount();
        m_selectedFace = pointer->GetFaceIndex();
        if (m_matrix) {
            if (!CanBePlaced(*tessellation)) return -1;
            const ZrPtr<ZrAnyTessData> clone(tessellation->Clone());
            ZrAnyTessDataPointer* placed = new ZrAnyTessDataPointer(clone, -1);
            placed->AddReference();
            m_pointer = placed;
            m_ownsPointer = true;
            tessellation = placed->GetAnyTessData();
            if (!tessellation) return -1;
        }

        float* writable = m_matrix ? tessellation->GetPointCoordinates() : nullptr;
        const float* coordinates = static_cast<const ZrAnyTessData*>(tessellation)->GetPointCoordinates();
        if (!coordinates) return -1;
        if (m_matrix) PlacePoints(writable, tessellation->GetPointCoordinateCount() / 3, *m_matrix);

        int count = 0;
        const ZrAnySolidFaceTessData* faces = m_pointer->GetTessData(&count);
        m_faceCount = count > 0 ? static_cast<unsigned>(count) : 0u;
        // The caller's face index chooses the faces: -1 all of them, else that one.
        const int selected = pointer->GetFaceIndex();
        if (selected < -1 || selected >= static_cast<int>(m_faceCount)) return -1;

        // A pointer that yields no triangle of a body that has some (poly-brep data, which has no
        // face records) would make an empty tree that every query answers "nothing" about.
        const long long held = selected == -1 ? static_cast<long long>(tessellation->GetNbTriangles()) : faces[selected].GetNbTriangles();
        if (held > 0 && !HasValidTriangle(faces, selected, m_faceCount, coordinates, tessellation->GetPointPool())) return -1;
        // Over a placed copy the list is filled when first needed: the distance walk reads the
        // hierarchies prepared with the source and the copy's coordinates, never the list.
        m_rootPending = m_ownsPointer;
        if (!m_rootPending) FillRoot();
        return 0;
    };
    try {
        if (build() == 0) return 0;
    } catch (...) {
        Release();
        throw;
    }
    Release();
    return -1;
}

void BVTree<CAABBoxTree>::FillRoot() const
{
    int count = 0;
    const ZrAnySolidFaceTessData* faces = m_pointer->GetTessData(&count);
    const ZrAnyTessData* tessellation = m_pointer->GetAnyTessData();
    const float* coordinates = tessellation->GetPointCoordinates();
    const ZrTessPointPool* pool = tessellation->GetPointPool();
    const FaceRange range = ChosenFaces(m_selectedFace, m_faceCount);
    unsigned total = 0;
    for (unsigned f = range.first; f < range.end; ++f) total += static_cast<unsigned>(ZrFaceTriangles(faces + f, coordinates, pool).Count());
    m_root->FillTriangles(total, [&](const float** vertices, unsigned* faceIndices) {
        unsigned written = 0;
        for (unsigned f = range.first; f < range.end; ++f) {
            const ZrFaceTriangles triangles(faces + f, coordinates, pool);
            for (int t = 0; t < triangles.Count(); ++t) {
                if (!triangles.Get(t, vertices + 3 * written)) continue;
                faceIndices[written++] = f;
            }
        }
        return written;
    });
}
