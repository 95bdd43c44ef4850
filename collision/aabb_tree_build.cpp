// BVTree<CAABBoxTree>: lifetime and the flat build over a tessellation.
#include <utility>

#include "collision/face_triangles.h"
#include "zrmivo/aabb_tree.h"

BVTree<CAABBoxTree>::BVTree(const BVTree& other) : BVInterface(), m_faceCount(other.m_faceCount)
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
    m_ownsPointer = std::exchange(other.m_ownsPointer, false);
    m_faceCount = std::exchange(other.m_faceCount, 0u);
    return *this;
}

BVTree<CAABBoxTree>::~BVTree() { Release(); }

void BVTree<CAABBoxTree>::Release()
{
    delete m_root;
    m_root = nullptr;
    delete m_matrix;
    m_matrix = nullptr;
    if (m_ownsPointer && m_pointer) const_cast<ZrAnyTessDataPointer*>(m_pointer)->DropReference();
    m_pointer = nullptr;
    m_ownsPointer = false;
    m_faceCount = 0;
}

namespace {

// Row vector times the matrix, translation in row 3; each float widened to double and the result
// rounded back to float.
void PlacePoints(float* coordinates, unsigned pointCount, const ZrMatrix& m)
{
    for (unsigned p = 0; p < pointCount; ++p) {
        float* c = coordinates + 3 * p;
        const double in[3] = {c[0], c[1], c[2]};
        double out[3];
        m.TransformPoint(in, out);
        for (int k = 0; k < 3; ++k) c[k] = static_cast<float>(out[k]);
    }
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
        if (!tessellation) return -1;
        m_pointer = pointer;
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
        const unsigned first = selected == -1 ? 0u : static_cast<unsigned>(selected);
        const unsigned end = selected == -1 ? m_faceCount : first + 1;

        const ZrTessPointPool* pool = tessellation->GetPointPool();
        CAABBox& box = m_root->Box();
        for (unsigned f = first; f < end; ++f) {
            const ZrFaceTriangles triangles(faces + f, coordinates, pool);
            for (int t = 0; t < triangles.Count(); ++t) {
                const float* v[3];
                if (!triangles.Get(t, v)) continue;
                for (const float* vertex : v) {
                    for (int k = 0; k < 3; ++k) {
                        if (box.min[k] > vertex[k]) box.min[k] = vertex[k];
                        if (box.max[k] < vertex[k]) box.max[k] = vertex[k];
                    }
                    m_root->AddTriangle(vertex);
                }
                unsigned face = f;
                m_root->AddTriangleFaceIndice(face);
            }
        }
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
