// CAABBoxTree: lifetime, lists, the tight box and the lazy split.
#include <cfloat>
#include <memory>
#include <utility>

#include "zrmivo/aabb_tree.h"

CAABBox CAABBox::Empty() { return {{FLT_MAX, FLT_MAX, FLT_MAX}, {-FLT_MAX, -FLT_MAX, -FLT_MAX}}; }

ZrAABBTreeStats& ZrAABBTreeStats::operator+=(const ZrAABBTreeStats& other)
{
    nodePairs += other.nodePairs;
    leafPairs += other.leafPairs;
    trianglePairs += other.trianglePairs;
    distanceTests += other.distanceTests;
    hits += other.hits;
    splits += other.splits;
    return *this;
}

namespace {

// A new pair of children copied from source's (null for a leaf).
std::unique_ptr<CAABBoxTree[]> CopyChildren(const CAABBoxTree* source)
{
    if (!source) return nullptr;
    std::unique_ptr<CAABBoxTree[]> children(new CAABBoxTree[2]);
    children[0] = source[0];
    children[1] = source[1];
    return children;
}

}  // namespace

CAABBoxTree::CAABBoxTree(const CAABBoxTree& other)
    : m_children(CopyChildren(other.m_children.get())), m_box(other.m_box), m_triangles(other.m_triangles), m_faces(other.m_faces)
{
}

// The copies are made before anything of this node is released: other may lie in this subtree.
CAABBoxTree& CAABBoxTree::operator=(const CAABBoxTree& other)
{
    if (&other == this) return *this;
    std::unique_ptr<CAABBoxTree[]> children = CopyChildren(other.m_children.get());
    m_triangles = other.m_triangles;
    m_faces = other.m_faces;
    m_box = other.m_box;
    m_children = std::move(children);
    return *this;
}

CAABBoxTree::~CAABBoxTree() = default;

void CAABBoxTree::RebaseVertexPointers(const float* from, const float* to)
{
    for (const float*& vertex : m_triangles) vertex = to + (vertex - from);
    if (!m_children) return;
    m_children[0].RebaseVertexPointers(from, to);
    m_children[1].RebaseVertexPointers(from, to);
}

namespace {

// Widens box by one vertex; strict comparisons, so a NaN coordinate widens nothing.
inline void Widen(CAABBox& box, const float* vertex)
{
    for (int a = 0; a < 3; ++a) {
        if (box.min[a] > vertex[a]) box.min[a] = vertex[a];
        if (box.max[a] < vertex[a]) box.max[a] = vertex[a];
    }
}

// The split plane of a box on an axis: the longest axis when first (x, then y, on ties), else the
// given one; split at the middle of the box on it. The two halves are the box cut at the split.
struct SplitChoice {
    int axis;
    float split;
};

SplitChoice ChooseSplitAxis(const CAABBox& box, bool first, int axis)
{
    if (first) {
        const float ex = box.max[0] - box.min[0], ey = box.max[1] - box.min[1], ez = box.max[2] - box.min[2];
        axis = (ex >= ey && ex >= ez) ? 0 : (ey >= ez ? 1 : 2);
    }
    return {axis, (box.min[axis] + box.max[axis]) * 0.5f};
}

// The centre of a triangle on an axis: the middle of its smallest and largest vertex coordinate.
inline float Centre(const float* const* vertices, int axis)
{
    float lo = vertices[0][axis], hi = lo;
    for (int k = 1; k < 3; ++k) {
        const float c = vertices[k][axis];
        if (c < lo) lo = c;
        if (c > hi) hi = c;
    }
    return (lo + hi) * 0.5f;
}

// A triangle goes to child 0 when split >= its centre (a centre on the split goes to child 0).
inline bool GoesToFirstChild(float split, float centre) { return split >= centre; }

}  // namespace

int CAABBoxTree::UpdateBox()
{
    m_box = CAABBox::Empty();
    const unsigned count = m_triangles.GetSize();
    const float* const* vertices = m_triangles.GetData();
    for (unsigned k = 0; k < count; ++k) Widen(m_box, vertices[k]);
    return 0;
}

int CAABBoxTree::Split()
{
    constexpr int kTries = 3;
    const unsigned count = TriangleCount();
    const float* const* vertices = m_triangles.GetData();
    const unsigned* faces = m_faces.GetData();

    // Each try counts the first child's share in one pass; only a try that gives both children
    // triangles fills them, so a failed try costs no allocation.
    SplitChoice choice = ChooseSplitAxis(m_box, true, 0);
    unsigned firstCount = 0;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        if (attempt > 0) choice = ChooseSplitAxis(m_box, false, (choice.axis + 1) % 3);
        firstCount = 0;
        for (unsigned t = 0; t < count; ++t)
            if (GoesToFirstChild(choice.split, Centre(vertices + 3 * t, choice.axis))) ++firstCount;
        if (firstCount != 0 && firstCount != count) break;
    }
    if (firstCount == 0 || firstCount == count) return 0;

    std::unique_ptr<CAABBoxTree[]> children(new CAABBoxTree[2]);
    children[0].m_triangles.SetCapacity(3 * firstCount);
    children[0].m_faces.SetCapacity(firstCount);
    children[1].m_triangles.SetCapacity(3 * (count - firstCount));
    children[1].m_faces.SetCapacity(count - firstCount);
    for (unsigned t = 0; t < count; ++t) {
        CAABBoxTree& child = children[GoesToFirstChild(choice.split, Centre(vertices + 3 * t, choice.axis)) ? 0 : 1];
        for (int k = 0; k < 3; ++k) child.m_triangles.Add(vertices[3 * t + k]);
        // A list built by hand may hold fewer face indices than triangles: those get face 0.
        child.m_faces.Add(t < m_faces.GetSize() ? faces[t] : 0u);
    }
    children[0].UpdateBox();
    children[1].UpdateBox();
    m_children = std::move(children);
    return 0;
}
